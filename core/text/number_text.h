// Reading a number from text under the regional decimal separator.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/arith/extended.h"
#include "core/text/regional_settings.h"

namespace aeon {

// What the reader accepts, with D the regional decimal separator:
//   [blanks] [+|-] [digits] [D [digits]] [(e|E) [+|-] [digits]] [blanks]
// with at least one digit or the separator before the exponent. So "," (under D = ",") and "-,"
// read as 0, and "1e" as 1: an exponent mark needs no digits. Blanks are spaces only.
// Limits, each a named constant below: exponent digits stop at kMaxExponent (one digit more is an
// error); fraction digits are counted up to kMaxCountedFractionDigits; a net power of ten of
// kZeroPowerOfTen or below reads as 0, whatever the digits.
// Raises EConvertError (the number error) for a text that is not a number, or one whose value
// overflows the extended range.
inline constexpr std::int64_t kMaxExponent = 4999;
inline constexpr std::int64_t kMaxCountedFractionDigits = 1'000'000'000;
inline constexpr std::int64_t kZeroPowerOfTen = -5120;

Extended TextToExtended(std::string_view text, const RegionalSettings& settings);

}  // namespace aeon
