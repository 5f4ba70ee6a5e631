// The platform rule: the user's choice first, then X11 wherever it answers, then Wayland.
#include "app/platform_choice.h"

namespace aeon::app {

bool platformChosenByUser(const DisplaySituation& situation) {
    if (!situation.platformVariable.empty()) return true;
    // Qt reads "-platform NAME" and the same with two dashes; without a name it ignores it.
    const auto& args = situation.arguments;
    for (std::size_t k = 0; k + 1 < args.size(); ++k) {
        if (args[k] == "-platform" || args[k] == "--platform") return true;
    }
    return false;
}

std::optional<std::string_view> defaultPlatform(const DisplaySituation& situation) {
    if (platformChosenByUser(situation)) return std::nullopt;
    if (situation.x11Reachable) return "xcb";
    if (situation.waylandReachable) return "wayland";
    return std::nullopt;
}

}  // namespace aeon::app
