// Extended arithmetic: exact significand operations followed by one rounding each.
#include "core/arith/extended.h"

#include <cstring>
#include <utility>

#include "core/arith/binary_rounding.h"
#include "core/arith/wide_uint.h"

namespace aeon {
namespace {

using detail::U128;

constexpr std::uint16_t kSignBit = detail::kExtendedSignBit;
constexpr std::uint16_t kExpMask = detail::kExtendedExponentMask;
constexpr int kBias = detail::kExtendedBias;
constexpr std::uint64_t kIntegerBit = detail::kExtendedIntegerBit;
// Bit 62, just below the explicit integer bit 63, marks a NaN as quiet.
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// value = significand * 2^exponent, significand normalised so that bit 63 is set.
struct Finite {
    bool negative;
    // Exponent of bit 0, so that the value is significand * 2^exponent exactly.
    int exponent;
    std::uint64_t significand;
};

// A biased exponent of 0 is read as 1, since subnormals share the smallest normal's scale; the
// significand is then shifted until bit 63 is set. Example: 1.0 has biased exponent kBias and
// significand 2^63, giving exponent -63 and 2^63 * 2^-63 = 1. Callers rule out zero first: a zero
// significand would need a shift by 64.
Finite unpack(const Extended& x) {
    const int biased = x.signExponent() & kExpMask;
    std::uint64_t sig = x.significand();
    int exponent = (biased == 0 ? 1 : biased) - kBias - 63;
    const int lead = std::countl_zero(sig);
    sig <<= lead;
    exponent -= lead;
    return {x.isNegative(), exponent, sig};
}

std::uint16_t signOf(bool negative) {
    return negative ? kSignBit : 0;
}

Extended zero(bool negative) {
    return Extended::fromBits(signOf(negative), 0);
}

// Sign set, exponent all ones, and only the integer and quiet bits in the significand.
Extended defaultNaN() {
    return Extended::fromBits(kSignBit | kExpMask, kIntegerBit | kQuietBit);
}

// Keeps sign, exponent and payload and sets the integer and quiet bits, so a signalling NaN leaves
// any operation quiet.
Extended quiet(const Extended& nan) {
    return Extended::fromBits(nan.signExponent(), nan.significand() | kIntegerBit | kQuietBit);
}

// A result that rounds to zero keeps its sign; a significand without the integer bit is subnormal
// and is stored with biased exponent 0.
Extended pack(bool negative, U128 magnitude, std::int64_t exp2, bool sticky) {
    const auto r = detail::roundMagnitude(magnitude, exp2, sticky, detail::kExtendedFormat);
    if (r.infinite) return Extended::infinity(negative);
    if (r.significand == 0) return zero(negative);
    const bool subnormal = (r.significand & kIntegerBit) == 0;
    const auto biased = static_cast<std::uint16_t>(subnormal ? 0 : r.exponent + kBias);
    return Extended::fromBits(signOf(negative) | biased, r.significand);
}

// floor(a / b * 2^65) for normalised significands (a / b lies in (1/2, 2), so 65 or 66 bits), and
// whether a remainder is left. 64-bit targets use the hardware's 128-by-64 division; others a
// restoring division. Both give the same bits.
struct Quotient {
    U128 bits;
    bool sticky;
};

// Example: a == b gives top set, rest 0, low 0 and remainder 0, so bits is 2 in the high word,
// that is 2^65 = 1 * 2^65, with no sticky bit.
Quotient divideSignificands(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    using u128 = detail::NativeU128;
    // The integer bit first, so that the rest fits one 128-by-64 division.
    const bool top = a >= b;
    const std::uint64_t rest = top ? a - b : a;
    const u128 wide = static_cast<u128>(rest) << 64;
    // rest is below b, so rest * 2^64 / b fits 64 bits.
    const auto low = static_cast<std::uint64_t>(wide / b);
    const auto remainder = static_cast<std::uint64_t>(wide % b);
    // One more bit: is twice the remainder at least b? (2 * remainder may need 65 bits.)
    const bool half = remainder >= b - remainder;
    const std::uint64_t left = half ? remainder - (b - remainder) : remainder * 2;
    // Bit 65 is the integer bit, bits 64..1 come from low, and bit 0 is the extra half bit.
    const U128 bits{(top ? 2u : 0u) | (low >> 63), (low << 1) | (half ? 1u : 0u)};
    return {bits, left != 0};
#else
    U128 quotient;
    std::uint64_t remainder = a;
    bool carry = false;
    // Restoring division, one quotient bit per step; carry holds the bit shifted out of the
    // remainder, which makes it at least b.
    for (int i = 0; i < 66; ++i) {
        const bool bit = carry || remainder >= b;
        if (bit) remainder -= b;
        quotient = detail::shiftLeft(quotient, 1) | U128{0, bit ? 1u : 0u};
        carry = (remainder & kIntegerBit) != 0;
        remainder <<= 1;
    }
    return {quotient, carry || remainder != 0};
#endif
}

// Comparing exponent before significand is only correct because both operands are normalised with
// bit 63 set.
bool magnitudeLess(const Finite& a, const Finite& b) {
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

}  // namespace

// NaN operands propagate as x87 does: the one with the larger significand wins.
Extended detail::propagateNaN(const Extended& a, const Extended& b) {
    // The quiet bit is set on both before comparing, so a signalling and a quiet NaN with the same
    // payload tie; on a tie the positive operand wins.
    if (a.isNaN() && b.isNaN()) {
        const std::uint64_t sa = a.significand() | kQuietBit;
        const std::uint64_t sb = b.significand() | kQuietBit;
        if (sa != sb) return quiet(sa > sb ? a : b);
        return quiet(a.isNegative() ? b : a);
    }
    return quiet(a.isNaN() ? a : b);
}

Extended Extended::infinity(bool negative) {
    return fromBits(signOf(negative) | kExpMask, kIntegerBit);
}

// A NaN keeps the top fraction bits of its payload and is forced quiet; the flag is set only when
// a finite value rounds up to infinity.
Extended::StoredDouble detail::toDoubleGeneral(const Extended& x) {
    const std::uint64_t sign = x.isNegative() ? (std::uint64_t{1} << 63) : 0;
    const std::uint64_t allOnes = detail::kDoubleExponentMask << detail::kDoubleFractionBits;
    if (x.isNaN()) {
        const std::uint64_t payload = (x.significand() & ~kIntegerBit) >> detail::kDroppedBits;
        return {bitCast<double>(sign | allOnes | payload | (detail::kDoubleHiddenBit >> 1)), false};
    }
    if (x.isInfinite()) return {bitCast<double>(sign | allOnes), false};
    if (x.isZero()) return {bitCast<double>(sign), false};
    const Finite f = unpack(x);
    const auto r =
        detail::roundMagnitude(U128{0, f.significand}, f.exponent, false, detail::kDoubleFormat);
    if (r.infinite) return {bitCast<double>(sign | allOnes), true};
    const bool subnormal = (r.significand & detail::kDoubleHiddenBit) == 0;
    const std::uint64_t biased =
        subnormal ? 0 : static_cast<std::uint64_t>(r.exponent + detail::kDoubleBias);
    const std::uint64_t mantissa = r.significand & detail::kDoubleFractionMask;
    return {bitCast<double>(sign | (biased << detail::kDoubleFractionBits) | mantissa), false};
}

std::optional<std::int64_t> Extended::truncToInt64() const {
    if (!isFinite()) return std::nullopt;
    if (isZero()) return 0;
    const Finite f = unpack(*this);
    // A normalised significand is at least 2^63, so any positive exponent means a value of at
    // least 2^64.
    if (f.exponent > 0) return std::nullopt;  // at least 2^64
    const std::uint64_t magnitude = f.exponent <= -64 ? 0 : f.significand >> -f.exponent;
    // The negative side allows 2^63, which is INT64_MIN.
    if (magnitude > (f.negative ? kIntegerBit : kIntegerBit - 1)) return std::nullopt;
    // Negating in unsigned arithmetic keeps 2^63 from overflowing on the way to INT64_MIN.
    return f.negative ? static_cast<std::int64_t>(~magnitude + 1)
                      : static_cast<std::int64_t>(magnitude);
}

// Rounds to nearest, ties to even. Example: 2.5 has significand 0xA000000000000000 and exponent
// -62; s is 62, magnitude 2, the half bit 61 is set and nothing lies below it, so the even 2
// stays; 3.5 rounds to 4.
std::optional<std::int64_t> Extended::roundToInt64() const {
    if (!isFinite()) return std::nullopt;
    if (isZero()) return 0;
    const Finite f = unpack(*this);
    if (f.exponent > 0) return std::nullopt;
    std::uint64_t magnitude = 0;
    if (f.exponent == 0) {
        magnitude = f.significand;
    } else if (f.exponent >= -64) {
        const int s = -f.exponent;
        // With s == 64 the value lies in [1/2, 1): the half bit is bit 63, so exactly 0.5 gives 0
        // and anything above gives 1. Exponents below -64 leave magnitude 0.
        magnitude = s == 64 ? 0 : f.significand >> s;
        const bool half = ((f.significand >> (s - 1)) & 1u) != 0;
        // The mask keeps the s - 1 bits below the half bit.
        const bool rest = s > 1 && (f.significand & (~std::uint64_t{0} >> (65 - s))) != 0;
        if (half && (rest || (magnitude & 1u) != 0)) ++magnitude;
    }
    if (magnitude > (f.negative ? kIntegerBit : kIntegerBit - 1)) return std::nullopt;
    return f.negative ? static_cast<std::int64_t>(~magnitude + 1)
                      : static_cast<std::int64_t>(magnitude);
}

Extended detail::truncatedGeneral(const Extended& x) {
    // A NaN comes back quiet; infinities and zeros come back as they are.
    if (!x.isFinite() || x.isZero()) return x.isNaN() ? quiet(x) : x;
    const Finite f = unpack(x);
    if (f.exponent >= 0) return x;
    if (f.exponent <= -64) return zero(f.negative);
    // Keeps the top 64 + exponent bits, those at 2^0 and above; with exponent -62 the top two bits
    // stay. A negative value below 1 gives a negative zero.
    const std::uint64_t kept = f.significand & ~(~std::uint64_t{0} >> (64 + f.exponent));
    if (kept == 0) return zero(f.negative);
    return pack(f.negative, U128{0, kept}, f.exponent, false);
}

// Opposite infinities give the default NaN; two zeros add to negative zero only when both are
// negative.
Extended detail::addGeneral(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN()) return propagateNaN(a, b);
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isInfinite() && b.isInfinite() && a.isNegative() != b.isNegative()) {
            return defaultNaN();
        }
        return a.isInfinite() ? a : b;
    }
    if (a.isZero() && b.isZero()) return zero(a.isNegative() && b.isNegative());
    if (a.isZero()) return b;
    if (b.isZero()) return a;

    Finite big = unpack(a);
    Finite small = unpack(b);
    if (magnitudeLess(big, small)) std::swap(big, small);
    // Both significands sit at bits 126..63; the smaller is aligned with its lost bits jammed
    // into bit 0, which leaves ample guard bits for one correct rounding.
    const U128 bigMag = detail::shiftLeft(U128{0, big.significand}, 63);
    const U128 smallFull = detail::shiftLeft(U128{0, small.significand}, 63);
    const int distance = big.exponent - small.exponent;
    U128 smallMag = detail::shiftRight(smallFull, distance > 127 ? 128 : distance);
    // Any bits shifted out of the smaller operand are jammed into bit 0, so rounding still sees
    // that something lay below the last kept bit.
    const bool lost = distance > 127 || !(smallFull & detail::lowMask(distance)).isZero();
    if (lost) smallMag = smallMag | U128{0, 1};

    // The shift by 63 above is undone here so that the magnitudes keep their true scale.
    const std::int64_t exp2 = static_cast<std::int64_t>(big.exponent) - 63;
    if (big.negative == small.negative) return pack(big.negative, bigMag + smallMag, exp2, false);
    const U128 difference = bigMag - smallMag;
    // Exact cancellation returns a default Extended{} rather than a zero with either operand's
    // sign.
    if (difference.isZero()) return Extended{};
    return pack(big.negative, difference, exp2, false);
}

