// The age conversion, step by step in extended precision; the order of operations is the result.
#include "core/model/year_model.h"

#include <algorithm>

#include "core/arith/extended.h"
#include "core/process/errors.h"
#include "core/text/ascii.h"
#include "core/text/number_text.h"

namespace aeon {
namespace {

// The same word, whatever the letter case of either.
bool sameWord(std::string_view typed, std::string_view word) {
    // The four-iterator std::equal also compares lengths, so a mere prefix of a name does not
    // match.
    return std::equal(typed.begin(), typed.end(), word.begin(), word.end(),
                      [](char a, char b) { return ascii::toLower(a) == ascii::toLower(b); });
}

}  // namespace

const AgeRowInfo& ageRowInfo(AgeRow row) {
    // Indexes by the enum's value, which holds only while kAgeRows lists the rows in AgeRow order.
    return kAgeRows[static_cast<std::size_t>(row)];
}

std::optional<AgeRow> ageRowNamed(std::string_view name) {
    for (const AgeRowInfo& info : kAgeRows) {
        // The first row in table order whose English name or German unit word matches wins.
        if (sameWord(name, info.name) || sameWord(name, info.unitWord)) {
            return info.row;
        }
    }
    return std::nullopt;
}

Span spanAt(std::int32_t index) {
    return index == 0 ? Span::Universe : Span::SolarSystem;
}

const YearModelInfo& yearModelInfo(Span span) {
    return kYearModels[static_cast<std::size_t>(selectorIndex(span))];
}

YearSecondResult tryAgeToYearSecond(const YearModel& model, AgeRow row, const Extended& age) {
    const Extended spanSeconds = Extended::fromDouble(model.SpanSeconds);
    const Extended spanBillions = Extended::fromDouble(model.SpanBillionYears);

    const Extended product = age * spanSeconds;
    if (product.isInfinite()) return {0, ArithmeticFault::Overflow};
    // Billions divides by the span alone; every other row first multiplies it by its units per
    // billion. Age 0 gives a product of 0, so elapsed is the whole SpanSeconds and the second
    // lands at the model year's end. An age equal to the span in the row's unit leaves elapsed
    // near 0, near 1 January.
    const Extended divisor =
        row == AgeRow::Billions ? spanBillions
                                : spanBillions * Extended::fromInt(ageRowInfo(row).UnitsPerBillion);
    const auto elapsed = (spanSeconds - product / divisor).toDouble();
    if (elapsed.overflow) return {0, ArithmeticFault::Overflow};
    return tryElapsedToYearSecond(model, elapsed.value);
}

YearSecondResult tryElapsedToYearSecond(const YearModel& model, double elapsed) {
    // Scales span seconds to model-year seconds, multiplying by 365 and by 86,400 before dividing
    // by SpanSeconds. Each step rounds in extended precision.
    const Extended x = Extended::fromDouble(elapsed) * Extended::fromInt(kDaysInModelYear) *
                       Extended::fromInt(kSecondsPerDay) / Extended::fromDouble(model.SpanSeconds);
    // Truncation toward zero turns negative elapsed times, from ages older than the span, into
    // negative seconds. When truncToInt64 yields no value, the fault is InvalidOperation, not
    // Overflow.
    const auto second = x.truncToInt64();
    if (!second) return {0, ArithmeticFault::InvalidOperation};
    return {*second, std::nullopt};
}

std::int64_t secondOrThrow(const YearSecondResult& result) {
    if (!result.fault) return result.second;
    if (*result.fault == ArithmeticFault::Overflow) throw EOverflow();
    throw EInvalidOp();
}

std::int64_t ageToYearSecond(const YearModel& model, AgeRow row, const Extended& age) {
    return secondOrThrow(tryAgeToYearSecond(model, row, age));
}

std::string ConvertAge(const YearModel& model, AgeRow row, std::string_view text,
                       const RegionalSettings& settings) {
    // The text is parsed before any arithmetic, so bad input fails before the model is used.
    const Extended age = TextToExtended(text, settings);
    return YearSecondToDateText(ageToYearSecond(model, row, age), settings);
}

std::string YearSecondToDateText(std::int64_t second, const RegionalSettings& settings) {
    return YearSecond(second).text(settings);
}

}  // namespace aeon
