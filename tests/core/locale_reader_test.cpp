// Loading real POSIX locales; the test command generates de_DE, en_US and cs_CZ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/process/process_model_year.h"
#include "core/text/locale_reader.h"
#include "core/text/regional_settings.h"

namespace aeon {
namespace {

// Each test points LC_ALL at one locale, reloads the settings from the environment and reads the
// process-wide current settings; TearDown undoes both, so tests that run later in the same binary
// see the fallback settings again.
class LocaleReaderTest : public ::testing::Test {
  protected:
    void load(const char* name) {
        ::setenv("LC_ALL", name, 1);
        // This must come after setenv, because the settings are read from the environment at the
        // moment of loading.
        LoadRegionalSettings();
    }
    void TearDown() override {
        ::unsetenv("LC_ALL");
        // The current settings are global to the process, so a test that changed them would
        // otherwise leak its locale into every later test.
        setCurrentRegionalSettings(RegionalSettings::fallback());
    }
    const RegionalSettings& s() const { return currentRegionalSettings(); }
};

TEST_F(LocaleReaderTest, German) {
    load("de_DE.UTF-8");
    EXPECT_EQ(s().decimalSeparator, ",");
    EXPECT_EQ(s().dateSeparator, ".");
    EXPECT_EQ(s().timeSeparator, ":");
    EXPECT_EQ(s().shortDatePattern, "dd.MM.yyyy");
    EXPECT_EQ(s().longTimePattern, "hh:mm:ss");
    EXPECT_EQ(s().shortTimePattern, "hh:mm");
    EXPECT_EQ(s().longMonthNames[2], "März");
    EXPECT_EQ(s().longDayNames[0], "Sonntag");
}

TEST_F(LocaleReaderTest, UnitedStates) {
    load("en_US.UTF-8");
    EXPECT_EQ(s().decimalSeparator, ".");
    EXPECT_EQ(s().dateSeparator, "/");
    EXPECT_EQ(s().shortDatePattern, "MM/dd/yyyy");
    // A 12-hour locale turns into the AMPM marker after the seconds, with the locale's own AM and
    // PM texts.
    EXPECT_EQ(s().longTimePattern, "hh:mm:ss AMPM");
    EXPECT_EQ(s().timeAMString, "AM");
    EXPECT_EQ(s().timePMString, "PM");
    EXPECT_EQ(s().longMonthNames[11], "December");
    EXPECT_EQ(s().shortDayNames[4], "Thu");
}

TEST_F(LocaleReaderTest, Czech) {
    load("cs_CZ.UTF-8");
    EXPECT_EQ(s().decimalSeparator, ",");
    EXPECT_EQ(s().dateSeparator, ".");
    // Single d and M mean day and month without a leading zero.
    EXPECT_EQ(s().shortDatePattern, "d.M.yyyy");
    EXPECT_EQ(s().longTimePattern, "hh:mm:ss");
}

TEST_F(LocaleReaderTest, PosixCLocale) {
    load("C");
    EXPECT_EQ(s().decimalSeparator, ".");
    EXPECT_EQ(s().shortDatePattern, "MM/dd/yy");
    EXPECT_EQ(s().longTimePattern, "hh:mm:ss");
    EXPECT_EQ(s().timeAMString, "AM");
}

TEST_F(LocaleReaderTest, UnknownLocaleFallsBackEverywhere) {
    load("xx_XX.UTF-8");
    const RegionalSettings expected = RegionalSettings::fallback();
    EXPECT_EQ(s().decimalSeparator, expected.decimalSeparator);
    EXPECT_EQ(s().dateSeparator, "/");
    // The fallback mixes US-style date and time patterns with German month names, as index 2
    // shows.
    EXPECT_EQ(s().shortDatePattern, "m/d/yy");
    EXPECT_EQ(s().longTimePattern, "h:mm:ss AMPM");
    EXPECT_EQ(s().timeAMString, "am");
    EXPECT_EQ(s().longMonthNames[2], "März");
}

}  // namespace
}  // namespace aeon
