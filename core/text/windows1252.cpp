// The 0x80-0x9F block of Windows-1252; every other byte is the code point of its value.
#include "core/text/windows1252.h"

#include <array>

namespace aeon {
namespace {

// 0 for the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', 0,         u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0,         u'\u017D', 0,
    0,         u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', 0,         u'\u017E', u'\u0178'};

void appendUtf8(std::string& out, char16_t c) {
    // Every value is at most U+FFFF, so one to three bytes suffice: U+20AC gives E2 82 AC.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::optional<std::string> windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Leaves room for growth, since each byte from 0x80 up becomes two or three bytes.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // C0 controls other than tab, LF and CR reject the whole input. 0x7F is not below 0x20, so
        // it passes.
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') return std::nullopt;
        // Only 0x80-0x9F go through the table; every other byte maps to the code point of the same
        // value.
        const char16_t c = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t{b};
        // A zero here can only come from an undefined table slot, since byte 0 was already
        // rejected.
        if (c == 0) return std::nullopt;
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace aeon
