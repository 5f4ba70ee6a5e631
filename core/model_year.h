// The model year in use (a span and the regional settings, passed explicitly) and the second of
// the model year: the one road from an age to its instant, its text and back to the ages.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/regional_settings.h"
#include "core/reverse_conversion.h"
#include "core/year_model.h"

namespace aeon {

// A second of the model year, counted from 1 January 2016, 00:00:00; negative before it.
class YearSecond {
  public:
    constexpr explicit YearSecond(std::int64_t count) : count_(count) {}
    constexpr std::int64_t count() const { return count_; }
    // Older than the span: the instant lies before 1 January, outside the model year.
    constexpr bool beforeModelYear() const { return count_ < 0; }
    // The date-time value (days since 30 December 1899), formed in extended precision as the
    // conversion forms it. Raises EInvalidOp outside the calendar's years 1 to 9999.
    double instant() const;
    // The conversion's result text for this second.
    std::string text(const RegionalSettings& settings) const;
    friend constexpr auto operator<=>(YearSecond, YearSecond) = default;

  private:
    std::int64_t count_;
};

// What each front end holds: which span, under which settings. Every date it shows comes from
// here, so the window, the calendar, the command line and the poster cannot disagree.
class ModelYear {
  public:
    // 0 is the cosmological year, every other index the cosmic one.
    ModelYear(std::int32_t modelIndex, RegionalSettings settings);

    std::int32_t index() const { return index_; }  // 0 or 1
    const YearModelInfo& info() const { return yearModelInfo(index_); }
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

  private:
    std::int32_t index_;
    RegionalSettings settings_;
};

}  // namespace aeon
