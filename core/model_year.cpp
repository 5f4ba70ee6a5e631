// The model year in use and its seconds, over the conversion's extended-precision steps.
#include "core/model_year.h"

#include <utility>

#include "core/date_text.h"
#include "core/number_text.h"

namespace aeon {

double YearSecond::instant() const {
    return yearSecondToInstant(count_);
}

std::string YearSecond::text(const RegionalSettings& settings) const {
    return YearSecondToDateText(count_, settings);
}

// The index passes through yearModelIndex before it is stored, so index() reports that function's
// result rather than the raw argument; the settings are moved in.
ModelYear::ModelYear(std::int32_t modelIndex, RegionalSettings settings)
    : index_(yearModelIndex(modelIndex)), settings_(std::move(settings)) {}

YearSecond ModelYear::secondOfAge(AgeRow row, const Extended& age) const {
    return YearSecond(ageToYearSecond(model(), row, age));
}

// The age text is read first, under this year's own settings, so an unreadable text raises
// EConvertError before the conversion itself can raise anything.
YearSecond ModelYear::secondOfAge(AgeRow row, std::string_view ageText) const {
    return secondOfAge(row, TextToExtended(ageText, settings_));
}

std::string ModelYear::convert(AgeRow row, std::string_view ageText) const {
    return text(secondOfAge(row, ageText));
}

YearSecond ModelYear::secondOfText(std::string_view dateTimeText) const {
    const DateTimeSeconds at = textToDateTimeSeconds(dateTimeText, settings_, kModelCalendarYear);
    // Whole days from kCalendarStartDay times kSecondsPerDay, plus the second of the day. For
    // example, the day after the start day at 01:00:00 gives kSecondsPerDay + 3600, and days
    // before the start day give negative counts.
    return YearSecond((at.day - kCalendarStartDay) * kSecondsPerDay + at.secondOfDay);
}

AgeInterval ModelYear::agesAt(YearSecond second) const {
    return agesForYearSecond(model(), second.count());
}

}  // namespace aeon
