// What the cosmic calendar shows for one span: title, scale, events and the four time lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon::poster {

// The year, then three enlargements, each magnifying the end of the one before.
enum class Level { Year, December, LastDay, LastMinutes };
inline constexpr std::size_t kLevelCount = 4;

// Every text in UTF-8.
struct PosterEvent {
    std::string name;
    std::string age;     // as the events table writes it: "vor 66 Millionen Jahren"
    std::string when;    // the conversion's date-time text, as the events table has it
    std::string source;  // short citation of the age
    YearSecond second{0};
    bool own = false;           // from the user's list: its name may be of any length
    Level level = Level::Year;  // the finest time line that holds it: where its label goes
    bool beforeYear() const { return second.beforeModelYear(); }
};

inline const std::string kBeforeModelYear{aeon::kBeforeModelYear};

// An event's date-time as a reader hears or sees it alone, marked where it lies before the model
// year (on the poster the panel's heading says so).
inline std::string markedWhen(const PosterEvent& event) {
    return aeon::markedWhen(event.when, event.beforeYear());
}

struct Segment {  // a cell of a time line, named inside it: a month, a day, an hour
    std::int64_t from, to;
    std::string label;
};

struct TimeLine {
    Level level;
    std::string title;              // "Der Dezember, Tag für Tag"
    std::string tabTitle;           // short name for the window's level bar
    std::int64_t from, to;          // seconds of the model year, [from, to)
    std::vector<Segment> segments;  // back to back from `from` to `to`
    bool holds(YearSecond second) const { return second.count() >= from && second.count() < to; }
};

struct PosterContent {
    std::string spanText;             // the selector's text of the span
    std::string title;                // "Kosmischer Kalender – " and the span
    std::string scale;                // what a day, an hour, a minute and a second stand for
    std::vector<PosterEvent> events;  // oldest first
    std::array<TimeLine, kLevelCount> lines;
    std::string sourcesHeading;
};

// "Kosmischer Kalender – " and the span: the title unless the user gives one.
std::string defaultTitle(const ModelYear& year);

// The calendar of the events (oldest first, each placed by the model year, as famousEventsIn
// places them) in the year's formats. An empty title gives the default title.
PosterContent posterContent(const ModelYear& year, const std::vector<DatedEvent>& events,
                            const std::string& title = {});

}  // namespace aeon::poster
