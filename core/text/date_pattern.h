// A date-time pattern read once into steps, so that rendering an instant only fills in values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/regional_settings.h"

namespace aeon {

// What one step writes: fixed text of the pattern, a setting, or a value of the instant.
enum class StepKind : std::uint8_t {
    Text,            // program text [begin, begin + length)
    DateSeparator,   // the settings' date separator
    TimeSeparator,   // the settings' time separator
    Number,          // `field` with at least `digits` digits
    ShortMonthName,  // the names in the settings
    LongMonthName,
    ShortDayName,
    LongDayName,
    Era,             // the settings' era name
    MarkerText,      // the settings' before-noon or after-noon text
    MarkerHalf,      // before noon [begin, begin + length), after noon the same length behind it
    UnlessMidnight,  // at exactly midnight, the next `length` steps write nothing
};

enum class DateField : std::uint8_t {
    YearOfCentury,
    Year,
    Month,
    Day,
    Hour,
    HourOfTwelve,  // 0 shows as 12, 13 to 23 as 1 to 11
    Minute,
    Second,
    Millisecond,
    // Written as names, never as numbers; the reader reads them back.
    Weekday,    // 0 = Sunday
    Afternoon,  // 0 before noon, 1 after
};
// The fields written as numbers come first: the writer's values and the reader's widths follow
// this order.
inline constexpr std::size_t kNumberFieldCount =
    static_cast<std::size_t>(DateField::Millisecond) + 1;
inline constexpr std::size_t kDateFieldCount = static_cast<std::size_t>(DateField::Afternoon) + 1;

struct PatternStep {
    StepKind kind;
    DateField field = DateField::Year;
    std::uint8_t digits = 0;
    std::uint32_t begin = 0;
    std::uint32_t length = 0;  // the text's length, or for UnlessMidnight the steps to skip
};

struct PatternProgram {
    std::vector<PatternStep> steps;
    std::string text;  // the pattern's fixed pieces, which Text and MarkerHalf steps point into
};

// Reads `pattern` with its tokens, quotes, 12-hour rules and nested patterns (one level deep,
// taken from `settings`). The result depends on the settings' four patterns only; separators,
// names and marker texts are looked up when the steps are rendered.
PatternProgram compilePattern(std::string_view pattern, const RegionalSettings& settings);

// The same for a pattern reached from another one, as c reaches the short date: the patterns
// nested in it are not expanded.
PatternProgram compileNestedPattern(std::string_view pattern, const RegionalSettings& settings);

}  // namespace aeon
