// With own events, the rows of labels beside the bars: how the page's height is shared out.
#pragma once

#include "poster/layout_context.h"

namespace aeon::poster {

// With own events, the rows of labels beside the bars are what the page holds, given one by one
// (above, then below). First every line gets the rows that hold a number for each of its events,
// the most crowded line first; then rows of full labels go to the line that lacks the most, up
// to the fewest that hold all its labels. The panel before the model year may be as tall as the
// year's rows.
void rationRows(LayoutContext& c);

}  // namespace aeon::poster
