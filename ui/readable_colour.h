// Text colours that stay readable on their background whatever palette the desktop sets.
#pragma once

#include <QColor>

class QWidget;

namespace aeon::ui {

// The contrast ratio of two colours, from 1 (equal) to 21 (black on white), by their relative
// luminance as the accessibility guidelines define it.
double contrastRatio(const QColor& a, const QColor& b);

// The ratio the guidelines ask of normal text.
inline constexpr double kReadableContrast = 4.5;

// `wanted` where it reads on `background`, else `fallback` (the palette's own text colour).
QColor readableOn(const QColor& wanted, const QColor& background, const QColor& fallback);

// The colour for links in `widget`: the palette's link colour where it reads on the widget's
// background, else its text colour (dark palettes often keep the light theme's blue). Links stay
// underlined, so they still look like links. Qt colours a label's links from the application
// palette when it reads the text, so the caller writes this colour into the link itself.
QColor readableLinkColour(const QWidget& widget);

}  // namespace aeon::ui
