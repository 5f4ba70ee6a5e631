// Measures the layout's steps share: a label's and a number's box, and a line's events.
#include "poster/layout_context.h"

#include <algorithm>

namespace aeon::poster {

// Three lines stacked, as wide as the widest of them, with pad on every side; the name measured is
// the shown one, not the event's own.
Size labelSize(const LayoutContext& c, std::size_t event) {
    const PosterEvent& e = c.content.events[event];
    const TextExtent name = c.measure(TextRole::EventName, c.shownNames[event]);
    const TextExtent age = c.measure(TextRole::EventDetail, e.age);
    const TextExtent when = c.measure(TextRole::EventDetail, e.when);
    return {std::max({name.width, age.width, when.width}) + 2 * c.metrics.pad,
            name.height + age.height + when.height + 2 * c.metrics.pad};
}

// The total count of events as text, so that every number box of the poster gets one size.
Size numberSize(const LayoutContext& c) {
    const TextExtent number =
        c.measure(TextRole::EventName, std::to_string(c.content.events.size()));
    return {number.width + 2 * c.metrics.pad, number.height + 2 * c.metrics.pad};
}

// Events before the year or on another level are skipped; the three vectors stay parallel, in the
// events' order. An anchor maps the event's second linearly onto x0..x1: from 0, to 100, x0 10, x1
// 210 and second 25 give 10 + 200 * 0.25 = 60.
LineEvents lineEvents(const LayoutContext& c, Level level, double x0, double x1) {
    LineEvents line;
    const TimeLine& timeLine = c.content.lines[static_cast<std::size_t>(level)];
    for (std::size_t i = 0; i < c.content.events.size(); ++i) {
        const PosterEvent& event = c.content.events[i];
        if (event.beforeYear() || event.level != level) continue;
        line.events.push_back(i);
        line.anchors.push_back(x0 + (x1 - x0) *
                                        static_cast<double>(event.second.count() - timeLine.from) /
                                        static_cast<double>(timeLine.to - timeLine.from));
        line.widths.push_back(labelSize(c, i).width);
    }
    return line;
}

}  // namespace aeon::poster
