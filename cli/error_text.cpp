// Escaping fields for the batch answers and stderr, and the line of a failed conversion.
#include "cli/error_text.h"

#include "core/text/utf8.h"

namespace aeon::cli {
namespace {

void appendHex(std::string& out, unsigned char c) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

// Printable ASCII other than the backslash stands for itself.
bool needsNoEscape(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '\\';
}

}  // namespace

std::string escapeField(std::string_view text) {
    std::size_t plain = 0;
    while (plain < text.size() && needsNoEscape(static_cast<unsigned char>(text[plain]))) ++plain;
    std::string out(text.substr(0, plain));
    if (plain == text.size()) return out;  // the common case: a date in ASCII
    out.reserve(text.size() + 8);
    for (std::size_t pos = plain; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        const std::size_t length = utf8::wellFormedLength(text, pos);
        if (length == 0) {
            appendHex(out, c);
            ++pos;
            continue;
        }
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0) {
            // U+0080 to U+009F: control characters too, some terminals act on them.
            appendHex(out, c);
            appendHex(out, static_cast<unsigned char>(text[pos + 1]));
        } else if (length > 1) {
            out.append(text, pos, length);
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == 0x1B) {
            out += "\\e";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
        } else {
            out += static_cast<char>(c);
        }
        pos += length;
    }
    return out;
}

std::string conversionErrorLine(const ConversionError& error) {
    return std::string(error.kindName()) + ": " + escapeField(error.what());
}

}  // namespace aeon::cli
