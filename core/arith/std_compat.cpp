// Fixed-notation doubles through std::to_chars where the library has it, else through printf.
#include "core/arith/std_compat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace aeon {
namespace detail {
namespace {

// The longest fixed text of a double: a sign, 309 integer digits, or "0." and 1074 decimals.
constexpr int kLongestFixed = 1'100;
// Below this every double is a whole number no longer.
constexpr double kFirstWholeOnly = 9007199254740992.0;  // 2^53

std::to_chars_result copied(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result fixedByPrintf(char* first, char* last, double value, int precision) {
    char text[kLongestFixed + 2];
    const int length = std::snprintf(text, sizeof text, "%.*f", precision, value);
    return copied(first, last, text, length);
}

std::to_chars_result fixedByPrintf(char* first, char* last, double value) {
    if (!std::isfinite(value)) {
        const char* name = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                             : (value < 0 ? "-inf" : "inf");
        return copied(first, last, name, static_cast<int>(std::strlen(name)));
    }
    // A whole number is written whole; otherwise the fewest decimals that read back exactly. At
    // the same count of decimals printf's correctly rounded text is the nearest one, as to_chars
    // chooses.
    if (std::fabs(value) >= kFirstWholeOnly || value == std::trunc(value)) {
        return fixedByPrintf(first, last, value, 0);
    }
    char text[kLongestFixed + 2];
    for (int decimals = 1; decimals <= kLongestFixed - 4; ++decimals) {
        const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) == value) return copied(first, last, text, length);
    }
    return {last, std::errc::value_too_large};
}

}  // namespace detail

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::to_chars_result toCharsFixed(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::fixed);
}
std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}
#else
std::to_chars_result toCharsFixed(char* first, char* last, double value) {
    return detail::fixedByPrintf(first, last, value);
}
std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
    return detail::fixedByPrintf(first, last, value, precision);
}
#endif

}  // namespace aeon
