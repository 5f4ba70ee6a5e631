// Room for the results: the client width at which no result label runs past the window's edge.
#pragma once

#include <span>

class QLabel;
class QString;

namespace aeon::ui {

// The designed width, or more where a label's right edge would come closer than `margin` to the
// client area's right edge: just enough for the widest, never less than designed.
int clientWidthFor(int designWidth, int margin, std::span<const QLabel* const> labels);

// Puts `text` into a result label no wider than `maxWidth` pixels: whole where it fits, else cut
// with "…" and shown whole in the label's tooltip (where the screen reader finds it too).
void setFittedText(QLabel& label, const QString& text, int maxWidth);

// The whole text of a result label, also where it is shown cut.
QString wholeText(const QLabel& label);

}  // namespace aeon::ui
