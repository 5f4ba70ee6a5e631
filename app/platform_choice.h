// Which window platform the program asks Qt for when the user has not named one.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace aeon::app {

// What start-up knows before Qt starts: the user's own choice, if any, and which display servers
// answer.
struct DisplaySituation {
    std::string_view platformVariable;            // QT_QPA_PLATFORM, empty when unset
    std::span<const std::string_view> arguments;  // the command line after the program's name
    bool waylandReachable = false;
    bool x11Reachable = false;
};

// Whether the user named a platform: QT_QPA_PLATFORM, or -platform (--platform) on the command
// line.
bool platformChosenByUser(const DisplaySituation& situation);

// The platform to ask for, or nothing to leave Qt's own choice (the user's, or no display at all).
// Only X11 gives the window its dialog frame, its place above other windows and its position, so
// X11 wins wherever a server answers, XWayland in a Wayland session included; a session with
// Wayland alone runs natively.
std::optional<std::string_view> defaultPlatform(const DisplaySituation& situation);

}  // namespace aeon::app
