// The synthesis worker: waits for the newest sentence, speaks it into sound, posts it back.
#include "ui/sentence_synthesis.h"

#include <exception>
#include <utility>

#include "core/files/german_voice.h"

namespace aeon::ui {

SentenceSynthesis::SentenceSynthesis(Arrived arrived)
    : arrived_(std::move(arrived)), worker_([this](const std::stop_token& stop) { run(stop); }) {}

void SentenceSynthesis::request(std::uint64_t number, std::string sentence) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Request{number, std::move(sentence)};
    }
    wake_.notify_one();
}

void SentenceSynthesis::run(const std::stop_token& stop) {
    for (;;) {
        Request next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return waiting_.has_value(); });
            if (stop.stop_requested()) return;
            next = std::move(*waiting_);
            waiting_.reset();
        }
        std::optional<Sound> sound;
        try {
            sound = speakGerman({next.sentence});
        } catch (const std::exception&) {
            // Nothing arrives but the failure: an exception would end the program on this thread.
        }
        // Queued to the owner's thread: dropped there if handBack_ is gone first, and it only
        // goes after this thread has been joined.
        QMetaObject::invokeMethod(
            &handBack_,
            [this, number = next.number, sound = std::move(sound)]() mutable {
                arrived_(number, std::move(sound));
            },
            Qt::QueuedConnection);
    }
}

}  // namespace aeon::ui
