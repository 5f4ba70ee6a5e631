// Contrast of colours and the choice of a readable one.
#include "ui/readable_colour.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace aeon::ui {
namespace {

// Relative luminance: each channel, from 0 to 1, is linearised and then weighted by how bright the
// eye sees it, so white gives 1 and black gives 0.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        // Small values are linear; larger ones follow the 2.4 power curve, so 0.5 gives about
        // 0.214.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps black finite: white on black gives 1.05/0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, const QColor& fallback) {
    return contrastRatio(wanted, background) >= kReadableContrast ? wanted : fallback;
}

QColor readableLinkColour(const QWidget& widget) {
    const QPalette& palette = widget.palette();
    return readableOn(palette.color(QPalette::Link), palette.color(widget.backgroundRole()),
                      palette.color(widget.foregroundRole()));
}

}  // namespace aeon::ui
