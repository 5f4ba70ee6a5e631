// Whether a character is a letter, by the C.UTF-8 character classes (CJK ideographs included).
#pragma once

#include <string_view>

namespace aeon {

// True when `character` is one UTF-8 code point of class alpha in C.UTF-8.
bool isLetter(std::string_view character);

}  // namespace aeon
