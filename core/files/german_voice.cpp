// libespeak-ng in synchronous mode: its samples collected through the callback, voice "de".
#include "core/files/german_voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace aeon {
namespace {

// The engine is one per process and not reentrant: one synthesis at a time.
std::mutex engineMutex;

int collect(short* samples, int count, espeak_EVENT* events) {
    auto* sound = static_cast<Sound*>(events->user_data);
    if (samples != nullptr && count > 0)
        sound->samples.insert(sound->samples.end(), samples, samples + count);
    return 0;
}

// The engine's sample rate, started once: after espeak_Terminate a second espeak_Initialize
// hangs, and the presentation speaks sentence by sentence. Raises VoiceUnavailable, each time.
int engineRate() {
    static const int rate = [] {
        const int started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (started <= 0) return -1;
        espeak_SetSynthCallback(collect);
        return espeak_SetVoiceByName("de") == EE_OK ? started : 0;
    }();
    if (rate < 0) throw VoiceUnavailable("Die Sprachausgabe (espeak-ng) ist nicht verfügbar.");
    if (rate == 0) {
        throw VoiceUnavailable("Die deutsche Stimme von espeak-ng ist nicht installiert.");
    }
    return rate;
}

}  // namespace

Sound speakGerman(const std::vector<std::string>& sentences, std::vector<double>* starts) {
    const std::lock_guard lock(engineMutex);
    const int rate = engineRate();
    Sound sound;
    sound.sampleRate = rate;
    const auto pause = static_cast<std::size_t>(kSentencePauseSeconds * rate);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (i > 0) sound.samples.insert(sound.samples.end(), pause, 0);
        if (starts) starts->push_back(sound.seconds());
        const std::string& text = sentences[i];
        if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, &sound) != EE_OK) {
            throw VoiceUnavailable(
                "Die Sprachausgabe (espeak-ng) hat einen Satz nicht gesprochen.");
        }
    }
    return sound;
}

}  // namespace aeon
