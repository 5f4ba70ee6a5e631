// Reading a date from text under the regional date separator and date order.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text/date_time_seconds.h"
#include "core/text/regional_settings.h"

namespace aeon {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

DateOrder dateOrderOf(std::string_view shortDatePattern);

// The date-time value (days since 30 December 1899) at midnight of the date in the text.
// Two-digit years and missing years resolve against `presentYear`.
// Raises EConvertError (the date error) for a text that is not a date.
double TextToDate(std::string_view text, const RegionalSettings& settings, int presentYear);

// A year written with two digits, placed in the century window that ends 50 years after
// `presentYear`.
int expandTwoDigitYear(int twoDigitYear, int presentYear);

// The present calendar year (UTC), which resolves two-digit and missing years.
int presentYear();

// A date with an optional time of day, as a day number and the seconds of that day. Reads, in
// this order: the text exactly as DateTimeToText writes it under the settings; ISO 8601
// (2016-12-29, 2016-12-29 06:43:59, 2016-12-29T06:43:59); and, for hand-typed text, a date
// followed by an optional time (hour, minutes and seconds between time separators, with an
// optional before/after-noon marker). Raises EConvertError for a text that is none of these.
DateTimeSeconds textToDateTimeSeconds(std::string_view text, const RegionalSettings& settings,
                                      int presentYear);

}  // namespace aeon
