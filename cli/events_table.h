// The --events table: famous events, their ages and their instants in the model year.
#pragma once

#include <string>
#include <vector>

#include "core/model/dated_event.h"

namespace aeon::cli {

// Further columns after the date, right-aligned: a header each and one row of cells per event.
struct ExtraColumns {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> cells;
};

// One line per event, in aligned columns (widths counted in characters, not bytes); an event
// before the model year says so beside its date.
std::string eventsTable(const std::vector<DatedEvent>& events, const ExtraColumns& extra = {});

}  // namespace aeon::cli
