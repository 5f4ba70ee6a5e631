// aeonarium-cli --ics: the cosmic year as an iCalendar file for calendar programs.
#pragma once

#include <ostream>
#include <vector>

#include "cli/cli_options.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon::cli {

// Writes the calendar of `events` to options.icsFile, whole or not at all, for options.icsYear
// (the current year if unset). Events that have no date there are named on `err`. The exit code:
// 0, or 1 with a German message on `err` when the file cannot be written.
int runIcs(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
           std::ostream& err);

}  // namespace aeon::cli
