// Text from outside made safe to show: valid UTF-8, no control or direction characters.
#pragma once

#include <string>
#include <string_view>

namespace aeon {

// A user's own text (an event list's name or source, a title): line breaks and tabs become
// blanks, other control characters and invalid bytes U+FFFD, and the bidirectional embeddings,
// overrides, isolates and marks are dropped: a name cannot reorder or hide the dates printed
// beside it.
std::string neutralised(std::string_view text);

// Text from locale data, or any text a poster prints: every control character (line breaks
// too, which mean nothing on a poster and which an SVG file cannot even hold), the
// noncharacters U+FFFE and U+FFFF and every invalid byte become U+FFFD, and a byte order mark at
// the start is dropped. Direction marks stay: a locale's month names may need them.
std::string shownLocaleText(std::string_view text);

}  // namespace aeon
