// aeonarium-cli --poster and --cards: the cosmic calendar into a PDF, SVG or PNG file, and the
// events onto cards to print and cut.
#pragma once

#include <vector>

#include "cli/cli_options.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon::cli {

// Writes the calendar of `events` in `year` to options.posterFile on options.paper (both checked
// by the parser). Returns the exit code: 0, or 1 with a German message on stderr when the file
// cannot be written or this build cannot draw.
int runPoster(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
              int& argc, char** argv);

// Writes a card for each of `events` to options.cardsFile on options.paper, with its place on
// options.rope where one is given. Returns the exit code: 1 with a German message on stderr for
// an empty selection (nothing is written), a file that cannot be written, or a build that cannot
// draw.
int runCards(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
             int& argc, char** argv);

}  // namespace aeon::cli
