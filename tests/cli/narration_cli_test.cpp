// aeonarium-cli --narration through the real executable: the text's lines, the sound and refusals.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/cli/cli_folder.h"

namespace {

using aeon::cli::testing::CliResult;

class NarrationCli : public aeon::cli::testing::CliInFolder {};

TEST_F(NarrationCli, WritesTheSentencesWithTheirInstants) {
    // The output file name is given with its extension here, and the test reads it back under
    // exactly that name.
    const CliResult run = cli("--narration vortrag.txt --from letzte-minute");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each line holds the instant in the locale's date format, a tab, then the spoken sentence.
    // The last line, midnight at the end of the model year, shows the date without a time.
    EXPECT_EQ(read("vortrag.txt"),
              "30.12.2016 23:59:33\tDreißigster Dezember, dreiundzwanzig Uhr neunundfünfzig und "
              "dreiunddreißig Sekunden. Ende der letzten Eiszeit, vor elftausendsiebenhundert "
              "Jahren.\n"
              "30.12.2016 23:59:34\tDreißigster Dezember, dreiundzwanzig Uhr neunundfünfzig und "
              "vierunddreißig Sekunden. Beginn der Landwirtschaft, vor elftausend Jahren.\n"
              "30.12.2016 23:59:49\tDreißigster Dezember, dreiundzwanzig Uhr neunundfünfzig und "
              "neunundvierzig Sekunden. Pyramiden von Gizeh, vor viertausendfünfhundertachtzig "
              "Jahren.\n"
              "31.12.2016\tEinunddreißigster Dezember, null Uhr. Das Modelljahr ist zu Ende: Das "
              "ist heute.\n");
    // The user's formats and a range that ends before the end of the year.
    const CliResult us =
        cli("--model 1 --narration us --from '12/30/2016 11:58:00 PM' --to "
            "'12/30/2016 11:58:40 PM'",
            "en_US.UTF-8");
    // With --model 1 and this range, only the Eiszeit event at 11:58:37 PM falls between 11:58:00
    // and 11:58:40 PM. The instant follows en_US, but the sentence stays German.
    ASSERT_EQ(us.exitCode, 0) << us.err;
    // The name "us" was given without an extension, and the text lands in us.txt.
    EXPECT_EQ(read("us.txt"),
              "12/30/2016 11:58:37 PM\tDreißigster Dezember, dreiundzwanzig Uhr achtundfünfzig "
              "und siebenunddreißig Sekunden. Ende der letzten Eiszeit, vor "
              "elftausendsiebenhundert Jahren.\n");
}

#if AEONARIUM_WITH_VOICE
// The sound is speech, not silence, and lasts about as long as its sentences take to say.
TEST_F(NarrationCli, SpeaksTheSentences) {
    // "vortrag" has no extension, so the text goes to vortrag.txt and the sound to vortrag.wav.
    ASSERT_EQ(cli("--narration vortrag --from letzte-minute").exitCode, 0);
    const std::string text = read("vortrag.txt");
    // sox writes its statistics to the error stream.
    std::string report;
    // The 2>&1 sends sox's error-stream report into the pipe that this test reads.
    FILE* sox =
        ::popen(("sox '" + (folder_ / "vortrag.wav").string() + "' -n stat 2>&1").c_str(), "r");
    ASSERT_NE(sox, nullptr);
    // The loop reads the report one character at a time until the pipe ends.
    for (int c; (c = std::fgetc(sox)) != EOF;) report += static_cast<char>(c);
    ::pclose(sox);
    std::smatch length;
    std::smatch rms;
    ASSERT_TRUE(std::regex_search(report, length, std::regex(R"(Length \(seconds\): +([0-9.]+))")))
        << report;
    ASSERT_TRUE(std::regex_search(report, rms, std::regex(R"(RMS +amplitude: +([0-9.]+))")));
    // An RMS amplitude above 0.02 rules out a silent or near-silent file.
    EXPECT_GT(std::stod(rms[1]), 0.02);
    // German speech at espeak-ng's rate: 12 to 20 letters a second, with the pauses between.
    const double letters = double(text.size());
    // For a 600-byte text, the sound must last longer than 30 seconds and less than 600 / 12 + 4 =
    // 54 seconds.
    EXPECT_GT(std::stod(length[1]), letters / 20);
    EXPECT_LT(std::stod(length[1]), letters / 12 + 4);
}
#endif

// Each refusal must exit with 2 and print exactly its message plus the help hint. It must also
// create no text file.
TEST_F(NarrationCli, RefusesWhatIsNoInstant) {
    const struct {
        const char* arguments;
        const char* error;
    } cases[] = {
        {"--narration n --from gestern",
         "Unbekannter Zeitpunkt / unknown instant (DATUM UHRZEIT, letzter-tag, letzte-stunde, "
         "letzte-minute): gestern (Hilfe / help: aeonarium-cli --help)\n"},
        {"--narration n --from letzte-minute --to letzte-stunde",
         "--from liegt nach --to / --from lies after --to (Hilfe / help: aeonarium-cli --help)\n"},
        {"--from letzte-minute",
         "--from und --to nur mit --narration / --from and --to only with --narration (Hilfe / "
         "help: aeonarium-cli --help)\n"},
        {"--narration=",
         "--narration braucht einen Wert / needs a value (Hilfe / help: "
         "aeonarium-cli --help)\n"},
        {"--narration n --rope 46m",
         "Nur eine von --batch, --reverse, --events, --poster, --ics, --rope, --cards, "
         "--narration / only one of them (Hilfe / help: aeonarium-cli --help)\n"},
    };
    // The cases cover an unknown instant word, --from after --to, --from without --narration, an
    // empty value and a second action.
    for (const auto& c : cases) {
        const CliResult run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.err, c.error) << c.arguments;
        // Every case names "n" or nothing, so n.txt is the only text file a run could have
        // written.
        EXPECT_FALSE(exists("n.txt")) << c.arguments;
    }
}

}  // namespace
