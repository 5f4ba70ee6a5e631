// Pacing the presentation: the clock at its speed, slowed where events crowd, never skipping one.
#include "core/model/presentation_pacing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "core/process/errors.h"
#include "core/text/number_text.h"

namespace aeon {
namespace {

// The model year's end as a double: the bound for starts, clamps and the clock's final stretch.
constexpr double kEnd = static_cast<double>(kSecondsInModelYear);

struct NamedStart {
    std::string_view name;
    std::int64_t secondsBeforeEnd;
};
// Counted back from the end, so `letzte-minute` gives kSecondsInModelYear - 60.
constexpr NamedStart kNamedStarts[] = {
    {"letzter-tag", kSecondsPerDay}, {"letzte-stunde", 3600}, {"letzte-minute", 60}};

}  // namespace

YearSecond presentationStart(const ModelYear& year, std::string_view text) {
    for (const NamedStart& start : kNamedStarts) {
        // Only an exact, case-sensitive match counts. Anything else is read as a date and time and
        // raises that reading's errors.
        if (text == start.name) return YearSecond(kSecondsInModelYear - start.secondsBeforeEnd);
    }
    return year.secondOfText(text);
}

std::optional<double> parseSpeed(std::string_view text, const RegionalSettings& settings) {
    // A point is read as well: "0.5" is what a script writes, whatever the user's separator.
    std::string own(text);
    // Every point becomes the first character of the user's separator: with "," the text "0.5"
    // becomes "0,5". An empty separator leaves the point as it is.
    std::replace(own.begin(), own.end(), '.',
                 settings.decimalSeparator.empty() ? '.' : settings.decimalSeparator.front());
    try {
        const auto value = TextToExtended(own, settings).toDouble().value;
        // The comparison is negated, so a NaN is refused as well.
        if (!(value >= kMinSpeed && value <= kMaxSpeed)) return std::nullopt;
        return value;
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

double Schedule::modelAt(double realSeconds) const {
    // upper_bound finds the first stretch starting after `realSeconds`, and the one before it
    // applies. Before the first stretch the clock stands at that stretch's start; with no
    // stretches at all, it stands at the end.
    const auto later =
        std::upper_bound(clock.begin(), clock.end(), realSeconds,
                         [](double t, const ClockStretch& s) { return t < s.realFrom; });
    if (later == clock.begin()) return clock.empty() ? kEnd : clock.front().modelFrom;
    const ClockStretch& stretch = *std::prev(later);
    // Capped at the end, so a time beyond endAt gives kEnd.
    return std::min(kEnd, stretch.modelFrom + (realSeconds - stretch.realFrom) * stretch.rate);
}

std::optional<std::size_t> Schedule::frontAt(double realSeconds) const {
    // This relies on `shown` rising in shownAt, as paceEvents builds it; the result is the last
    // entry already shown.
    const auto later =
        std::upper_bound(shown.begin(), shown.end(), realSeconds,
                         [](double t, const ShownEvent& s) { return t < s.shownAt; });
    if (later == shown.begin()) return std::nullopt;
    return static_cast<std::size_t>(std::prev(later) - shown.begin());
}

Schedule paceEvents(std::span<const DatedEvent> events, double start, double speed, double minHold,
                    const std::vector<double>& holds) {
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    start = std::clamp(start, 0.0, kEnd);
    // Only the indices are sorted, so ShownEvent::event and `holds` index the caller's span
    // unchanged.
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return events[a].second < events[b].second;
    });
    Schedule schedule;
    double real = 0;
    double model = start;
    double freeAt = 0;  // when the event at the front has been there long enough
    // The clock runs from (real, model) to `second`, arriving no sooner than `freeAt`.
    const auto runTo = [&](double second) {
        // With `real` 0, `model` 100, speed 1, an event at 102 and `freeAt` 5, the natural arrival
        // is at 2 and the delayed one at 5. The rate is then 2 / 5 = 0.4. For an event of the same
        // second the rate is 0 while the hold runs. When there is no wait at all, the stretch has
        // zero length and keeps `speed`.
        const double natural = real + (second - model) / speed;
        const double arrival = std::max(natural, freeAt);
        const double rate = arrival > real ? (second - model) / (arrival - real) : speed;
        schedule.clock.push_back({real, model, rate});
        real = arrival;
        model = second;
    };
    for (const std::size_t i : order) {
        const double second = static_cast<double>(events[i].second.count());
        // Events outside the window are skipped without a stretch, but their hold entries stay
        // unused at their own index.
        if (second < start || second > kEnd) continue;
        runTo(second);
        // The entry before is closed at this arrival.
        if (!schedule.shown.empty()) schedule.shown.back().until = real;
        schedule.shown.push_back({i, real, 0});
        const double hold = i < holds.size() ? holds[i] : 0;
        // A non-finite hold counts as 0, and no hold is shorter than minHold.
        freeAt = real + std::max(minHold, std::isfinite(hold) ? hold : 0);
    }
    // The run to the end also waits out the last event's hold. The rate-0 stretch after it pins
    // the clock at the end from then on.
    runTo(kEnd);
    schedule.clock.push_back({real, kEnd, 0});
    schedule.endAt = real;
    if (!schedule.shown.empty()) schedule.shown.back().until = real;
    return schedule;
}

}  // namespace aeon
