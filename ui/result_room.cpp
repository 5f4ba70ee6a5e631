// Widening the client area to the result labels.
#include "ui/result_room.h"

#include <QLabel>
#include <algorithm>

namespace aeon::ui {

int clientWidthFor(int designWidth, int margin, std::span<const QLabel* const> labels) {
    int width = designWidth;
    for (const QLabel* label : labels) {
        // geometry().right() is the last pixel column; the edge lies one beyond it.
        width = std::max(width, label->x() + label->width() + margin);
    }
    return width;
}

}  // namespace aeon::ui
