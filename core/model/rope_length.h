// Reading a rope's length as people write it: "46m", "46 Meter", "4600cm", "0,046km".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/regional_settings.h"

namespace aeon {

// A rope is held in micrometres: fine enough that a millimetre shown is a millimetre measured.
inline constexpr std::int64_t kMicrometresPerMillimetre = 1'000;
inline constexpr std::int64_t kMicrometresPerMetre = 1'000'000;
// From a millimetre (a ruler) to 100 km (more than any school yard): every distance of such a
// rope times a second of the model year stays within 64 bits.
inline constexpr std::int64_t kShortestRope = kMicrometresPerMillimetre;
inline constexpr std::int64_t kLongestRope = 100'000 * kMicrometresPerMetre;

struct RopeLength {
    std::int64_t micrometres = 0;
    friend constexpr bool operator==(RopeLength, RopeLength) = default;
};

struct RopeLengthReading {
    RopeLength length;    // valid when `problem` is empty
    std::string problem;  // a complete German message quoting the text
};

// A number (a decimal comma, a point or the settings' separator, once at most; an exponent
// "e5" allowed), blanks or none, and a unit: mm, cm, dm, m, km or their German words in any
// letter case. Digits below the micrometre are rounded half up. Never throws on bad input.
RopeLengthReading readRopeLength(std::string_view text, const RegionalSettings& settings);

}  // namespace aeon
