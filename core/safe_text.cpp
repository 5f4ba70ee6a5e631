// Checking UTF-8 and neutralising control and bidirectional characters.
#include "core/safe_text.h"

#include <cstdint>
#include <optional>

namespace aeon {
namespace {

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The code point at text[pos], or nothing for an ill-formed sequence.
std::optional<Decoded> decode(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{code, length};
}

bool isDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool isLineBreak(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = decode(text, pos);
        if (!decoded) return false;
        pos += decoded->length;
    }
    return true;
}

std::string neutralised(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = decode(text, pos);
        if (!decoded) {
            safe += "\uFFFD";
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
