// Day-number arithmetic after Howard Hinnant's civil-calendar algorithms.
#include "core/text/calendar.h"

namespace aeon {

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The month range is tested before daysInMonth, whose table lookup needs a month from 1 to 12.
bool CivilDate::ok() const {
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

CivilDate civilDate(std::int64_t number) {
    // Shifts to days since 1 March of year 0. Day 0 gives z = 693899, era 4, day of era 109511,
    // year of era 299, day of year 304 and month from March 9, which yields 30 December 1899.
    const std::int64_t z = number - kDaysFrom1970To1899Dec30 + 719468;
    // Floor division, because C++ division truncates toward zero for a negative z.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const auto month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int dayOfWeek(std::int64_t number) {
    // Day 0 was a Saturday.
    const std::int64_t r = (number + 6) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r);
}

}  // namespace aeon
