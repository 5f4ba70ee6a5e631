// The display check before Qt starts: set variables are not enough, the display must open.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/startup.h"

namespace {

// A listening Unix socket, as a Wayland compositor offers one.
class ListeningSocket {
  public:
    // The address is zeroed and the path copied with one byte to spare, so sun_path stays
    // terminated. A socket file left at the path is removed first, because bind fails on an
    // existing one.
    explicit ListeningSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ::unlink(path.c_str());
        // listening is true only if bind and listen both succeed; the test asserts it before
        // relying on the socket.
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 4) == 0;
    }
    // Closing leaves the socket file behind; the test unlinks it at the end.
    ~ListeningSocket() { ::close(fd_); }
    bool listening() const { return listening_; }

  private:
    int fd_;
    bool listening_ = false;
};

// One folder per process id keeps runs apart. Each case sets the four variables and expects
// displayAvailable to hold only where a display really opens: offscreen, an xcb;offscreen list
// falling back, or a listening Wayland socket given by path or by name in XDG_RUNTIME_DIR.
TEST(DisplayCheck, OnlyADisplayThatOpensCounts) {
    const std::string folder = ::testing::TempDir() + "display_check_" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string socketPath = folder + "/wayland-test";
    const ListeningSocket compositor(socketPath);
    ASSERT_TRUE(compositor.listening());
    const std::string plainFile = folder + "/not-a-socket";
    std::ofstream(plainFile) << "x";

    const struct {
        const char* name;
        const char* platform;
        const char* display;
        std::string wayland;
        const char* runtimeDir;
        bool available;
    } cases[] = {
        {"nothing set", nullptr, nullptr, {}, nullptr, false},
        {"empty DISPLAY", nullptr, "", {}, nullptr, false},
        {"a display without a server", nullptr, ":999", {}, nullptr, false},
        {"X chosen, no server", "xcb", ":999", {}, nullptr, false},
        {"a platform without a display", "offscreen", nullptr, {}, nullptr, true},
        {"X or else offscreen", "xcb;offscreen", ":999", {}, nullptr, true},
        {"Wayland socket by path", nullptr, nullptr, socketPath, nullptr, true},
        {"Wayland socket by name", nullptr, nullptr, "wayland-test", folder.c_str(), true},
        {"Wayland name without a runtime folder", nullptr, nullptr, "wayland-test", nullptr, false},
        {"Wayland chosen, socket there", "wayland", ":999", socketPath, nullptr, true},
        {"Wayland chosen, no socket", "wayland", nullptr, folder + "/gone", nullptr, false},
        {"Wayland name is a plain file", nullptr, ":999", plainFile, nullptr, false},
    };
    for (const auto& c : cases) {
        // A null value unsets the variable, so each case sees only its own settings. An empty
        // string stays set, as the empty-DISPLAY case needs.
        const auto set = [](const char* name, const char* value) {
            if (value != nullptr) {
                ::setenv(name, value, 1);
            } else {
                ::unsetenv(name);
            }
        };
        set("QT_QPA_PLATFORM", c.platform);
        set("DISPLAY", c.display);
        set("WAYLAND_DISPLAY", c.wayland.empty() ? nullptr : c.wayland.c_str());
        set("XDG_RUNTIME_DIR", c.runtimeDir);
        EXPECT_EQ(aeon::app::displayAvailable(), c.available) << c.name;
    }
    ::unlink(socketPath.c_str());
    ::unlink(plainFile.c_str());
    ::rmdir(folder.c_str());
}

}  // namespace
