// Where a window opens beside the always-on-top main window, within the screen's work area.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace aeon::ui {

struct Placement {
    QRect frame;    // the window's frame, inside the work area
    bool overlaps;  // no free side had room: the window covers part of the main window
};

// Places a window whose frame would like `wanted` and needs at least `minimum` beside the main
// window's frame `main`, within `workArea` (the screen without its panels). Sides are tried right,
// left, below, above; the window shrinks towards its minimum to fit one. Where none has room, it
// takes the work area's corner that covers the least of the main window.
Placement placeBeside(const QRect& main, const QSize& wanted, const QSize& minimum,
                      const QRect& workArea);

// Sizes and moves `window`, not yet shown, beside `main` on the main window's screen. Where it
// must overlap, it is tied to the main window so that the window manager keeps it above the
// always-on-top main window instead of under it.
void openBeside(QWidget& window, const QWidget& main);

}  // namespace aeon::ui
