// The German voice: sentences spoken into sound by libespeak-ng, in memory.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/wav_sound.h"

namespace aeon {

// A pause between sentences, so a listener can tell one event from the next.
inline constexpr double kSentencePauseSeconds = 0.8;

// Raised where the speech engine or its German voice cannot be had; the message is German.
class VoiceUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The sentences one after the other with kSentencePauseSeconds between them; `starts` gets each
// sentence's start in seconds where given. Raises VoiceUnavailable.
Sound speakGerman(const std::vector<std::string>& sentences, std::vector<double>* starts = nullptr);

}  // namespace aeon
