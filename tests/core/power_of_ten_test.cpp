// Every power-of-ten constant is the correctly rounded extended value, checked with big integers.
#include "core/arith/power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace aeon {
namespace {

// 10^n as little-endian 32-bit limbs.
std::vector<std::uint32_t> powerOfTen(int n) {
    // Starts from 1 and multiplies by ten n times. Each pass feeds the high 32 bits of every
    // 64-bit product into the next limb as carry, and a carry left over at the top opens a new
    // limb. For example, 10^10 = 0x2540BE400 ends as {0x540BE400, 0x2}.
    std::vector<std::uint32_t> limbs{1};
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t v = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    return limbs;
}

bool bitAt(const std::vector<std::uint32_t>& limbs, long long i) {
    // An index below zero reads as a zero bit. This lets the rounding code below look past bit 0
    // when the power has fewer than 65 significant bits.
    return i >= 0 && ((limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u) != 0;
}

// Correctly rounded (nearest, ties to even) 64-bit significand and biased exponent.
std::pair<std::uint16_t, std::uint64_t> expected(int n) {
    const auto limbs = powerOfTen(n);
    // Starts at the highest bit the limbs can hold and walks down to the highest set bit, which
    // gives the binary exponent of 10^n.
    long long top = static_cast<long long>(limbs.size()) * 32 - 1;
    while (!bitAt(limbs, top)) --top;
    std::uint64_t sig = 0;
    // Collects the 64 bits from the top bit down. For small powers the bits below index 0 come in
    // as zeros, so 10^0 gives 1 << 63.
    for (long long i = top; i > top - 64; --i) sig = (sig << 1) | (bitAt(limbs, i) ? 1u : 0u);
    const long long roundBit = top - 64;
    bool sticky = false;
    // The scan stops at the first set bit below the round bit, because one is enough to rule out
    // an exact tie.
    for (long long i = roundBit - 1; i >= 0 && !sticky; --i) sticky = bitAt(limbs, i);
    // Adds the extended-format bias to the binary exponent: 10^0 has top 0 and exponent 16383.
    auto exponent = static_cast<std::uint16_t>(top + 16383);
    // Rounds up when the first dropped bit is set and either a lower bit is set or the kept
    // significand is odd, which is ties to even.
    if (bitAt(limbs, roundBit) && (sticky || (sig & 1u) != 0)) {
        // A significand of all ones wraps to zero when rounded up. It is renormalised to the
        // leading bit alone with the exponent one higher.
        if (++sig == 0) {
            sig = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return {exponent, sig};
}

void expectTable(const auto& table, int step) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        // Entry k of a table stands for 10^(k * step), so the three tables are checked with steps
        // 1, 32 and 512.
        const int n = static_cast<int>(k) * step;
        const auto [exponent, sig] = expected(n);
        EXPECT_EQ(table[k].signExponent(), exponent) << "10^" << n;
        EXPECT_EQ(table[k].significand(), sig) << "10^" << n;
    }
}

TEST(PowersOfTen, UnitsAreCorrectlyRounded) {
    expectTable(powers_of_ten::kUnits, 1);
}
TEST(PowersOfTen, ThirtyTwoBlocksAreCorrectlyRounded) {
    expectTable(powers_of_ten::kThirtyTwos, 32);
}
TEST(PowersOfTen, FiveTwelveBlocksAreCorrectlyRounded) {
    expectTable(powers_of_ten::kFiveTwelves, 512);
}

}  // namespace
}  // namespace aeon
