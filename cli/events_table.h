// The --events table: famous events, their ages and their instants in the model year.
#pragma once

#include <string>

#include "core/regional_settings.h"

namespace aeon::cli {

// Beside the date of an event older than the model's span.
inline constexpr const char* kBeforeModelYear = "vor Beginn des Modelljahres";

// One line per event, in aligned columns (widths counted in characters, not bytes).
std::string eventsTable(int model, const RegionalSettings& settings);

}  // namespace aeon::cli
