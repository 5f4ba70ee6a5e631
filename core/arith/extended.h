// Extended: the 80-bit extended-precision format (64-bit significand) in portable C++.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "core/arith/binary_rounding.h"
#include "core/arith/std_compat.h"
#include "core/arith/wide_uint.h"

namespace aeon {

// Every operation rounds to nearest, ties to even, exactly as an x87 unit at 64-bit precision
// with all exceptions masked: overflow gives an infinity, invalid operations the default NaN,
// underflow a subnormal or zero. Callers detect errors from the results; nothing traps.
class Extended {
  public:
    constexpr Extended() = default;  // +0

    static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Extended e;
        e.signExponent_ = signExponent;
        e.significand_ = significand;
        return e;
    }
    static constexpr Extended fromInt(std::int64_t value);      // exact
    static constexpr Extended fromUint64(std::uint64_t value);  // exact
    static constexpr Extended fromDouble(double value);         // exact
    static Extended infinity(bool negative);

    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    bool isNegative() const;
    bool isZero() const;
    bool isInfinite() const { return !isFinite() && (significand_ << 1) == 0; }
    bool isNaN() const { return !isFinite() && (significand_ << 1) != 0; }
    bool isFinite() const;

    // The nearest 64-bit double; `overflow` is set when a finite value became infinite.
    struct StoredDouble {
        double value;
        bool overflow;
    };
    StoredDouble toDouble() const;

    // Toward zero / to nearest with ties to even; nothing for NaN, infinity or out of range.
    std::optional<std::int64_t> truncToInt64() const;
    std::optional<std::int64_t> roundToInt64() const;

    Extended truncated() const;  // toward zero, keeps the sign of a zero result

    Extended operator-() const;

    friend std::partial_ordering operator<=>(const Extended& a, const Extended& b);
    friend bool operator==(const Extended& a, const Extended& b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }

  private:
    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

namespace detail {

// Every operand class and every rounding position (extended.cpp).
Extended addGeneral(const Extended& a, const Extended& b);
Extended multiplyGeneral(const Extended& a, const Extended& b);
Extended divideGeneral(const Extended& a, const Extended& b);
Extended::StoredDouble toDoubleGeneral(const Extended& x);
Extended truncatedGeneral(const Extended& x);
// The NaN result of an operation with a NaN operand, chosen as x87 chooses it.
Extended propagateNaN(const Extended& a, const Extended& b);

// The format's bit fields, from its description in binary_rounding.h.
inline constexpr std::uint16_t kExtendedSignBit = 0x8000u;
inline constexpr int kExtendedBias = kExtendedFormat.maxExp;  // 16383
// All exponent bits set: infinities and NaNs. One below: the largest finite biased exponent.
inline constexpr std::uint16_t kExtendedExponentMask = 2 * kExtendedBias + 1;      // 0x7FFF
inline constexpr int kExtendedMaxBiased = kExtendedFormat.maxExp + kExtendedBias;  // 0x7FFE
static_assert(kExtendedSignBit == kExtendedExponentMask + 1);
inline constexpr std::uint64_t kExtendedIntegerBit = std::uint64_t{1}
                                                     << (kExtendedFormat.precision - 1);

// The 64-bit double's fields, from the same description, and the extended significand bits
// that a double does not keep.
inline constexpr int kDoubleBias = kDoubleFormat.maxExp;                     // 1023
inline constexpr int kDoubleFractionBits = kDoubleFormat.precision - 1;      // 52
inline constexpr std::uint64_t kDoubleExponentMask = 2 * kDoubleBias + 1;    // 0x7FF
inline constexpr int kDoubleMaxBiased = kDoubleFormat.maxExp + kDoubleBias;  // 2046
inline constexpr std::uint64_t kDoubleHiddenBit = std::uint64_t{1} << kDoubleFractionBits;
inline constexpr std::uint64_t kDoubleFractionMask = kDoubleHiddenBit - 1;
inline constexpr int kDroppedBits = kExtendedFormat.precision - kDoubleFormat.precision;  // 11
inline constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;

}  // namespace detail

inline bool Extended::isNegative() const {
    return (signExponent_ & detail::kExtendedSignBit) != 0;
}
inline bool Extended::isZero() const {
    return (signExponent_ & detail::kExtendedExponentMask) == 0 && significand_ == 0;
}
inline bool Extended::isFinite() const {
    return (signExponent_ & detail::kExtendedExponentMask) != detail::kExtendedExponentMask;
}
inline Extended Extended::operator-() const {
    return fromBits(signExponent_ ^ detail::kExtendedSignBit, significand_);
}

constexpr Extended Extended::fromUint64(std::uint64_t value) {
    if (value == 0) return {};
    const int lead = std::countl_zero(value);
    return fromBits(static_cast<std::uint16_t>(detail::kExtendedBias + 63 - lead), value << lead);
}

constexpr Extended Extended::fromInt(std::int64_t value) {
    const bool negative = value < 0;
    const Extended magnitude = fromUint64(negative ? ~static_cast<std::uint64_t>(value) + 1
                                                   : static_cast<std::uint64_t>(value));
    return negative ? fromBits(magnitude.signExponent_ | detail::kExtendedSignBit,
                               magnitude.significand_)
                    : magnitude;
}

constexpr Extended Extended::fromDouble(double value) {
    const auto bits = bitCast<std::uint64_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? detail::kExtendedSignBit : 0u);
    const auto biased =
        static_cast<int>((bits >> detail::kDoubleFractionBits) & detail::kDoubleExponentMask);
    const std::uint64_t mantissa = bits & detail::kDoubleFractionMask;
    if (biased == static_cast<int>(detail::kDoubleExponentMask)) {
        // Infinity, or a NaN made quiet with its payload kept.
        return fromBits(sign | detail::kExtendedExponentMask,
                        mantissa == 0
                            ? detail::kExtendedIntegerBit
                            : detail::kExtendedIntegerBit | (detail::kExtendedIntegerBit >> 1) |
                                  (mantissa << detail::kDroppedBits));
    }
    if (biased == 0) {  // zero, or a subnormal double, which is a normal extended number
        if (mantissa == 0) return fromBits(sign, 0);
        // The subnormal's last bit weighs 2^(1 - bias - 52); its leading bit is 63 - lead above.
        const int lead = std::countl_zero(mantissa);
        const int exponent = 1 - detail::kDoubleBias - detail::kDoubleFractionBits + 63 - lead;
        return fromBits(static_cast<std::uint16_t>(sign | (exponent + detail::kExtendedBias)),
                        mantissa << lead);
    }
    return fromBits(
        static_cast<std::uint16_t>(sign | (biased - detail::kDoubleBias + detail::kExtendedBias)),
        (mantissa | detail::kDoubleHiddenBit) << detail::kDroppedBits);
}

