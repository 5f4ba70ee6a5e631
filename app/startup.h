// Start-up helpers: whether a display can be reached.
#pragma once

namespace aeon::app {

// Whether a graphical display can be reached (or a platform was chosen explicitly).
bool displayAvailable();

inline constexpr const char* kNoDisplayMessage =
    "AEONARIUM braucht eine grafische Oberfläche, es ist aber keine Anzeige erreichbar "
    "(DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).\n"
    "AEONARIUM needs a graphical display; none is reachable (DISPLAY and WAYLAND_DISPLAY are "
    "unset).\n"
    "Ohne Anzeige / without a display: aeonarium-cli --help\n";

}  // namespace aeon::app
