// The day-number calendar: every day of the years 1 to 9999 round-trips and follows its neighbour.
#include "core/text/calendar.h"

#include <gtest/gtest.h>

namespace aeon {
namespace {

TEST(Calendar, AnchorDays) {
    // Day 0 is 30 December 1899; 1 January 2016 lies 42370 days after it.
    EXPECT_EQ(dayNumber({1899, 12, 30}), 0);
    EXPECT_EQ(dayNumber({2016, 1, 1}), 42370);
    EXPECT_EQ(dayNumber({kFirstYear, 1, 1}), kFirstDayNumber);
    EXPECT_EQ(dayNumber({kLastYear, 12, 31}), kLastDayNumber);
    // The weekday numbering puts Friday at 5 and Saturday at 6, so Sunday is 0. Day -1 gives 5,
    // which shows that days before day 0 wrap to the weekday before instead of giving a negative
    // remainder.
    EXPECT_EQ(dayOfWeek(42370), 5);  // Friday
    EXPECT_EQ(dayOfWeek(0), 6);      // Saturday
    EXPECT_EQ(dayOfWeek(-1), 5);
}

TEST(Calendar, EveryDayRoundTripsAndContinues) {
    // Starting from the day before year 1 makes the first step, out of 31 December of year 0, go
    // through the year-change check as well.
    CivilDate previous = civilDate(kFirstDayNumber - 1);
    for (std::int64_t day = kFirstDayNumber; day <= kLastDayNumber; ++day) {
        const CivilDate date = civilDate(day);
        ASSERT_EQ(dayNumber(date), day);
        // Each day must be either the next day of the same month, or the 1st after the last day of
        // the previous month, including the step from December to January of the next year.
        const bool nextDay = date.year == previous.year && date.month == previous.month &&
                             date.day == previous.day + 1;
        const bool nextMonth =
            date.day == 1 && previous.day == daysInMonth(previous.year, previous.month) &&
            ((date.month == previous.month + 1 && date.year == previous.year) ||
             (date.month == 1 && previous.month == 12 && date.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << day;
        ASSERT_EQ(dayOfWeek(day), (dayOfWeek(day - 1) + 1) % 7);
        previous = date;
    }
}

TEST(Calendar, LeapYears) {
    EXPECT_TRUE(isLeapYear(2016));
    EXPECT_TRUE(isLeapYear(2000));
    // 1900 is divisible by 100 but not by 400, so it is not a leap year; 2000 is divisible by 400,
    // so it is.
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2015));
    EXPECT_EQ(daysInMonth(2016, 2), 29);
    EXPECT_EQ(daysInMonth(2100, 2), 28);
}

TEST(Calendar, DatesThatExist) {
    const struct {
        CivilDate date;
        bool ok;
    } cases[] = {
        {{2016, 2, 29}, true},  {{2015, 2, 29}, false}, {{2100, 2, 29}, false},
        {{2000, 2, 29}, true},  {{2016, 4, 31}, false}, {{2016, 12, 31}, true},
        {{2016, 13, 1}, false}, {{2016, 0, 1}, false},  {{2016, 1, 0}, false},
        {{1, 1, 1}, true},      {{0, 12, 31}, false},   {{9999, 12, 31}, true},
        {{10000, 1, 1}, false}, {{-1, 1, 1}, false},
    };
    // ok() rejects year 0, negative years and year 10000, month 0 or 13, and day 0 or beyond the
    // month's length.
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.ok(), c.ok) << c.date.year << '-' << c.date.month << '-' << c.date.day;
    }
}

}  // namespace
}  // namespace aeon
