// A build without libespeak-ng: the narration as text only, and a note that says so.
#include "cli/narration_command.h"

namespace aeon::cli {

std::optional<std::string> narrationSound(const std::vector<std::string>&, std::ostream& err,
                                          bool&) {
    err << "Keine Sprachausgabe in diesem Build (ohne libespeak-ng): nur die Textdatei "
           "geschrieben.\n";
    return std::nullopt;
}

}  // namespace aeon::cli
