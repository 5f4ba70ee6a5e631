// UTF-8 rules in one place: a lenient reading for counting and cutting text the program made,
// and a strict one for text from outside that must be shown exactly as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aeon::utf8 {

// Lenient: the byte length of the code point that starts at text[pos], 1 for a stray or invalid
// byte. Counting and cutting must make progress on any bytes, and every sequence it accepts whole
// (overlong forms aside) is one character to a terminal or a layout.
std::size_t sequenceLength(std::string_view text, std::size_t pos);

// Strict: the length of the well-formed UTF-8 sequence at text[pos], or 0 where the byte starts
// none (overlong forms, surrogates and code points past U+10FFFF included). Escaping must know
// exactly which bytes are text.
std::size_t wellFormedLength(std::string_view text, std::size_t pos);

// Whether the whole text is well-formed UTF-8.
bool isWellFormed(std::string_view text);

std::size_t countCodePoints(std::string_view text);

// The code point of one whole sequence (isSingleCodePoint holds).
char32_t decode(std::string_view sequence);

bool isSingleCodePoint(std::string_view text);

// The longest prefix holding at most `limit` code points.
std::string_view prefix(std::string_view text, std::size_t limit);

}  // namespace aeon::utf8
