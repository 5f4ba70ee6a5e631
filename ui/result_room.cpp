// Widening the client area to the result labels.
#include "ui/result_room.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>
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

void setFittedText(QLabel& label, const QString& text, int maxWidth) {
    const QFontMetrics metrics(label.font());
    const int frame = label.sizeHint().width() - metrics.horizontalAdvance(label.text());
    const int room = std::max(0, maxWidth - std::max(0, frame));
    const bool fits = metrics.horizontalAdvance(text) <= room;
    // The tooltip first: the label announces its new text, and the name read then is whole.
    label.setToolTip(fits ? QString() : text);
    label.setText(fits ? text : metrics.elidedText(text, Qt::ElideRight, room));
}

QString wholeText(const QLabel& label) {
    return label.toolTip().isEmpty() ? label.text() : label.toolTip();
}

}  // namespace aeon::ui
