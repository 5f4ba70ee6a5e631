// The presentation's start-up arguments and its written texts.
#include "core/model/presentation_arguments.h"

#include <gtest/gtest.h>

#include "core/model/presentation_text.h"

namespace aeon {
namespace {

// One model year over the universe span with German settings is shared by all tests here, so
// speeds and dates are read with German formats.
const ModelYear kYear(Span::Universe, RegionalSettings::german());

// The result is empty without --present, even when other arguments such as a list file are given.
TEST(PresentationArguments, OnlyWithPresent) {
    EXPECT_FALSE(presentationArguments({}, kYear));
    EXPECT_FALSE(presentationArguments({"liste.csv"}, kYear));
}

TEST(PresentationArguments, Values) {
    // The first case shows the defaults: no list, start "letzte-minute", speed 1 and no voice. The
    // second reads "0,5" with the German decimal comma. The third shows that --speed may come
    // before --present and that --from accepts a date with time.
    const struct {
        std::vector<std::string_view> arguments;
        std::string list, from;
        double speed;
        bool voice;
    } cases[] = {
        {{"--present"}, "", "letzte-minute", 1, false},
        {{"--present", "liste.csv", "--from", "letzte-stunde", "--speed", "0,5", "--voice"},
         "liste.csv",
         "letzte-stunde",
         0.5,
         true},
        {{"--speed", "100000", "--present", "--from", "30.12.2016 23:59:42"},
         "",
         "30.12.2016 23:59:42",
         100000,
         false},
    };
    for (const auto& c : cases) {
        const auto read = presentationArguments(c.arguments, kYear);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->list, c.list);
        EXPECT_EQ(read->from, c.from);
        EXPECT_EQ(read->speed, c.speed);
        EXPECT_EQ(read->voice, c.voice);
    }
}

// Each refusal must throw PresentationUsageError. Its text contains the named part, often the
// offending value, and always the hint "aeonarium --help".
TEST(PresentationArguments, RefusesWithTheValueNamed) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* named;
    } cases[] = {
        {{"--present", "--speed", "0"}, "Geschwindigkeit (eine Zahl von 0,1 bis 100000"},
        {{"--present", "--speed", "schnell"}, ": schnell"},
        {{"--present", "--speed", "100001"}, ": 100001"},
        {{"--present", "--from", "letzte-woche"}, "Unbekannter Zeitpunkt"},
        {{"--present", "--from", "32.12.2016"}, ": 32.12.2016"},
        {{"--present", "--from"}, "--from braucht einen Wert"},
        {{"--present", "a.csv", "b.csv"}, "Unbekanntes Argument zu --present: b.csv"},
        {{"--present", "--schnell"}, ": --schnell"},
    };
    for (const auto& c : cases) {
        try {
            presentationArguments(c.arguments, kYear);
            // Reached only when no exception was thrown, so an accepted bad input fails the test
            // with the expected fragment as its message.
            ADD_FAILURE() << c.named;
        } catch (const PresentationUsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("aeonarium --help"), std::string::npos);
        }
    }
}

// The model year runs 365 days from 1.1.2016, a leap year. Its last second therefore shows as
// 31.12.2016 00:00:00 rather than as 24:00 of the 30th, and 18 seconds before it is 23:59:42.
TEST(PresentationText, ClockKeepsItsTimeAtMidnight) {
    const auto german = RegionalSettings::german();
    EXPECT_EQ(clockText(YearSecond(kSecondsInModelYear - 18), german), "30.12.2016 23:59:42");
    EXPECT_EQ(clockText(YearSecond(kSecondsInModelYear), german), "31.12.2016 00:00:00");
    EXPECT_EQ(clockText(YearSecond(kSecondsInModelYear - kSecondsPerDay), german),
              "30.12.2016 00:00:00");
}

TEST(PresentationText, Speeds) {
    const auto german = RegionalSettings::german();
    EXPECT_EQ(speedText(1, german), "1×");
    EXPECT_EQ(speedText(0.5, german), "0,5×");
    EXPECT_EQ(speedText(0.1, german), "0,1×");
    EXPECT_EQ(speedText(100000, german), "100000×");
    // Fallback settings bring their own decimal separator, so the expected text is built from it
    // instead of a fixed character.
    EXPECT_EQ(speedText(0.5, RegionalSettings::fallback()),
              "0" + RegionalSettings::fallback().decimalSeparator + "5×");
}

TEST(PresentationText, EventDetail) {
    DatedEvent event{"Pyramiden von Gizeh", "vor 4580 Jahren", "Lehner 1997",
                     YearSecond(kSecondsInModelYear - 7), "30.12.2016 23:59:53"};
    // The age and the clock text are joined by a middle dot, and the source goes on a second line
    // after "Quelle: ".
    EXPECT_EQ(eventDetail(event), "vor 4580 Jahren · 30.12.2016 23:59:53\nQuelle: Lehner 1997");
    // With the source cleared the second line is left off. A negative model second adds
    // kBeforeModelYear in parentheses, while the clock text stays as stored in the event.
    event.source.clear();
    event.second = YearSecond(-5);
    EXPECT_EQ(eventDetail(event),
              "vor 4580 Jahren · 30.12.2016 23:59:53 (" + std::string(kBeforeModelYear) + ")");
}

}  // namespace
}  // namespace aeon
