// aeonarium-cli --poster and --paper: parsing, and the core-only build's refusal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace aeon::cli {
namespace {

// The words are taken by value, so putting the program name in front as argv[0] leaves the
// caller's list unchanged.
ParsedArguments parse(std::vector<const char*> words) {
    words.insert(words.begin(), "aeonarium-cli");
    return parseArguments(static_cast<int>(words.size()), words.data());
}

// By default the paper is A3 and the model is Universe. The paper name is kept as typed ("a4").
// The extension is accepted in upper case, and a dot in the folder name does no harm.
TEST(PosterOptions, FileModelAndPaper) {
    const auto a3 = parse({"--poster", "kalender.pdf"});
    ASSERT_EQ(a3.action, Action::Poster) << a3.error;
    EXPECT_EQ(a3.options.posterFile, "kalender.pdf");
    EXPECT_EQ(a3.options.paper, "A3");
    EXPECT_EQ(a3.options.model, aeon::Span::Universe);
    const auto a4 = parse({"--model", "1", "--poster", "dir.d/K.SVG", "--paper", "a4"});
    ASSERT_EQ(a4.action, Action::Poster) << a4.error;
    EXPECT_EQ(a4.options.model, aeon::Span::SolarSystem);
    EXPECT_EQ(a4.options.paper, "a4");
}

// Each case must be a usage error with a non-empty message. The last word labels a failure.
TEST(PosterOptions, UsageErrors) {
    // The cases cover a wrong extension, no extension, a dot only in the folder, an unknown or
    // missing paper, --paper without --poster, and --poster together with another action or a
    // conversion.
    const std::vector<std::vector<const char*>> cases = {
        {"--poster"},
        {"--poster", "kalender.jpg"},
        {"--poster", "kalender"},
        {"--poster", "pdf.d/kalender"},  // the folder's name is no extension
        {"--poster", "kalender.pdf", "--paper", "A5"},
        {"--poster", "kalender.pdf", "--paper"},
        {"--paper", "A4"},
        {"--poster", "kalender.pdf", "--events"},
        {"--poster", "kalender.pdf", "millions", "65"},
    };
    for (const auto& words : cases) {
        const auto parsed = parse(words);
        EXPECT_EQ(parsed.action, Action::UsageError) << words.back();
        EXPECT_FALSE(parsed.error.empty()) << words.back();
    }
}

#if !AEONARIUM_WITH_POSTER
// Without Qt the converter says that it cannot draw, and writes nothing.
TEST(PosterOptions, CoreOnlyBuildSaysItCannotDraw) {
    // The process id keeps the file name apart from that of another test process in the same
    // temporary folder.
    const std::string file = ::testing::TempDir() + "poster_" + std::to_string(::getpid()) + ".pdf";
    // env -i starts the executable with no environment except LC_ALL=C.UTF-8. The echo appends the
    // exit code to the captured output.
    const std::string command = std::string("env -i LC_ALL=C.UTF-8 ") + AEONARIUM_CLI_PATH +
                                " --poster " + file + " 2>&1; echo \"exit=$?\"";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    ::pclose(pipe);
    EXPECT_NE(out.find("kann keine Poster zeichnen"), std::string::npos) << out;
    EXPECT_NE(out.find("exit=1"), std::string::npos) << out;
    // The refusal must not leave a file behind.
    EXPECT_FALSE(std::ifstream(file).good());
}
#endif

}  // namespace
}  // namespace aeon::cli
