// Playing a paced presentation against an injected clock: pause, steps, speed and the ends.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/presentation_pacing.h"

namespace aeon {

class PresentationPlayer {
  public:
    // Real seconds from any fixed origin; the window passes a monotonic clock, tests a counter.
    using Clock = std::function<double()>;

    // Starts paused at `start`; the events are kept in their order of time.
    PresentationPlayer(std::vector<DatedEvent> events, YearSecond start, double speed, Clock clock);

    void play();
    void pause();
    bool playing() const { return playing_; }
    // The next and the previous event brought to the front, the clock standing at its second.
    void next();
    void previous();
    // Twice and half the speed, within kMinSpeed and kMaxSpeed, from where the clock stands.
    void faster() { changeSpeed(speed_ * 2); }
    void slower() { changeSpeed(speed_ / 2); }
    double speed() const { return speed_; }
    // Back to the start, and on to the end of the model year.
    void toStart();
    void toEnd();

    // What is shown now: the model instant, the event at the front (its index in events(), if one
    // has come yet) and whether the clock has reached the end.
    double modelSecond() const;
    std::optional<std::size_t> front() const;
    bool finished() const;
    const std::vector<DatedEvent>& events() const { return events_; }

  private:
    double position() const;  // real seconds into the schedule
    void seek(double position);
    // A new schedule of the events from `first` on, the clock from `fromSecond`.
    void rebuild(std::size_t first, double fromSecond, std::optional<std::size_t> carried);
    void changeSpeed(double speed);

    std::vector<DatedEvent> events_;
    double start_;
    double speed_;
    Clock clock_;
    Schedule schedule_;
    std::size_t first_ = 0;               // events_ index of the schedule's event 0
    std::optional<std::size_t> carried_;  // at the front from before the schedule began
    bool playing_ = false;
    double origin_ = 0;    // the clock's reading at position 0 while playing
    double pausedAt_ = 0;  // the position while paused
};

}  // namespace aeon
