// aeonarium-cli --poster: the cosmic calendar into a PDF, SVG or PNG file.
#pragma once

#include <vector>

#include "cli/cli_options.h"
#include "core/dated_event.h"
#include "core/model_year.h"

namespace aeon::cli {

// Writes the calendar of `events` in `year` to options.posterFile on options.paper (both checked
// by the parser). Returns the exit code: 0, or 1 with a German message on stderr when the file
// cannot be written or this build cannot draw.
int runPoster(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
              int& argc, char** argv);

}  // namespace aeon::cli
