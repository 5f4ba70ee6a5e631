// Names and sources from the user's own lists, shortened and set apart beside dates (the core
// neutralises their control and direction characters).
#pragma once

#include <QString>

#include "poster/poster_content.h"

namespace aeon::ui {

// At most `characters` characters: a longer text is cut at a character boundary and ends in "…".
QString shortened(const QString& text, int characters);

// A text that contains right-to-left letters, set apart as a direction isolate so that digits
// beside it keep their order; any other text unchanged.
QString isolated(const QString& text);

// How the calendar window names an event: shortened, set apart, an own event marked as such.
inline constexpr int kShownNameCharacters = 80;
QString shownName(const poster::PosterEvent& event);
// The window's list line, "name, age, date-time", and the same with the whole name for the
// tooltip and for screen readers.
QString eventLine(const poster::PosterEvent& event);
QString wholeEventLine(const poster::PosterEvent& event);

}  // namespace aeon::ui
