// Where a command writes: standard output for "-", never over the list it reads.
#pragma once

#include <string>

#include "cli/cli_options.h"

namespace aeon::cli {

// Empty, or the German reason why the poster or calendar of `options` is not written: it would
// replace the event list that is read (the same file, by any name or link).
std::string outputProblem(const Options& options);

// The list's file name without its folder, which keeps one list's calendar apart from another's;
// empty for none and for standard input.
std::string listName(const Options& options);

}  // namespace aeon::cli
