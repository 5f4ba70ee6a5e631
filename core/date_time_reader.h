// Reading back a date-time text exactly as DateTimeToText writes it, and ISO 8601 date-times.
#pragma once

#include <optional>
#include <string_view>

#include "date_text.h"
#include "regional_settings.h"

namespace aeon {

// The instant whose text under `settings` is exactly `text` (short-date pattern, then a blank
// and the long-time pattern unless midnight), read by the same patterns, names, marker texts and
// separators the writer uses. Two-digit years resolve against `presentYear`. Nothing when no
// instant is written so.
std::optional<DateTimeSeconds> ReadWrittenDateTime(std::string_view text,
                                                   const RegionalSettings& settings,
                                                   int presentYear);

// yyyy-mm-dd, optionally followed by a blank or "T" and hh:mm or hh:mm:ss; blanks around it.
std::optional<DateTimeSeconds> ReadIsoDateTime(std::string_view text);

}  // namespace aeon
