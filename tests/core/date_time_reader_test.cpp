// Reading back written date-time texts under many pattern shapes, and ISO 8601.
#include "core/text/date_time_reader.h"
#include "core/text/iso_date_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/process/errors.h"
#include "core/text/calendar.h"
#include "core/text/date_format.h"
#include "core/text/date_text.h"

namespace aeon {
namespace {

// The present year, which places two-digit and missing years.
constexpr int kPresentYear = 2026;

std::int64_t day(int y, int m, int d) {
    return dayNumber({y, m, d});
}

double instant(std::int64_t dayNo, int secondOfDay) {
    return static_cast<double>(dayNo) + secondOfDay / 86'400.0;
}

// German settings with a quoted point after the day, a point as time separator, and "des." as the
// twelfth short month name (December).
RegionalSettings norwegian() {
    RegionalSettings s = RegionalSettings::german();
    s.shortDatePattern = "dd'.' MMM yyyy";
    s.timeSeparator = ".";
    s.shortMonthNames[11] = "des.";
    return s;
}

// German settings with a blank as time separator, a 12-hour long time and markers, and a December
// short name in Arabic script.
RegionalSettings arabic() {
    RegionalSettings s = RegionalSettings::german();
    s.shortDatePattern = "dd MMM, yyyy";
    s.timeSeparator = " ";
    s.longTimePattern = "hh:mm:ss AMPM";
    s.timeAMString = "\u0635";
    s.timePMString = "\u0645";
    s.shortMonthNames[11] = "\u062f\u064a\u0633";
    return s;
}

// Fallback settings with the given patterns and separator, and fixed AM and PM markers, so that
// the tests do not depend on the fallback's own markers.
RegionalSettings withPatterns(const char* date, const char* time, const char* dateSeparator = "/") {
    RegionalSettings s = RegionalSettings::fallback();
    s.shortDatePattern = date;
    s.longTimePattern = time;
    s.dateSeparator = dateSeparator;
    s.timeAMString = "AM";
    s.timePMString = "PM";
    return s;
}

TEST(ReadWrittenDateTime, ReadsWhatTheWriterWrites) {
    // Each case pairs an instant with the exact text the writer gives for it. For example, 24239
    // seconds is 06:43:59, and the Arabic 47251 seconds is 13:07:31, written as 01 07 31 with the
    // PM marker.
    const struct {
        const char* name;
        std::function<RegionalSettings()> settings;
        std::int64_t day;
        int secondOfDay;
        const char* text;
    } cases[] = {
        {"German", RegionalSettings::german, day(2016, 12, 29), 24'239, "29.12.2016 06:43:59"},
        {"German midnight", RegionalSettings::german, day(2017, 1, 1), 0, "01.01.2017"},
        {"Norwegian", norwegian, day(2016, 12, 29), 24'239, "29. des. 2016 06.43.59"},
        {"Arabic", arabic, day(2016, 12, 4), 47'251, "04 \u062f\u064a\u0633, 2016 01 07 31 \u0645"},
        {"Korean", [] { return withPatterns("yyyy'\ub144' MM'\uc6d4' dd'\uc77c'", "hh:mm:ss"); },
         day(2016, 12, 29), 24'239, "2016\ub144 12\uc6d4 29\uc77c 06:43:59"},
        {"year-day-month", [] { return withPatterns("yyyy.dd.MM", "hh:mm:ss", "."); },
         day(2016, 12, 29), 24'239, "2016.29.12 06:43:59"},
        {"digits run together", [] { return withPatterns("yyyyMMdd", "hhmmss"); },
         day(2016, 12, 29), 24'239, "20161229 064359"},
        {"no padding", [] { return withPatterns("d/M/yy", "h:m:s AMPM"); }, day(2016, 1, 2),
         13 * 3600 + 5 * 60 + 9, "2/1/16 1:5:9 PM"},
        {"midnight hour on the 12-hour clock",
         [] { return withPatterns("d/M/yyyy", "h:mm:ss am/pm"); }, day(2016, 1, 2), 5,
         "2/1/2016 12:00:05 am"},
        {"marker first", [] { return withPatterns("MM/dd/yyyy", "AMPM hh:mm:ss"); },
         day(2016, 12, 29), 18 * 3600, "12/29/2016 PM 06:00:00"},
        {"one-letter marker", [] { return withPatterns("MM/dd/yyyy", "h:mm:ss a/p"); },
         day(2016, 12, 29), 23 * 3600, "12/29/2016 11:00:00 p"},
        {"names and weekday", [] { return withPatterns("dddd, d. MMMM yyyy", "hh:mm:ss"); },
         day(2016, 12, 29), 24'239, "Donnerstag, 29. Dezember 2016 06:43:59"},
        {"era year", [] { return withPatterns("e/MM/dd", "hh:mm:ss"); }, day(8, 3, 4), 1,
         "8/03/04 00:00:01"},
        {"year 1", [] { return withPatterns("yyyy/MM/dd", "hh:mm:ss"); }, day(1, 1, 1), 1,
         "0001/01/01 00:00:01"},
        {"two-digit year of another century", [] { return withPatterns("dd/MM/yy", "hh:mm:ss"); },
         day(2075, 6, 1), 1, "01/06/75 00:00:01"},
        {"c nested in the date writes its blank",
         [] { return withPatterns("cdd/MM/yyyy", "hh:mm:ss"); }, day(2016, 12, 29), 24'239,
         " 29/12/2016 06:43:59"},
        {"c nested in the date leaves its blank out at midnight",
         [] { return withPatterns("cdd/MM/yyyy", "hh:mm:ss"); }, day(2017, 1, 1), 0, "01/01/2017"},
        {"marker halves as the pattern spells them",
         [] { return withPatterns("dd/MM/yyyy", "hh:mm:ss Am/Pm"); }, day(2016, 12, 29), 23 * 3600,
         "29/12/2016 11:00:00 Pm"},
        {"era, quoted text and the a-spelt weekday",
         [] { return withPatterns("aaaa', 'dd/MM/yyyy g", "hh:mm:ss"); }, day(2016, 12, 29), 24'239,
         "Donnerstag, 29/12/2016 n. Chr. 06:43:59"},
        {"milliseconds", [] { return withPatterns("dd/MM/yyyy", "hh:mm:ss.zzz"); },
         day(2016, 12, 29), 24'239, "29/12/2016 06:43:59.000"},
    };
    for (const auto& c : cases) {
        const RegionalSettings settings = c.settings();
        // Asserting the written text first stops a case whose writer output has changed before any
        // reading is checked.
        ASSERT_EQ(DateTimeToText(instant(c.day, c.secondOfDay), settings), c.text) << c.name;
        // readWrittenDateTime must give back the same day and second of the day that were written.
        const auto read = readWrittenDateTime(c.text, settings, kPresentYear);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->day, c.day) << c.name;
        EXPECT_EQ(read->secondOfDay, c.secondOfDay) << c.name;
        // The date-time reader takes the same text the same way.
        const DateTimeSeconds full = textToDateTimeSeconds(c.text, settings, kPresentYear);
        EXPECT_EQ(full.day, c.day) << c.name;
        EXPECT_EQ(full.secondOfDay, c.secondOfDay) << c.name;
    }
}

TEST(ReadWrittenDateTime, OnlyTheExactWrittenFormIsTaken) {
    // Only a text the writer would produce is accepted; each rejected text carries its reason
    // beside it.
    const RegionalSettings german = RegionalSettings::german();
    for (const char* text : {
             "29.12.2016 6:43:59",    // the writer pads the hour
             "29.12.2016 06:43",      // and always writes seconds
             "29.12.2016 00:00:00",   // and writes midnight as the date alone
             "29.12.2016  06:43:59",  // one blank only
             "29.12.16 06:43:59",     // four-digit year
             "30.02.2016 06:43:59",   // no such day
             "29.12.2016 24:00:01",   // no such hour
             "29.12.2016 06:43:59 ",  // nothing after it
             "",
         }) {
        EXPECT_FALSE(readWrittenDateTime(text, german, kPresentYear)) << text;
    }
    // A weekday that is not that date's is not written so.
    const RegionalSettings named = withPatterns("ddd dd/MM/yyyy", "hh:mm:ss");
    // 29 December 2016 is a Thursday ("Do"), so a text with "Mi" is refused.
    EXPECT_TRUE(readWrittenDateTime("Do 29/12/2016", named, kPresentYear));
    EXPECT_FALSE(readWrittenDateTime("Mi 29/12/2016", named, kPresentYear));
}

TEST(ReadWrittenDateTime, AFieldShownTwiceShowsOneValue) {
    // The day and the month each appear twice, and both copies must agree; the instant is a
    // midnight, so no time is written.
    const RegionalSettings twice = withPatterns("dd/MM/yyyy '('d. MMMM')'", "hh:mm:ss");
    ASSERT_EQ(DateTimeToText(instant(day(2016, 12, 29), 0), twice), "29/12/2016 (29. Dezember)");
    EXPECT_TRUE(readWrittenDateTime("29/12/2016 (29. Dezember)", twice, kPresentYear));
    EXPECT_FALSE(readWrittenDateTime("29/12/2016 (28. Dezember)", twice, kPresentYear));
    EXPECT_FALSE(readWrittenDateTime("29/12/2016 (29. November)", twice, kPresentYear));
}

// readIsoDateTime does not depend on settings, and textToDateTimeSeconds accepts the same ISO text
// under all four settings. A time without seconds is read as 06:43:00 (24180 seconds), and
// surrounding blanks are allowed.
TEST(ReadIsoDateTime, EveryLocaleReadsIsoDates) {
    const struct {
        const char* text;
        std::int64_t day;
        int secondOfDay;
    } good[] = {
        {"2016-12-29", day(2016, 12, 29), 0},
        {"2016-12-29 06:43:59", day(2016, 12, 29), 24'239},
        {"2016-12-29T06:43:59", day(2016, 12, 29), 24'239},
        {"2016-12-29T06:43", day(2016, 12, 29), 24'180},
        {" 2016-02-29 23:59:59 ", day(2016, 2, 29), 86'399},
        {"0001-01-01", day(1, 1, 1), 0},
    };
    for (const RegionalSettings& settings :
         {RegionalSettings::german(), RegionalSettings::fallback(), arabic(), norwegian()}) {
        for (const auto& c : good) {
            const auto iso = readIsoDateTime(c.text);
            ASSERT_TRUE(iso) << c.text;
            EXPECT_EQ(iso->day, c.day) << c.text;
            EXPECT_EQ(iso->secondOfDay, c.secondOfDay) << c.text;
            const DateTimeSeconds read = textToDateTimeSeconds(c.text, settings, kPresentYear);
            EXPECT_EQ(read.day, c.day) << c.text;
            EXPECT_EQ(read.secondOfDay, c.secondOfDay) << c.text;
        }
    }
    // Refused: impossible dates, year 0, hour 24, minute 60, a zone letter, a dangling T, the form
    // without dashes, unpadded fields and any other separator.
    for (const char* bad :
         {"2016-13-01", "2015-02-29", "0000-01-01", "2016-12-29T24:00:00", "2016-12-29T06:60",
          "2016-12-29X06:43:59", "16-12-29", "2016-12-29T06:43:59Z", "2016-12-29T", "2016-1-29",
          "2016-12-29T6:43", "20161229", ""}) {
        EXPECT_FALSE(readIsoDateTime(bad)) << bad;
    }
}

}  // namespace
}  // namespace aeon
