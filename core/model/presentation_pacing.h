// The presentation's pacing: when each event comes to the front as the model clock runs to the end.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon {

// Real time by default: the point of the cosmic year is that the pyramids lie ten seconds before
// its end, and the room should feel those ten seconds.
inline constexpr double kDefaultSpeed = 1;
inline constexpr double kMinSpeed = 0.1;
inline constexpr double kMaxSpeed = 100'000;
// An event's name, age and source read from a back row, or its short phrase spoken, in 5 s.
inline constexpr double kDefaultHoldSeconds = 5;

// Where a presentation starts: `letzter-tag`, `letzte-stunde`, `letzte-minute` (counted back from
// the end of the model year), or a date-time of the model year in the user's formats. Raises the
// reading's errors; nothing for a named start that is not one of the three.
YearSecond presentationStart(const ModelYear& year, std::string_view text);
// The default start: the last minute.
inline constexpr std::string_view kDefaultStart = "letzte-minute";

// A speed factor from the command line: a number from kMinSpeed to kMaxSpeed, with a point or
// the user's decimal separator; nothing for anything else.
std::optional<double> parseSpeed(std::string_view text, const RegionalSettings& settings);

struct ShownEvent {
    std::size_t event;  // its index in the events
    double shownAt;     // real seconds from the start of play
    double until;       // when the next one (or the end) takes its place
};

// From real second `realFrom` on, the clock runs from model second `modelFrom` at `rate` model
// seconds per real second; 0 while an event waits its turn in a crowded second.
struct ClockStretch {
    double realFrom;
    double modelFrom;
    double rate;
};

struct Schedule {
    std::vector<ShownEvent> shown;
    std::vector<ClockStretch> clock;
    double endAt = 0;  // real seconds at which the clock reaches the end of the model year

    // The model instant (seconds of the model year, with their fraction) at a real second.
    double modelAt(double realSeconds) const;
    // The entry in `shown` at the front at a real second; nothing before the first.
    std::optional<std::size_t> frontAt(double realSeconds) const;
};

// The events from model second `start` to the end of the model year (those before it were passed
// before the start, those after the end lie in the future), each at its own second at `speed`,
// except where the one before still needs its hold (`holds[i]` where given, never less than
// `minHold`): then the clock slows so the next arrives when that hold is over, and stands still
// for events of the same second. Every event is shown, in the events' order of time.
Schedule paceEvents(std::span<const DatedEvent> events, double start, double speed,
                    double minHold = kDefaultHoldSeconds, const std::vector<double>& holds = {});

}  // namespace aeon
