// strftime conversions to the program's pattern tokens; everything here is a pure function.
#include "core/text/posix_locale_mapping.h"

#include <cctype>
#include <vector>

#include "core/text/ascii.h"
#include "core/text/letter_class.h"
#include "core/text/utf8.h"

namespace aeon {
namespace {

// One piece of a strftime format: literal text or a conversion with its flags and modifier.
struct FormatPiece {
    // Tells a conversion apart from a literal piece; the other fields are meaningful only for the
    // one kind.
    bool conversion = false;
    std::string literal;  // for literal pieces
    char specifier = 0;
    std::string flags;  // '-', '_', '0', '^', '#'
    // Only the fact that width digits appeared is kept, not their value; the date pattern rejects
    // any width.
    bool hasWidth = false;
};

// Example "%d.%m.%Y" gives conversion d, literal ".", conversion m, literal ".", conversion Y. The
// E and O modifiers are consumed and dropped, and a '%' at the very end gives a conversion whose
// specifier is '\0'.
std::vector<FormatPiece> parseFormat(std::string_view format) {
    std::vector<FormatPiece> pieces;
    auto appendLiteral = [&pieces](std::string_view text) {
        // Consecutive literal characters, "%%" included, merge into one piece, so every literal
        // piece holds at least one character.
        if (pieces.empty() || pieces.back().conversion) pieces.emplace_back();
        pieces.back().literal += text;
    };
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            appendLiteral(format.substr(i, 1));
            ++i;
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            appendLiteral("%");
            ++i;
            continue;
        }
        FormatPiece piece;
        piece.conversion = true;
        while (i < format.size() &&
               std::string_view("-_0^#").find(format[i]) != std::string_view::npos) {
            piece.flags += format[i++];
        }
        while (i < format.size() && ascii::isDigit(format[i])) {
            piece.hasWidth = true;
            ++i;
        }
        if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;
        piece.specifier = i < format.size() ? format[i++] : '\0';
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool hasFlag(const FormatPiece& p, char flag) {
    return p.flags.find(flag) != std::string::npos;
}

// ASCII letters and quotes are quoted so that the pattern cannot read them as tokens. '/' and ':'
// stay bare only when they equal the chosen date and time separator. Example: "r" becomes "'r'",
// and an apostrophe becomes the apostrophe wrapped in double quotes.
std::string quoteLiteral(std::string_view text, std::string_view dateSeparator,
                         std::string_view timeSeparator) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool letter = u < 0x80 && std::isalpha(u);
        const bool special = letter || c == '\'' || c == '"' ||
                             (c == '/' && dateSeparator != "/") ||
                             (c == ':' && timeSeparator != ":");
        if (!special) {
            out += c;
        } else if (c == '\'') {
            out += "\"'\"";
        } else {
            out += '\'';
            out += c;
            out += '\'';
        }
    }
    return out;
}

// Names that are empty or no valid text are replaced one by one; a set in which two names are
// alike cannot tell its months or days apart when read back, so it is replaced as a whole.
template <std::size_t N>
std::array<std::string, N> namesOrGerman(const std::array<std::string, N>& names,
                                         const std::array<const char*, N>& german, bool& missing) {
    // `missing` is only ever set, never cleared, so the caller can share one flag across all four
    // name sets.
    std::array<std::string, N> result;
    for (std::size_t i = 0; i < N; ++i) {
        const bool usable = !names[i].empty() && utf8::isWellFormed(names[i]);
        missing = missing || !usable;
        result[i] = usable ? names[i] : german[i];
    }
    // The check for equal names runs on the result after substitution, so a locale name that
    // matches a German name at another index also sends the whole set back to German.
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (result[i] != result[j]) continue;
            missing = true;
            for (std::size_t k = 0; k < N; ++k) result[k] = german[k];
            return result;
        }
    }
    return result;
}

// A code point that could never separate the fields it stands between: a control character,
// or a digit that would run into the numbers around it.
bool controlOrDigit(std::string_view character) {
    // The caller checks for a single code point first, so `character` is not empty here. U+0080 to
    // U+009F are encoded as C2 80 to C2 9F, which is what the c1 test matches.
    const auto lead = static_cast<unsigned char>(character.front());
    const bool c1 =
        lead == 0xC2 && character.size() == 2 && static_cast<unsigned char>(character[1]) < 0xA0;
    return lead < 0x20 || lead == 0x7F || c1 || (lead >= '0' && lead <= '9');
}

bool usableFieldSeparator(std::string_view separator) {
    // The checks run in this order, so controlOrDigit and isLetter see only one well-formed code
    // point.
    return utf8::isSingleCodePoint(separator) && utf8::isWellFormed(separator) &&
           !isLetter(separator) && !controlOrDigit(separator) && separator != "+";
}

