// Reading ISO 8601 dates with an optional time of day, the same in every locale.
#pragma once

#include <optional>
#include <string_view>

#include "core/text/date_time_seconds.h"

namespace aeon {

// yyyy-mm-dd, optionally followed by a blank or "T" and hh:mm or hh:mm:ss; blanks around it.
std::optional<DateTimeSeconds> readIsoDateTime(std::string_view text);

}  // namespace aeon
