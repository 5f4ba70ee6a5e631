// Proleptic Gregorian calendar over day numbers counted from 30 December 1899.
#pragma once

#include <cstdint>
#include <optional>

namespace aeon {

struct CivilDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
    // Whether the date exists and lies in the years 1 to 9999: every reader's one check.
    bool ok() const;
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// A time of day on the 24-hour clock, as the readers take it apart.
struct TimeOfDay {
    int hour;
    int minute;
    int second;
    // Whether it is one: 0 to 23 hours, 0 to 59 minutes and seconds.
    bool ok() const {
        return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
               second <= 59;
    }
    int secondOfDay() const { return (hour * 60 + minute) * 60 + second; }
};

// The hour of the 24-hour clock that a 12-hour clock's hour (1 to 12) names in the morning or
// the afternoon; nothing for any other hour.
inline std::optional<int> hourOn24HourClock(int hour12, bool afternoon) {
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    return hour12 % 12 + (afternoon ? 12 : 0);
}

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// 1 January 1970, where the civil-calendar algorithms count from, is day 25,569.
inline constexpr std::int64_t kDaysFrom1970To1899Dec30 = 25569;

// Day 0 is 30 December 1899; 1 January 2016 is day 42,370. Constant, so that a fixed date's day
// is derived where it is needed rather than typed.
constexpr std::int64_t dayNumber(const CivilDate& date) {
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = (date.month + 9) % 12;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + kDaysFrom1970To1899Dec30;
}
CivilDate civilDate(std::int64_t dayNumber);

// A date-time value's fraction of a day resolves to the millisecond.
inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// 0 = Sunday ... 6 = Saturday.
int dayOfWeek(std::int64_t dayNumber);

// The range of dates the program reads and writes: 1 January 1 to 31 December 9999.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
inline constexpr std::int64_t kFirstDayNumber = -693593;
inline constexpr std::int64_t kLastDayNumber = 2958465;

}  // namespace aeon