// The decimal separator stands inside a number: a sign or a blank there would be read as one.
bool usableDecimalSeparator(std::string_view separator) {
    // An ASCII space, no-break space, figure space, narrow no-break space and thin space are
    // rejected here, ahead of the field-separator tests.
    static constexpr std::string_view kBlanks[] = {" ", "\u00A0", "\u2007", "\u202F", "\u2009"};
    for (const std::string_view blank : kBlanks) {
        if (separator == blank) return false;
    }
    return usableFieldSeparator(separator) && separator != "-";
}

// Embedding, override and isolate controls of bidirectional text (U+202A to U+202E, U+2066 to
// U+2069): from locale data they would reorder the whole result around them.
std::string withoutDirectionControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8::sequenceLength(text, pos);
        const std::string_view c = text.substr(pos, length);
        const auto byte = [c](std::size_t i) { return static_cast<unsigned char>(c[i]); };
        // U+202A to U+202E are encoded as E2 80 AA to E2 80 AE, and U+2066 to U+2069 as E2 81 A6
        // to E2 81 A9; only these three-byte sequences are dropped.
        const bool control = c.size() == 3 && byte(0) == 0xE2 &&
                             ((byte(1) == 0x80 && byte(2) >= 0xAA && byte(2) <= 0xAE) ||
                              (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9));
        if (!control) out += c;
        pos += length;
    }
    return out;
}

// Every text and name item is stripped before any other check in settingsFromPosixLocale sees it.
PosixLocaleData withoutDirectionControls(PosixLocaleData data) {
    for (std::string* text : {&data.radixChar, &data.dateFormat, &data.timeFormat,
                              &data.timeFormatAmPm, &data.amString, &data.pmString}) {
        *text = withoutDirectionControls(*text);
    }
    for (auto& name : data.longMonthNames) name = withoutDirectionControls(name);
    for (auto& name : data.shortMonthNames) name = withoutDirectionControls(name);
    for (auto& name : data.longDayNames) name = withoutDirectionControls(name);
    for (auto& name : data.shortDayNames) name = withoutDirectionControls(name);
    return data;
}

}  // namespace

// %T and %R become their hour-minute forms. %r is replaced by the expanded am/pm format, and that
// inner expansion passes an empty am/pm format, so a %r inside it expands to nothing and the
// recursion stops after one level. A trailing lone '%' is copied as it is.
std::string expandTimeFormat(std::string_view timeFormat, std::string_view timeFormatAmPm) {
    std::string out;
    for (std::size_t i = 0; i < timeFormat.size(); ++i) {
        if (timeFormat[i] != '%' || i + 1 >= timeFormat.size()) {
            out += timeFormat[i];
            continue;
        }
        const char next = timeFormat[i + 1];
        if (next == 'T') {
            out += "%H:%M:%S";
        } else if (next == 'R') {
            out += "%H:%M";
        } else if (next == 'r') {
            out += expandTimeFormat(timeFormatAmPm, "");
        } else {
            // Every other conversion is copied with its next character; flag and modifier
            // characters that follow are then copied one by one, so "%-H" stays intact.
            out += timeFormat.substr(i, 2);
        }
        ++i;
    }
    return out;
}

// Example "%H:%M:%S" gives ":". Adjacent conversions such as "%H%M" give an empty string rather
// than nothing, and usableFieldSeparator then rejects it because it is not one code point.
std::optional<std::string> literalBetweenFirstTwoConversions(std::string_view format) {
    const auto pieces = parseFormat(format);
    int conversions = 0;
    std::string between;
    for (const auto& piece : pieces) {
        if (piece.conversion) {
            if (++conversions == 2) return between;
        } else if (conversions == 1) {
            between += piece.literal;
        }
    }
    return std::nullopt;
}

// The first hour conversion decides the clock. The marker counts as first only if %p or %P comes
// before that hour. Example "%p %I:%M" gives {true, true, true}, and "%l:%M %p" gives {false,
// true, false}.
std::optional<ClockSettings> clockFromTimeFormat(std::string_view expandedTimeFormat) {
    bool markerSeen = false;
    for (const auto& piece : parseFormat(expandedTimeFormat)) {
        if (!piece.conversion) continue;
        const char c = piece.specifier;
        if (c == 'p' || c == 'P') markerSeen = true;
        if (c != 'H' && c != 'k' && c != 'I' && c != 'l') continue;
        const bool unpadded = hasFlag(piece, '-') || hasFlag(piece, '_');
        const bool zeroPadded = (c == 'H' || c == 'I') ? !unpadded : hasFlag(piece, '0');
        return ClockSettings{zeroPadded, c == 'I' || c == 'l', markerSeen};
    }
    return std::nullopt;
}

