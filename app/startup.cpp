// Start-up helpers: whether a display can be reached.
#include "startup.h"

#include <cstdlib>

namespace aeon::app {

bool displayAvailable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace aeon::app
