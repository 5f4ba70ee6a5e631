// The narration's sound through the German voice.
#include "cli/error_text.h"
#include "cli/narration_command.h"
#include "core/files/german_voice.h"

namespace aeon::cli {

// A VoiceUnavailable from speakGerman or wavBytes goes to `err` as one escaped line and sets
// `failed`, which makes runNarration return EXIT_FAILURE; other exceptions pass through.
std::optional<std::string> narrationSound(const std::vector<std::string>& sentences,
                                          std::ostream& err, bool& failed) {
    try {
        return wavBytes(speakGerman(sentences));
    } catch (const VoiceUnavailable& problem) {
        err << escapeField(problem.what()) << '\n';
        failed = true;
        return std::nullopt;
    }
}

}  // namespace aeon::cli
