// Texts cut to the room they have on the page, so that no text of any length pushes a label off it.
#pragma once

#include <string>

#include "poster/poster_layout.h"

namespace aeon::poster {

// A text wider than `maxWidth` is cut at its end and marked with "…": locale texts of any length
// must not push a label off the page (the calendar window's tooltips keep the whole text).
// The cut falls between code points.
std::string elided(TextRole role, const std::string& text, double maxWidth,
                   const TextMeasure& measure);

// The content with every text cut to what can fit: a line's title or the title of the whole to
// the page's width; an event's age and date-time, which come from locale data, to the width of
// the widest event name (the program's own texts) or a quarter of the page, whichever is wider.
PosterContent fittedContent(PosterContent content, double width, const TextMeasure& measure);

}  // namespace aeon::poster
