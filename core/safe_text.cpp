// Checking UTF-8 and neutralising control and bidirectional characters.
#include "core/safe_text.h"

#include <optional>

#include "core/utf8.h"

namespace aeon {
namespace {

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The code point at text[pos], or nothing for an ill-formed sequence.
std::optional<Decoded> decode(std::string_view text, std::size_t pos) {
    const std::size_t length = utf8::wellFormedLength(text, pos);
    if (length == 0) return std::nullopt;
    // Payload mask of the lead byte for each sequence length. Index 0 is never used, because a
    // length of 0 has already returned. For C3 A9, 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29
    // gives U+00E9.
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(text[pos]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
    }
    return Decoded{code, length};
}

bool isDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Tested before isControl in neutralised. Tab, line feed, carriage return, U+000B, U+000C and
// U+0085 are controls too, so this order makes them blanks rather than U+FFFD.
bool isLineBreak(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string neutralised(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = decode(text, pos);
        if (!decoded) {
            safe += "\uFFFD";
            // One replacement per bad byte, then the next byte is tried as a new start, so
            // decoding gets back in step after a broken sequence.
            ++pos;
            continue;
        }
        const char32_t c = decoded->code;
        if (isLineBreak(c)) {
            safe += ' ';
        } else if (isControl(c)) {
            safe += "\uFFFD";
        } else if (!isDirectionControl(c)) {
            safe += text.substr(pos, decoded->length);
        }
        pos += decoded->length;
    }
    return safe;
}

}  // namespace aeon
