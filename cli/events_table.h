// The --events table: famous events, their ages and their instants in the model year.
#pragma once

#include <string>
#include <vector>

#include "core/dated_event.h"

namespace aeon::cli {

// One line per event, in aligned columns (widths counted in characters, not bytes); an event
// before the model year says so beside its date.
std::string eventsTable(const std::vector<DatedEvent>& events);

}  // namespace aeon::cli
