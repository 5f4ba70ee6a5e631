// The model year in use and its seconds, over the conversion's extended-precision steps.
#include "core/model/model_year.h"

#include <utility>

#include "core/text/date_text.h"
#include "core/text/number_text.h"

namespace aeon {

ModelYear::ModelYear(Span span, RegionalSettings settings)
    : span_(span), settings_(std::move(settings)) {}

// Looks up the model through the span on every call, then lets ageToYearSecond place the age and
// wraps its count as a YearSecond.
YearSecond ModelYear::secondOfAge(AgeRow row, const Extended& age) const {
    return YearSecond(ageToYearSecond(model(), row, age));
}

// The text is read with this year's settings before any conversion runs, so a bad text raises the
// reading's error, never the conversion's.
YearSecond ModelYear::secondOfAge(AgeRow row, std::string_view ageText) const {
    return secondOfAge(row, TextToExtended(ageText, settings_));
}

std::string ModelYear::convert(AgeRow row, std::string_view ageText) const {
    return text(secondOfAge(row, ageText));
}

// A date without a year, or with two digits, is read against the model's calendar year, and the
// day and second of day then give the YearSecond.
YearSecond ModelYear::secondOfText(std::string_view dateTimeText) const {
    const DateTimeSeconds at = textToDateTimeSeconds(dateTimeText, settings_, kModelCalendarYear);
    return YearSecond::at(at.day, at.secondOfDay);
}

AgeInterval ModelYear::agesAt(YearSecond second) const {
    return agesForYearSecond(model(), second.count());
}

// The readable age is taken from the whole interval of ages that fall on the second.
std::string ModelYear::readableAgeAt(YearSecond second) const {
    return readableAge(agesAt(second), settings_);
}

}  // namespace aeon
