// German sentences synthesised on a thread of their own, handed back on the owner's thread.
#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/files/wav_sound.h"

namespace aeon::ui {

// The speech engine is one per process and not reentrant, and a sentence takes some milliseconds:
// one worker synthesises, so the window's clock keeps ticking meanwhile. A newer sentence replaces
// one still waiting. Destroying it waits for the sentence being synthesised and drops its result.
class SentenceSynthesis {
  public:
    // `arrived` runs on the thread that creates this, with the request's number and the sound, or
    // nothing where the voice failed.
    using Arrived = std::function<void(std::uint64_t, std::optional<Sound>)>;

    explicit SentenceSynthesis(Arrived arrived);
    SentenceSynthesis(const SentenceSynthesis&) = delete;
    SentenceSynthesis& operator=(const SentenceSynthesis&) = delete;

    void request(std::uint64_t number, std::string sentence);

  private:
    struct Request {
        std::uint64_t number = 0;
        std::string sentence;
    };
    void run(const std::stop_token& stop);

    Arrived arrived_;
    QObject handBack_;  // lives on the owner's thread; results posted to it go with it
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Request> waiting_;
    std::jthread worker_;  // last: stopped and joined before the members above go
};

}  // namespace aeon::ui
