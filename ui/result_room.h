// Room for the results: the client width at which no result label runs past the window's edge.
#pragma once

#include <span>

class QLabel;

namespace aeon::ui {

// The designed width, or more where a label's right edge would come closer than `margin` to the
// client area's right edge: just enough for the widest, never less than designed.
int clientWidthFor(int designWidth, int margin, std::span<const QLabel* const> labels);

}  // namespace aeon::ui
