// Age text: unit choice and decimal formatting, independent of the process's C locale.
#include "core/model/age_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/arith/std_compat.h"
#include "core/process/errors.h"

namespace aeon {
namespace {

// Thousands only from ten thousand on: "vor 4580 Jahren" reads better than "4,58 Tausend".
struct ReadableUnit {
    double from;
    double years;
    const char* one;  // after the number 1
    const char* many;
    const char* counted;  // "37,8 Millionen Jahre"
};
constexpr ReadableUnit kReadableUnits[] = {
    {1e9, 1e9, "Milliarde Jahren", "Milliarden Jahren", "Milliarden Jahre"},
    {1e6, 1e6, "Million Jahren", "Millionen Jahren", "Millionen Jahre"},
    {1e4, 1e3, "Tausend Jahren", "Tausend Jahren", "Tausend Jahre"},
    {0, 1, "Jahr", "Jahren", "Jahre"}};

// The largest unit the age fills.
const ReadableUnit& unitOf(double years) {
    for (const ReadableUnit& candidate : kReadableUnits) {
        if (std::fabs(years) >= candidate.from) return candidate;
    }
    return kReadableUnits[std::size(kReadableUnits) - 1];
}

std::string withDecimalSeparator(std::string number, const RegionalSettings& settings) {
    if (const auto point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, settings.decimalSeparator);
    }
    return number;
}

// The longest fixed-notation text of a double: 309 integer digits, or "0." and 324 decimals.
constexpr std::size_t kLongestFixedDouble = 330;

}  // namespace

std::string describeAge(double years, const RegionalSettings& settings) {
    if (!std::isfinite(years)) throw EInvalidOp();
    const ReadableUnit* unit = &unitOf(years);
    // The shortest text that reads back as the same number, in fixed notation.
    char buffer[kLongestFixedDouble + 2];
    const double inUnits = years / unit->years + 0.0;  // + 0.0 turns -0 into 0
    const auto [end, error] = toCharsFixed(buffer, buffer + sizeof buffer, inUnits);
    if (error != std::errc()) throw EInvalidOp();
    std::string number(buffer, end);
    const bool future = number.front() == '-';
    if (future) number.erase(0, 1);
    const bool one = number == "1";
    return (future ? "in " : "vor ") + withDecimalSeparator(number, settings) + " " +
           (one ? unit->one : unit->many);
}

std::string roughYears(double years, const RegionalSettings& settings) {
    const ReadableUnit& unit = unitOf(years);
    const double value = years / unit.years;
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    const double step = std::pow(10.0, exponent - 2);
    const double rounded = std::round(value / step) * step;
    char buffer[64];
    const auto end =
        toCharsFixed(buffer, buffer + sizeof buffer, rounded, std::max(0, 2 - exponent)).ptr;
    return withDecimalSeparator(std::string(buffer, end), settings) + ' ' + unit.counted;
}

}  // namespace aeon
