// aeonarium-cli --rope through the real executable: distances from the printed seconds, the
// spellings of a length, the spreadsheet and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/time_rope.h"
#include "core/text/regional_settings.h"
#include "tests/cli/cli_folder.h"

namespace {

using aeon::cli::testing::CliResult;

// This adds nothing to CliInFolder and only gives these tests their own suite name.
class RopeCli : public aeon::cli::testing::CliInFolder {};

// This splits the text at newlines. A final newline adds no empty element.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The cells of a table line: its columns stand two blanks or more apart.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> result;
    const std::regex gap("  +");
    for (std::sregex_token_iterator it(line.begin(), line.end(), gap, -1), end; it != end; ++it) {
        result.push_back(*it);
    }
    return result;
}

// The second of the model year a German date-time "dd.MM.2016[ hh:mm:ss]" names (midnight is
// written without a time).
std::int64_t secondOf(const std::string& when) {
    // These are the days before each month in 2016, a leap year, so March starts on day 60.
    // "29.12.2016 06:05:53" gives day 28 + 335 = 363 and second 363 × 86400 + 6 × 3600 + 5 × 60 +
    // 53 = 31385153.
    static constexpr int kDaysBefore[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    std::smatch m;
    EXPECT_TRUE(
        std::regex_match(when, m, std::regex(R"((\d\d)\.(\d\d)\.2016(?: (\d\d):(\d\d):(\d\d))?)")))
        << when;
    // The time groups are optional. When they are missing (midnight), they count as 0.
    const auto number = [&](std::size_t i) { return m[i].matched ? std::stoi(m[i]) : 0; };
    const int day = number(1) - 1 + kDaysBefore[number(2) - 1];
    return ((day * 24LL + number(3)) * 60 + number(4)) * 60 + number(5);
}

// Every event row's two distances against length × second / seconds of the model year.
TEST_F(RopeCli, EveryDistanceComesFromTheEventsSecond) {
    // German settings give the decimal comma that the table prints.
    const aeon::RegionalSettings german = aeon::RegionalSettings::german();
    // Lengths are in micrometres, so the six decimals of "12,345678m" are kept exactly as
    // 12345678.
    for (const auto& [argument, micrometres] : std::vector<std::pair<std::string, std::int64_t>>{
             {"46m", 46'000'000}, {"12,345678m", 12'345'678}, {"1mm", 1'000}}) {
        const CliResult run = cli("--rope " + argument);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> table = lines(run.out);
        // The table has a title, a column header and 21 event rows.
        ASSERT_EQ(table.size(), 23u) << run.out;
        EXPECT_EQ(cells(table[1]),
                  (std::vector<std::string>{"Ereignis", "Alter", "Zeitpunkt im Modelljahr",
                                            "ab Anfang", "bis Ende"}));
        // Each row's distances are computed again from its printed second with the library
        // functions. The printed text must match them exactly.
        for (std::size_t i = 2; i < table.size(); ++i) {
            const std::vector<std::string> row = cells(table[i]);
            // Every event row must split into five cells. Otherwise the indexes below would read
            // the wrong columns.
            ASSERT_EQ(row.size(), 5u) << table[i];
            const aeon::YearSecond second(secondOf(row[2]));
            const aeon::RopeLength length{micrometres};
            EXPECT_EQ(row[3], aeon::ropeDistanceText(distanceFromStart(length, second), german))
                << table[i];
            EXPECT_EQ(row[4], aeon::ropeDistanceText(distanceFromEnd(length, second), german))
                << table[i];
        }
    }
}

TEST_F(RopeCli, TheTableAtBothEnds) {
    const std::vector<std::string> table = lines(cli("--rope 46m").out);
    // The title repeats the length with three decimals and the locale's decimal comma.
    EXPECT_EQ(table.front(), "Zeitseil von 46,000 m");
    // At the start, Urknall is printed at 0,000 mm and its date has no time. Near the end, short
    // distances switch to cm or mm.
    const std::vector<std::vector<std::string>> expected = {
        {"Urknall", "vor 13,798 Milliarden Jahren", "01.01.2016", "0,000 mm", "46,000 m"},
        {"Aussterben der Dinosaurier", "vor 66 Millionen Jahren", "29.12.2016 06:05:53", "45,780 m",
         "22,0 cm"},
        {"Pyramiden von Gizeh", "vor 4580 Jahren", "30.12.2016 23:59:49", "46,000 m", "0,016 mm"},
    };
    for (const auto& row : expected) {
        EXPECT_NE(std::find_if(table.begin(), table.end(),
                               [&](const std::string& line) { return cells(line) == row; }),
                  table.end())
            << row.front();
    }
}

// However the length is written, and in whichever locale, the same rope.
TEST_F(RopeCli, SpellingsOfALengthGiveTheSameRope) {
    const std::string reference = cli("--rope 46m").out;
    // Quoted arguments pass blanks through the shell. Unit words, letter case, outer blanks, a
    // decimal comma or point and the "--rope=" form must all give the reference output.
    for (const char* spelling : {"'46 m'", "'46 Meter'", "4600cm", "0,046km", "0.046km",
                                 "--rope=46000mm", "'  46 METER '"}) {
        // The spelling that already carries "--rope=" needs no option in front.
        const std::string argument = std::string(spelling).starts_with("--") ? "" : "--rope ";
        EXPECT_EQ(cli(argument + spelling).out, reference) << spelling;
    }
    // Under en_US, the same rope is printed with decimal points.
    const CliResult english = cli("--rope 0.046km", "en_US.UTF-8");
    EXPECT_EQ(english.out.rfind("Zeitseil von 46.000 m\n", 0), 0u) << english.out;
    EXPECT_NE(english.out.find("45.780 m   22.0 cm"), std::string::npos) << english.out;
}

// Each bad length must exit with 2 and print nothing on standard output. The error must be the
// message followed by the help hint.
TEST_F(RopeCli, BadLengthsAreUsageErrors) {
    const struct {
        const char* argument;
        const char* message;
    } cases[] = {
        {"0m", "Die Seillänge muss größer als 0 sein: '0m'"},
        {"-5m", "Die Seillänge muss größer als 0 sein: '-5m'"},
        {"46", "'46' hat keine Einheit: mm, cm, dm, m oder km, z. B. 46m"},
        {"'46 Ellen'", "'Ellen' ist keine Längeneinheit: mm, cm, dm, m oder km"},
        {"1e400m", "Die Seillänge darf höchstens 100 km betragen: '1e400m'"},
        {"''",
         "'' ist keine Länge: eine Zahl und eine Einheit, z. B. 46m, 46 Meter, 4600cm oder "
         "0,046km"},
    };
    for (const auto& c : cases) {
        const CliResult run = cli(std::string("--rope ") + c.argument);
        EXPECT_EQ(run.exitCode, 2) << c.argument;
        EXPECT_EQ(run.out, "") << c.argument;
        EXPECT_EQ(run.err, std::string(c.message) + " (Hilfe / help: aeonarium-cli --help)\n")
            << c.argument;
    }
    EXPECT_EQ(cli("--rope").err,
              "--rope braucht einen Wert / needs a value (Hilfe / help: "
              "aeonarium-cli --help)\n");
    // A rope cannot be combined with another action or with a conversion.
    EXPECT_EQ(cli("--rope 46m --events").exitCode, 2);
    EXPECT_EQ(cli("--rope 46m millions 65").exitCode, 2);
}

// The list holds an age of 13,6 billion, beyond the 13,798-billion start of the table, and a
// negative age, which the CSV prints as "in 1 Million Jahren".
TEST_F(RopeCli, SpreadsheetAndOwnEvents) {
    file("liste.csv",
         "Ereignis;Alter;Einheit;Quelle\n"
         "Bau unserer Schule;112;Jahre;Chronik\n"
         "Sonne wird heller;-1;Millionen;\n"
         "Erste Sterne;13,6;Milliarden;\n");
    const CliResult csv = cli("--rope 46m --csv --events-file liste.csv --only-own --model 1");
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // Rows are in time order, and distances are in metres with six decimals. An event before the
    // rope's start gets a note and an empty "bis Ende" cell; one after its end gets an empty "ab
    // Anfang" cell.
    EXPECT_EQ(csv.out,
              "\xEF\xBB\xBF"
              "Ereignis;Alter;Zeitpunkt im Modelljahr;ab Anfang (m);bis Ende (m);Quelle\r\n"
              "Erste Sterne;vor 13,6 Milliarden Jahren;13.12.2013 04:42:47;vor dem Seilanfang;;\r\n"
              "Bau unserer Schule;vor 112 Jahren;30.12.2016 23:59:59;45,999999;0,000001;Chronik\r\n"
              "Sonne wird heller;in 1 Million Jahren;31.12.2016 01:57:55;;nach dem Seilende;\r\n");
    // With --events-file before --rope and no --only-own, the table mixes the list with the
    // built-in events and marks the list's events.
    const CliResult all = cli("--events-file liste.csv --rope 46m");
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_NE(all.out.find("* Bau unserer Schule"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("* eigenes Ereignis"), std::string::npos) << all.out;
}

}  // namespace
