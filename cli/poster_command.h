// aeonarium-cli --poster: the cosmic calendar into a PDF, SVG or PNG file.
#pragma once

#include "cli/cli_options.h"

namespace aeon::cli {

// Writes the poster of options.model to options.posterFile on options.paper (both checked by
// the parser) under the current regional settings. Returns the exit code: 0, or 1 with a German
// message on stderr when the file cannot be written or this build cannot draw.
int runPoster(const Options& options, int& argc, char** argv);

}  // namespace aeon::cli
