// UTF-8 code point boundaries, leniently (invalid bytes count as one code point each) and
// strictly.
#include "core/text/utf8.h"

namespace aeon::utf8 {
namespace {

// The bounds default to any continuation byte. wellFormedLength narrows them for the second byte
// after E0, ED, F0 and F4.
bool isContinuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
}

}  // namespace

std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    // Leads F0-F4 expect 4 bytes, E0-EF 3 and C2-DF 2. F5-FF, C0, C1 and stray continuation bytes
    // count as one byte.
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    // A truncated or broken sequence counts only its lead, so loops always advance. Second-byte
    // ranges are not checked, so E0 80 80 counts as three bytes.
    if (pos + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0u) != 0x80u) return 1;
    }
    return length;
}

std::size_t wellFormedLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) {
        // Reading past the end yields 0, which is no continuation byte, so a cut-off sequence
        // gives 0 instead of reading out of bounds.
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return isContinuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 the second byte must be at least A0, which rejects overlong forms below U+0800;
        // after ED it must be at most 9F, which rejects surrogates.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return isContinuation(byte(1), low, high) && isContinuation(byte(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 the second byte must be at least 90, which rejects overlong forms below
        // U+10000; after F4 it must be at most 8F, so nothing passes U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return isContinuation(byte(1), low, high) && isContinuation(byte(2)) &&
                       isContinuation(byte(3))
                   ? 4
                   : 0;
    }
    return 0;
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) ++count;
    return count;
}

char32_t decode(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) return lead;
    // The lead keeps 5, 4 or 3 payload bits according to the length, then each continuation byte
    // adds 6. For example, C3 A9 gives 0x03 << 6 | 0x29 = U+00E9. Nothing is validated here.
    char32_t value = lead & (sequence.size() == 2 ? 0x1Fu : sequence.size() == 3 ? 0x0Fu : 0x07u);
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3Fu);
    }
    return value;
}

bool isSingleCodePoint(std::string_view text) {
    // This uses the lenient length, so a lone invalid byte counts as one code point too.
    return !text.empty() && sequenceLength(text, 0) == text.size();
}

std::string_view prefix(std::string_view text, std::size_t limit) {
    std::size_t pos = 0;
    // Only whole sequences are taken: "aé" with limit 1 gives "a", and limit 0 gives the empty
    // view.
    for (std::size_t count = 0; pos < text.size() && count < limit; ++count) {
        pos += sequenceLength(text, pos);
    }
    return text.substr(0, pos);
}

bool isWellFormed(std::string_view text) {
    // Empty text is well-formed; a length of 0 stops the loop at the first bad byte.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = wellFormedLength(text, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

}  // namespace aeon::utf8
