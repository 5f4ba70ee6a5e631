// Where a command writes, and never over the list it reads.
#include "cli/output_file.h"

#include <filesystem>

#include "core/files/atomic_file.h"

namespace aeon::cli {

std::string outputProblem(const Options& options) {
    return replacesListProblem(options.posterFile.empty() ? options.icsFile : options.posterFile,
                               options.eventsFile);
}

std::string listName(const Options& options) {
    if (options.eventsFile == "-") return {};
    return std::filesystem::path(options.eventsFile).filename().string();
}

}  // namespace aeon::cli
