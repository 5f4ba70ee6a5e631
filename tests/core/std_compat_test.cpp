// Fixed-notation doubles: the same text from the standard library and from the printf fallback.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/arith/std_compat.h"

namespace aeon {
namespace {

using Writer = std::to_chars_result (*)(char*, char*, double);

// Writes into a 1 200-char buffer, enough for the longest text these tests expect: the 326
// characters of the smallest subnormal, or the 309 integer digits of the largest double. A
// writer's error is recorded as a test failure, with the value that caused it.
std::string written(Writer write, double value) {
    char buffer[1'200];
    const auto [end, error] = write(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(error, std::errc()) << value;
    return std::string(buffer, end);
}

// toCharsFixed is called with three arguments here and with four below, so this wrapper gives a
// plain function that matches Writer.
std::to_chars_result shortest(char* first, char* last, double value) {
    return toCharsFixed(first, last, value);
}
// Same wrapper for the printf fallback, so both writers go through written() in exactly the same
// way.
std::to_chars_result shortestByPrintf(char* first, char* last, double value) {
    return detail::fixedByPrintf(first, last, value);
}

// Each value must come out as the shortest text that reads back to the same double. For example,
// 9007199254740993.0 is 2^53 + 1, which has no double of its own: the literal rounds to even, to
// 2^53, so the text is "9007199254740992". 1e22 is exact and is written out digit by digit.
TEST(FixedNotation, ShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {65.0, "65"},
        {0.1, "0.1"},
        {4.4568, "4.4568"},
        {13.798, "13.798"},
        {-0.3, "-0.3"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456.789, "123456.789"},
        {9007199254740993.0, "9007199254740992"},
        {1e22, "10000000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written(shortest, c.value), c.text) << c.text;
        EXPECT_EQ(written(shortestByPrintf, c.value), c.text) << c.text;
    }
    // One significant digit already reads back to the smallest subnormal, so the text is 323 zeros
    // and a single 5.
    const std::string smallest = "0." + std::string(323, '0') + "5";  // 5e-324, 1074 bits down
    EXPECT_EQ(written(shortest, std::numeric_limits<double>::denorm_min()), smallest);
    EXPECT_EQ(written(shortestByPrintf, std::numeric_limits<double>::denorm_min()), smallest);
}

// With a decimal count, both writers keep exactly that many decimals and round to the nearest
// value.
TEST(FixedNotation, WithDecimalsRoundsToNearest) {
    char buffer[64];
    const auto text = [&](auto write, double value, int decimals) {
        return std::string(buffer, write(buffer, buffer + sizeof buffer, value, decimals).ptr);
    };
    const auto standard = [](char* f, char* l, double v, int p) {
        return toCharsFixed(f, l, v, p);
    };
    const auto fallback = [](char* f, char* l, double v, int p) {
        return detail::fixedByPrintf(f, l, v, p);
    };
    EXPECT_EQ(text(standard, 1.25, 1), "1.2");  // the nearest, ties to even as the value is exact
    EXPECT_EQ(text(fallback, 1.25, 1), "1.2");
    // The trailing zero is kept: the two requested decimals of 37.8031 give "37.80", not "37.8".
    EXPECT_EQ(text(standard, 37.8031, 2), "37.80");
    EXPECT_EQ(text(fallback, 37.8031, 2), "37.80");
    // Zero decimals writes no decimal point at all.
    EXPECT_EQ(text(standard, 438.0, 0), "438");
    EXPECT_EQ(text(fallback, 438.0, 0), "438");
}

// "1234.5" needs six characters, so a three-character buffer must fail with value_too_large rather
// than write a shortened text.
TEST(FixedNotation, TooSmallABufferIsAnError) {
    char buffer[3];
    EXPECT_EQ(toCharsFixed(buffer, buffer + sizeof buffer, 1234.5).ec, std::errc::value_too_large);
    EXPECT_EQ(detail::fixedByPrintf(buffer, buffer + sizeof buffer, 1234.5).ec,
              std::errc::value_too_large);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the standard library writes doubles itself, the fallback must agree with it on doubles of
// every size, ages of events and the whole numbers past 2^53 alike.
TEST(FixedNotation, FallbackAgreesWithTheStandardLibrary) {
    // A fixed seed makes any mismatch repeat on every run.
    std::mt19937_64 random(20161231);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20'000; ++i) {
        // Random bit patterns reach every exponent, from subnormals to near the maximum. NaN and
        // infinity are skipped because fixed notation only covers finite values.
        const double value = bitCast<double>(bits(random));
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(written(shortestByPrintf, value), written(shortest, value)) << value;
    }
    // Values the size of ages of events, where many digits follow the point.
    std::uniform_real_distribution<double> ages(-1e4, 1e4);
    for (int i = 0; i < 20'000; ++i) {
        const double value = ages(random);
        ASSERT_EQ(written(shortestByPrintf, value), written(shortest, value)) << value;
    }
}
#endif

}  // namespace
}  // namespace aeon
