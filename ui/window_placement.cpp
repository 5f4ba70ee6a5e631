// The placement rule for a window opened from the main window, and its use on a real screen.
#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace aeon::ui {
namespace {

// Room left between the main window's frame and the new one.
constexpr int kGap = 8;

long long overlapArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// `value` moved into [low, high]; where the range is empty, `low` wins.
int clampTo(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

Placement placeBeside(const QRect& main, const QSize& wanted, const QSize& minimum,
                      const QRect& workArea) {
    const QSize size = wanted.boundedTo(workArea.size()).expandedTo(minimum);
    enum Side { Right, Left, Below, Above };
    const std::array<std::pair<Side, QRect>, 4> strips = {{
        {Right, QRect(QPoint(main.right() + 1 + kGap, workArea.top()), workArea.bottomRight())},
        {Left, QRect(workArea.topLeft(), QPoint(main.left() - 1 - kGap, workArea.bottom()))},
        {Below, QRect(QPoint(workArea.left(), main.bottom() + 1 + kGap), workArea.bottomRight())},
        {Above, QRect(workArea.topLeft(), QPoint(workArea.right(), main.top() - 1 - kGap))},
    }};
    for (const auto& [side, strip] : strips) {
        if (strip.width() < minimum.width() || strip.height() < minimum.height()) continue;
        QRect frame(QPoint(), size.boundedTo(strip.size()));
        // Against the main window's edge, level with its top (beside) or its left (below, above).
        const int x = side == Right ? strip.left()
                      : side == Left
                          ? strip.right() + 1 - frame.width()
                          : clampTo(main.left(), strip.left(), strip.right() + 1 - frame.width());
        const int y = side == Below ? strip.top()
                      : side == Above
                          ? strip.bottom() + 1 - frame.height()
                          : clampTo(main.top(), strip.top(), strip.bottom() + 1 - frame.height());
        frame.moveTopLeft(QPoint(x, y));
        return {frame, false};
    }
    // No side has room: the corner covering the least of the main window, the first on a tie.
    // A window larger than the work area keeps its title bar and left edge on the screen.
    const int right = std::max(workArea.left(), workArea.right() + 1 - size.width());
    const int bottom = std::max(workArea.top(), workArea.bottom() + 1 - size.height());
    const std::array<QPoint, 4> corners = {
        {{right, bottom}, {right, workArea.top()}, {workArea.left(), bottom}, workArea.topLeft()}};
    QRect best(corners.front(), size);
    for (const QPoint& corner : corners) {
        const QRect frame(corner, size);
        if (overlapArea(frame, main) < overlapArea(best, main)) best = frame;
    }
    return {best, overlapArea(best, main) > 0};
}

void openBeside(QWidget& window, const QWidget& main) {
    const QScreen* screen = main.screen();
    if (screen == nullptr) return;
    // The window manager gives both windows the same kind of title bar; the main window's frame,
    // already known, stands for the one the new window will get.
    const QRect mainFrame = main.frameGeometry();
    const QSize frameExtra = mainFrame.size() - main.geometry().size();
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    const Placement placement = placeBeside(mainFrame, window.size() + frameExtra,
                                            minimum + frameExtra, screen->availableGeometry());
    if (placement.overlaps) {
        // A window that belongs to the main window is stacked above it, also by window managers
        // that keep the main window above all others.
        window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
    window.resize(placement.frame.size() - frameExtra);
    window.move(placement.frame.topLeft());
}

}  // namespace aeon::ui
