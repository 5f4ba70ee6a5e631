// Whether a display can really be opened: Qt aborts when the one it is told about cannot be.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/startup.h"

namespace aeon::app {
namespace {

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Connecting is what the X platform does first; it fails at once for a server that is not
// there and also when the server turns us away.
bool x11Reachable() {
    if (variable("DISPLAY").empty()) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

bool waylandReachable() {
    const std::string_view name = variable("WAYLAND_DISPLAY");
    if (name.empty()) return false;
    std::string path(name);
    if (!name.starts_with('/')) {
        const std::string_view runtime = variable("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reachable =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return reachable;
}

bool platformReachable(std::string_view platform) {
    if (platform.starts_with("xcb")) return x11Reachable();
    if (platform.starts_with("wayland")) return waylandReachable();
    return true;  // offscreen, vnc and the like need no display server
}

}  // namespace

bool displayAvailable() {
    // QT_QPA_PLATFORM may name several platforms separated by ';', tried in turn.
    std::string_view platforms = variable("QT_QPA_PLATFORM");
    if (platforms.empty()) return waylandReachable() || x11Reachable();
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        if (platformReachable(platforms.substr(0, end))) return true;
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return false;
}

}  // namespace aeon::app
