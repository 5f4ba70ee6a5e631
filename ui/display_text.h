// Names and sources from the user's own lists, made safe to show beside dates.
#pragma once

#include <QString>

namespace aeon::ui {

// Line breaks and tabs become spaces, other control characters U+FFFD, and the invisible
// direction marks and overrides are dropped, so that a name cannot hide or reorder what stands
// beside it.
QString neutralised(const QString& text);

// At most `characters` characters: a longer text is cut at a character boundary and ends in "…".
QString shortened(const QString& text, int characters);

// A text that contains right-to-left letters, set apart as a direction isolate so that digits
// beside it keep their order; any other text unchanged.
QString isolated(const QString& text);

}  // namespace aeon::ui
