// Minimal UTF-8 helpers: counting and cutting by code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aeon::utf8 {

// Length of the well-formed UTF-8 sequence at text[pos], or 0 where the byte starts none
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t wellFormedLength(std::string_view text, std::size_t pos);

// Whether the whole text is well-formed UTF-8.
bool isWellFormed(std::string_view text);

// Byte length of the code point that starts at text[pos] (1 for a stray or invalid byte).
std::size_t sequenceLength(std::string_view text, std::size_t pos);

std::size_t countCodePoints(std::string_view text);

bool isSingleCodePoint(std::string_view text);

// The longest prefix holding at most `limit` code points.
std::string_view prefix(std::string_view text, std::size_t limit);

}  // namespace aeon::utf8
