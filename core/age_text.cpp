// Age text: unit choice and decimal formatting, independent of the process's C locale.
#include "core/age_text.h"

#include <cmath>
#include <iterator>

#include "core/errors.h"
#include "core/std_compat.h"

namespace aeon {
namespace {

// Thousands only from ten thousand on: "vor 4580 Jahren" reads better than "4,58 Tausend".
struct ReadableUnit {
    double from;
    double years;
    const char* one;  // after the number 1
    const char* many;
};
constexpr ReadableUnit kReadableUnits[] = {{1e9, 1e9, "Milliarde Jahren", "Milliarden Jahren"},
                                           {1e6, 1e6, "Million Jahren", "Millionen Jahren"},
                                           {1e4, 1e3, "Tausend Jahren", "Tausend Jahren"},
                                           {0, 1, "Jahr", "Jahren"}};

// The longest fixed-notation text of a double: 309 integer digits, or "0." and 324 decimals.
constexpr std::size_t kLongestFixedDouble = 330;

}  // namespace

std::string describeAge(double years, const RegionalSettings& settings) {
    if (!std::isfinite(years)) throw EInvalidOp();
    const ReadableUnit* unit = &kReadableUnits[std::size(kReadableUnits) - 1];
    for (const ReadableUnit& candidate : kReadableUnits) {
        if (std::fabs(years) >= candidate.from) {
            unit = &candidate;
            break;
        }
    }
    // The shortest text that reads back as the same number, in fixed notation.
    char buffer[kLongestFixedDouble + 2];
    const double inUnits = years / unit->years + 0.0;  // + 0.0 turns -0 into 0
    const auto [end, error] = toCharsFixed(buffer, buffer + sizeof buffer, inUnits);
    if (error != std::errc()) throw EInvalidOp();
    std::string number(buffer, end);
    const bool future = number.front() == '-';
    if (future) number.erase(0, 1);
    const bool one = number == "1";
    if (const auto point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, settings.decimalSeparator);
    }
    return (future ? "in " : "vor ") + number + " " + (one ? unit->one : unit->many);
}

}  // namespace aeon
