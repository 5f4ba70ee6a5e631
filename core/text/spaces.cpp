// Trimming ASCII and Unicode spaces from both ends of UTF-8 text.
#include "core/text/spaces.h"

#include "core/text/utf8.h"

namespace aeon {
namespace {

// The code points of Unicode's space separators (general category Zs).
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\u00A0' || c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200A') ||
           c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

// The length of the space at the start of `text`, 0 where none starts there.
std::size_t spaceAtStart(std::string_view text) {
    const std::size_t length = utf8::wellFormedLength(text, 0);
    return length > 0 && isSpace(utf8::decode(text.substr(0, length))) ? length : 0;
}

// The length of the space that ends `text`, 0 where none ends it.
std::size_t spaceAtEnd(std::string_view text) {
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const std::string_view tail = text.substr(text.size() - length);
        if (utf8::wellFormedLength(tail, 0) == length)
            return isSpace(utf8::decode(tail)) ? length : 0;
    }
    return 0;
}

}  // namespace

std::string_view trimSpaces(std::string_view text) {
    while (const std::size_t length = text.empty() ? 0 : spaceAtStart(text)) {
        text.remove_prefix(length);
    }
    while (const std::size_t length = spaceAtEnd(text)) text.remove_suffix(length);
    return text;
}

}  // namespace aeon
