// The narration's sentences from the spoken German texts.
#include "core/model/narration.h"

#include <algorithm>

#include "core/text/calendar.h"
#include "core/text/spoken_german.h"

namespace aeon {

std::string spokenInstant(YearSecond second) {
    if (second.beforeModelYear()) return "Vor Beginn des Modelljahres";
    const CivilDate date = civilDate(second.day());
    // The second of the day splits into hours, minutes and seconds: 22080 gives 22080 / 3600 = 6,
    // 22080 / 60 % 60 = 8 and 22080 % 60 = 0.
    const auto ofDay = static_cast<int>(second.secondOfDay());
    const TimeOfDay time{ofDay / 3600, ofDay / 60 % 60, ofDay % 60};
    // Seconds are spoken only from one hour before the year's end on.
    const bool lastHour = second.count() >= kSecondsInModelYear - 3600;
    return sentenceStart(spokenDate(date)) + ", " + spokenTime(time, lastHour);
}

std::string eventPhrase(const DatedEvent& event) {
    return event.name + ", " + spokenAge(event.years) + ".";
}

std::string eventSentence(const DatedEvent& event) {
    return spokenInstant(event.second) + ". " + eventPhrase(event);
}

std::vector<NarrationLine> narration(const std::vector<DatedEvent>& events, YearSecond from,
                                     YearSecond to) {
    // Both ends are inclusive, and pointers into `events` are kept, so no copies are made before
    // sorting.
    std::vector<const DatedEvent*> chosen;
    for (const DatedEvent& event : events) {
        if (event.second >= from && event.second <= to) chosen.push_back(&event);
    }
    // The sort is stable, so events of the same second keep the order the caller gave them.
    std::stable_sort(chosen.begin(), chosen.end(), [](const DatedEvent* a, const DatedEvent* b) {
        return a->second < b->second;
    });
    std::vector<NarrationLine> lines;
    for (const DatedEvent* event : chosen) lines.push_back({event->second, eventSentence(*event)});
    // The year-end line is pushed after every event, so it comes last even when an event lies on
    // the final second.
    if (to.count() >= kSecondsInModelYear) {
        lines.push_back({YearSecond(kSecondsInModelYear), std::string(kYearEndSentence)});
    }
    return lines;
}

}  // namespace aeon
