// Extended: bit-for-bit against x87 hardware where it exists, and known values everywhere.
#include "core/arith/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "extended_operands.h"
#include "x87.h"

namespace aeon {
namespace {

using testing::OperandGenerator;

// Formats the 16-bit sign-and-exponent word, a colon, then the 64-bit significand with its
// explicit leading bit, all in upper-case hex. That is 21 characters plus the terminator, well
// inside 40.
std::string show(const Extended& x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04X:%016llX", x.signExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return buffer;
}

// Bit for bit, NaNs included: their sign and payload follow x87's propagation rules too.
[[maybe_unused]] bool sameBits(const Extended& a, const Extended& b) {
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

#ifdef AEONARIUM_HAS_X87
// Used only to mark the digest's failure message on platforms where the results were also checked
// against hardware.
constexpr bool kHardwareExtended = true;
using testing::fromHardware;
using testing::toHardware;

// Keeps the compiler from folding or reassociating the hardware operations.
template <typename T>
T opaque(T v) {
    // The empty asm claims to read and write v in memory. The compiler must therefore keep the
    // value there, and cannot fold the hardware operation into a constant or move it past this
    // point.
    asm volatile("" : "+m"(v));
    return v;
}

// Compares Extended's four operations and three comparisons with the same ones on long double,
// converted back through fromHardware. Each ASSERT returns at the first mismatch and prints both
// operands' bits.
void expectSameAsHardware(const Extended& a, const Extended& b) {
    const long double ha = opaque(toHardware(a));
    const long double hb = opaque(toHardware(b));
    const auto context = [&] { return show(a) + " , " + show(b); };
    ASSERT_PRED2(sameBits, a + b, fromHardware(opaque(ha + hb))) << "add " << context();
    ASSERT_PRED2(sameBits, a - b, fromHardware(opaque(ha - hb))) << "sub " << context();
    ASSERT_PRED2(sameBits, a * b, fromHardware(opaque(ha * hb))) << "mul " << context();
    ASSERT_PRED2(sameBits, a / b, fromHardware(opaque(ha / hb))) << "div " << context();
    // With a NaN operand all three comparisons must come out false, as on the hardware.
    ASSERT_EQ(a < b, ha < hb) << context();
    ASSERT_EQ(a == b, ha == hb) << context();
    ASSERT_EQ(a > b, ha > hb) << context();
}

void expectConversionsAsHardware(const Extended& a) {
    const long double ha = opaque(toHardware(a));
    const double hd = opaque(static_cast<double>(ha));
    const auto stored = a.toDouble();
    ASSERT_EQ(bitCast<std::uint64_t>(stored.value), bitCast<std::uint64_t>(hd)) << show(a);
    // Overflow counts only when the double became infinite from a finite value, so converting
    // infinity itself is no overflow.
    ASSERT_EQ(stored.overflow, std::isinf(hd) && !std::isinf(ha)) << show(a);
    // Truncation fits int64 exactly for -2^63 <= x < 2^63; outside that range truncToInt64 must
    // give no value.
    const bool inRange = ha >= -0x1p63L && ha < 0x1p63L;
    ASSERT_EQ(a.truncToInt64().has_value(), inRange) << show(a);
    if (inRange) {
        ASSERT_EQ(*a.truncToInt64(), static_cast<std::int64_t>(ha)) << show(a);
    }
    // Rounding to nearest is compared with llrintl only for values that stay inside int64's range.
    const bool roundsInRange = ha >= -0x1p63L && ha < 0x1p63L - 0.5L;
    if (roundsInRange) {
        ASSERT_EQ(a.roundToInt64(), std::optional<std::int64_t>(llrintl(ha))) << show(a);
    }
    ASSERT_PRED2(sameBits, a.truncated(), fromHardware(opaque(truncl(ha)))) << show(a);
    // Builds a varied double from a's bits, which may be a NaN, an infinity or a subnormal, to
    // check fromDouble's widening against the hardware load.
    const double d = opaque(bitCast<double>(a.significand() ^ a.signExponent()));
    ASSERT_PRED2(sameBits, Extended::fromDouble(d),
                 fromHardware(opaque(static_cast<long double>(d))));
}

// Each pair is checked in both orders. Half the partners come from near(a), which aims at
// cancellation, ties and the range edges.
TEST(ExtendedHardware, RandomOperandsMatchX87BitForBit) {
    OperandGenerator gen(20160101);
    for (int i = 0; i < 1'000'000; ++i) {
        const Extended a = gen.any();
        const Extended b = gen.coin() ? gen.any() : gen.near(a);
        expectSameAsHardware(a, b);
        expectSameAsHardware(b, a);
        expectConversionsAsHardware(a);
    }
}

TEST(ExtendedHardware, IntegersMatch) {
    OperandGenerator gen(7);
    for (int i = 0; i < 100'000; ++i) {
        // Shifting by a random 0 to 63 bits spreads the values over every bit length rather than
        // mostly huge ones.
        const auto v = static_cast<std::int64_t>(gen.bits() >> gen.below(64));
        const std::int64_t n = gen.coin() ? v : -v;
        ASSERT_PRED2(sameBits, Extended::fromInt(n),
                     fromHardware(opaque(static_cast<long double>(n))));
    }
    // The most negative int64 has no positive counterpart, so it is checked on its own against
    // -2^63.
    ASSERT_PRED2(sameBits, Extended::fromInt(std::numeric_limits<std::int64_t>::min()),
                 fromHardware(-0x1p63L));
}

// Results one rounding away from the edges of the normal range, where the common case hands
// over to the general one: quotients and products near the smallest normal and near overflow,
// stored doubles near the double's own edges.
TEST(ExtendedHardware, NormalRangeEdgesMatchX87) {
    OperandGenerator gen(1402);
    constexpr int kTargets[] = {-1, 0, 1, 2, 0x7FFD, 0x7FFE, 0x7FFF, 0x8000};
    for (int i = 0; i < 200'000; ++i) {
        const Extended a = gen.normal(1 + static_cast<int>(gen.below(0x7FFE)));
        const int ea = a.signExponent() & 0x7FFF;
        const int target = kTargets[gen.below(std::size(kTargets))];
        // a / b has an exponent of about ea - eb + 0x3FFF, so this eb aims the quotient at target.
        // The product's exponent is about ea + eb - 0x3FFF. For example, ea = 0x3FFF and target 0
        // give eb = 0x7FFE, so one over the largest binade lands near the subnormal edge.
        const int quotientExponent = ea + 0x3FFF - target;
        const int productExponent = target - ea + 0x3FFF;
        for (const int eb : {quotientExponent, productExponent}) {
            // Targets that would need a partner exponent outside the normal range are skipped.
            if (eb < 1 || eb > 0x7FFE) continue;
            const Extended b = gen.normal(eb);
            expectSameAsHardware(a, b);
            expectSameAsHardware(b, a);
        }
        // 0x3FFF - 1022 and 0x3FFF + 1023 are the exponents of the smallest normal double and of
        // the largest finite double. The value drawn lies up to two binades either side of one of
        // them.
        const int doubleEdge = gen.coin() ? 0x3FFF - 1022 : 0x3FFF + 1023;
        expectConversionsAsHardware(gen.normal(doubleEdge + static_cast<int>(gen.below(5)) - 2));
    }
}
#else
constexpr bool kHardwareExtended = false;
#endif

TEST(Extended, KnownValues) {
    const Extended one = Extended::fromInt(1);
    const Extended three = Extended::fromInt(3);
    const Extended ten = Extended::fromInt(10);
    // 1/3 = 1.0101... × 2^-2, hence exponent 0x3FFF - 2 and significand AAAA.... The bits past the
    // 64th are 1010..., above half, so the last digit rounds up to B.
    EXPECT_EQ(show(one / three), "3FFD:AAAAAAAAAAAAAAAB");
    // 1/10 = 1.1001... × 2^-4, giving CCCC..., and the last digit rounds up to D the same way.
    EXPECT_EQ(show(one / ten), "3FFB:CCCCCCCCCCCCCCCD");
    // A double carries only 53 significant bits, already rounded at its own last bit. Widening
    // leaves at least the last 11 bits zero, so the result differs from one / ten.
    EXPECT_EQ(show(Extended::fromDouble(0.1)), "3FFB:CCCCCCCCCCCCD000");
    EXPECT_EQ(show(-Extended::fromInt(2)), "C000:8000000000000000");
    // x - x gives +0 under round to nearest, while -0 + -0 on the next line keeps the negative
    // sign.
    EXPECT_EQ(show(Extended::fromInt(1) - Extended::fromInt(1)), "0000:0000000000000000");
    EXPECT_EQ(show(-Extended{} + -Extended{}), "8000:0000000000000000");
    // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: ties go to the even significand.
    const Extended halfUlp = Extended::fromBits(0x3FBF, 0x8000000000000000);
    EXPECT_EQ(show(one + halfUlp), "3FFF:8000000000000000");
    const Extended oneUp = Extended::fromBits(0x3FFF, 0x8000000000000001);
    // With an odd last bit the same tie goes up, to the even significand ending in 2.
    EXPECT_EQ(show(oneUp + halfUlp), "3FFF:8000000000000002");
}

TEST(Extended, FromUnsignedIsExact) {
    EXPECT_EQ(show(Extended::fromUint64(0)), "0000:0000000000000000");
    EXPECT_EQ(show(Extended::fromUint64(1)), "3FFF:8000000000000000");
    EXPECT_EQ(show(Extended::fromUint64(10)), "4002:A000000000000000");
    // The largest uint64 uses all 64 significand bits at exponent 0x3FFF + 63 = 0x403E, so it
    // converts with no rounding.
    EXPECT_EQ(show(Extended::fromUint64(0xFFFFFFFFFFFFFFFF)), "403E:FFFFFFFFFFFFFFFF");
    EXPECT_EQ(show(Extended::fromUint64(std::uint64_t{1} << 63)), "403E:8000000000000000");
    EXPECT_EQ(show(Extended::fromInt(-10)), "C002:A000000000000000");
}

// NaN results as x87 gives them, on every processor: invalid operations give the default NaN,
// a NaN operand comes back quiet with its sign and payload, and of two the larger payload wins.
TEST(Extended, NaNResultsFollowTheHardwareRules) {
    // Negative sign, quiet bit 62 set, and no payload.
    const Extended defaultNaN = Extended::fromBits(0xFFFF, 0xC000000000000000);
    // Bit 62 is clear, so this NaN is signalling with payload 3; the next line is the same NaN
    // with bit 62 set.
    const Extended signalling = Extended::fromBits(0xFFFF, 0x8000000000000003);
    const Extended quieted = Extended::fromBits(0xFFFF, 0xC000000000000003);
    const Extended positiveQuiet = Extended::fromBits(0x7FFF, 0xC000000000000005);
    const Extended one = Extended::fromInt(1);
    struct Case {
        Extended result, expected;
        const char* what;
    };
    for (const Case& c : {
             Case{Extended{} / Extended{}, defaultNaN, "0 / 0"},
             Case{Extended::infinity(false) - Extended::infinity(false), defaultNaN, "inf - inf"},
             Case{Extended::infinity(false) - signalling, quieted, "inf - sNaN keeps the sign"},
             Case{one - signalling, quieted, "1 - sNaN"},
             Case{signalling * one, quieted, "sNaN * 1"},
             Case{signalling + positiveQuiet, positiveQuiet, "larger payload wins"},
             Case{positiveQuiet / signalling, positiveQuiet, "larger payload wins either way"},
             Case{Extended::fromDouble(bitCast<double>(0xFFF0000000000003u)),
                  Extended::fromBits(0xFFFF, 0xC000000000001800), "double sNaN widened, quiet"},
         }) {
        EXPECT_EQ(c.result.signExponent(), c.expected.signExponent()) << c.what;
        EXPECT_EQ(c.result.significand(), c.expected.significand()) << c.what;
    }
    // Narrowing shifts the payload right by 11 bits, so a payload of 3 in the lowest bits is lost
    // and only the quiet bit remains. 0x1800 comes back as 3.
    EXPECT_EQ(bitCast<std::uint64_t>(quieted.toDouble().value), 0xFFF8000000000000u);
    EXPECT_EQ(
        bitCast<std::uint64_t>(Extended::fromBits(0x7FFF, 0xC000000000001800).toDouble().value),
        0x7FF8000000000003u);
}

TEST(Extended, ErrorsAreResultsNotTraps) {
    const Extended largest = Extended::fromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
    EXPECT_TRUE((largest * Extended::fromInt(2)).isInfinite());
    EXPECT_TRUE((Extended::fromInt(1) / Extended{}).isInfinite());
    EXPECT_TRUE((Extended{} / Extended{}).isNaN());
    EXPECT_TRUE((Extended::infinity(false) - Extended::infinity(false)).isNaN());
    EXPECT_TRUE(largest.toDouble().overflow);
    EXPECT_FALSE(Extended::fromDouble(1e308).toDouble().overflow);
    EXPECT_EQ(Extended::fromInt(1).truncToInt64(), 1);
    // 2^63 is one past int64's maximum, so there is no value, while -2^63 is exactly int64's
    // minimum.
    EXPECT_FALSE(Extended::fromBits(0x403E, 0x8000000000000000).truncToInt64().has_value());
    EXPECT_EQ(Extended::fromBits(0xC03E, 0x8000000000000000).truncToInt64(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(Extended::infinity(true).truncToInt64().has_value());
    EXPECT_FALSE((Extended{} / Extended{}).truncToInt64().has_value());
    // The smallest subnormal halved is a tie with zero, and zero is even.
    const Extended tiny = Extended::fromBits(0x0000, 1);
    EXPECT_TRUE((tiny / Extended::fromInt(2)).isZero());
    // 1.5 times the smallest subnormal is a tie between 1 and 2 units, and the even 2 wins.
    EXPECT_EQ(show(tiny * Extended::fromDouble(1.5)), "0000:0000000000000002");
}

TEST(Extended, RoundingToIntegersUsesTiesToEven) {
    const struct {
        double value;
        std::int64_t nearest;
        std::int64_t truncated;
    } cases[] = {{0.5, 0, 0},    {1.5, 2, 1},
                 {2.5, 2, 2},    {-0.5, 0, 0},
                 {-1.5, -2, -1}, {0.49999999999999994, 0, 0},
                 {-2.7, -3, -2}, {1e18, 1000000000000000000, 1000000000000000000}};
    for (const auto& c : cases) {
        const Extended x = Extended::fromDouble(c.value);
        EXPECT_EQ(x.roundToInt64(), c.nearest) << c.value;
        EXPECT_EQ(x.truncToInt64(), c.truncated) << c.value;
    }
    // Truncating -0.5 gives negative zero, keeping the sign.
    EXPECT_TRUE(Extended::fromDouble(-0.5).truncated().isNegative());
    EXPECT_TRUE(Extended::fromDouble(-0.5).truncated().isZero());
}

// The same random operations give the same bits on every processor: a digest recorded on x86
// hardware, where the differential test above proves each result, checks the other platforms.
TEST(Extended, DigestOfRandomOperationsIsPlatformIndependent) {
    OperandGenerator gen(4354);
    // The digest starts from a fixed value. For each byte it xors the byte in, then multiplies by
    // a fixed odd constant.
    std::uint64_t digest = 0xcbf29ce484222325u;
    auto mix = [&digest](const Extended& x) {
        // Folds the sign-and-exponent word into the top 16 bits by xor, so each 80-bit result
        // becomes one 64-bit word, which is fed low byte first.
        const std::uint64_t word = x.significand() ^ (std::uint64_t{x.signExponent()} << 48);
        for (int shift = 0; shift < 64; shift += 8) {
            digest = (digest ^ ((word >> shift) & 0xFFu)) * 0x100000001b3u;
        }
    };
    for (int i = 0; i < 200'000; ++i) {
        const Extended a = gen.any();
        const Extended b = gen.coin() ? gen.any() : gen.near(a);
        mix(a + b);
        mix(a - b);
        mix(a * b);
        mix(a / b);
        // Round-trips a through double, so narrowing and widening go into the digest too.
        mix(Extended::fromDouble(a.toDouble().value));
    }
    // Any change to the seed, to OperandGenerator's draw order, to the loop count or to any result
    // bit changes this value.
    EXPECT_EQ(digest, 0x386f53be3121cf1fu)
        << "digest " << std::hex << digest
        << (kHardwareExtended ? " (hardware-checked platform)" : "");
}

}  // namespace
}  // namespace aeon
