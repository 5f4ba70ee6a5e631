// aeonarium-cli --rope: each event's place on a time rope, as a table or for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/rope_length.h"
#include "core/text/regional_settings.h"

namespace aeon::cli {

// The table: a line naming the rope's length, then the events table with the distances from the
// start and from the end of the rope.
std::string ropeTable(const std::vector<DatedEvent>& events, RopeLength length,
                      const RegionalSettings& settings);

// The same as spreadsheet rows: a header, then per event its name, age, date-time, metres from
// start and end (empty off the rope) and source.
std::vector<std::vector<std::string>> ropeRows(const std::vector<DatedEvent>& events,
                                               RopeLength length, const RegionalSettings& settings);

}  // namespace aeon::cli
