// The number reader: digits accumulate in extended precision, then one power-of-ten scaling.
#include "core/text/number_text.h"

#include <array>
#include <bit>
#include <cstdint>

#include "core/arith/power_of_ten.h"
#include "core/process/errors.h"
#include "core/text/ascii.h"

namespace aeon {
namespace {

// Applies 10^power as up to three factors: the units, the 32-blocks and the 512-blocks; a
// factor of one is skipped.
Extended scaleByPowerOfTen(Extended value, std::int64_t power) {
    // A zero power leaves the value exactly as it is, without rounding through any factor.
    if (power == 0) return value;
    // A net power at or below kZeroPowerOfTen returns a default Extended at once, whatever the
    // digits, so the tables never need a factor that small.
    if (power <= kZeroPowerOfTen) return Extended{};
    const bool divide = power < 0;
    const auto magnitude = static_cast<std::size_t>(divide ? -power : power);
    // The magnitude splits into units below 32, a count of 32-blocks below 16, and 512-blocks.
    // Example 1000: 1000 % 32 = 8, (1000 / 32) % 16 = 31 % 16 = 15, 1000 / 512 = 1, so the factors
    // are 10^8, 10^480 (15 × 32) and 10^512, and 8 + 480 + 512 = 1000.
    const std::size_t indices[] = {magnitude % 32, (magnitude / 32) % 16, magnitude / 512};
    const std::array<const Extended*, 3> tables = {powers_of_ten::kUnits.data(),
                                                   powers_of_ten::kThirtyTwos.data(),
                                                   powers_of_ten::kFiveTwelves.data()};
    for (std::size_t i = 0; i < 3; ++i) {
        if (indices[i] == 0) continue;
        const Extended& factor = tables[i][indices[i]];
        // A negative power divides by each positive factor, so the tables only ever hold positive
        // powers of ten.
        value = divide ? value / factor : value * factor;
    }
    return value;
}

class Reader {
  public:
    Reader(std::string_view text, std::string_view decimalSeparator)
        : text_(text), separator_(decimalSeparator) {}

    Extended read() {
        skipBlanks();
        const bool negative = accept('-');
        if (!negative) accept('+');
        const Extended ten = Extended::fromInt(10);
        // While the digits fit 64 bits, value * 10 + digit is exact in extended precision too,
        // so they gather in an integer first; past that, each step rounds as it must.
        std::uint64_t exact = 0;
        bool inExtended = false;
        Extended value;
        bool mantissaSeen = false;
        std::int64_t fractionDigits = 0;
        // Both the integer digits and the fraction digits pass through this lambda into one
        // mantissa; the fraction digits only add to fractionDigits, which later shifts the
        // exponent.
        auto accumulate = [&](bool inFraction) {
            while (pos_ < text_.size() && ascii::isDigit(text_[pos_])) {
                const auto digit = static_cast<unsigned>(ascii::digitValue(text_[pos_++]));
                // (UINT64_MAX - digit) / 10 is the largest value that still takes exact * 10 +
                // digit without overflow; once that test fails, inExtended stays set for every
                // later digit.
                if (!inExtended && exact <= (UINT64_MAX - digit) / 10) {
                    exact = exact * 10 + digit;
                } else {
                    if (!inExtended) value = Extended::fromUint64(exact);
                    inExtended = true;
                    value = value * ten + Extended::fromInt(digit);
                }
                mantissaSeen = true;
                // Example "1.25": exact becomes 125 and fractionDigits 2, so the value is later
                // scaled by 10^-2. Past the cap, further fraction digits still enter the mantissa
                // but no longer shift the power.
                if (inFraction && fractionDigits < kMaxCountedFractionDigits) ++fractionDigits;
            }
        };
        accumulate(false);
        // The separator is compared as a whole string, so a separator of several bytes works; an
        // empty separator means no fraction part is accepted.
        if (!separator_.empty() && text_.substr(pos_, separator_.size()) == separator_) {
            pos_ += separator_.size();
            mantissaSeen = true;
            accumulate(true);
        }
        if (!mantissaSeen) fail();

        std::int64_t exponent = 0;
        if (accept('E') || accept('e')) {
            const bool negativeExponent = accept('-');
            if (!negativeExponent) accept('+');
            while (pos_ < text_.size() && ascii::isDigit(text_[pos_])) {
                // The test runs before each digit is appended. 499 still passes and 499 * 10 + 9 =
                // 4999, so kMaxExponent is the largest exponent reachable; any further digit
                // fails.
                if (exponent > kMaxExponent / 10) fail();
                exponent = exponent * 10 + ascii::digitValue(text_[pos_++]);
            }
            if (negativeExponent) exponent = -exponent;
        }
        skipBlanks();
        // Anything other than trailing spaces left after the number makes the whole text an error.
        if (pos_ != text_.size()) fail();

        if (!inExtended) value = Extended::fromUint64(exact);
        // Example "1.25e3": 125 is scaled by 10^(3 - 2) = 10, giving 1250.
        value = scaleByPowerOfTen(value, exponent - fractionDigits);
        // Overflow is checked on the unsigned magnitude; the sign is applied only afterwards.
        if (value.isInfinite()) fail();
        return negative ? -value : value;
    }

  private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    bool accept(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    [[noreturn]] void fail() const { throw EConvertError::notANumber(text_); }

    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
};

}  // namespace

Extended TextToExtended(std::string_view text, const RegionalSettings& settings) {
    return Reader(text, settings.decimalSeparator).read();
}

}  // namespace aeon
