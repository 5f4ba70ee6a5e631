// Fuzz target: the readable age. Bytes 0..7 are the age's bit pattern, byte 8 picks the settings.
// Every finite age gives "vor"/"in", digits that read back as the age in the unit, and a unit;
// anything else raises EInvalidOp.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/model/age_text.h"
#include "core/process/errors.h"
#include "fuzz_settings.h"

namespace {

struct Unit {
    std::string_view one, many;
    double years;
};
constexpr Unit kUnits[] = {{" Milliarde Jahren", " Milliarden Jahren", 1e9},
                           {" Million Jahren", " Millionen Jahren", 1e6},
                           {" Tausend Jahren", " Tausend Jahren", 1e3},
                           {" Jahr", " Jahren", 1}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    const double years = std::bit_cast<double>(bits);
    const aeon::RegionalSettings settings = aeon::fuzz::settingsFor(data[8]);
    std::string text;
    try {
        text = aeon::describeAge(years, settings);
    } catch (const aeon::EInvalidOp&) {
        if (std::isfinite(years)) std::abort();
        return 0;
    }
    if (!std::isfinite(years)) std::abort();
    const bool future = text.starts_with("in ");
    if (!future && !text.starts_with("vor ")) std::abort();
    if (future != (years < 0)) std::abort();
    std::string_view rest = std::string_view(text).substr(future ? 3 : 4);
    for (const Unit& unit : kUnits) {
        for (const std::string_view name : {unit.one, unit.many}) {
            if (!rest.ends_with(name)) continue;
            std::string number(rest.substr(0, rest.size() - name.size()));
            // One unit is singular, every other number plural.
            if (unit.one != unit.many && (number == "1") != (name == unit.one)) std::abort();
            const std::size_t separator = number.find(settings.decimalSeparator);
            if (separator != std::string::npos)
                number.replace(separator, settings.decimalSeparator.size(), ".");
            double value = 0;
            const auto read = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
            if (read.ec != std::errc() || read.ptr != number.data() + number.size()) std::abort();
            if (number.find_first_not_of("0123456789.") != std::string::npos) std::abort();
            if (value != std::fabs(years) / unit.years) std::abort();
            return 0;
        }
    }
    std::abort();  // no unit at the end
}
