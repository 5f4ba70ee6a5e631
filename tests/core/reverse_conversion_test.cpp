// Reverse conversion: every age inside the returned interval converts back to its second.
#include "core/model/reverse_conversion.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstdlib>
#include <random>

#include "core/arith/std_compat.h"
#include "core/model/age_text.h"
#include "core/model/famous_events.h"
#include "core/model/model_year.h"
#include "core/process/errors.h"
#include "core/text/date_text.h"
#include "core/text/number_text.h"

namespace aeon {
namespace {

// Looks up the year model of the span at this index; the test uses indices 0 and 1.
const YearModel& model(int index) {
    return yearModelInfo(spanAt(index)).model;
}

// The age in a row's units, as the shortest decimal text that reads back as `years` scaled.
std::string ageText(double years, const AgeRowInfo& row) {
    // A row unit is 1e9 / UnitsPerBillion years. With 1000 units per billion, for example, a unit
    // is a million years, and 65e6 years become 65.
    const double units = years / (1e9 / static_cast<double>(row.UnitsPerBillion));
    char buffer[64];
    // toCharsFixed writes into the buffer and returns its end pointer, so the string spans exactly
    // the written characters.
    return std::string(buffer, toCharsFixed(buffer, buffer + sizeof buffer, units).ptr);
}

// How many random seconds the property test draws; AEONARIUM_REVERSE_SECONDS raises it for
// the long run (a million and more).
int randomSeconds() {
    const char* configured = std::getenv("AEONARIUM_REVERSE_SECONDS");
    // Without the variable, 5000 draws are made; atoi turns text it cannot read into 0, which
    // means no draws.
    return configured != nullptr ? std::atoi(configured) : 5000;
}

TEST(ReverseConvert, EveryAgeInsideTheIntervalGivesBackItsSecond) {
    RegionalSettings settings = RegionalSettings::german();
    // The reader is given a point as decimal mark so that it reads the fixed-format text written
    // by ageText.
    settings.decimalSeparator = ".";
    // A fixed seed makes the draws repeat from run to run.
    std::mt19937_64 random(2016);
    const int draws = randomSeconds();
    for (int i = 0; i < draws; ++i) {
        const int m = static_cast<int>(random() % 2);
        // Mostly inside the year, sometimes decades before or after it.
        const std::int64_t second =
            random() % 8 == 0 ? static_cast<std::int64_t>(random() % 2'000'000'000) - 1'000'000'000
                              : static_cast<std::int64_t>(random() % 31'536'001);
        const AgeInterval interval = agesForYearSecond(model(m), second);
        ASSERT_EQ(interval.second, second);
        // Ages fall as the second rises, so the oldest end must lie strictly above the youngest.
        ASSERT_GT(interval.oldestYears, interval.youngestYears) << second;
        // The ends are exact: the oldest belongs to the second, the youngest to the next one.
        ASSERT_EQ(
            ageToYearSecond(model(m), AgeRow::Years, Extended::fromDouble(interval.oldestYears)),
            second);
        // The next double above the oldest age already converts to the previous second. This makes
        // the oldest end the largest age that still belongs to this second.
        ASSERT_EQ(
            ageToYearSecond(model(m), AgeRow::Years,
                            Extended::fromDouble(std::nextafter(interval.oldestYears, INFINITY))),
            second - 1);
        // The youngest end converts to the next second, so the interval includes its oldest end
        // and excludes its youngest one.
        ASSERT_EQ(
            ageToYearSecond(model(m), AgeRow::Years, Extended::fromDouble(interval.youngestYears)),
            second + 1);
        // Inside, at every row's scale and through the text reader.
        const double fraction = static_cast<double>(random() % 1000 + 1) / 1002.0;
        const double inside =
            interval.youngestYears + fraction * (interval.oldestYears - interval.youngestYears);
        // The same age written in every row's unit and read back through the text reader must land
        // on the same second.
        for (const AgeRowInfo& row : kAgeRows) {
            ASSERT_EQ(
                ageToYearSecond(model(m), row.row, TextToExtended(ageText(inside, row), settings)),
                second)
                << "model " << m << " row " << row.name << " second " << second;
        }
    }
}

TEST(ReverseConvert, ReadsDateAndTimeUnderTheSettings) {
    const ModelYear german(Span::Universe, RegionalSettings::german());
    RegionalSettings usSettings = german.settings();
    usSettings.dateSeparator = "/";
    usSettings.shortDatePattern = "MM/dd/yyyy";
    usSettings.timeAMString = "AM";
    usSettings.timePMString = "PM";
    const ModelYear us(Span::Universe, usSettings);
    // 363 days separate 29.12 from 1.1.2016, so 29.12.2016 06:43:59 is 363 * 86400 + 24239
    // seconds. A date without a time means midnight, and 31.12.2016 is the year's final second,
    // 31,536,000. The US settings read AM and PM in either case, with 12 AM as hour 0.
    const struct {
        const ModelYear& year;
        const char* text;
        std::int64_t second;
    } cases[] = {
        {german, "29.12.2016 06:43:59", (42733 - 42370) * 86400 + 6 * 3600 + 43 * 60 + 59},
        {german, "31.12.2016", 31'536'000},
        {german, "1.1.2016 0:00", 0},
        {us, "12/29/2016 6:43:59 AM", (42733 - 42370) * 86400 + 6 * 3600 + 43 * 60 + 59},
        {us, "12/29/2016 6:43 pm", (42733 - 42370) * 86400 + 18 * 3600 + 43 * 60},
        {us, "12/29/2016 12:00 AM", (42733 - 42370) * 86400},
    };
    for (const auto& c : cases) {
        const YearSecond second = c.year.secondOfText(c.text);
        EXPECT_EQ(second.count(), c.second) << c.text;
        // The ages at the read second report the same second back.
        EXPECT_EQ(c.year.agesAt(second).second, c.second) << c.text;
    }
    // Hour 25, minute 60, text instead of a time, an hour without minutes, 13 with PM, empty text
    // and a time without a date are all refused. The message quotes the input.
    for (const char* bad : {"29.12.2016 25:00", "29.12.2016 6:60", "29.12.2016 x", "29.12.2016 6",
                            "29.12.2016 13:00 PM", "", "06:43:59"}) {
        try {
            german.secondOfText(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' ist kein gültiges Datum mit Uhrzeit");
        }
    }
}

TEST(ReadableAge, TheRoundestAgeInTheLargestReadableUnit) {
    const RegionalSettings german = RegionalSettings::german();
    const struct {
        int model;
        const char* dateTime;
        const char* expected;
    } cases[] = {
        {0, "29.12.2016 06:43:59", "vor 65 Millionen Jahren"},
        {0, "04.12.2016 13:07:31", "vor 1 Milliarde Jahren"},
        {1, "10.11.2016 07:20:00", "vor 619 Millionen Jahren"},
        {0, "01.01.2016", "vor 13,798 Milliarden Jahren"},
        {0, "31.12.2016", "vor 0 Jahren"},
        {0, "30.12.2016 23:59:55", "vor 2000 Jahren"},
        {0, "26.01.2017 10:52:28", "in 1 Milliarde Jahren"},
    };
    for (const auto& c : cases) {
        const ModelYear year(spanAt(c.model), german);
        // The date text is turned into a second and its ages, and readableAge picks one rounded
        // value. A date after the year's end, such as 26.01.2017, gives a future age with "in".
        EXPECT_EQ(readableAge(year.agesAt(year.secondOfText(c.dateTime)), german), c.expected)
            << c.dateTime;
    }
}

TEST(DescribeAge, UnitsNumbersAndDecimals) {
    const RegionalSettings german = RegionalSettings::german();
    const struct {
        double years;
        const char* expected;
    } cases[] = {
        {538.8e6, "vor 538,8 Millionen Jahren"},
        {300e3, "vor 300 Tausend Jahren"},
        {4580, "vor 4580 Jahren"},
        {-2e6, "in 2 Millionen Jahren"},
        {-0.0, "vor 0 Jahren"},
        {1e9, "vor 1 Milliarde Jahren"},
        {-1e9, "in 1 Milliarde Jahren"},
        {1e6, "vor 1 Million Jahren"},
        {1, "vor 1 Jahr"},
        {-1, "in 1 Jahr"},
        {1.5e9, "vor 1,5 Milliarden Jahren"},
        {1.000001e6, "vor 1,000001 Millionen Jahren"},
        {11e9, "vor 11 Milliarden Jahren"},
    };
    // One gives the singular "Jahr", and exactly one million or one billion gives "Million" or
    // "Milliarde". Negative ages read "in", and -0.0 reads "vor 0 Jahren".
    for (const auto& c : cases) EXPECT_EQ(describeAge(c.years, german), c.expected) << c.years;
    for (const double notFinite :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        // NaN and both infinities have no text and throw EInvalidOp.
        EXPECT_THROW(describeAge(notFinite, german), EInvalidOp) << notFinite;
    }
}

// Ages far beyond any model still give a whole text: digits that read back as the same number.
TEST(DescribeAge, ExtremeAgesGiveDigitsThatReadBack) {
    const RegionalSettings german = RegionalSettings::german();
    const struct {
        double years;
        const char* prefix;
        const char* unit;
        double unitYears;
    } cases[] = {
        {1e200, "vor ", " Milliarden Jahren", 1e9},
        {-1e300, "in ", " Milliarden Jahren", 1e9},
        {std::numeric_limits<double>::max(), "vor ", " Milliarden Jahren", 1e9},
        {std::numeric_limits<double>::denorm_min(), "vor ", " Jahren", 1},
        {-std::numeric_limits<double>::denorm_min(), "in ", " Jahren", 1},
        {1e-300, "vor ", " Jahren", 1},
    };
    for (const auto& c : cases) {
        const std::string text = describeAge(c.years, german);
        ASSERT_TRUE(text.starts_with(c.prefix) && text.ends_with(c.unit)) << text;
        std::string number = text.substr(std::string_view(c.prefix).size());
        number.resize(number.size() - std::string_view(c.unit).size());
        // The number must be plain digits with at most a comma, with no exponent and no grouping.
        ASSERT_EQ(number.find_first_not_of("0123456789,"), std::string::npos) << text;
        if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
        char* end = nullptr;
        // The German comma was swapped for a point first, because strtod here reads with the C
        // locale.
        const double value = std::strtod(number.c_str(), &end);  // the C locale: a decimal point
        ASSERT_EQ(end, number.c_str() + number.size()) << text;
        // The quotient itself may differ in its last bit where x87 rounds twice.
        const double inUnits = std::fabs(c.years) / c.unitYears;
        // The read value may differ from the quotient by at most one step to the next double above
        // it.
        EXPECT_LE(std::fabs(value - inUnits), std::nextafter(inUnits, HUGE_VAL) - inUnits) << text;
    }
}

TEST(FamousEvents, OldestFirstWithPlausibleAges) {
    // Events are stored oldest first with strictly falling ages.
    for (std::size_t i = 1; i < kFamousEvents.size(); ++i) {
        EXPECT_GT(kFamousEvents[i - 1].yearsAgo, kFamousEvents[i].yearsAgo)
            << kFamousEvents[i].name;
    }
    // The first event's age equals the universe model's span of 13.798 billion years.
    EXPECT_EQ(kFamousEvents.front().yearsAgo, 13'798'000'000);  // the span of model 0
}

TEST(FamousEvents, EveryAgeNamesItsSource) {
    for (const FamousEvent& event : kFamousEvents) {
        // Each source must be at least ten characters long and contain a digit.
        EXPECT_GE(event.source.size(), 10u) << event.name;
        EXPECT_NE(event.source.find_first_of("0123456789"), std::string_view::npos)
            << event.name << ": a citation carries its year";
    }
}

}  // namespace
}  // namespace aeon
