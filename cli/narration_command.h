// aeonarium-cli --narration: what the voice would say, as text and, with espeak-ng, as sound.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon::cli {

// Writes FILE.txt (per line the model instant in the user's formats, a tab, the sentence) and
// FILE.wav. The exit code: 2 for a --from or --to that is no instant, 1 where a file could not
// be written or the voice failed.
int runNarration(const Options& options, const ModelYear& year,
                 const std::vector<DatedEvent>& events, std::ostream& err);

// The sentences spoken as WAV bytes; nothing where this build has no voice, after saying so
// (or why the voice failed: then `failed` is set) on `err`.
std::optional<std::string> narrationSound(const std::vector<std::string>& sentences,
                                          std::ostream& err, bool& failed);

}  // namespace aeon::cli
