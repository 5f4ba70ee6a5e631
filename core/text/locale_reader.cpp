// Reads the process's POSIX locale. With letter_class.cpp (glibc's C.UTF-8 character classes)
// the only core code that calls the platform.
#include "core/text/locale_reader.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "core/process/process_model_year.h"
#include "core/text/posix_locale_mapping.h"
#include "core/text/regional_settings.h"
#include "core/text/utf8.h"

namespace aeon {
namespace {

// The character set of one category's texts: a time locale may be named apart from the language
// (LC_TIME=de_DE under LANG=C.UTF-8), and its texts are in its own set.
#if defined(__GLIBC__)
constexpr nl_item kNumericCodeset = _NL_NUMERIC_CODESET;
constexpr nl_item kTimeCodeset = _NL_TIME_CODESET;
#else
constexpr nl_item kNumericCodeset = CODESET;
constexpr nl_item kTimeCodeset = CODESET;
#endif

// Locale text in its category's character set, re-encoded as UTF-8; empty if it cannot be or is
// no valid text in that set.
class LocaleText {
  public:
    LocaleText(locale_t locale, nl_item codesetItem) : locale_(locale) {
        const char* named = nl_langinfo_l(codesetItem, locale);
        const std::string_view codeset = named != nullptr && *named != '\0'
                                             ? std::string_view(named)
                                             : std::string_view(nl_langinfo_l(CODESET, locale));
        utf8_ = codeset == "UTF-8" || codeset == "ANSI_X3.4-1968";
        if (!utf8_) converter_ = iconv_open("UTF-8", std::string(codeset).c_str());
    }
    ~LocaleText() {
        if (converter_ != reinterpret_cast<iconv_t>(-1)) iconv_close(converter_);
    }
    LocaleText(const LocaleText&) = delete;
    LocaleText& operator=(const LocaleText&) = delete;

    std::string item(nl_item which) const {
        const char* raw = nl_langinfo_l(which, locale_);
        std::string text = raw != nullptr ? raw : "";
        if (utf8_ || text.empty()) return utf8::isWellFormed(text) ? text : std::string();
        return toUtf8(text).value_or(std::string());
    }

  private:
    std::optional<std::string> toUtf8(std::string input) const {
        if (converter_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        std::string output(input.size() * 4 + 4, '\0');
        char* in = input.data();
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(converter_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        output.resize(output.size() - outLeft);
        return output;
    }

    locale_t locale_;
    bool utf8_ = true;
    iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
};

template <std::size_t N>
void readNames(const LocaleText& text, nl_item first, std::array<std::string, N>& names) {
    for (std::size_t i = 0; i < N; ++i) names[i] = text.item(static_cast<nl_item>(first + i));
}

}  // namespace

std::optional<PosixLocaleData> readPosixLocale() {
    // An empty name asks for the locale that LC_ALL, LC_TIME / LC_NUMERIC or LANG name.
    const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK | LC_CTYPE_MASK, "",
                                      static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
    PosixLocaleData data;
    {
        data.radixChar = LocaleText(locale, kNumericCodeset).item(RADIXCHAR);
        const LocaleText text(locale, kTimeCodeset);
        data.dateFormat = text.item(D_FMT);
        data.timeFormat = text.item(T_FMT);
        data.timeFormatAmPm = text.item(T_FMT_AMPM);
        data.amString = text.item(AM_STR);
        data.pmString = text.item(PM_STR);
        readNames(text, MON_1, data.longMonthNames);
        readNames(text, ABMON_1, data.shortMonthNames);
        readNames(text, DAY_1, data.longDayNames);
        readNames(text, ABDAY_1, data.shortDayNames);
    }
    freelocale(locale);
    return data;
}

void LoadRegionalSettings() {
    const auto data = readPosixLocale();
    setCurrentRegionalSettings(data ? settingsFromPosixLocale(*data)
                                    : RegionalSettings::fallback());
}

}  // namespace aeon
