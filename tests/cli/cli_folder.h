// A test fixture that runs the real aeonarium-cli in a folder of its own, under a chosen locale.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace aeon::cli::testing {

// stderr is read from a file, not from a pipe, so it stays apart from stdout.
struct CliResult {
    std::string out;  // stdout
    std::string err;  // stderr
    int exitCode;
};

class CliInFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name holds the process id and the test name, so tests running in parallel
        // processes never share a folder.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("cli_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    // Removes the folder along with everything the converter and the test wrote into it.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string file(const std::string& name, const std::string& contents) const {
        const std::string path = (folder_ / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        // A missing file reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

    // The converter in the folder under `locale`; the arguments are shell words, `limits` shell
    // commands run before it.
    CliResult cli(const std::string& arguments, const std::string& locale = "de_DE.UTF-8",
                  const std::string& limits = "") const {
        // stderr goes to a file inside the folder, so "stderr.txt" also exists there after every
        // run.
        const std::string err = (folder_ / "stderr.txt").string();
        // "cd" makes relative file arguments resolve inside the folder. `limits` must end with a
        // separator such as "; ", because env follows it directly. env -i clears the environment,
        // leaving only LC_ALL. `arguments` are inserted unquoted, so the shell splits them.
        const std::string command = "cd '" + folder_.string() + "' && " + limits +
                                    "env -i LC_ALL=" + locale + " " + AEONARIUM_CLI_PATH + " " +
                                    arguments + " 2>" + err;
        CliResult run{"", "", -1};
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            run.out.append(buffer.data(), n);
        }
        const int status = ::pclose(pipe);
        // A run ended by a signal gives -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The file is read after pclose, once the shell has finished writing it.
        run.err = read("stderr.txt");
        return run;
    }

    std::filesystem::path folder_;
};

}  // namespace aeon::cli::testing
