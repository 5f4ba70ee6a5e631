// Error messages quote the start of a long entry, never the whole of it.
#include <gtest/gtest.h>

#include <string>

#include "core/process/errors.h"
#include "core/text/number_text.h"
#include "core/text/regional_settings.h"

namespace {

using aeon::EConvertError;

TEST(ErrorMessages, QuoteAtMostTwoHundredCharactersMarkedAsCut) {
    const std::string umlauts200 = [] {
        std::string s;
        for (int i = 0; i < 200; ++i) s += "ä";
        return s;
    }();
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {std::string(200, '7'), "'" + std::string(200, '7') + "'"},
        {std::string(201, '7'), "'" + std::string(200, '7') + "…'"},
        // Cut after whole characters, not inside one.
        {umlauts200, "'" + umlauts200 + "'"},
        {umlauts200 + "ö", "'" + umlauts200 + "…'"},
        {std::string(199, '1') + std::string("\0x", 2), "'" + std::string(199, '1') + " …'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EConvertError::notANumber(c.text).what(),
                  c.quoted + " ist kein gültiger Gleitkommawert");
        EXPECT_EQ(EConvertError::notADate(c.text).what(), c.quoted + " ist kein gültiges Datum");
        EXPECT_EQ(EConvertError::notADateTime(c.text).what(),
                  c.quoted + " ist kein gültiges Datum mit Uhrzeit");
    }
}

// The conversion still reads the whole text: a valid start does not make a number of it.
TEST(ErrorMessages, ALongEntryIsReadWholeButQuotedShort) {
    const std::string text = "65" + std::string(10'000'000, '0') + "x";
    try {
        aeon::TextToExtended(text, aeon::RegionalSettings::german());
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'65" + std::string(198, '0') + "…' ist kein gültiger Gleitkommawert");
    }
}

}  // namespace
