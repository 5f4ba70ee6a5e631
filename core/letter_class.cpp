// Letter test over glibc's C.UTF-8 classes: independent of the process's own locale.
#include "core/letter_class.h"

#include <locale.h>
#include <wctype.h>

#include <cctype>

#include "core/utf8.h"

namespace aeon {
namespace {

// The code point of a valid sequence (the caller has checked it is one code point).
char32_t decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (text.size() == 1) return lead;
    char32_t value = lead & (text.size() == 2 ? 0x1Fu : text.size() == 3 ? 0x0Fu : 0x07u);
    for (std::size_t i = 1; i < text.size(); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    return value;
}

locale_t cUtf8() {
    // Built into glibc; kept for the life of the process.
    static const locale_t locale =
        newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

bool isLetter(std::string_view character) {
    if (!utf8::isSingleCodePoint(character)) return false;
    const char32_t c = decode(character);
    if (c < 0x80) return std::isalpha(static_cast<unsigned char>(c)) != 0;
    const locale_t locale = cUtf8();
    if (locale == static_cast<locale_t>(nullptr)) return false;
    return iswalpha_l(static_cast<wint_t>(c), locale) != 0;
}

}  // namespace aeon
