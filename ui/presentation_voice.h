// The presentation's voice: a sentence synthesised in German and played on the default output.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "core/files/wav_sound.h"

namespace aeon::ui {

// Said once on screen where there is no sound: no speech library, no sound output, no voice.
inline const QString kNoSoundNote =
    QStringLiteral("Keine Tonausgabe: die Vorführung läuft ohne Stimme.");

class PresentationVoice {
  public:
    PresentationVoice();
    ~PresentationVoice();
    PresentationVoice(const PresentationVoice&) = delete;
    PresentationVoice& operator=(const PresentationVoice&) = delete;

    // Whether it can speak; once it could not, it stays silent.
    bool available() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    // Stops what is being said and says `sentence` once it is synthesised, off this thread.
    void say(const std::string& sentence);
    void stop();

  private:
    struct Playback;   // the sound being played and its output
    struct Synthesis;  // the worker that synthesises

    void play(const Sound& sound);

    QString problem_;
    std::uint64_t said_ = 0;  // the number of the latest sentence or stop: older sounds are dropped
    std::unique_ptr<Playback> playback_;
    std::unique_ptr<Synthesis> synthesis_;  // last: joined before the rest goes
};

}  // namespace aeon::ui
