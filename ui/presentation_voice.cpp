// Speech through libespeak-ng and Qt Multimedia where the build has both; silence otherwise.
#include "ui/presentation_voice.h"

#if AEONARIUM_SPEECH
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "ui/sentence_synthesis.h"
#endif

namespace aeon::ui {

#if AEONARIUM_SPEECH
// Members are destroyed in reverse order: the sink first, then the buffer, then the bytes it
// reads. Resetting playback_ therefore drops all three without the sink reading freed bytes.
struct PresentationVoice::Playback {
    QByteArray pcm;
    QBuffer buffer{&pcm};
    std::unique_ptr<QAudioSink> sink;
};
struct PresentationVoice::Synthesis : SentenceSynthesis {
    using SentenceSynthesis::SentenceSynthesis;
};
#else
struct PresentationVoice::Playback {};
struct PresentationVoice::Synthesis {};
#endif

PresentationVoice::PresentationVoice() {
#if AEONARIUM_SPEECH
    // With no default output, no synthesis is started. problem_ is set, so available() stays false
    // for the object's whole life.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        problem_ = kNoSoundNote;
        return;
    }
    synthesis_ =
        std::make_unique<Synthesis>([this](std::uint64_t number, std::optional<Sound> sound) {
            if (number != said_ || !available()) return;  // stopped or said anew meanwhile
            if (sound) {
                play(*sound);
            } else {
                problem_ = kNoSoundNote;
            }
        });
#else
    problem_ = kNoSoundNote;
#endif
}

PresentationVoice::~PresentationVoice() {
    stop();
}

void PresentationVoice::stop() {
    // Raising said_ first makes any synthesis still under way stale. The sink is then stopped
    // before its buffer and bytes are freed.
    ++said_;
#if AEONARIUM_SPEECH
    if (playback_ && playback_->sink) playback_->sink->stop();
#endif
    playback_.reset();
}

void PresentationVoice::say([[maybe_unused]] const std::string& sentence) {
    if (!available()) return;
    stop();
#if AEONARIUM_SPEECH
    // stop has just raised said_, so this request carries a number newer than every earlier
    // sentence's.
    synthesis_->request(said_, sentence);
#endif
}

void PresentationVoice::play([[maybe_unused]] const Sound& sound) {
#if AEONARIUM_SPEECH
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
        problem_ = kNoSoundNote;
        return;
    }
    auto playback = std::make_unique<Playback>();
    // Two bytes per sample, matching the mono Int16 format set above.
    playback->pcm = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                               static_cast<qsizetype>(sound.samples.size() * 2));
    playback->buffer.open(QIODevice::ReadOnly);
    playback->sink = std::make_unique<QAudioSink>(device, format);
    playback->sink->start(&playback->buffer);
    // On a start error, the new playback is dropped and the voice stays silent from then on.
    if (playback->sink->error() != QAudio::NoError) {
        problem_ = kNoSoundNote;
        return;
    }
    playback_ = std::move(playback);
#endif
}

}  // namespace aeon::ui
