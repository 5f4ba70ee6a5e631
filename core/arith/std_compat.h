// Two standard facilities that not every standard library has yet (the WebAssembly toolchain's
// lacks both): reinterpreting bits and writing a double in fixed notation.
#pragma once

#include <charconv>

namespace aeon {

// std::bit_cast, also where the library does not declare it (the compiler has it built in).
template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// std::to_chars(first, last, value, std::chars_format::fixed): the shortest fixed-notation text
// that reads back as `value`.
std::to_chars_result toCharsFixed(char* first, char* last, double value);
// The same with `precision` decimals, rounded to nearest.
std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision);

namespace detail {
// The forms above built on the C library alone, used where the standard library has no
// floating-point to_chars; the tests hold them to it where it has.
std::to_chars_result fixedByPrintf(char* first, char* last, double value);
std::to_chars_result fixedByPrintf(char* first, char* last, double value, int precision);
}  // namespace detail

}  // namespace aeon
