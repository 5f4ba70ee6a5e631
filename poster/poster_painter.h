// The one renderer of the cosmic calendar: screen, PDF, SVG and PNG all paint through it.
#pragma once

#include <QFont>
#include <optional>

#include "poster/poster_layout.h"

class QPainter;

namespace aeon::poster {

// The poster's face at a pixel size: unhinted, unkerned and unshaped, so that measured widths
// hold in print and extracted text keeps plain letters. The event cards use it too.
QFont posterFace(int pixelSize, bool bold);
// The font of a role at the page's size; text is measured and drawn with the same fonts.
QFont posterFont(TextRole role, const PageFormat& page);
TextMeasure fontMeasure(const PageFormat& page);

struct PaintOptions {
    std::optional<std::size_t> highlighted;  // an event to stand out (hover or focus)
};

// Paints in layout units: the caller scales the painter from the page's units to the device.
void paintPoster(QPainter& painter, const PosterContent& content, const PosterLayout& layout,
                 const PageFormat& page, const PaintOptions& options = {});

}  // namespace aeon::poster