Extended detail::multiplyGeneral(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN()) return propagateNaN(a, b);
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isInfinite() || b.isInfinite()) {
        // Infinity times zero has no value and gives the default NaN.
        if (a.isZero() || b.isZero()) return defaultNaN();
        return Extended::infinity(negative);
    }
    if (a.isZero() || b.isZero()) return zero(negative);
    const Finite fa = unpack(a);
    const Finite fb = unpack(b);
    // The product of two 64-bit significands is exact in 128 bits, so pack rounds just once.
    return pack(negative, detail::multiply(fa.significand, fb.significand),
                static_cast<std::int64_t>(fa.exponent) + fb.exponent, false);
}

Extended detail::divideGeneral(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN()) return propagateNaN(a, b);
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isInfinite()) return b.isInfinite() ? defaultNaN() : Extended::infinity(negative);
    if (b.isInfinite()) return zero(negative);
    if (b.isZero()) return a.isZero() ? defaultNaN() : Extended::infinity(negative);
    if (a.isZero()) return zero(negative);

    const Finite fa = unpack(a);
    const Finite fb = unpack(b);
    const auto [quotient, sticky] = divideSignificands(fa.significand, fb.significand);
    // The 65 undoes the 2^65 scale of the quotient. Example: 1 / 1 with both exponents -63 gives
    // 2^65 * 2^-65 = 1.
    const std::int64_t exp2 = static_cast<std::int64_t>(fa.exponent) - fb.exponent - 65;
    return pack(negative, quotient, exp2, sticky);
}

std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN()) return std::partial_ordering::unordered;
    // +0 and -0 compare equivalent.
    if (a.isZero() && b.isZero()) return std::partial_ordering::equivalent;
    if (a.isNegative() != b.isNegative()) {
        return a.isNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    const auto ea = a.signExponent() & kExpMask;
    const auto eb = b.signExponent() & kExpMask;
    // Biased exponent, then raw significand, ordered as magnitudes; for negative operands the
    // order is reversed below.
    std::strong_ordering magnitude = ea != eb ? ea <=> eb : a.significand() <=> b.significand();
    if (a.isNegative()) magnitude = 0 <=> magnitude;
    return magnitude;
}

}  // namespace aeon
