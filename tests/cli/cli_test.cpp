// aeonarium-cli through the real executable: single conversions, errors, usage and batch mode.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_line.h"
#include "cli/cli_options.h"
#include "core/model/famous_events.h"
#include "core/model/year_model.h"
#include "core/text/utf8.h"

namespace {

// `out` holds stdout and stderr together, because the commands merge them with 2>&1.
struct CliRun {
    std::string out;
    int exitCode;
};

// Tests run in parallel processes: each input file is the process's own.
std::string writeInputFile(const std::string& input) {
    // The process id plus a per-process counter make each call's file name unique.
    static int calls = 0;
    const std::string inputFile = ::testing::TempDir() + "cli_input_" + std::to_string(::getpid()) +
                                  "_" + std::to_string(++calls) + ".txt";
    std::ofstream(inputFile, std::ios::binary) << input;
    return inputFile;
}

CliRun runCommand(const std::string& command, const std::string& inputFile) {
    CliRun run{"", -1};
    // A failed popen leaves exit code -1 and empty output.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // The input file is removed only after the command has ended.
    std::remove(inputFile.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the converter under a locale; `input` goes to its standard input.
CliRun runCli(const std::string& locale, const std::string& arguments,
              const std::string& input = "") {
    const std::string inputFile = writeInputFile(input);
    // stdin always comes from a file, even an empty one, so the converter never reads from a
    // terminal.
    return runCommand("env -i LC_ALL=" + locale + " " + AEONARIUM_CLI_PATH + " " + arguments +
                          " <" + inputFile + " 2>&1",
                      inputFile);
}

// Runs a bash script (no single quotes in it) in which $CLI is the converter and $INPUT a file
// holding `input`; the script arranges the streams itself.
CliRun runScript(const std::string& script, const std::string& input = "") {
    const std::string inputFile = writeInputFile(input);
    // The script is wrapped in single quotes, which is why it may hold none. The outer 2>&1
    // catches bash's own messages too.
    return runCommand("env -i LC_ALL=de_DE.UTF-8 CLI='" + std::string(AEONARIUM_CLI_PATH) +
                          "' INPUT=" + inputFile + " bash -c '" + script + "' 2>&1",
                      inputFile);
}

// "--" ends the options before the row name. Under de_DE the age "0,5" uses a decimal comma.
TEST(CliExecutable, ConvertsUnderTheEnvironmentsLocale) {
    const struct {
        const char* locale;
        const char* arguments;
        const char* output;
    } cases[] = {
        {"de_DE.UTF-8", "millions 65", "29.12.2016 06:43:59\n"},
        {"de_DE.UTF-8", "--model 1 millions 619", "10.11.2016 07:20:00\n"},
        {"de_DE.UTF-8", "--model=1 millionen 619", "10.11.2016 07:20:00\n"},
        {"de_DE.UTF-8", "thousands 6899", "30.12.2016 19:37:12\n"},
        {"de_DE.UTF-8", "billions -1", "26.01.2017 10:52:28\n"},
        {"de_DE.UTF-8", "billions -1000", "04.06.2089 02:37:10\n"},
        {"de_DE.UTF-8", "-- years 0,5", "30.12.2016 23:59:59\n"},
        {"en_US.UTF-8", "millions 65", "12/29/2016 06:43:59 AM\n"},
        {"cs_CZ.UTF-8", "jahre 2000", "30.12.2016 23:59:55\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.locale, c.arguments);
        EXPECT_EQ(run.out, c.output) << c.arguments;
        EXPECT_EQ(run.exitCode, 0) << c.arguments;
    }
}

TEST(CliExecutable, ConversionErrorsGoToStderrWithExitOne) {
    const CliRun run = runCli("de_DE.UTF-8", "billions 13.798");
    // The message appears in `out` because runCli merges stderr into stdout.
    EXPECT_EQ(run.out, "EConvertError: '13.798' ist kein gültiger Gleitkommawert\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(runCli("de_DE.UTF-8", "billions 1e400").out, "EOverflow: Gleitkommaüberlauf\n");
    EXPECT_EQ(runCli("de_DE.UTF-8", "billions 1e200").out,
              "EInvalidOp: Ungültige Gleitkommaoperation\n");
}

TEST(CliExecutable, UsageErrorsSayWhatWasWrongInOneLineAndExitTwo) {
    const struct {
        const char* arguments;
        const char* what;
    } cases[] = {
        {"", "ZEILE und ALTER erwartet / expected ROW and AGE"},
        {"millions", "ZEILE und ALTER erwartet / expected ROW and AGE"},
        {"decades 5", "Unbekannte Zeile / unknown row: decades"},
        {"--model 2 millions 5", "Unbekanntes Modell / unknown model: 2"},
        {"--frobnicate millions 5", "Unbekannte Option / unknown option: --frobnicate"},
        {"millions 5 6", "ZEILE und ALTER erwartet / expected ROW and AGE"},
        {"--batch millions", "Keine weiteren Argumente erwartet / no further arguments expected"},
        // An argument that would drive the terminal is echoed escaped.
        {"\"$(printf '\\033]0;x\\007')\" 5", "Unbekannte Zeile / unknown row: \\e]0;x\\x07"},
    };
    for (const auto& c : cases) {
        // Every usage error is one line with the same help suffix, and the exit code is 2.
        const CliRun run = runCli("de_DE.UTF-8", c.arguments);
        EXPECT_EQ(run.out, std::string(c.what) + " (Hilfe / help: aeonarium-cli --help)\n")
            << c.arguments;
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
    }
    const CliRun help = runCli("de_DE.UTF-8", "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("aeonarium-cli [--model 0|1]"), std::string::npos);
}

TEST(CliExecutable, PrintsItsVersion) {
    const CliRun run = runCli("de_DE.UTF-8", "--version");
    // AEONARIUM_VERSION is joined as a string literal at compile time. The regex also requires
    // three dot-separated numbers.
    EXPECT_EQ(run.out, "aeonarium-cli " AEONARIUM_VERSION "\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::regex_match(run.out, std::regex("aeonarium-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << run.out;
}

// The date and time of every locale read as such: no letter as a separator, no 12-hour clock
// without its markers.
TEST(CliExecutable, ResultsReadAsDateAndTimeInEveryLocale) {
    const struct {
        const char* locale;
        const char* arguments;
        const char* output;
    } cases[] = {
        {"ja_JP.UTF-8", "millions 65", "2016\u5e7412\u670829\u65e5 06:43:59\n"},
        {"sm_WS.UTF-8", "billions 1", "04/12/2016 13:07:31\n"},
        {"hy_AM.UTF-8", "billions 1", "12/04/16 13:07:31\n"},
        {"ms_MY.UTF-8", "billions 1", "Ahad 04 Dis 2016 13:07:31\n"},
        {"ms_MY.UTF-8", "millions 65", "Khamis 29 Dis 2016 06:43:59\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.locale, c.arguments);
        EXPECT_EQ(run.out, c.output) << c.locale << " " << c.arguments;
        EXPECT_EQ(run.exitCode, 0) << c.locale << " " << c.arguments;
    }
}

// What the converter writes, --reverse reads: the age it names converts to the same text.
TEST(CliExecutable, ReverseReadsItsOwnResultsInAnyLocale) {
    // The expected phrase is the same German text under every locale. Only the date text fed to
    // --reverse varies.
    for (const char* locale : {"nb_NO.UTF-8", "ar_EG.UTF-8", "ko_KR.UTF-8", "ce_RU.UTF-8",
                               "ja_JP.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}) {
        for (const char* arguments : {"millions 65", "billions 1", "--model 1 millions 619"}) {
            // A conversion made with model 1 must be read back under model 1.
            const std::string model =
                std::string(arguments).starts_with("--model") ? "--model 1 " : "";
            const CliRun result = runCli(locale, arguments);
            ASSERT_EQ(result.exitCode, 0) << locale << " " << arguments;
            // Drops the trailing newline. The single quotes at 750 then keep the date and time as
            // one shell word.
            const std::string text = result.out.substr(0, result.out.size() - 1);
            const CliRun reverse = runCli(locale, model + "--reverse '" + text + "'");
            EXPECT_EQ(reverse.exitCode, 0) << locale << " " << text << ": " << reverse.out;
            const std::string expected =
                std::string(arguments).ends_with("billions 1") ? "vor 1 Milliarde Jahren\n"
                : std::string(arguments).ends_with("619")      ? "vor 619 Millionen Jahren\n"
                                                               : "vor 65 Millionen Jahren\n";
            EXPECT_EQ(reverse.out, expected) << locale << " " << text;
        }
    }
}

TEST(CliArguments, RowNamesInAnyLetterCase) {
    const struct {
        const char* name;
        std::optional<aeon::AgeRow> row;
    } cases[] = {
        {"millions", aeon::AgeRow::Millions},
        {"Millions", aeon::AgeRow::Millions},
        {"MILLIONEN", aeon::AgeRow::Millions},
        {"Hundred-Thousands", aeon::AgeRow::HundredThousands},
        {"jAhRe", aeon::AgeRow::Years},
        {"BILLIONS", aeon::AgeRow::Billions},
        {"millionsx", std::nullopt},
        {"million", std::nullopt},
        {"", std::nullopt},
        {"MILLIONEN\u00e4", std::nullopt},
    };
    // Names match whatever their letter case, but near misses, the empty name and a trailing
    // non-ASCII letter give no row.
    for (const auto& c : cases) EXPECT_EQ(aeon::ageRowNamed(c.name), c.row) << c.name;
    EXPECT_EQ(runCli("de_DE.UTF-8", "MILLIONEN 65").out, "29.12.2016 06:43:59\n");
}

TEST(CliExecutable, BatchModeAnswersEveryLine) {
    const std::string input =
        "0\tmillions\t65\n"
        "1\tmillions\t619\n"
        "0\tbillions\t 5 \t\n"
        "0\tyears\t\n"
        "2\tyears\t1\n"
        "0\tdecades\t1\n"
        "no tabs here\n"
        "0\tbillions\t1e400\n";
    // Exit code 0 even though most lines fail, because batch errors are reported per line. The
    // trailing tab on the "billions" line makes a fourth field, and the empty text on the "years"
    // line reaches the number parser as ''.
    const CliRun run = runCli("de_DE.UTF-8", "--batch", input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "OK\t29.12.2016 06:43:59\n"
              "OK\t10.11.2016 07:20:00\n"
              "ERR\tExtraField\tZeile hat 4 Felder, erwartet sind drei: MODELL<TAB>ZEILE<TAB>TEXT\n"
              "ERR\tEConvertError\t'' ist kein gültiger Gleitkommawert\n"
              "ERR\tUsage\tUnbekanntes Modell: 2\n"
              "ERR\tUsage\tUnbekannte Zeile: decades\n"
              "ERR\tUsage\tZeile muss MODELL<TAB>ZEILE<TAB>TEXT sein\n"
              "ERR\tEOverflow\tGleitkommaüberlauf\n");
}

// Every input line gives exactly one output line of two or three fields, whatever it holds.
TEST(CliExecutable, BatchLinesKeepTheirFieldsIntact) {
    const struct {
        const char* name;
        std::string input;
        std::string output;
    } cases[] = {
        {"CRLF line ends", "0\tmillions\t65\r\n1\tmillions\t619\r\n",
         "OK\t29.12.2016 06:43:59\nOK\t10.11.2016 07:20:00\n"},
        {"CRLF on the last line without LF", "0\tmillions\t65\r", "OK\t29.12.2016 06:43:59\n"},
        {"a CR inside the text", "0\tmillions\t6\r5\r\n",
         "ERR\tEConvertError\t'6\\r5' ist kein gültiger Gleitkommawert\n"},
        {"an extra field", "0\tmillions\t65\textra\n",
         "ERR\tExtraField\tZeile hat 4 Felder, erwartet sind drei: MODELL<TAB>ZEILE<TAB>TEXT\n"},
        {"control characters", std::string("0\tmillions\t\x1B[31m\x07\x7F\0\\\n", 20),
         "ERR\tEConvertError\t'\\e[31m\\x07\\x7F \\\\' ist kein gültiger Gleitkommawert\n"},
        {"C1 control characters",
         "0\tmillions\t\xC2\x9B"
         "2J\xC2\xA0\n",
         "ERR\tEConvertError\t'\\xC2\\x9B2J\xC2\xA0' ist kein gültiger Gleitkommawert\n"},
        {"invalid UTF-8", "0\tmillions\t\xFF\xC3(\xE0\x80\x80\xED\xA0\x80ä\n",
         "ERR\tEConvertError\t'\\xFF\\xC3(\\xE0\\x80\\x80\\xED\\xA0\\x80ä' ist kein "
         "gültiger Gleitkommawert\n"},
        {"an unknown row echoed", "0\tmil\x1B]0;x\x07\t65\n",
         "ERR\tUsage\tUnbekannte Zeile: mil\\e]0;x\\x07\n"},
        {"an unknown model echoed", "\xFF\tmillions\t65\n",
         "ERR\tUsage\tUnbekanntes Modell: \\xFF\n"},
        {"empty lines", "\n\r\n",
         "ERR\tUsage\tZeile muss MODELL<TAB>ZEILE<TAB>TEXT sein\n"
         "ERR\tUsage\tZeile muss MODELL<TAB>ZEILE<TAB>TEXT sein\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli("de_DE.UTF-8", "--batch", c.input);
        EXPECT_EQ(run.out, c.output) << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name;
    }
}

// Output that cannot be written and input that cannot be read end with exit code 1 and a word
// on stderr, never as a success.
TEST(CliExecutable, StreamFailuresAreNoSuccess) {
    std::string manyLines;
    // 200 000 lines give batch mode far more to write than one buffer, so the write failure
    // happens while it is still running.
    for (int i = 0; i < 200'000; ++i) manyLines += "0\tmillions\t65\n";
    const char* const writeFailure =
        "aeonarium-cli: Ausgabe konnte nicht geschrieben werden / could not write output";
    const struct {
        const char* name;
        const char* script;
        std::string expectedStart;
    } cases[] = {
        {"a full disk", "$CLI millions 65 2>&1 >/dev/full; echo \"exit $?\"",
         std::string(writeFailure) +
             ": Auf dem Gerät ist kein Speicherplatz mehr verfügbar\nexit 1\n"},
        {"a full disk in batch mode", "$CLI --batch <$INPUT 2>&1 >/dev/full; echo \"exit $?\"",
         std::string(writeFailure) +
             ": Auf dem Gerät ist kein Speicherplatz mehr verfügbar\nexit 1\n"},
        {"a closed stdout", "$CLI millions 65 2>&1 >&-; echo \"exit $?\"",
         std::string(writeFailure) + ": Ungültiger Dateideskriptor\nexit 1\n"},
        {"the events table into a full disk", "$CLI --events 2>&1 >/dev/full; echo \"exit $?\"",
         std::string(writeFailure) +
             ": Auf dem Gerät ist kein Speicherplatz mehr verfügbar\nexit 1\n"},
        {"a closed pipe with SIGPIPE ignored",
         "trap \"\" PIPE; exec 3>&1; $CLI --batch <$INPUT 2>&3 | true; "
         "echo \"exit ${PIPESTATUS[0]}\"",
         std::string(writeFailure) + ": Datenübergabe unterbrochen (broken pipe)\nexit 1\n"},
        {"input that cannot be read", "$CLI --batch </ 2>&1 >/dev/null; echo \"exit $?\"",
         "aeonarium-cli: Eingabe konnte nicht gelesen werden / could not read input\nexit 1\n"},
    };
    for (const auto& c : cases) {
        // The whole output is compared, not only its start.
        EXPECT_EQ(runScript(c.script, manyLines).out, c.expectedStart) << c.name;
    }
}

TEST(CliExecutable, ReverseConversion) {
    const struct {
        const char* locale;
        const char* arguments;
        const char* output;
    } cases[] = {
        {"de_DE.UTF-8", "--reverse 29.12.2016 06:43:59", "vor 65 Millionen Jahren\n"},
        {"de_DE.UTF-8", "--reverse '29.12.2016 06:43:59'", "vor 65 Millionen Jahren\n"},
        {"de_DE.UTF-8", "--model 1 --reverse 10.11.2016 07:20:00", "vor 619 Millionen Jahren\n"},
        {"de_DE.UTF-8", "--reverse 01.01.2016", "vor 13,798 Milliarden Jahren\n"},
        {"en_US.UTF-8", "--reverse 12/29/2016 6:43:59 AM", "vor 65 Millionen Jahren\n"},
        {"de_DE.UTF-8", "--reverse 04.12.2016 13:07:31", "vor 1 Milliarde Jahren\n"},
        {"de_DE.UTF-8", "--reverse 12.05.2017 06:22:23", "in 5 Milliarden Jahren\n"},
        {"en_US.UTF-8", "--reverse 2016-12-29T06:43:59", "vor 65 Millionen Jahren\n"},
        {"ja_JP.UTF-8", "--reverse 2016-12-29 06:43:59", "vor 65 Millionen Jahren\n"},
        {"ar_EG.UTF-8", "--reverse 2016-12-29", "vor 75.6053 Millionen Jahren\n"},
        {"de_DE.UTF-8", "--reverse 29.12.2016 25:00",
         "EConvertError: '29.12.2016 25:00' ist kein gültiges Datum mit Uhrzeit\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runCli(c.locale, c.arguments).out, c.output) << c.arguments;
    EXPECT_EQ(runCli("de_DE.UTF-8", "--reverse").exitCode, 2);
}

TEST(CliExecutable, EventsTableShowsTheConversionOfEachAge) {
    // The built-in events in their order, under de_DE: model 0, then model 1.
    const std::vector<std::string> dates[] = {
        {
            "01.01.2016",          "16.01.2016 19:39:18", "01.09.2016 03:53:33",
            "01.09.2016 21:40:09", "02.09.2016 16:42:55", "05.09.2016 12:00:43",
            "24.09.2016 02:57:50", "28.10.2016 12:18:03", "13.11.2016 09:13:32",
            "15.12.2016 18:56:49", "16.12.2016 17:55:46", "18.12.2016 13:36:32",
            "21.12.2016 01:55:19", "24.12.2016 20:04:27", "29.12.2016 06:05:53",
            "30.12.2016 19:33:21", "30.12.2016 23:48:34", "30.12.2016 23:58:28",
            "30.12.2016 23:59:33", "30.12.2016 23:59:34", "30.12.2016 23:59:49",
        },
        {
            "26.11.2013 23:32:13", "14.01.2014 22:55:39", "22.12.2015 21:25:57",
            "25.12.2015 04:28:03", "27.12.2015 15:26:01", "05.01.2016 07:46:49",
            "02.03.2016 23:31:03", "17.06.2016 10:42:50", "05.08.2016 14:02:07",
            "13.11.2016 21:49:00", "16.11.2016 20:58:09", "22.11.2016 12:11:53",
            "30.11.2016 06:55:26", "11.12.2016 22:01:48", "25.12.2016 14:16:28",
            "30.12.2016 10:14:28", "30.12.2016 23:24:37", "30.12.2016 23:55:16",
            "30.12.2016 23:58:37", "30.12.2016 23:58:42", "30.12.2016 23:59:27",
        },
    };
    for (const int model : {0, 1}) {
        // "--model" given after "--events" is still applied.
        const CliRun run = runCli("de_DE.UTF-8", "--events --model " + std::to_string(model));
        ASSERT_EQ(run.exitCode, 0);
        std::istringstream lines(run.out);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line.rfind("Ereignis", 0), 0u);
        const std::size_t dateColumn =
            aeon::utf8::countCodePoints(line.substr(0, line.find("Zeitpunkt")));
        ASSERT_EQ(dates[model].size(), aeon::kFamousEvents.size());
        for (std::size_t i = 0; i < aeon::kFamousEvents.size(); ++i) {
            const aeon::FamousEvent& event = aeon::kFamousEvents[i];
            ASSERT_TRUE(std::getline(lines, line)) << event.name;
            EXPECT_EQ(line.rfind(std::string(event.name), 0), 0u) << line;
            std::string expected = dates[model][i];
            // Older than the span: before 1 January 2016, and marked so.
            const bool before = expected.find("2016") == std::string::npos;
            // The marker is expected exactly for model 1 events whose yearsAgo exceeds
            // 4'456'800'000.
            EXPECT_EQ(before, model == 1 && event.yearsAgo > 4'456'800'000) << event.name;
            if (before) expected += "  vor Beginn des Modelljahres";
            // Every date starts in the same column, whatever the names' byte lengths.
            const std::string_view prefix = aeon::utf8::prefix(line, dateColumn);
            EXPECT_EQ(line.substr(prefix.size()), expected) << line;
        }
        // No line follows the last event.
        EXPECT_FALSE(std::getline(lines, line));
    }
}

// Whatever the bytes, an escaped field holds no control character and nothing that escaping
// would change again except the doubled backslash: every byte pair and the UTF-8 edge cases.
TEST(BatchFields, EscapedTextIsPlainUtf8) {
    std::vector<std::string> texts = {"\xE0\xA0\x80",     "\xEF\xBF\xBF",     "\xF0\x90\x80\x80",
                                      "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF0\x8F\xBF\xBF",
                                      "\xED\x9F\xBF",     "\xED\xA0\x80",     "\xC0\x80",
                                      "\xC1\xBF"};
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            // All 65 536 two-byte strings, including zero bytes and every lone or paired high
            // byte.
            texts.push_back({static_cast<char>(first), static_cast<char>(second)});
        }
    }
    for (const std::string& text : texts) {
        const std::string escaped = aeon::cli::escapeField(text);
        for (const char c : escaped) {
            const auto byte = static_cast<unsigned char>(c);
            // No byte below 0x20 and no 0x7F may survive escaping.
            ASSERT_TRUE(byte >= 0x20 && byte != 0x7F) << escaped;
        }
        std::string doubled;
        for (const char c : escaped) doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
        // Escaping an escaped text again may only double each backslash. Any other change would
        // mean an earlier escape left something to escape.
        ASSERT_EQ(aeon::cli::escapeField(escaped), doubled) << escaped;
    }
    // The first and third sequences pass unchanged, and only the middle one becomes four hex
    // escapes.
    EXPECT_EQ(aeon::cli::escapeField("\xF0\x90\x80\x80|\xF4\x90\x80\x80|\xED\x9F\xBF"),
              "\xF0\x90\x80\x80|\\xF4\\x90\\x80\\x80|\xED\x9F\xBF");
}

TEST(CliArguments, NegativeAgesAreAgesNotOptions) {
    const char* argv[] = {"aeonarium-cli", "billions", "-1"};
    // "-1" starts with a dash, yet it is taken as the age and not as an option.
    const auto parsed = aeon::cli::parseArguments(3, argv);
    EXPECT_EQ(parsed.action, aeon::cli::Action::Convert);
    EXPECT_EQ(parsed.options.age, "-1");
    const char* withModel[] = {"aeonarium-cli", "--model", "1", "hundreds", "-5,5"};
    const auto second = aeon::cli::parseArguments(5, withModel);
    // "--model 1" maps to Span::SolarSystem, and "-5,5" after the row name is again the age.
    EXPECT_EQ(second.options.model, aeon::Span::SolarSystem);
    EXPECT_EQ(second.options.row, aeon::AgeRow::Hundreds);
    EXPECT_EQ(second.options.age, "-5,5");
}

}  // namespace
