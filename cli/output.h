// Standard streams of aeonarium-cli: buffered, untied, and checked before the exit code is given.
#pragma once

namespace aeon::cli {

// Reading a line no longer flushes the output, and the output is buffered in large blocks.
void prepareStreams();

// Flushes the standard output. Gives `code`, or 1 with a message on stderr when anything could
// not be written (a full disk, a closed pipe or a closed stdout).
int finishOutput(int code);

}  // namespace aeon::cli
