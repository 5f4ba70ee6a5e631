// Buffered standard streams and the final check that everything was written.
#include "cli/output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace aeon::cli {

void prepareStreams() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

int finishOutput(int code) {
    std::cout.flush();
    if (std::cout) return code;
    const int error = errno;
    std::cerr << "aeonarium-cli: Ausgabe konnte nicht geschrieben werden / could not write output";
    if (error != 0) std::cerr << ": " << std::strerror(error);
    std::cerr << '\n';
    return EXIT_FAILURE;
}

}  // namespace aeon::cli