// Example "%d.%m.%Y" with date separator "." gives "dd.MM.yyyy". Any flag other than a lone '-',
// or any width, rejects the whole format.
std::optional<std::string> datePatternFromDateFormat(std::string_view dateFormat,
                                                     std::string_view dateSeparator,
                                                     std::string_view timeSeparator) {
    std::string pattern;
    for (const auto& piece : parseFormat(dateFormat)) {
        if (!piece.conversion) {
            // A digit next to a field would run into the numbers of the date.
            const auto digit = [](char c) { return c >= '0' && c <= '9'; };
            // Literal pieces are never empty, so front() and back() are always valid here.
            if (digit(piece.literal.front()) || digit(piece.literal.back())) return std::nullopt;
            pattern += quoteLiteral(piece.literal, dateSeparator, timeSeparator);
            continue;
        }
        const bool unpadded = piece.flags == "-";
        if (piece.hasWidth || !(piece.flags.empty() || unpadded)) return std::nullopt;
        switch (piece.specifier) {
            case 'd':
                pattern += unpadded ? "d" : "dd";
                break;
            case 'm':
                pattern += unpadded ? "M" : "MM";
                break;
            case 'e':
                if (unpadded) return std::nullopt;
                pattern += "d";
                break;
            default: {
                if (unpadded) return std::nullopt;
                // Each specifier maps to the token at the same index in kTo: y to yy, Y to yyyy, b
                // and h to MMM, B to MMMM, a to ddd, A to dddd.
                static constexpr std::string_view kFrom = "yYbhBaA";
                static constexpr std::array<const char*, 7> kTo = {"yy",   "yyyy", "MMM", "MMM",
                                                                   "MMMM", "ddd",  "dddd"};
                const auto at = kFrom.find(piece.specifier);
                if (piece.specifier == '\0' || at == std::string_view::npos) return std::nullopt;
                pattern += kTo[at];
            }
        }
    }
    return pattern;
}

// Each field starts at its fall-back and is replaced only when the locale value passes its check;
// every rejected field is named once in `fellBack`.
RegionalSettings settingsFromPosixLocale(const PosixLocaleData& rawData,
                                         std::vector<std::string>* fellBack) {
    const PosixLocaleData data = withoutDirectionControls(rawData);
    auto noteFallBack = [fellBack](const char* field) {
        if (fellBack != nullptr) fellBack->emplace_back(field);
    };
    RegionalSettings s = RegionalSettings::fallback();
    if (usableDecimalSeparator(data.radixChar)) {
        s.decimalSeparator = data.radixChar;
    } else {
        noteFallBack("decimal separator");
    }

    // The time separator is read from the expanded format, so a locale whose T_FMT is just "%T"
    // still yields ":".
    const std::string timeFormat = expandTimeFormat(data.timeFormat, data.timeFormatAmPm);
    const auto timeSeparator = literalBetweenFirstTwoConversions(timeFormat);
    // A letter between the fields (the hour character of CJK formats) is a unit, no separator.
    if (timeSeparator && usableFieldSeparator(*timeSeparator)) {
        s.timeSeparator = *timeSeparator;
    } else {
        noteFallBack("time separator");
    }
    const auto dateSeparator = literalBetweenFirstTwoConversions(data.dateFormat);
    if (dateSeparator && usableFieldSeparator(*dateSeparator)) {
        s.dateSeparator = *dateSeparator;
    } else {
        noteFallBack("date separator");
    }

    // The pattern is built only after both separators are settled, because quoteLiteral compares
    // the literals with them; these may be the fall-back "/" and ":".
    if (const auto pattern =
            datePatternFromDateFormat(data.dateFormat, s.dateSeparator, s.timeSeparator)) {
        s.shortDatePattern = *pattern;
    } else {
        noteFallBack("short-date pattern");
    }
    const auto readClock = clockFromTimeFormat(timeFormat);
    if (!readClock) noteFallBack("clock settings");
    // Without an hour conversion the default clock is used: no leading zero, 12-hour, marker after
    // the time.
    ClockSettings clock = readClock.value_or(ClockSettings{});
    // Without marker texts a 12-hour clock would show 13:07 and 01:07 alike.
    // Identical marker texts tell the halves of the day apart no better than none.
    if (data.amString == data.pmString) clock.twelveHour = false;
    s.shortTimePattern = buildTimePattern(clock, false);
    s.longTimePattern = buildTimePattern(clock, true);

    // The marker texts are copied even when empty or equal; only the clock stops using them.
    s.timeAMString = data.amString;
    s.timePMString = data.pmString;
    // One shared flag records missing names from all four sets, so at most one "names" entry is
    // noted.
    bool anyNameMissing = false;
    s.longMonthNames = namesOrGerman(data.longMonthNames, kGermanLongMonthNames, anyNameMissing);
    s.shortMonthNames = namesOrGerman(data.shortMonthNames, kGermanShortMonthNames, anyNameMissing);
    s.longDayNames = namesOrGerman(data.longDayNames, kGermanLongDayNames, anyNameMissing);
    s.shortDayNames = namesOrGerman(data.shortDayNames, kGermanShortDayNames, anyNameMissing);
    if (anyNameMissing) noteFallBack("names");
    return s;
}

}  // namespace aeon
