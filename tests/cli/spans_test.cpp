// The two spans are named in one table; the command line's usage and both manual pages say the
// same names and numbers.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli_options.h"
#include "core/model/year_model.h"

namespace {

// A manual page's text with every line break and run of blanks as one blank.
std::string manualText(const std::string& name) {
    std::ifstream file(std::string(AEONARIUM_SOURCE_DIR) + "/packaging/" + name);
    EXPECT_TRUE(file) << name;
    std::ostringstream text;
    std::string word;
    while (file >> word) text << word << ' ';
    return text.str();
}

// "Kosmologisches Jahr" from "Kosmologisches Jahr (13,798 Mrd. Jahre)".
std::string spanName(const aeon::YearModelInfo& info) {
    return std::string(info.selectorText.substr(0, info.selectorText.find(" (")));
}

// The span's billions of years as a German text writes them: "13,798".
std::string germanBillions(const aeon::YearModelInfo& info) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, info.model.SpanBillionYears).ptr;
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos) text[point] = ',';
    return text;
}

TEST(Spans, TableHoldsTheTwoSpans) {
    ASSERT_EQ(aeon::kYearModels.size(), 2u);
    EXPECT_EQ(spanName(aeon::kYearModels[0]), "Kosmologisches Jahr");
    EXPECT_EQ(germanBillions(aeon::kYearModels[0]), "13,798");
    EXPECT_EQ(spanName(aeon::kYearModels[1]), "Kosmisches Jahr");
    EXPECT_EQ(germanBillions(aeon::kYearModels[1]), "4,4568");
}

TEST(Spans, UsageNamesEachSpanAsTheSelectorDoes) {
    const std::string usage(aeon::cli::kUsage);
    for (std::size_t model = 0; model < aeon::kYearModels.size(); ++model) {
        const std::string said =
            std::to_string(model) + ": " + std::string(aeon::kYearModels[model].selectorText);
        EXPECT_NE(usage.find(said), std::string::npos) << said;
    }
}

TEST(Spans, ManualPagesSayTheSameNumbers) {
    const std::string cli = manualText("aeonarium-cli.1");
    const std::string window = manualText("aeonarium.1");
    for (std::size_t model = 0; model < aeon::kYearModels.size(); ++model) {
        const aeon::YearModelInfo& info = aeon::kYearModels[model];
        const std::string billions = germanBillions(info) + " Milliarden Jahre";
        const std::string inCli = "Modell " + std::to_string(model) + ", " + billions;
        EXPECT_NE(cli.find(inCli), std::string::npos) << inCli;
        const std::string inWindow = spanName(info) + ", " + billions;
        EXPECT_NE(window.find(inWindow), std::string::npos) << inWindow;
    }
}

}  // namespace
