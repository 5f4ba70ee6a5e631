// The time rope: lengths as people write them, the refusals, and distances from the seconds.
#include "core/model/time_rope.h"

#include <gtest/gtest.h>

#include "core/model/dated_event.h"

namespace aeon {
namespace {

// Expected lengths are given in micrometres, the unit RopeLength holds.
constexpr std::int64_t kMetre = kMicrometresPerMetre;
// S is the last second of the model year; a second in [0, S] lies on the rope.
constexpr std::int64_t S = kSecondsInModelYear;

// Copies the German settings and changes only the decimal separator, so a test can vary that one
// rule by itself.
RegionalSettings withSeparator(std::string separator) {
    RegionalSettings settings = RegionalSettings::german();
    settings.decimalSeparator = std::move(separator);
    return settings;
}

// Each text is read with German settings. The number is scaled to micrometres and rounded half up:
// "1,0005mm" is 1000.5 µm, which becomes 1001, while "1,00049mm" is 1000.49 µm, which becomes
// 1000. "0,046km" is 0.046 × 1000 m, which is 46 m.
TEST(RopeLength, ReadsLengthsAsPeopleWriteThem) {
    const struct {
        const char* text;
        std::int64_t micrometres;
    } cases[] = {
        {"46m", 46 * kMetre},
        {"46 m", 46 * kMetre},
        {"46 Meter", 46 * kMetre},
        {"  46\tMETERN ", 46 * kMetre},
        {"46\u00A0m", 46 * kMetre},
        {"46\u202Fm", 46 * kMetre},
        {"+46m", 46 * kMetre},
        {"4600cm", 46 * kMetre},
        {"460 dm", 46 * kMetre},
        {"46000 Millimeter", 46 * kMetre},
        {"0,046km", 46 * kMetre},
        {"0.046 Kilometer", 46 * kMetre},
        {",5m", kMetre / 2},
        {"46,m", 46 * kMetre},
        {"4.6e1m", 46 * kMetre},
        {"46E-3km", 46 * kMetre},
        {"13,798 m", 13'798'000},
        {"1mm", 1000},
        {"100km", 100'000 * kMetre},
        {"100000,0000004 m", 100'000 * kMetre},  // below the micrometre, rounded half up
        {"1,0005mm", 1001},
        {"1,00049mm", 1000},
        {"0000046m", 46 * kMetre},
        {"46.000000000000000000001m", 46 * kMetre},  // digits past 18 say nothing more
        {"1e", 0},                                   // "e" is no unit: refused below
    };
    for (const auto& c : cases) {
        const RopeLengthReading reading = readRopeLength(c.text, RegionalSettings::german());
        // An expected 0 marks a text that must be refused. Only a non-empty problem is checked
        // here; the exact wording is checked in the test below.
        if (c.micrometres == 0) {
            EXPECT_FALSE(reading.problem.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(reading.problem, "") << c.text;
        EXPECT_EQ(reading.length.micrometres, c.micrometres) << c.text;
    }
}

// The Arabic decimal separator is read only when the settings name it; under German settings the
// same text is refused.
TEST(RopeLength, ReadsTheUsersOwnSeparator) {
    const RopeLengthReading arabic = readRopeLength("0٫5m", withSeparator("٫"));
    EXPECT_EQ(arabic.problem, "");
    EXPECT_EQ(arabic.length.micrometres, kMetre / 2);
    EXPECT_FALSE(readRopeLength("0٫5m", RegionalSettings::german()).problem.empty());
}

// In "46,5,5m" the number ends at the second comma, so ",5m" is taken as the unit and refused.
// "1e400m" and the 23-digit text overflow, and both report the 100 km limit.
TEST(RopeLength, RefusesWithAMessageNamingTheText) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"0m", "Die Seillänge muss größer als 0 sein: '0m'"},
        {"0,000 km", "Die Seillänge muss größer als 0 sein: '0,000 km'"},
        {"-5m", "Die Seillänge muss größer als 0 sein: '-5m'"},
        {"46", "'46' hat keine Einheit: mm, cm, dm, m oder km, z. B. 46m"},
        {"46 Ellen", "'Ellen' ist keine Längeneinheit: mm, cm, dm, m oder km"},
        {"46 m m", "'m m' ist keine Längeneinheit: mm, cm, dm, m oder km"},
        {"46,5,5m", "',5m' ist keine Längeneinheit: mm, cm, dm, m oder km"},
        {"1e400m", "Die Seillänge darf höchstens 100 km betragen: '1e400m'"},
        {"100,001km", "Die Seillänge darf höchstens 100 km betragen: '100,001km'"},
        {"99999999999999999999999m",
         "Die Seillänge darf höchstens 100 km betragen: '99999999999999999999999m'"},
        {"0,9mm", "Die Seillänge muss mindestens 1 mm betragen: '0,9mm'"},
        {"1e-400m", "Die Seillänge muss mindestens 1 mm betragen: '1e-400m'"},
        {"",
         "'' ist keine Länge: eine Zahl und eine Einheit, z. B. 46m, 46 Meter, 4600cm oder "
         "0,046km"},
        {"Meter",
         "'Meter' ist keine Länge: eine Zahl und eine Einheit, z. B. 46m, 46 Meter, "
         "4600cm oder 0,046km"},
        {"-m",
         "'-m' ist keine Länge: eine Zahl und eine Einheit, z. B. 46m, 46 Meter, 4600cm "
         "oder 0,046km"},
    };
    // The whole message is compared, so a change of wording or quoting fails this test.
    for (const auto& c : cases) {
        EXPECT_EQ(readRopeLength(c.text, RegionalSettings::german()).problem, c.problem) << c.text;
    }
}

// Expected texts from length × second / 31 536 000, rounded half up by hand.
TEST(TimeRope, DistancesComeFromTheSeconds) {
    // This is second 31 385 153, which leaves 150 847 seconds to the end. From the end that is
    // 46e6 µm × 150 847 / 31 536 000 = 220 033.04 µm, shown as "22,0 cm", or "0,220033" in metres.
    // From the start it is 45 779 966.96 µm, shown as "45,780 m".
    const std::int64_t dinosaurs = 363 * 86'400 + 6 * 3'600 + 5 * 60 + 53;  // 29.12. 06:05:53
    const struct {
        std::int64_t micrometres;
        std::int64_t second;
        const char* fromStart;
        const char* fromEnd;
    } cases[] = {
        {46 * kMetre, 0, "0,000 mm", "46,000 m"},
        {46 * kMetre, S, "46,000 m", "0,000 mm"},
        {46 * kMetre, dinosaurs, "45,780 m", "22,0 cm"},
        {46 * kMetre, S / 2, "23,000 m", "23,000 m"},
        {46 * kMetre, S - 1, "46,000 m", "0,001 mm"},
        {46 * kMetre, S - 60, "46,000 m", "0,088 mm"},
        {12'345'678, 12'345'678, "4,833 m", "7,513 m"},
        {kLongestRope, S - 1, "99999,997 m", "3,171 mm"},
        {kShortestRope, 1, "0,000 mm", "1,000 mm"},
        // The unit follows the rounded millimetres: 999,5 mm is a metre, 9,999 mm a centimetre.
        {999'500, S, "1,000 m", "0,000 mm"},
        {999'499, S, "99,9 cm", "0,000 mm"},
        {9'499, S, "9,499 mm", "0,000 mm"},
        {9'999, S, "1,0 cm", "0,000 mm"},
        {10'000, S, "1,0 cm", "0,000 mm"},
    };
    // For a length and a second equal to 12 345 678, the product is 12 345 678² / S = 4 833 072.2
    // µm from the start, shown as "4,833 m". The end then holds 7 512 605.8 µm, shown as "7,513
    // m".
    const RegionalSettings german = RegionalSettings::german();
    for (const auto& c : cases) {
        const RopeLength length{c.micrometres};
        const YearSecond second(c.second);
        // Distances are checked only for seconds on the rope; this guards that every case really
        // is on it.
        ASSERT_EQ(ropePlace(second), RopePlace::OnRope);
        EXPECT_EQ(ropeDistanceText(distanceFromStart(length, second), german), c.fromStart)
            << c.micrometres << " " << c.second;
        EXPECT_EQ(ropeDistanceText(distanceFromEnd(length, second), german), c.fromEnd)
            << c.micrometres << " " << c.second;
    }
    // The fallback settings write a point as the decimal separator, with the same rounding.
    EXPECT_EQ(ropeDistanceText(distanceFromStart({46 * kMetre}, YearSecond(dinosaurs)),
                               RegionalSettings::fallback()),
              "45.780 m");
    EXPECT_EQ(ropeMetresText(distanceFromEnd({46 * kMetre}, YearSecond(dinosaurs)), german),
              "0,220033");
}

// Each end measures the same marks: from the end at a second is from the start at its mirror,
// and the two add up to the rope, whatever the length.
TEST(TimeRope, BothEndsAgreeEverySecondOfADay) {
    // The shortest rope, an ordinary one, one with an uneven length, and the longest.
    for (const std::int64_t micrometres :
         {kShortestRope, 46 * kMetre, std::int64_t{12'345'678}, kLongestRope}) {
        const RopeLength length{micrometres};
        // Stepping by one second less than a day lands each sample one second earlier in the day
        // than the one before, starting at second 0.
        for (std::int64_t second = 0; second <= S; second += 86'399) {
            const RopeDistance start = distanceFromStart(length, YearSecond(second));
            const RopeDistance end = distanceFromEnd(length, YearSecond(second));
            // Mirror rule: the distance from the end at second t equals the distance from the
            // start at S − t.
            EXPECT_EQ(end, distanceFromStart(length, YearSecond(S - second)));
            // Rounded half up, two exact halves give one micrometre more.
            const bool halves = (micrometres * second) % S * 2 == S;
            EXPECT_EQ(start.roundedTo(1) + end.roundedTo(1), micrometres + (halves ? 1 : 0))
                << micrometres << " " << second;
        }
    }
}

// Seconds just outside [0, S] lie off the rope on the matching side.
TEST(TimeRope, EventsOffTheYearLieOffTheRope) {
    EXPECT_EQ(ropePlace(YearSecond(-1)), RopePlace::BeforeStart);
    EXPECT_EQ(ropePlace(YearSecond(S + 1)), RopePlace::AfterEnd);
    // Under the cosmic year the Big Bang lies before the start; the calendar's events on it.
    const ModelYear cosmic(Span::SolarSystem, RegionalSettings::german());
    const std::vector<DatedEvent> events = famousEventsIn(cosmic);
    EXPECT_EQ(ropePlace(events.front().second), RopePlace::BeforeStart);
    EXPECT_EQ(ropePlace(events.back().second), RopePlace::OnRope);
}

}  // namespace
}  // namespace aeon
