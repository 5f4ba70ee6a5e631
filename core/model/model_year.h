// The model year in use (a span and the regional settings, passed explicitly) and the second of
// the model year: the one road from an age to its instant, its text and back to the ages.
#pragma once

#include <string>
#include <string_view>

#include "core/arith/extended.h"
#include "core/model/reverse_conversion.h"
#include "core/model/year_model.h"
#include "core/model/year_second.h"
#include "core/text/regional_settings.h"

namespace aeon {

// What each front end holds: which span, under which settings. Every date it shows comes from
// here, so the window, the calendar, the command line and the poster cannot disagree.
class ModelYear {
  public:
    ModelYear(Span span, RegionalSettings settings);

    Span span() const { return span_; }
    const YearModelInfo& info() const { return yearModelInfo(span_); }
    const YearModel& model() const { return info().model; }
    const RegionalSettings& settings() const { return settings_; }

    // Raise EOverflow or EInvalidOp as the conversion does; the text form EConvertError first.
    YearSecond secondOfAge(AgeRow row, const Extended& age) const;
    YearSecond secondOfAge(AgeRow row, std::string_view ageText) const;
    std::string text(YearSecond second) const { return second.text(settings_); }
    // ConvertAge under this model and these settings.
    std::string convert(AgeRow row, std::string_view ageText) const;

    // Reading back: the second a date with an optional time names (short-date pattern, then
    // the long-time pattern; two-digit and missing years read against the model's calendar
    // year), and the ages that fall on a second. EConvertError for a text that is not a date and
    // time, EInvalidOp for a second no age in years reaches.
    YearSecond secondOfText(std::string_view dateTimeText) const;
    AgeInterval agesAt(YearSecond second) const;
    // The roundest age that falls on the second, as the window says it: "vor 65 Millionen Jahren".
    std::string readableAgeAt(YearSecond second) const;

  private:
    Span span_;
    RegionalSettings settings_;
};

}  // namespace aeon
