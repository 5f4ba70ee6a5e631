// Start-up helpers: whether a display can be reached.
#pragma once

namespace aeon::app {

// Whether the display that Qt would use can be opened (or a platform without one was chosen).
bool displayAvailable();

inline constexpr const char* kNoDisplayMessage =
    "AEONARIUM braucht eine grafische Oberfläche, es ist aber keine Anzeige erreichbar "
    "(DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt oder nicht zu öffnen).\n"
    "AEONARIUM needs a graphical display; none is reachable (DISPLAY and WAYLAND_DISPLAY are "
    "unset or cannot be opened).\n"
    "Ohne Anzeige / without a display: aeonarium-cli --help\n";

}  // namespace aeon::app
