// Sharing the page's height out as rows of labels, line by line, with own events.
#include "poster/row_ration.h"

#include <algorithm>
#include <cmath>

#include "poster/fan_placer.h"

namespace aeon::poster {

// Fills c.ownRows, c.ownPitch, c.ownLabels and c.panelLimit in two passes. The first pass gives
// rows of numbers round-robin; the second turns lines into full label rows, neediest first.
// Nothing changes without own events, shown lines and events.
void rationRows(LayoutContext& c) {
    if (!c.withOwn || c.shown.empty() || c.content.events.empty()) return;
    const Metrics& m = c.metrics;
    const double lineTitle = c.measure(TextRole::LineTitle, "Ag").height;
    const double labelHeight =
        c.measure(TextRole::EventName, "Ag").height + 2 * c.detailHeight + 2 * m.pad;
    const double numberHeight = c.measure(TextRole::EventName, "0").height + 2 * m.pad;
    const double numberStep = 2 * (numberHeight + m.laneGap);
    // The page's height between top and bottom, less 2 * gap per shown line plus one more, and
    // less each line's title, gap and bar. For two lines, six gaps go.
    double free = c.bottom - c.top - static_cast<double>(c.shown.size() + 1) * 2 * m.gap -
                  static_cast<double>(c.shown.size()) * (lineTitle + m.gap + c.barHeight);
    const double labelPitch = labelHeight + m.laneGap;
    const double numberPitch = numberHeight + m.laneGap / 2;  // numbers are small: closer rows
    // The height that `rows` rows take beside a bar, each side from the bar to its outer box.
    const auto rowsHeight = [&](int rows, bool labels) {
        const double pitch = labels ? labelPitch : numberPitch;
        const double box = labels ? labelHeight : numberHeight;
        double height = 0;
        for (const int side : {rowsAbove(rows), rowsBelow(rows)}) {
            if (side > 0) height += m.axisGap + (side - 1) * pitch + box;
        }
        return height;
    };
    std::array<int, kLevelCount> labelsNeed{};
    std::array<int, kLevelCount> numbersNeed{};
    const double width = c.right - c.left;
    const double numberWidth = numberSize(c).width;
    for (const Level level : c.shown) {
        const LineEvents line = lineEvents(c, level, 0, width);
        if (line.events.empty()) continue;
        const auto l = static_cast<std::size_t>(level);
        labelsNeed[l] = rowsToFit(line.anchors, line.widths, kMostOwnRows, 0, width, m);
        numbersNeed[l] =
            std::min(kMostOwnRows,
                     rowsToFit(line.anchors, std::vector<double>(line.anchors.size(), numberWidth),
                               kMostOwnRows, 0, width, m));
    }
    // Sorted by label need, highest first; the stable sort keeps the shown order among equal
    // needs, so needier lines get rows first in each round.
    std::vector<Level> byNeed = c.shown;
    std::stable_sort(byNeed.begin(), byNeed.end(), [&labelsNeed](Level a, Level b) {
        return labelsNeed[static_cast<std::size_t>(a)] > labelsNeed[static_cast<std::size_t>(b)];
    });
    // First the rows that put every event's number on its line, then rows of full labels.
    for (const Level level : byNeed) c.ownPitch[static_cast<std::size_t>(level)] = numberPitch;
    for (bool more = true; more;) {  // a row at a time round the lines, while the page has room
        more = false;
        for (const Level level : byNeed) {
            const auto l = static_cast<std::size_t>(level);
            // A row costs the growth of rowsHeight, so a side's first row also pays its axisGap.
            const double height =
                rowsHeight(c.ownRows[l] + 1, false) - rowsHeight(c.ownRows[l], false);
            if (c.ownRows[l] < numbersNeed[l] && free >= height) {
                ++c.ownRows[l];
                free -= height;
                more = true;
            }
        }
    }
    const auto labelRows = [&c](std::size_t l) { return c.ownLabels[l] ? c.ownRows[l] : 0; };
    std::array<bool, kLevelCount> full{};
    for (;;) {
        std::optional<std::size_t> neediest;
        for (const Level level : byNeed) {
            const auto l = static_cast<std::size_t>(level);
            // Chooses the line with the largest remaining shortfall; the strict > gives ties to
            // the line earlier in byNeed.
            if (!full[l] && labelRows(l) < std::min(labelsNeed[l], kMostOwnRows) &&
                (!neediest ||
                 labelsNeed[l] - labelRows(l) > labelsNeed[*neediest] - labelRows(*neediest))) {
                neediest = l;
            }
        }
        if (!neediest) break;
        const std::size_t l = *neediest;
        // A line still showing numbers first keeps its row count (at least 1) at label pitch. Only
        // after that switch does it gain a row at a time.
        const int rows = labelRows(l) == 0 ? std::max(c.ownRows[l], 1) : c.ownRows[l] + 1;
        const double more = rowsHeight(rows, true) - rowsHeight(c.ownRows[l], c.ownLabels[l]);
        // A line that can't afford its next step is marked full and never chosen again; the loop
        // ends once no line qualifies.
        if (more > free) {
            full[l] = true;
            continue;
        }
        free -= more;
        c.ownRows[l] = rows;
        c.ownPitch[l] = labelPitch;
        c.ownLabels[l] = true;
    }
    const auto year = static_cast<std::size_t>(Level::Year);
    c.panelLimit =
        std::max(labelRows(year) * labelPitch + c.barHeight + numberStep, labelHeight + 4 * m.pad);
}

}  // namespace aeon::poster
