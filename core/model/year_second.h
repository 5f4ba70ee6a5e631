// A second of the model year and the calendar year it lies in: the one home of the arithmetic
// between seconds, days and times of day.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "core/text/calendar.h"
#include "core/text/regional_settings.h"

namespace aeon {

// The calendar year of the model year: a date read back without a year lies in it, and a
// two-digit year is the one nearest to it.
inline constexpr int kModelCalendarYear = 2016;
// 1 January of that year, 00:00:00: its day number.
inline constexpr std::int64_t kCalendarStartDay = dayNumber({kModelCalendarYear, 1, 1});
inline constexpr std::int64_t kSecondsPerDay = 86'400;
// The model year has 365 days, whatever the calendar year: it ends at midnight before 31.12.2016.
inline constexpr std::int64_t kDaysInModelYear = 365;
inline constexpr std::int64_t kSecondsInModelYear = kDaysInModelYear * kSecondsPerDay;

// A second of the model year, counted from 1 January 2016, 00:00:00; negative before it.
class YearSecond {
  public:
    constexpr explicit YearSecond(std::int64_t count) : count_(count) {}
    // The second `secondOfDay` into the day with this day number (days since 30 December 1899).
    static constexpr YearSecond at(std::int64_t day, std::int64_t secondOfDay = 0) {
        return YearSecond((day - kCalendarStartDay) * kSecondsPerDay + secondOfDay);
    }

    constexpr std::int64_t count() const { return count_; }
    // Older than the span: the instant lies before 1 January, outside the model year.
    constexpr bool beforeModelYear() const { return count_ < 0; }
    // Whole days since 1 January and the seconds into the day, both counted toward zero as the
    // date-time value counts them: before the year, both are negative.
    constexpr std::int64_t wholeDays() const { return count_ / kSecondsPerDay; }
    constexpr std::int64_t secondOfDay() const { return count_ % kSecondsPerDay; }
    // The day number of the day it falls on, for a second in or after the model year.
    constexpr std::int64_t day() const { return kCalendarStartDay + wholeDays(); }

    // The date-time value (days since 30 December 1899), formed in extended precision as the
    // conversion forms it: start, whole days, then the day's fraction, each sum stored as a
    // double. Raises EInvalidOp outside the calendar's years 1 to 9999.
    double instant() const;
    // The conversion's result text for this second.
    std::string text(const RegionalSettings& settings) const;
    friend constexpr auto operator<=>(YearSecond, YearSecond) = default;

  private:
    std::int64_t count_;
};

}  // namespace aeon
