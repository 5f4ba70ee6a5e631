// The date-time renderer over random patterns, nested patterns and instants: a digest of every
// text, fixed once, so that a faster renderer must write the same bytes for all of them; and the
// same texts whichever settings were used before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/text/date_format.h"
#include "core/text/regional_settings.h"

namespace aeon {
namespace {

// Uses only raw mt19937_64 output, which the standard fixes, so every platform draws the same.
class PatternSweep {
  public:
    explicit PatternSweep(std::uint64_t seed) : random_(seed) {}

    std::string pattern(std::size_t maxLength) {
        // Every token letter in both cases, markers, separators, quotes, blanks and others.
        static constexpr char kAlphabet[] = "dDmMyYhHnNsSzZtTcCgGeEaApP/:'\" .-xAMPM";
        std::string p;
        const std::size_t length = random_() % (maxLength + 1);
        for (std::size_t i = 0; i < length; ++i) p += kAlphabet[random_() % (sizeof kAlphabet - 1)];
        return p;
    }
    // Any instant from 1 January 1 to 31 December 9999. The time of day is a multiple of 2^-27
    // days (under a millisecond), so that the sum is exact and no processor rounds it.
    double instant() {
        const auto day = static_cast<double>(random_() % 3'652'059) - 693'593.0;
        return day + std::ldexp(static_cast<double>(random_() % (1u << 27)), -27);
    }
    std::uint64_t below(std::uint64_t n) { return random_() % n; }

  private:
    std::mt19937_64 random_;
};

std::uint64_t fnv1a(std::uint64_t hash, const std::string& text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    return (hash ^ 0xFFu) * 0x100000001B3u;  // a separator between texts
}

TEST(DateFormatSweep, RandomPatternsGiveTheRecordedTexts) {
    PatternSweep sweep(20161229);
    RegionalSettings twelveHour = RegionalSettings::fallback();
    twelveHour.timeAMString = "vorm.";
    const RegionalSettings bases[] = {RegionalSettings::german(), RegionalSettings::fallback(),
                                      twelveHour};
    std::uint64_t digest = 0xCBF29CE484222325u;
    for (int i = 0; i < 40'000; ++i) {
        RegionalSettings s = bases[sweep.below(3)];
        // The nested patterns change now and then, as a settings change would change them.
        if (sweep.below(4) == 0) {
            s.shortDatePattern = sweep.pattern(8);
            s.longDatePattern = sweep.pattern(8);
            s.shortTimePattern = sweep.pattern(6);
            s.longTimePattern = sweep.pattern(6);
        }
        const std::string top = sweep.below(3) == 0 ? std::string("c") : sweep.pattern(12);
        const double value = sweep.instant();
        digest = fnv1a(digest, formatDateTime(top, value, s));
        digest = fnv1a(digest, DateTimeToText(value, s));
    }
    EXPECT_EQ(digest, 14178451587435051506u);
}

// The same pattern texts under other separators and names, and other patterns in between,
// give each settings record its own text.
TEST(DateFormatSweep, SettingsChangesBetweenCallsShow) {
    const double value = 42733.0 + (6 * 3600 + 43 * 60 + 59) / 86400.0;
    const RegionalSettings german = RegionalSettings::german();
    RegionalSettings slashes = german;
    slashes.dateSeparator = "/";
    slashes.timeSeparator = "-";
    slashes.shortDatePattern = "dd/mm/yyyy";
    RegionalSettings names = german;
    names.shortDatePattern = "dddd d. mmmm yyyy";
    const struct {
        const RegionalSettings* settings;
        const char* expected;
    } cases[] = {
        {&german, "29.12.2016 06:43:59"},  {&slashes, "29/12/2016 06-43-59"},
        {&german, "29.12.2016 06:43:59"},  {&names, "Donnerstag 29. Dezember 2016 06:43:59"},
        {&slashes, "29/12/2016 06-43-59"}, {&german, "29.12.2016 06:43:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeToText(value, *c.settings), c.expected);
    EXPECT_EQ(formatDateTime("yyyy", value, german), "2016");
    EXPECT_EQ(DateTimeToText(value, german), "29.12.2016 06:43:59");
    EXPECT_EQ(formatDateTime("hh:nn", value, slashes), "06-43");
}

}  // namespace
}  // namespace aeon