#if defined(__SIZEOF_INT128__)
// The common case inline: normal operands whose exact result, rounded once, stays normal. It
// gives the same bits as the general path, which takes every other case (and every case on
// targets without a native 128-bit type).
namespace detail {

constexpr bool isNormalOperand(const Extended& x) {
    const unsigned biased = x.signExponent() & kExtendedExponentMask;
    return biased - 1u < unsigned{kExtendedMaxBiased} &&
           (x.significand() & kExtendedIntegerBit) != 0;
}

// Rounds an exact nonzero magnitude, whose bit 126 has the biased exponent `exp126`, to
// nearest with ties to even; false when the result is not a normal number.
inline bool roundExactToNormal(NativeU128 magnitude, int exp126, unsigned sign, Extended& out) {
    const auto hi = static_cast<std::uint64_t>(magnitude >> 64);
    const int lead = hi != 0 ? std::countl_zero(hi)
                             : 64 + std::countl_zero(static_cast<std::uint64_t>(magnitude));
    magnitude <<= lead;
    int biased = exp126 + 1 - lead;
    if (biased < 1) return false;  // subnormal: rounds at another bit
    auto kept = static_cast<std::uint64_t>(magnitude >> 64);
    const auto rest = static_cast<std::uint64_t>(magnitude);
    if (rest > kExtendedIntegerBit || (rest == kExtendedIntegerBit && (kept & 1u) != 0)) {
        if (++kept == 0) {
            kept = kExtendedIntegerBit;
            ++biased;
        }
    }
    if (biased > kExtendedMaxBiased) return false;
    out =
        Extended::fromBits(static_cast<std::uint16_t>(sign | static_cast<unsigned>(biased)), kept);
    return true;
}

}  // namespace detail

inline Extended operator+(const Extended& a, const Extended& b) {
    if (detail::isNormalOperand(a) && detail::isNormalOperand(b)) {
        const int ea = a.signExponent() & detail::kExtendedExponentMask;
        const int eb = b.signExponent() & detail::kExtendedExponentMask;
        const bool aBigger = ea != eb ? ea > eb : a.significand() >= b.significand();
        const Extended& big = aBigger ? a : b;
        const Extended& small = aBigger ? b : a;
        const int distance = aBigger ? ea - eb : eb - ea;
        if (distance <= 63) {  // the aligned sum is exact in 128 bits
            const auto bigMagnitude = static_cast<detail::NativeU128>(big.significand()) << 63;
            const auto smallMagnitude = static_cast<detail::NativeU128>(small.significand())
                                        << (63 - distance);
            const bool sameSign =
                ((a.signExponent() ^ b.signExponent()) & detail::kExtendedSignBit) == 0;
            const detail::NativeU128 sum =
                sameSign ? bigMagnitude + smallMagnitude : bigMagnitude - smallMagnitude;
            if (sum == 0) return Extended{};  // x - x is +0 when rounding to nearest
            Extended out;
            if (detail::roundExactToNormal(sum, aBigger ? ea : eb,
                                           big.signExponent() & detail::kExtendedSignBit, out)) {
                return out;
            }
        }
    }
    return detail::addGeneral(a, b);
}

