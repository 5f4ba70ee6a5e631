// The player: one schedule, a position in it, and the keys' moves through it.
#include "core/model/presentation_player.h"

#include <algorithm>
#include <span>

namespace aeon {

// The speed is clamped and the events sorted (stably) before toStart builds the first schedule.
// Since `playing_` starts false, the player waits at position 0.
PresentationPlayer::PresentationPlayer(std::vector<DatedEvent> events, YearSecond start,
                                       double speed, Clock clock)
    : events_(std::move(events)),
      start_(static_cast<double>(start.count())),
      speed_(std::clamp(speed, kMinSpeed, kMaxSpeed)),
      clock_(std::move(clock)) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const DatedEvent& a, const DatedEvent& b) { return a.second < b.second; });
    toStart();
}

double PresentationPlayer::position() const {
    // While playing, the position follows the clock from `origin_`; while paused, it is the stored
    // value.
    return playing_ ? clock_() - origin_ : pausedAt_;
}

// Both fields are set, so a seek holds whether the player is playing or paused.
void PresentationPlayer::seek(double position) {
    pausedAt_ = position;
    origin_ = clock_() - position;
}

void PresentationPlayer::rebuild(std::size_t first, double fromSecond,
                                 std::optional<std::size_t> carried) {
    first_ = std::min(first, events_.size());
    // The schedule covers only the events from first_ on, so its indices are offset by first_.
    // `carried_` stays at the front until the schedule's first event shows.
    schedule_ = paceEvents(std::span(events_).subspan(first_), fromSecond, speed_);
    carried_ = carried;
    seek(0);
}

void PresentationPlayer::play() {
    if (playing_) return;
    // Playing after the end starts over from the start.
    if (finished()) toStart();
    origin_ = clock_() - pausedAt_;
    playing_ = true;
}

void PresentationPlayer::pause() {
    if (!playing_) return;
    pausedAt_ = position();
    playing_ = false;
}

void PresentationPlayer::toStart() {
    rebuild(0, start_, std::nullopt);
}

void PresentationPlayer::toEnd() {
    seek(schedule_.endAt);
}

void PresentationPlayer::next() {
    const auto shown = schedule_.frontAt(position());
    // With nothing shown yet, this is the schedule's first entry. Past the last entry it goes to
    // the end.
    const std::size_t wanted = shown ? *shown + 1 : 0;
    seek(wanted < schedule_.shown.size() ? schedule_.shown[wanted].shownAt : schedule_.endAt);
}

void PresentationPlayer::previous() {
    const auto shown = schedule_.frontAt(position());
    if (shown && *shown > 0) {
        seek(schedule_.shown[*shown - 1].shownAt);
        return;
    }
    // The schedule's first is at the front, or none yet: the one before, within the model year.
    std::optional<std::size_t> before;
    if (const auto current = front()) {
        if (*current > 0) before = *current - 1;
    } else {
        // With nothing at the front, this is the last event earlier than the clock; the events are
        // sorted, so it is the latest of them.
        const double model = modelSecond();
        for (std::size_t i = 0; i < events_.size(); ++i) {
            if (static_cast<double>(events_[i].second.count()) < model) before = i;
        }
    }
    // An event before the model year, with a negative second, is not stepped back to.
    if (!before || events_[*before].second.count() < 0) return;
    // The schedule restarts at that event's own second, so it comes to the front at position 0.
    rebuild(*before, static_cast<double>(events_[*before].second.count()), std::nullopt);
}

void PresentationPlayer::changeSpeed(double speed) {
    const double model = modelSecond();
    const auto current = front();
    const double at = position();
    const auto shown = schedule_.frontAt(at);
    // The first event not yet shown, as an index into events_, is taken before the schedule is
    // replaced.
    const std::size_t next = first_ + (shown ? *shown + 1 : 0);
    const bool wasPlaying = playing_;
    // Clearing `playing_` lets play() below run instead of returning early. It restarts from the
    // new schedule's position 0, at the same model second with the current front carried.
    playing_ = false;
    speed_ = std::clamp(speed, kMinSpeed, kMaxSpeed);
    rebuild(next, model, current);
    if (wasPlaying) play();
}

double PresentationPlayer::modelSecond() const {
    return schedule_.modelAt(position());
}

std::optional<std::size_t> PresentationPlayer::front() const {
    const auto shown = schedule_.frontAt(position());
    // Converts the schedule's entry back to an index into events_.
    if (shown) return first_ + schedule_.shown[*shown].event;
    return carried_;
}

bool PresentationPlayer::finished() const {
    return position() >= schedule_.endAt;
}

}  // namespace aeon
