// Rope distances: exact products of length and second, rounded once, when shown.
#include "core/model/time_rope.h"

namespace aeon {
namespace {

// "whole<separator>fraction" with the fraction's leading zeros.
std::string decimalText(std::int64_t value, std::int64_t perUnit, int decimals,
                        const RegionalSettings& settings) {
    std::string fraction = std::to_string(value % perUnit);
    // Pads the remainder with leading zeros to `decimals` digits. For example, 45782 over 1000
    // with 3 decimals gives "45" and "782", and 5 gives "005". Expects a non-negative value and
    // perUnit equal to 10^decimals.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(value / perUnit) + settings.decimalSeparator + fraction;
}

}  // namespace

std::int64_t RopeDistance::roundedTo(std::int64_t unitMicrometres) const {
    // One model year is 31,536,000 seconds, and adding half the divisor rounds half up. A 46 m
    // rope at second 15,768,000 holds 46,000,000 × 15,768,000; divided by 1000 × 31,536,000 that
    // is 23,000 mm.
    const std::int64_t divisor = unitMicrometres * kSecondsInModelYear;
    return (micrometreSeconds_ + divisor / 2) / divisor;
}

RopePlace ropePlace(YearSecond second) {
    // Second 0 and second kSecondsInModelYear itself both count as on the rope, as its two ends.
    if (second.count() < 0) return RopePlace::BeforeStart;
    if (second.count() > kSecondsInModelYear) return RopePlace::AfterEnd;
    return RopePlace::OnRope;
}

RopeDistance distanceFromStart(RopeLength length, YearSecond second) {
    return RopeDistance(length.micrometres * second.count());
}

RopeDistance distanceFromEnd(RopeLength length, YearSecond second) {
    return RopeDistance(length.micrometres * (kSecondsInModelYear - second.count()));
}

std::string ropeDistanceText(RopeDistance distance, const RegionalSettings& settings) {
    // The unit is chosen on the millimetre rounding. Below 1 cm the distance is rounded again to
    // the micrometre, so 33 µm reads "0,033 mm" and 220 mm reads "22,0 cm".
    const std::int64_t millimetres = distance.roundedTo(kMicrometresPerMillimetre);
    if (millimetres >= 1000) return decimalText(millimetres, 1000, 3, settings) + " m";
    if (millimetres >= 10) return decimalText(millimetres, 10, 1, settings) + " cm";
    return decimalText(distance.roundedTo(1), 1000, 3, settings) + " mm";
}

std::string ropeMetresText(RopeDistance distance, const RegionalSettings& settings) {
    return decimalText(distance.roundedTo(1), kMicrometresPerMetre, 6, settings);
}

std::string ropeTitle(RopeLength length, const RegionalSettings& settings) {
    return "Zeitseil von " + ropeDistanceText(RopeDistance::of(length), settings);
}

std::array<std::string, 2> ropeCells(RopeLength length, YearSecond second,
                                     const std::function<std::string(RopeDistance)>& text) {
    // Off the rope the text function is never called. The place fills the cell on its side and the
    // other cell stays empty.
    switch (ropePlace(second)) {
        case RopePlace::BeforeStart:
            return {std::string(kBeforeRopeStart), ""};
        case RopePlace::AfterEnd:
            return {"", std::string(kAfterRopeEnd)};
        case RopePlace::OnRope:
            break;
    }
    return {text(distanceFromStart(length, second)), text(distanceFromEnd(length, second))};
}

}  // namespace aeon
