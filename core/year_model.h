// The two year models, the six age rows and the conversion of an age into a calendar instant.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/regional_settings.h"

namespace aeon {

struct YearModel {
    double SpanSeconds;       // length of the span in seconds
    double SpanBillionYears;  // length of the span in billions of years
};

struct YearModelInfo {
    std::string_view selectorText;  // the span as the window's selector and the poster name it
    YearModel model;
};

// Index 0 and 1, in the order of the window's model selector: the cosmological year, then the
// cosmic year.
inline constexpr std::array<YearModelInfo, 2> kYearModels = {{
    {"Kosmologisches Jahr (13,798 Mrd. Jahre)", {4.354e17, 13.798}},
    {"Kosmisches Jahr (4.4568 Mrd. Jahre)", {1.405e17, 4.4568}},
}};

// The model at a selector index: 0 is the cosmological year, every other index the cosmic one.
std::int32_t yearModelIndex(std::int32_t index);  // 0 or 1
const YearModelInfo& yearModelInfo(std::int32_t index);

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

// 1 January 2016, 00:00:00: its day number and as a date-time value.
inline constexpr std::int64_t kCalendarStartDay = 42'370;
// The calendar year of the model year: a date read back without a year lies in it, and a
// two-digit year is the one nearest to it.
inline constexpr int kModelCalendarYear = 2016;
inline constexpr double kCalendarStart = static_cast<double>(kCalendarStartDay);
inline constexpr std::int64_t kSecondsPerDay = 86'400;
// The model year has 365 days, whatever the calendar year: it ends at midnight before 31.12.2016.
inline constexpr std::int64_t kDaysInModelYear = 365;
inline constexpr std::int64_t kSecondsInModelYear = kDaysInModelYear * kSecondsPerDay;

// The conversion, as pure functions of model and settings. Raise EConvertError, EOverflow or
// EInvalidOp (an instant outside the years 1 to 9999 is an invalid operation too).
std::string ConvertAge(const YearModel& model, AgeRow row, std::string_view text,
                       const RegionalSettings& settings);
std::string YearSecondToDateText(std::int64_t second, const RegionalSettings& settings);
// The date-time value of a second of the year: start, whole days, then the day's fraction, each
// sum stored as a double. Raises EInvalidOp outside the years 1 to 9999.
double yearSecondToInstant(std::int64_t second);

// The arithmetic alone: the second of the model year (counted from kCalendarStart) at which an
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