inline Extended operator*(const Extended& a, const Extended& b) {
    if (detail::isNormalOperand(a) && detail::isNormalOperand(b)) {
        const detail::NativeU128 product =
            static_cast<detail::NativeU128>(a.significand()) * b.significand();
        const int exp126 = (a.signExponent() & detail::kExtendedExponentMask) +
                           (b.signExponent() & detail::kExtendedExponentMask) -
                           detail::kExtendedBias;
        Extended out;
        if (detail::roundExactToNormal(
                product, exp126, (a.signExponent() ^ b.signExponent()) & detail::kExtendedSignBit,
                out)) {
            return out;
        }
    }
    return detail::multiplyGeneral(a, b);
}

inline Extended operator/(const Extended& a, const Extended& b) {
    if (detail::isNormalOperand(a) && detail::isNormalOperand(b)) {
        const std::uint64_t sa = a.significand();
        const std::uint64_t sb = b.significand();
        // The quotient's 64 significand bits; a smaller dividend needs one bit more.
        const bool atLeastOne = sa >= sb;
        const detail::NativeU128 dividend = static_cast<detail::NativeU128>(sa)
                                            << (atLeastOne ? 63 : 64);
        auto quotient = static_cast<std::uint64_t>(dividend / sb);
        const std::uint64_t remainder = static_cast<std::uint64_t>(dividend) - quotient * sb;
        int biased = (a.signExponent() & detail::kExtendedExponentMask) -
                     (b.signExponent() & detail::kExtendedExponentMask) + detail::kExtendedBias -
                     (atLeastOne ? 0 : 1);
        if (biased >= 1) {
            // Twice the remainder against the divisor: above, below or exactly half an ulp.
            const std::uint64_t toDivisor = sb - remainder;
            if (remainder > toDivisor || (remainder == toDivisor && (quotient & 1u) != 0)) {
                if (++quotient == 0) {
                    quotient = detail::kExtendedIntegerBit;
                    ++biased;
                }
            }
            if (biased <= detail::kExtendedMaxBiased) {
                return Extended::fromBits(
                    static_cast<std::uint16_t>(
                        ((a.signExponent() ^ b.signExponent()) & detail::kExtendedSignBit) |
                        static_cast<unsigned>(biased)),
                    quotient);
            }
        }
    }
    return detail::divideGeneral(a, b);
}

inline Extended::StoredDouble Extended::toDouble() const {
    const unsigned biased = signExponent_ & detail::kExtendedExponentMask;
    int exponent = static_cast<int>(biased) - detail::kExtendedBias + detail::kDoubleBias;
    if (detail::isNormalOperand(*this) && exponent >= 1 && exponent <= detail::kDoubleMaxBiased) {
        std::uint64_t kept = significand_ >> detail::kDroppedBits;
        const std::uint64_t rest = significand_ & detail::kDroppedMask;
        const std::uint64_t half = (detail::kDroppedMask >> 1) + 1;
        if (rest > half || (rest == half && (kept & 1u) != 0)) {
            if (++kept == (detail::kDoubleHiddenBit << 1)) {
                kept = detail::kDoubleHiddenBit;
                ++exponent;
            }
        }
        if (exponent <= detail::kDoubleMaxBiased) {
            const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
            return {
                bitCast<double>(
                    sign | (static_cast<std::uint64_t>(exponent) << detail::kDoubleFractionBits) |
                    (kept & detail::kDoubleFractionMask)),
                false};
        }
    }
    return detail::toDoubleGeneral(*this);
}
#else
inline Extended operator+(const Extended& a, const Extended& b) {
    return detail::addGeneral(a, b);
}
inline Extended operator*(const Extended& a, const Extended& b) {
    return detail::multiplyGeneral(a, b);
}
inline Extended operator/(const Extended& a, const Extended& b) {
    return detail::divideGeneral(a, b);
}
inline Extended::StoredDouble Extended::toDouble() const {
    return detail::toDoubleGeneral(*this);
}
#endif

inline Extended Extended::truncated() const {
    const int biased = signExponent_ & detail::kExtendedExponentMask;
    // A normal number of at least 1 keeps its integer bit: masking the fraction is the result;
    // one below 1 becomes a zero of its sign.
    if ((significand_ & detail::kExtendedIntegerBit) != 0 && biased >= 1 &&
        biased <= detail::kExtendedMaxBiased) {
        if (biased < detail::kExtendedBias) {
            return fromBits(signExponent_ & detail::kExtendedSignBit, 0);
        }
        const int fractionBits = detail::kExtendedBias + 63 - biased;
        if (fractionBits <= 0) return *this;
        return fromBits(signExponent_, significand_ & ~(~std::uint64_t{0} >> (64 - fractionBits)));
    }
    return detail::truncatedGeneral(*this);
}

inline Extended operator-(const Extended& a, const Extended& b) {
    // A NaN keeps its sign: x87 subtracts without negating a NaN operand first.
    if (a.isNaN() || b.isNaN()) return detail::propagateNaN(a, b);
    return a + (-b);
}

}  // namespace aeon
