// Letter test over glibc's C.UTF-8 classes: independent of the process's own locale. One of the
// two places in core that call the platform (the other is the locale reader).
#include "core/text/letter_class.h"

#include <locale.h>
#include <wctype.h>

#include <cctype>

#include "core/text/utf8.h"

namespace aeon {
namespace {

locale_t cUtf8() {
    // Built into glibc; kept for the life of the process.
    static const locale_t locale =
        newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

bool isLetter(std::string_view character) {
    if (!utf8::isSingleCodePoint(character)) return false;
    const char32_t c = utf8::decode(character);
    if (c < 0x80) return std::isalpha(static_cast<unsigned char>(c)) != 0;
    const locale_t locale = cUtf8();
    if (locale == static_cast<locale_t>(nullptr)) return false;
    return iswalpha_l(static_cast<wint_t>(c), locale) != 0;
}

}  // namespace aeon
