// Reading back a date-time text exactly as DateTimeToText writes it.
#pragma once

#include <optional>
#include <string_view>

#include "core/text/date_time_seconds.h"
#include "core/text/regional_settings.h"

namespace aeon {

// The instant whose text under `settings` is exactly `text` (short-date pattern, then a blank
// and the long-time pattern unless midnight), read by the same patterns, names, marker texts and
// separators the writer uses. Two-digit years resolve against `presentYear`. Nothing when no
// instant is written so.
std::optional<DateTimeSeconds> readWrittenDateTime(std::string_view text,
                                                   const RegionalSettings& settings,
                                                   int presentYear);

}  // namespace aeon
