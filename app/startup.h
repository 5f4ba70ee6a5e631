// Start-up helpers: whether a display can be reached, and the platform to ask Qt for.
#pragma once

#include <optional>
#include <string_view>

namespace aeon::app {

// Whether the display that Qt would use can be opened (or a platform without one was chosen).
bool displayAvailable();

// The platform this start-up asks Qt for ("xcb" or "wayland"), or nothing where the user named
// one or no display answers; see defaultPlatform.
std::optional<std::string_view> startupPlatform(int argc, char** argv);

inline constexpr const char* kNoDisplayMessage =
    "AEONARIUM braucht eine grafische Oberfläche, es ist aber keine Anzeige erreichbar "
    "(DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt oder nicht zu öffnen).\n"
    "AEONARIUM needs a graphical display; none is reachable (DISPLAY and WAYLAND_DISPLAY are "
    "unset or cannot be opened).\n"
    "Ohne Anzeige / without a display: aeonarium-cli --help\n";

}  // namespace aeon::app
