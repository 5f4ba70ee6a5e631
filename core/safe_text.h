// Text from a user's file made safe to show: valid UTF-8, no control or direction characters.
#pragma once

#include <string>
#include <string_view>

namespace aeon {

// Line breaks and tabs become blanks, other control characters and invalid bytes U+FFFD, and
// the bidirectional embeddings, overrides, isolates and marks are dropped: a name cannot reorder
// or hide the dates printed beside it.
std::string neutralised(std::string_view text);

}  // namespace aeon
