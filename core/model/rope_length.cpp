// The rope length reader: exact decimal digits scaled to micrometres, then the length's limits.
#include "core/model/rope_length.h"

#include <array>

#include "core/text/ascii.h"

namespace aeon {
namespace {

struct LengthUnit {
    std::string_view word;  // lower case
    int powerOfTen;         // micrometres in one unit, as a power of ten
};

constexpr std::array<LengthUnit, 19> kUnits = {{
    {"mm", 3},         {"millimeter", 3},  {"millimetern", 3}, {"millimetre", 3}, {"cm", 4},
    {"zentimeter", 4}, {"zentimetern", 4}, {"centimeter", 4},  {"centimetre", 4}, {"dm", 5},
    {"dezimeter", 5},  {"dezimetern", 5},  {"m", 6},           {"meter", 6},      {"metern", 6},
    {"metre", 6},      {"km", 9},          {"kilometer", 9},   {"kilometern", 9},
}};

constexpr std::string_view kUnitList = "mm, cm, dm, m oder km";
// Beyond 18 significant digits a length says nothing more; the rest only moves the point.
constexpr int kSignificantDigits = 18;
// An exponent this large already lies far outside every rope; larger ones are clamped to it.
constexpr std::int64_t kExponentLimit = 100'000;

// Blanks as they stand between number and unit: spaces, tabs, no-break and narrow no-break spaces.
std::size_t blankLength(std::string_view text) {
    if (text.starts_with(' ') || text.starts_with('\t')) return 1;
    if (text.starts_with("\u00A0")) return 2;
    if (text.starts_with("\u202F")) return 3;
    return 0;
}

std::string_view trimmed(std::string_view text) {
    while (const std::size_t n = blankLength(text)) text.remove_prefix(n);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' ||
                             text.ends_with("\u00A0") || text.ends_with("\u202F"))) {
        text.remove_suffix(text.back() == ' ' || text.back() == '\t' ? 1
                           : text.ends_with("\u00A0")                ? 2
                                                                     : 3);
    }
    return text;
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

const LengthUnit* unitNamed(std::string_view word) {
    for (const LengthUnit& unit : kUnits) {
        if (ascii::equalsIgnoringCase(word, unit.word)) return &unit;
    }
    return nullptr;
}

// The digits of a number: value = mantissa × 10^power.
struct Decimal {
    std::uint64_t mantissa = 0;
    std::int64_t power = 0;
    int significant = 0;  // digits in the mantissa
    bool negative = false;
};

class Reader {
  public:
    Reader(std::string_view text, std::string_view separator)
        : rest_(text), separator_(separator) {}

    // The number at the start, or nothing when there is no digit.
    bool readNumber(Decimal& number) {
        if (rest_.starts_with('+') || rest_.starts_with('-')) {
            number.negative = rest_.front() == '-';
            rest_.remove_prefix(1);
        }
        bool anyDigit = readDigits(number, false);
        if (const std::size_t mark = separatorLength()) {
            rest_.remove_prefix(mark);
            anyDigit = readDigits(number, true) || anyDigit;
        }
        if (!anyDigit) return false;
        readExponent(number);
        return true;
    }
    std::string_view rest() const { return rest_; }

  private:
    std::size_t separatorLength() const {
        if (rest_.starts_with(',') || rest_.starts_with('.')) return 1;
        if (!separator_.empty() && rest_.starts_with(separator_)) return separator_.size();
        return 0;
    }

    bool readDigits(Decimal& number, bool fraction) {
        bool any = false;
        while (!rest_.empty() && ascii::isDigit(rest_.front())) {
            any = true;
            const int digit = ascii::digitValue(rest_.front());
            rest_.remove_prefix(1);
            if (number.significant < kSignificantDigits && (number.significant > 0 || digit > 0)) {
                number.mantissa = number.mantissa * 10 + static_cast<std::uint64_t>(digit);
                ++number.significant;
                if (fraction) --number.power;
            } else if (number.significant >= kSignificantDigits && !fraction) {
                ++number.power;  // a digit too many of the integer part still counts its place
            } else if (number.significant == 0 && fraction) {
                --number.power;  // a leading zero after the mark
            }
        }
        return any;
    }

    // "e5", "E-3": an exponent needs a digit, else the letter begins the unit.
    void readExponent(Decimal& number) {
        if (rest_.empty() || ascii::toLower(rest_.front()) != 'e') return;
        std::size_t at = 1;
        bool negative = false;
        if (at < rest_.size() && (rest_[at] == '+' || rest_[at] == '-')) {
            negative = rest_[at] == '-';
            ++at;
        }
        if (at >= rest_.size() || !ascii::isDigit(rest_[at])) return;
        std::int64_t exponent = 0;
        for (; at < rest_.size() && ascii::isDigit(rest_[at]); ++at) {
            exponent = std::min(exponent * 10 + ascii::digitValue(rest_[at]), kExponentLimit);
        }
        number.power += negative ? -exponent : exponent;
        rest_.remove_prefix(at);
    }

    std::string_view rest_;
    std::string_view separator_;
};

// mantissa × 10^power rounded half up to a whole number, or -1 when it exceeds `limit`.
std::int64_t scaled(std::uint64_t mantissa, std::int64_t power, std::int64_t limit) {
    std::uint64_t value = mantissa;
    for (; power > 0; --power) {
        if (value > static_cast<std::uint64_t>(limit) / 10) return -1;
        value *= 10;
    }
    for (; power < 0 && value > 0; ++power) {
        value = power == -1 ? (value + 5) / 10 : value / 10;
    }
    return value > static_cast<std::uint64_t>(limit) ? -1 : static_cast<std::int64_t>(value);
}

RopeLengthReading problem(std::string text) {
    return {{}, std::move(text)};
}

}  // namespace

RopeLengthReading readRopeLength(std::string_view text, const RegionalSettings& settings) {
    const std::string_view written = trimmed(text);
    Reader reader(written, settings.decimalSeparator);
    Decimal number;
    if (!reader.readNumber(number)) {
        return problem(quoted(written) +
                       " ist keine Länge: eine Zahl und eine Einheit, z. B. 46m, 46 Meter, 4600cm "
                       "oder 0,046km");
    }
    const std::string_view unitWord = trimmed(reader.rest());
    if (unitWord.empty()) {
        return problem(quoted(written) + " hat keine Einheit: " + std::string(kUnitList) +
                       ", z. B. 46m");
    }
    const LengthUnit* unit = unitNamed(unitWord);
    if (unit == nullptr) {
        return problem(quoted(unitWord) + " ist keine Längeneinheit: " + std::string(kUnitList));
    }
    if (number.negative || number.mantissa == 0) {
        return problem("Die Seillänge muss größer als 0 sein: " + quoted(written));
    }
    const std::int64_t micrometres =
        scaled(number.mantissa, number.power + unit->powerOfTen, kLongestRope);
    if (micrometres < 0) {
        return problem("Die Seillänge darf höchstens 100 km betragen: " + quoted(written));
    }
    if (micrometres < kShortestRope) {
        return problem("Die Seillänge muss mindestens 1 mm betragen: " + quoted(written));
    }
    return {{micrometres}, {}};
}

}  // namespace aeon
