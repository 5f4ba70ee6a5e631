// Mapping strftime formats to patterns, separators and clock settings.
#include "core/text/posix_locale_mapping.h"

#include <gtest/gtest.h>

namespace aeon {
namespace {

TEST(PosixLocaleMapping, DatePatterns) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%d.%m.%Y", "dd.MM.yyyy"},
        {"%-d.%-m.%Y", "d.M.yyyy"},
        {"%Y-%m-%d", "yyyy-MM-dd"},
        {"%e %b %Y", "d MMM yyyy"},
        {"%a %d %B %Y", "ddd dd MMMM yyyy"},
        {"%A, %h %d", "dddd, MMM dd"},
        {"%Y\u5e74%m\u6708%d\u65e5", "yyyy\u5e74MM\u6708dd\u65e5"},
        {"%Od.%Om.%EY", "dd.MM.yyyy"},
        {"%d de %B", "dd 'd''e' MMMM"},
        {"%d.%m.%Y 100%%", "dd.MM.yyyy 100%"},
        {"%d'%m\"%Y", "dd\"'\"MM'\"'yyyy"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(datePatternFromDateFormat(c.format, ".", ":"),
                  std::optional<std::string>(c.expected))
            << c.format;
    }
}

TEST(PosixLocaleMapping, SlashesAndColonsStayLiteralUnlessTheyAreTheSeparator) {
    EXPECT_EQ(datePatternFromDateFormat("%d/%m/%Y", "/", ":"), "dd/MM/yyyy");
    EXPECT_EQ(datePatternFromDateFormat("%m/%d/%y", "/", ":"), "MM/dd/yy");
    EXPECT_EQ(datePatternFromDateFormat("%d.%m/%Y", ".", ":"), "dd.MM'/'yyyy");
    EXPECT_EQ(datePatternFromDateFormat("%d:%m", ".", "."), "dd':'MM");
}

TEST(PosixLocaleMapping, UnmappableDateFormatsFallBack) {
    // Digits next to the fields would run into the day, month and year numbers.
    for (const char* format : {"%D", "%x", "%F", "%j.%Y", "%10d", "%_d", "%-e", "%-Y", "%d.%m.%",
                               "%d7%m7%Y", "%d.%m.%Y1", "2%d.%m.%Y"}) {
        EXPECT_EQ(datePatternFromDateFormat(format, ".", ":"), std::nullopt) << format;
    }
}

TEST(PosixLocaleMapping, Separators) {
    EXPECT_EQ(literalBetweenFirstTwoConversions("%d.%m.%Y"), ".");
    EXPECT_EQ(literalBetweenFirstTwoConversions("%Y\u5e74%m\u6708%d\u65e5"), "\u5e74");
    EXPECT_EQ(literalBetweenFirstTwoConversions("%Y. %m. %d."), ". ");
    EXPECT_EQ(literalBetweenFirstTwoConversions("%d%m"), "");
    EXPECT_EQ(literalBetweenFirstTwoConversions("%H"), std::nullopt);
    EXPECT_EQ(literalBetweenFirstTwoConversions("%d%%%m"), "%");
}

TEST(PosixLocaleMapping, TimeFormatExpansionAndClock) {
    EXPECT_EQ(expandTimeFormat("%T", ""), "%H:%M:%S");
    EXPECT_EQ(expandTimeFormat("%R", ""), "%H:%M");
    EXPECT_EQ(expandTimeFormat("%r", "%I:%M:%S %p"), "%I:%M:%S %p");
    const struct {
        const char* format;
        bool leadingZero, twelveHour, markerFirst;
        const char* longPattern;
    } cases[] = {
        {"%H:%M:%S", true, false, false, "hh:mm:ss"},
        {"%k:%M", false, false, false, "h:mm:ss"},
        {"%-H.%M", false, false, false, "h:mm:ss"},
        {"%I:%M:%S %p", true, true, false, "hh:mm:ss AMPM"},
        {"%l:%M %p", false, true, false, "h:mm:ss AMPM"},
        {"%p %-I:%M", false, true, true, "AMPM h:mm:ss"},
        {"%P %I:%M", true, true, true, "AMPM hh:mm:ss"},
        {"%OH:%OM", true, false, false, "hh:mm:ss"},
    };
    for (const auto& c : cases) {
        const auto clock = clockFromTimeFormat(c.format);
        ASSERT_TRUE(clock) << c.format;
        EXPECT_EQ(clock->leadingZero, c.leadingZero) << c.format;
        EXPECT_EQ(clock->twelveHour, c.twelveHour) << c.format;
        EXPECT_EQ(clock->markerFirst, c.markerFirst) << c.format;
        EXPECT_EQ(buildTimePattern(*clock, true), c.longPattern) << c.format;
    }
    EXPECT_EQ(clockFromTimeFormat("%M:%S"), std::nullopt);
}

TEST(PosixLocaleMapping, WholeRecordWithFallBacks) {
    PosixLocaleData data;
    data.radixChar = ",,";
    data.dateFormat = "%Y. %m. %d.";
    data.timeFormat = "%M";
    data.amString = "";
    data.pmString = "PM";
    data.longMonthNames[2] = "March";
    const RegionalSettings s = settingsFromPosixLocale(data);
    EXPECT_EQ(s.decimalSeparator, ".");  // two characters: falls back
    EXPECT_EQ(s.dateSeparator, "/");     // ". " is two characters
    EXPECT_EQ(s.timeSeparator, ":");
    EXPECT_EQ(s.shortDatePattern, "yyyy. MM. dd.");
    EXPECT_EQ(s.longDatePattern, "mmmm d, yyyy");
    EXPECT_EQ(s.longTimePattern, "h:mm:ss AMPM");  // clock unreadable
    EXPECT_EQ(s.shortTimePattern, "h:mm AMPM");
    EXPECT_EQ(s.timeAMString, "");  // an empty text stays empty
    EXPECT_EQ(s.timePMString, "PM");
    EXPECT_EQ(s.longMonthNames[2], "March");
    EXPECT_EQ(s.longMonthNames[0], "Januar");  // empty names take the German ones
    EXPECT_EQ(s.shortDayNames[0], "So");
}

TEST(PosixLocaleMapping, LettersAreNoSeparators) {
    const struct {
        const char* dateFormat;
        const char* timeFormat;
        const char* dateSeparator;
        const char* timeSeparator;
    } cases[] = {
        {"%Y\u5e74%m\u6708%d\u65e5", "%H\u6642%M\u5206%S\u79d2", "/", ":"},  // ideographs
        {"%dx%m", "%Hh%M", "/", ":"},                                        // Latin letters
        {"%d\u00e9%m", "%H\u0436%M", "/", ":"},                              // é, Cyrillic zhe
        {"%d.%m.%Y", "%H.%M", ".", "."},                                     // punctuation stays
        {"%d\u066b%m", "%H\u060c%M", "\u066b", "\u060c"},                    // Arabic marks stay
    };
    for (const auto& c : cases) {
        PosixLocaleData data;
        data.dateFormat = c.dateFormat;
        data.timeFormat = c.timeFormat;
        const RegionalSettings s = settingsFromPosixLocale(data);
        EXPECT_EQ(s.dateSeparator, c.dateSeparator) << c.dateFormat;
        EXPECT_EQ(s.timeSeparator, c.timeSeparator) << c.timeFormat;
    }
    // The date pattern keeps the locale's own text around the fields.
    PosixLocaleData japanese;
    japanese.dateFormat = "%Y\u5e74%m\u6708%d\u65e5";
    EXPECT_EQ(settingsFromPosixLocale(japanese).shortDatePattern, "yyyy\u5e74MM\u6708dd\u65e5");
}

TEST(PosixLocaleMapping, TwelveHourClockNeedsMarkerTexts) {
    const struct {
        const char* timeFormat;
        const char* am;
        const char* pm;
        const char* longPattern;
    } cases[] = {
        {"%I:%M:%S %p", "", "", "hh:mm:ss"},
        {"%l:%M:%S %p", "", "", "h:mm:ss"},
        {"%p %I:%M:%S", "", "", "hh:mm:ss"},
        {"%M", "", "", "h:mm:ss"},  // unreadable clock: the fall-back 12-hour clock too
        {"%I:%M:%S %p", "", "PM", "hh:mm:ss AMPM"},
        {"%I:%M:%S %p", "AM", "", "hh:mm:ss AMPM"},
        {"%M", "am", "pm", "h:mm:ss AMPM"},
        {"%I:%M:%S %p", "X", "X", "hh:mm:ss"},  // identical markers tell nothing apart
        {"%p %I:%M:%S", "\u5348", "\u5348", "hh:mm:ss"},
    };
    for (const auto& c : cases) {
        PosixLocaleData data;
        data.timeFormat = c.timeFormat;
        data.amString = c.am;
        data.pmString = c.pm;
        EXPECT_EQ(settingsFromPosixLocale(data).longTimePattern, c.longPattern)
            << c.timeFormat << " '" << c.am << "' '" << c.pm << "'";
    }
}

// Separators that would run into the numbers or the signs around them fall back as letters do;
// blanks and hyphens, which real locales use between the fields of a date, stay there.
TEST(PosixLocaleMapping, SeparatorsThatCannotSeparateFallBack) {
    const struct {
        const char* radix;
        const char* dateFormat;
        const char* timeFormat;
        const char* decimal;
        const char* date;
        const char* time;
    } cases[] = {
        {"5", "%d5%m5%Y", "%H7%M7%S", ".", "/", ":"},             // digits
        {"-", "%d+%m+%Y", "%H+%M+%S", ".", "/", ":"},             // signs
        {"+", "%d-%m-%Y", "%H:%M:%S", ".", "-", ":"},             // the hyphen of dates stays
        {" ", "%d %m %Y", "%H %M %S", ".", " ", " "},             // blanks stay between fields
        {"\u00a0", "%d.%m.%Y", "%H:%M:%S", ".", ".", ":"},        // a no-break space
        {"\x1b", "%d\x1b%m\x1b%Y", "%H\t%M\t%S", ".", "/", ":"},  // control characters
        {"\u0085", "%d\u0085%m", "%H\x7f%M", ".", "/", ":"},      // C1 and DEL
        {"e", "%d.%m.%Y", "%H:%M:%S", ".", ".", ":"},             // an exponent letter
        {"\xff", "%d\xff%m", "%H:%M:%S", ".", "/", ":"},          // no valid text
        {",", "%d.%m.%Y", "%H:%M:%S", ",", ".", ":"},
        {"\u066b", "%d/%m/%Y", "%H:%M:%S", "\u066b", "/", ":"},
    };
    for (const auto& c : cases) {
        PosixLocaleData data;
        data.radixChar = c.radix;
        data.dateFormat = c.dateFormat;
        data.timeFormat = c.timeFormat;
        const RegionalSettings s = settingsFromPosixLocale(data);
        EXPECT_EQ(s.decimalSeparator, c.decimal) << c.dateFormat;
        EXPECT_EQ(s.dateSeparator, c.date) << c.dateFormat;
        EXPECT_EQ(s.timeSeparator, c.time) << c.timeFormat;
    }
}

// A set of names in which two are alike, or one is no valid text, cannot name its months or days
// when read back: the set takes the German names; sets that tell their members apart stay.
TEST(PosixLocaleMapping, NamesThatCannotTellApartFallBackToGerman) {
    PosixLocaleData data;
    data.longMonthNames.fill("Mond");
    data.shortMonthNames = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    data.longDayNames = {"S", "M", "T", "W", "T", "F", "S"};
    data.shortDayNames = {"1", "2", "3", "4", "5", "6", "\xc3"};
    const RegionalSettings s = settingsFromPosixLocale(data);
    EXPECT_EQ(s.longMonthNames[0], "Januar");
    EXPECT_EQ(s.longMonthNames[11], "Dezember");
    EXPECT_EQ(s.shortMonthNames[0], "a");
    EXPECT_EQ(s.shortMonthNames[11], "l");
    EXPECT_EQ(s.longDayNames[0], "Sonntag");
    EXPECT_EQ(s.longDayNames[1], "Montag");
    EXPECT_EQ(s.shortDayNames[0], "1");
    EXPECT_EQ(s.shortDayNames[6], "Sa");  // the one invalid name alone
    PosixLocaleData clash;  // a locale name equal to the German name filled in beside it
    clash.longMonthNames[4] = "Juni";
    EXPECT_EQ(settingsFromPosixLocale(clash).longMonthNames[4], "Mai");
}

// Direction overrides and isolates in locale texts would reorder the whole result around them.
TEST(PosixLocaleMapping, DirectionControlsAreDropped) {
    PosixLocaleData data;
    data.dateFormat = "\u202e%d.%m.%Y\u202c";
    data.timeFormat = "%I:%M:%S %p";
    data.amString = "\u2067AM\u2069";
    data.pmString = "\u202dPM";
    data.longMonthNames[0] = "\u202aJan\u202buar";
    const RegionalSettings s = settingsFromPosixLocale(data);
    EXPECT_EQ(s.shortDatePattern, "dd.MM.yyyy");
    EXPECT_EQ(s.timeAMString, "AM");
    EXPECT_EQ(s.timePMString, "PM");
    EXPECT_EQ(s.longMonthNames[0], "Januar");
    PosixLocaleData marks;  // marks that only set a direction stay: real locales use them
    marks.amString = "\u200fص";
    EXPECT_EQ(settingsFromPosixLocale(marks).timeAMString, "\u200fص");
}

}  // namespace
}  // namespace aeon
