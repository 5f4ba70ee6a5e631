// The two year models, the six age rows and the conversion of an age into a calendar instant.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/arith/extended.h"
#include "core/model/year_second.h"
#include "core/text/regional_settings.h"

namespace aeon {

struct YearModel {
    double SpanSeconds;       // length of the span in seconds
    double SpanBillionYears;  // length of the span in billions of years
};

struct YearModelInfo {
    std::string_view selectorText;  // the span as the window's selector and the poster name it
    YearModel model;
};

// The spans a model year compresses, in the order of the window's selector: the age of the
// universe (the cosmological year), then that of the solar system (the cosmic year).
enum class Span { Universe, SolarSystem };

// The span at an index of the selector, the command line or the page: 0 is the universe's, every
// other index the solar system's.
Span spanAt(std::int32_t index);
// Its place in the selector, 0 or 1: what the selector shows it at and what names it in a file.
constexpr std::int32_t selectorIndex(Span span) {
    return static_cast<std::int32_t>(span);
}

// In the order of Span.
inline constexpr std::array<YearModelInfo, 2> kYearModels = {{
    {"Kosmologisches Jahr (13,798 Mrd. Jahre)", {4.354e17, 13.798}},
    {"Kosmisches Jahr (4.4568 Mrd. Jahre)", {1.405e17, 4.4568}},
}};

const YearModelInfo& yearModelInfo(Span span);

enum class AgeRow { Billions, Millions, HundredThousands, Thousands, Hundreds, Years };

struct AgeRowInfo {
    AgeRow row;
    std::int64_t UnitsPerBillion;  // row units in one billion years
    std::string_view name;         // command-line name
    std::string_view unitWord;     // an event list's Einheit word; in any case a command-line alias
};

inline constexpr std::array<AgeRowInfo, 6> kAgeRows = {{
    {AgeRow::Billions, 1, "billions", "Milliarden"},
    {AgeRow::Millions, 1'000, "millions", "Millionen"},
    {AgeRow::HundredThousands, 10'000, "hundred-thousands", "Hunderttausend"},
    {AgeRow::Thousands, 1'000'000, "thousands", "Tausend"},
    {AgeRow::Hundreds, 10'000'000, "hundreds", "Hundert"},
    {AgeRow::Years, 1'000'000'000, "years", "Jahre"},
}};

const AgeRowInfo& ageRowInfo(AgeRow row);
// A row by its English or German name, in any letter case: the command line's rows and the
// units of an event list.
std::optional<AgeRow> ageRowNamed(std::string_view name);

// The conversion, as pure functions of model and settings. Raise EConvertError, EOverflow or
// EInvalidOp (an instant outside the years 1 to 9999 is an invalid operation too).
std::string ConvertAge(const YearModel& model, AgeRow row, std::string_view text,
                       const RegionalSettings& settings);
std::string YearSecondToDateText(std::int64_t second, const RegionalSettings& settings);

// The arithmetic alone: the second of the model year (counted from 1 January) at which an
// age in the row's unit, or an elapsed time in seconds, falls. The try forms report a fault as a
// value, for callers that probe ages freely (the reverse conversion); the others raise it as
// EOverflow or EInvalidOp.
enum class ArithmeticFault { Overflow, InvalidOperation };
struct YearSecondResult {
    std::int64_t second;
    std::optional<ArithmeticFault> fault;  // set when there is no second
};
YearSecondResult tryAgeToYearSecond(const YearModel& model, AgeRow row, const Extended& age);
YearSecondResult tryElapsedToYearSecond(const YearModel& model, double elapsed);
std::int64_t secondOrThrow(const YearSecondResult& result);
std::int64_t ageToYearSecond(const YearModel& model, AgeRow row, const Extended& age);

}  // namespace aeon
