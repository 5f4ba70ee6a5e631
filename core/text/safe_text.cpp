// Checking UTF-8 and neutralising control and bidirectional characters.
#include "core/text/safe_text.h"

#include "core/text/utf8.h"

namespace aeon {
namespace {

// U+061C, U+200E and U+200F together with the embedding, override and isolate ranges.
bool isDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Several of these are also controls, and neutralised tests this first, so a tab or a newline
// becomes a space rather than U+FFFD.
bool isLineBreak(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

// C0 controls, DEL and the C1 range U+0080 to U+009F.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

constexpr std::string_view kReplacement = "\uFFFD";

// The text with every invalid byte as U+FFFD and each well-formed sequence as `shown` says.
template <typename Shown>
std::string eachCodePoint(std::string_view text, Shown shown) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8::wellFormedLength(text, pos);
        // A length of zero marks bytes that do not start a well-formed sequence. Only one byte is
        // skipped each time, so a broken three-byte sequence can produce up to three replacement
        // characters.
        if (length == 0) {
            result += kReplacement;
            ++pos;
            continue;
        }
        const std::string_view sequence = text.substr(pos, length);
        result += shown(utf8::decode(sequence), sequence);
        pos += length;
    }
    return result;
}

}  // namespace

std::string neutralised(std::string_view text) {
    return eachCodePoint(text, [](char32_t c, std::string_view sequence) {
        // Each branch returns a view into static text or into `text` itself, so no temporary
        // string is needed per code point.
        if (isLineBreak(c)) return std::string_view(" ");
        if (isControl(c)) return kReplacement;
        return isDirectionControl(c) ? std::string_view() : sequence;
    });
}

std::string shownLocaleText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\uFEFF";
    // Only one leading byte order mark is removed; any later one is kept. Here line breaks below
    // U+0020 become U+FFFD, while U+2028 and the direction controls are passed through unchanged.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return eachCodePoint(text, [](char32_t c, std::string_view sequence) {
        return isControl(c) || c == 0xFFFE || c == 0xFFFF ? kReplacement : sequence;
    });
}

}  // namespace aeon
