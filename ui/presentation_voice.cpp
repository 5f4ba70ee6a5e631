// Speech through libespeak-ng and Qt Multimedia where the build has both; silence otherwise.
#include "ui/presentation_voice.h"

#if AEONARIUM_SPEECH
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "core/german_voice.h"
#endif

namespace aeon::ui {

#if AEONARIUM_SPEECH
struct PresentationVoice::Playback {
    QByteArray pcm;
    QBuffer buffer{&pcm};
    std::unique_ptr<QAudioSink> sink;
};
#else
struct PresentationVoice::Playback {};
#endif

PresentationVoice::PresentationVoice() {
#if AEONARIUM_SPEECH
    if (QMediaDevices::defaultAudioOutput().isNull()) problem_ = kNoSoundNote;
#else
    problem_ = kNoSoundNote;
#endif
}

PresentationVoice::~PresentationVoice() {
    stop();
}

void PresentationVoice::stop() {
#if AEONARIUM_SPEECH
    if (playback_ && playback_->sink) playback_->sink->stop();
#endif
    playback_.reset();
}

void PresentationVoice::say([[maybe_unused]] const std::string& sentence) {
    if (!available()) return;
    stop();
#if AEONARIUM_SPEECH
    try {
        const Sound sound = speakGerman({sentence});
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
        playback->pcm = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                                   static_cast<qsizetype>(sound.samples.size() * 2));
        playback->buffer.open(QIODevice::ReadOnly);
        playback->sink = std::make_unique<QAudioSink>(device, format);
        playback->sink->start(&playback->buffer);
        if (playback->sink->error() != QAudio::NoError) {
            problem_ = kNoSoundNote;
            return;
        }
        playback_ = std::move(playback);
    } catch (const VoiceUnavailable&) {
        problem_ = kNoSoundNote;
    }
#endif
}

}  // namespace aeon::ui
