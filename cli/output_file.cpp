// Comparing the output with the input by device and inode, so that links and other names count.
#include "cli/output_file.h"

#include <filesystem>

namespace aeon::cli {

std::string outputProblem(const Options& options) {
    const std::string& output = options.posterFile.empty() ? options.icsFile : options.posterFile;
    if (output.empty() || output == "-" || options.eventsFile.empty() ||
        options.eventsFile == "-") {
        return {};
    }
    std::error_code error;
    if (!std::filesystem::equivalent(output, options.eventsFile, error) || error) return {};
    return "Nichts geschrieben: '" + output + "' ist dieselbe Datei wie die Ereignisliste '" +
           options.eventsFile + "' und würde sie ersetzen";
}

std::string listName(const Options& options) {
    if (options.eventsFile == "-") return {};
    return std::filesystem::path(options.eventsFile).filename().string();
}

}  // namespace aeon::cli
