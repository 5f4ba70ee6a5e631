// What the steps of one poster layout share: the page, the content cut to fit, the lines'
// blocks and what the earlier steps decided.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "poster/fitted_content.h"
#include "poster/label_placer.h"
#include "poster/poster_layout.h"

namespace aeon::poster {

// Labels of one time line, in coordinates where the bar's top edge is y = 0.
struct LinePlacement {
    std::vector<EventLabel> labels;
    double top = 0;     // highest label edge (<= 0)
    double bottom = 0;  // lowest label edge (>= bar height)
};

constexpr std::size_t kOwnFootColumns = 5;
// One shown line while the page is laid out: its title, labels above, bar, labels below.
struct Block {
    const TimeLine* line;
    double x0, x1, barHeight, titleHeight;
    std::size_t stride;
    LinePlacement placement;
    double height;
};

// What the steps of one layout share: the page, the content cut to fit, and what the earlier
// steps decided.
struct LayoutContext {
    LayoutContext(const PosterContent& fullContent, const PageFormat& format,
                  const TextMeasure& textMeasure, const std::vector<Level>& shownLevels)
        : page(format),
          measure(textMeasure),
          shown(shownLevels),
          detailHeight(measure(TextRole::EventDetail, "Ag").height),
          metrics{0.3 * detailHeight, 0.35 * detailHeight, 0.5 * detailHeight, 0.9 * detailHeight},
          left(page.margin),
          right(page.size.width - page.margin),
          content(fittedContent(fullContent, right - left, measure)),
          barHeight(1.7 * measure(TextRole::Segment, "Ag").height) {
        layout.page = page.size;
    }

    // Puts a text on the page at `at` and gives its box.
    Rect place(TextRole role, const std::string& text, Point at) {
        const TextExtent extent = measure(role, text);
        const Rect box(at, Size{extent.width, extent.height});
        layout.texts.push_back({role, text, box});
        return box;
    }

    const PageFormat& page;
    const TextMeasure& measure;
    const std::vector<Level>& shown;
    const double detailHeight;
    const Metrics metrics;
    const double left, right;
    const PosterContent content;
    const double barHeight;
    PosterLayout layout;

    bool withOwn = false;                 // own names may be of any length, own lists of any size
    std::vector<std::string> shownNames;  // the names as the labels show them
    std::vector<int> numberOf;            // 0: the event has a full label
    int numbers = 0;
    double top = 0, bottom = 0;  // the room for the lines, between the scale and the foot
    std::array<int, kLevelCount> ownRows{};      // with own events: rows each side of a bar
    std::array<double, kLevelCount> ownPitch{};  // and from one row to the next
    std::array<bool, kLevelCount> ownLabels{};   // rows as tall as labels, or numbers alone
    double panelLimit = std::numeric_limits<double>::infinity();
    std::vector<std::size_t> early;  // the events listed in the panel before the model year
    double panelWidth = 0, panelHeight = 0;
};

constexpr int kMostOwnRows = 12;  // rows in all, above and below a bar

// An event's full label: name, age and date-time, one above the other.
Size labelSize(const LayoutContext& c, std::size_t event);

// A number's box, as wide as the widest number can be.
Size numberSize(const LayoutContext& c);

// The events of one line with a place on it, their instants between `x0` and `x1`, and their
// labels' widths.
struct LineEvents {
    std::vector<std::size_t> events;
    std::vector<double> anchors, widths;
};
LineEvents lineEvents(const LayoutContext& c, Level level, double x0, double x1);

}  // namespace aeon::poster
