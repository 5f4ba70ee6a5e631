// aeonarium-cli with own event lists: the table, the CSV template, bad lists and option order.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "tests/cli/cli_folder.h"

namespace {

using aeon::cli::testing::CliResult;

// This adds nothing to CliInFolder and only gives these tests their own suite name.
class OwnEventsCli : public aeon::cli::testing::CliInFolder {};

// The list is a semicolon-separated header plus two events. The Alps row has an empty Quelle and
// counts in millions. The rows stand latest-first, so the table has to reorder them.
const std::string kList =
    "Ereignis;Alter;Einheit;Quelle\n"
    "Bau unserer Schule;112;Jahre;Chronik\n"
    "Entstehung der Alpen;30;Millionen;\n";

// With --only-own, only the list's events appear, each marked "* ". A legend line follows them.
// The Alps (30 million years) come before the school (112 years), whatever the file's order.
TEST_F(OwnEventsCli, TableMarksOwnEventsInTimeOrder) {
    file("liste.csv", kList);
    const CliResult only = cli("--events --events-file liste.csv --only-own");
    EXPECT_EQ(only.exitCode, 0) << only.err;
    EXPECT_EQ(only.out,
              "  Ereignis              Alter                    Zeitpunkt im Modelljahr\n"
              "* Entstehung der Alpen  vor 30 Millionen Jahren  30.12.2016 04:57:13\n"
              "* Bau unserer Schule    vor 112 Jahren           30.12.2016 23:59:59\n"
              "* eigenes Ereignis\n");
    // Here --events-file stands before --events, and the table merges the list with the built-in
    // events.
    const CliResult all = cli("--events-file liste.csv --events");
    EXPECT_EQ(all.exitCode, 0);
    // 30 million years lie between the first apes and the dinosaurs' end; the school comes last.
    const std::size_t alps = all.out.find("* Entstehung der Alpen");
    EXPECT_LT(all.out.find("Aussterben der Dinosaurier"), alps);
    EXPECT_GT(all.out.find("Pyramiden von Gizeh"), alps);
    EXPECT_GT(all.out.find("* Bau unserer Schule"), all.out.find("Pyramiden von Gizeh"));
    // Without a list the table is what it always was: no marks.
    EXPECT_EQ(cli("--events").out.rfind("Ereignis  ", 0), 0u);
}

// The CSV export starts with a UTF-8 byte order mark and uses CRLF line ends. Fed back as an
// events file, it must give the built-in table.
TEST_F(OwnEventsCli, CsvTemplateReadsBackAsTheBuiltInEvents) {
    const CliResult csv = cli("--events --csv");
    EXPECT_EQ(csv.exitCode, 0);
    // These three bytes are the UTF-8 byte order mark.
    EXPECT_EQ(csv.out.rfind("\xEF\xBB\xBF"
                            "Ereignis;Alter;Einheit;Quelle\r\nUrknall;13798000000;Jahre;",
                            0),
              0u);
    file("vorlage.csv", csv.out);
    // Both runs use --model 1, so the seconds of the two tables are comparable.
    const CliResult own = cli("--events --events-file vorlage.csv --only-own --model 1");
    const CliResult builtIn = cli("--events --model 1");
    ASSERT_EQ(own.exitCode, 0) << own.err;
    // The same events on the same seconds; only the marks differ.
    std::string unmarked;
    // The loop walks the output line by line, relying on every line, the last included, ending in
    // '\n'.
    for (std::size_t pos = 0; pos < own.out.size();) {
        const std::size_t end = own.out.find('\n', pos) + 1;
        const std::string line = own.out.substr(pos, end - pos);
        // The header starts with two blanks and each own event with "* ", so dropping two
        // characters removes the mark column from both. The legend line has no counterpart in the
        // built-in table.
        if (line != "* eigenes Ereignis\n") unmarked += line.substr(2);
        pos = end;
    }
    EXPECT_EQ(unmarked, builtIn.out);
}

TEST_F(OwnEventsCli, BadListWritesNothingAndNamesEveryProblem) {
    std::string bad = "Ereignis;Alter;Einheit\n";
    for (int i = 0; i < 25; ++i) bad += "E" + std::to_string(i) + ";x;Jahre\n";
    file("schlecht.csv", bad);
    // The same bad list must stop the table, the CSV, the poster and the calendar alike.
    for (const std::string& command : {std::string("--events --events-file schlecht.csv"),
                                       std::string("--events --csv --events-file schlecht.csv"),
                                       std::string("--poster p.pdf --events-file schlecht.csv"),
                                       std::string("--ics k.ics --events-file schlecht.csv")}) {
        const CliResult run = cli(command);
        // A bad list gives exit code 1 and nothing on standard output.
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_NE(run.err.find("schlecht.csv: Zeile 2, Spalte Alter: 'x' ist keine Zahl\n"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("schlecht.csv: Zeile 21, Spalte Alter"), std::string::npos);
        EXPECT_EQ(run.err.find("Zeile 22,"), std::string::npos) << "at most 20 problems";
        // The 5 problems left unnamed are summed up, followed by a final line that gives the full
        // count.
        EXPECT_NE(run.err.find("… und 5 weitere Probleme\n"
                               "Nichts geschrieben: die Ereignisliste hat 25 Probleme.\n"),
                  std::string::npos)
            << run.err;
    }
    // Neither the poster nor the calendar file may exist after the refusals.
    EXPECT_FALSE(exists("p.pdf"));
    EXPECT_FALSE(exists("k.ics"));
    // A list file that does not exist is also an error with exit code 1, not a usage error.
    EXPECT_EQ(cli("--events --events-file fehlt.csv").exitCode, 1);
}

TEST_F(OwnEventsCli, CalendarIsWrittenWholeOrNotAtAll) {
    file("liste.csv", kList);
    // The school lies 112 years back, on the model year's last second. With --year 2027, that
    // second becomes 31.12.2027 23:59:59 in the calendar.
    const CliResult run = cli("--ics k.ics --events-file liste.csv --year 2027");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(read("k.ics").find("DTSTART:20271231T235959"), std::string::npos);
    // An earlier version of the file lets the test check that a failed write leaves it untouched.
    file("k2.ics", "frühere Fassung");
    // A file size limit of 512 bytes makes the write fail half-way.
    const CliResult blocked =
        cli("--ics k2.ics --events-file liste.csv", "de_DE.UTF-8", "ulimit -f 1; trap '' XFSZ; ");
    // The failed write exits with 1, and the old content must survive in full.
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_EQ(read("k2.ics"), "frühere Fassung");
    // A folder that does not exist also gives exit code 1.
    EXPECT_EQ(cli("--ics /nonexistent/k.ics").exitCode, 1);
}

// U+202E (right-to-left override) must be removed from the title in both the SVG poster and the
// calendar name. The text on both sides of it is kept.
TEST_F(OwnEventsCli, TitleGoesOnPosterAndCalendarShownSafely) {
    file("liste.csv", kList);
    // A right-to-left override would turn the text after it around.
    const std::string title = " --title 'Klasse \u202e7b: Kalender'";
    const CliResult poster = cli("--events-file liste.csv --poster p.svg" + title);
    EXPECT_EQ(poster.exitCode, 0) << poster.err;
    const std::string svg = read("p.svg");
    EXPECT_NE(svg.find("Klasse 7b: Kalender"), std::string::npos);
    EXPECT_EQ(svg.find("\u202e"), std::string::npos);
    const CliResult calendar = cli("--events-file liste.csv --ics k.ics" + title);
    EXPECT_EQ(calendar.exitCode, 0) << calendar.err;
    // Calendar lines end in CRLF, so the title line is matched with its line end.
    EXPECT_NE(read("k.ics").find("X-WR-CALNAME:Klasse 7b: Kalender\r\n"), std::string::npos);
}

// Options may stand before or after the positional words. After "--", a word like "-65" is taken
// as the age, not as an option.
TEST(OwnEventsOptions, StandBeforeOrAfterTheArgumentsAndDoubleDashEndsThem) {
    struct Case {
        std::vector<const char*> words;
        aeon::cli::Action action;
        std::string text;  // the age, or for --reverse the date-time to read back
        // The expected model as an index. It goes through spanAt to be compared with the parsed
        // span, and 0 is the default.
        int model;
    };
    // "--model=1" and "--model 1" must parse alike. The Reverse case gives its date and time as
    // two words that are joined with one blank.
    const std::vector<Case> cases = {
        {{"millions", "65", "--model", "1"}, aeon::cli::Action::Convert, "65", 1},
        {{"millions", "--", "-65"}, aeon::cli::Action::Convert, "-65", 0},
        {{"--", "millions", "-65"}, aeon::cli::Action::Convert, "-65", 0},
        {{"millions", "-65", "--model=1"}, aeon::cli::Action::Convert, "-65", 1},
        {{"--reverse", "29.12.2016", "06:43:59", "--model", "1"},
         aeon::cli::Action::Reverse,
         "29.12.2016 06:43:59",
         1},
        {{"--ics", "k.ics", "--year", "2024", "--title", "7b"}, aeon::cli::Action::Ics, "", 0},
        {{"--events", "--csv"}, aeon::cli::Action::Events, "", 0},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"aeonarium-cli"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        // These cases call the parser directly, without running the executable. argv[0] is the
        // program name, as the parser expects.
        const auto parsed = aeon::cli::parseArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parsed.action, c.action) << parsed.error;
        // For Reverse, the text is compared with the date-time read back; for every other action
        // it is compared with the age.
        EXPECT_EQ(
            c.action == aeon::cli::Action::Reverse ? parsed.options.dateTime : parsed.options.age,
            c.text);
        EXPECT_EQ(parsed.options.model, aeon::spanAt(c.model));
    }
}

// Each word list must give UsageError with exactly this message. The executable runs in the other
// tests show the help hint and a newline added after such messages.
TEST(OwnEventsOptions, UsageErrors) {
    // The cases cover options without their required action, a non-numeric year, an unknown
    // option, two actions and a missing value.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--csv"}, "--csv nur mit --events oder --rope / --csv only with --events or --rope"},
        {{"--events", "--only-own"},
         "--only-own braucht --events-file / --only-own needs --events-file"},
        {{"--events", "--year", "2027"}, "--year nur mit --ics / --year only with --ics"},
        {{"--ics", "k.ics", "--year", "20x7"}, "Unbekanntes Jahr / unknown year (1-9998): 20x7"},
        {{"--events", "--title", "x"},
         "--title nur mit --poster oder --ics / --title only with --poster or --ics"},
        {{"millions", "65", "--events-file", "l.csv"},
         "--events-file nur mit --events, --poster, --ics, --rope, --cards oder --narration / "
         "--events-file only with --events, --poster, --ics, --rope, --cards or --narration"},
        {{"--events", "--ics", "k.ics"},
         "Nur eine von --batch, --reverse, --events, --poster, --ics, --rope, --cards, --narration "
         "/ only one of them"},
        {{"--ics"}, "--ics braucht einen Wert / needs a value"},
        {{"millions", "65", "--frobnicate"}, "Unbekannte Option / unknown option: --frobnicate"},
    };
    for (const auto& [words, error] : cases) {
        std::vector<const char*> argv = {"aeonarium-cli"};
        argv.insert(argv.end(), words.begin(), words.end());
        const auto parsed = aeon::cli::parseArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parsed.action, aeon::cli::Action::UsageError);
        EXPECT_EQ(parsed.error, error);
    }
}

}  // namespace
