// Placing titles, time lines, event labels, the before-the-year panel and the sources.
#include "poster/poster_layout.h"

#include "poster/fan_placer.h"
#include "poster/label_placer.h"
#include "poster/layout_context.h"
#include "poster/row_ration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/text/utf8.h"

namespace aeon::poster {
namespace {

// Every how many cells a name fits: centred in its cell, or from the cell's start onwards.
std::size_t segmentStride(const TimeLine& line, double barWidth, const TextMeasure& measure,
                          double pad) {
    double narrowest = barWidth;
    double widest = 0;
    for (const Segment& segment : line.segments) {
        if (&segment != &line.segments.back() || line.segments.size() == 1) {
            narrowest =
                std::min(narrowest, barWidth * static_cast<double>(segment.to - segment.from) /
                                        static_cast<double>(line.to - line.from));
        }
        widest = std::max(widest, measure(TextRole::Segment, segment.label).width);
    }
    for (const std::size_t stride : {1, 2, 3, 4, 6, 8, 12, 24, 48}) {
        if (widest + 2 * pad <= narrowest * static_cast<double>(stride)) return stride;
    }
    return line.segments.size();
}

}  // namespace

double LineLayout::xOf(std::int64_t second) const {
    return bar.left() +
           bar.width * static_cast<double>(second - from) / static_cast<double>(to - from);
}

std::int64_t LineLayout::secondAt(double x) const {
    const double fraction = (x - bar.left()) / bar.width;
    const auto second =
        from + static_cast<std::int64_t>(std::floor(fraction * static_cast<double>(to - from)));
    return std::clamp(second, from, to - 1);
}

namespace {

// The title and the scale at the top; the lines go below them.
void placeTitleAndScale(LayoutContext& c) {
    const Rect title = c.place(TextRole::Title, c.content.title, {c.left, c.page.margin});
    const double scaleGap = 0.3 * c.measure(TextRole::Scale, c.content.scale).height;
    const Rect scale =
        c.place(TextRole::Scale, c.content.scale, {c.left, title.bottom() + scaleGap});
    c.top = scale.bottom() + 2 * c.metrics.gap;
}

// Own events may bring names of any length: on the picture they end in "…" at a fifth of the
// page, so that one long name cannot crowd out the others.
void shortenOwnNames(LayoutContext& c) {
    c.withOwn = std::any_of(c.content.events.begin(), c.content.events.end(),
                            [](const PosterEvent& event) { return event.own; });
    for (const PosterEvent& event : c.content.events) {
        c.shownNames.push_back(
            event.own ? elided(TextRole::EventName, event.name, c.page.size.width / 5, c.measure)
                      : event.name);
    }
    c.numberOf.assign(c.content.events.size(), 0);
}

// The sources at the foot, in three columns, top to bottom. With own events only the room of
// `footRows` lines is kept: the foot is filled in at the end, once the numbered events are known.
void placeSourcesFoot(LayoutContext& c, std::size_t footRows) {
    c.bottom = c.page.size.height - c.page.margin;
    if (!c.page.withSources) return;
    const double lineHeight = c.measure(TextRole::Source, "Ag").height;
    const double headingHeight =
        c.measure(TextRole::SourceHeading, c.content.sourcesHeading).height;
    if (c.withOwn) {
        c.bottom -= headingHeight + static_cast<double>(footRows) * lineHeight + 2 * c.metrics.gap;
        return;
    }
    constexpr std::size_t kColumns = 3;
    const std::size_t rows = (c.content.events.size() + kColumns - 1) / kColumns;
    const double footTop = c.bottom - headingHeight - static_cast<double>(rows) * lineHeight;
    c.place(TextRole::SourceHeading, c.content.sourcesHeading, {c.left, footTop});
    const double columnWidth = (c.right - c.left) / kColumns;
    for (std::size_t i = 0; i < c.content.events.size(); ++i) {
        const PosterEvent& event = c.content.events[i];
        c.place(TextRole::Source, event.name + ": " + event.source,
                {c.left + static_cast<double>(i / rows) * columnWidth,
                 footTop + headingHeight + static_cast<double>(i % rows) * lineHeight});
    }
    c.bottom = footTop - 2 * c.metrics.gap;
}

// The panel of events before the model year, left of the year's bar, measured; what it cannot
// hold is numbered for the foot, in time order.
void planEarlyPanel(LayoutContext& c) {
    const bool yearShown = std::find(c.shown.begin(), c.shown.end(), Level::Year) != c.shown.end();
    std::vector<std::size_t> early;
    for (std::size_t i = 0; i < c.content.events.size(); ++i) {
        if (yearShown && c.content.events[i].beforeYear()) early.push_back(i);
    }
    if (early.empty()) return;
    const TextExtent heading = c.measure(TextRole::PanelHeading, kBeforeModelYear);
    c.panelWidth = heading.width;
    c.panelHeight = heading.height + c.metrics.pad;
    for (const std::size_t i : early) {
        const TextExtent name = c.measure(TextRole::EventName, c.shownNames[i]);
        const TextExtent age = c.measure(TextRole::EventDetail, c.content.events[i].age);
        const TextExtent when = c.measure(TextRole::EventDetail, c.content.events[i].when);
        const double height = name.height + age.height + when.height + 2 * c.metrics.pad;
        if (c.panelHeight + height + 2 * c.metrics.pad > c.panelLimit) {
            c.numberOf[i] = ++c.numbers;
            continue;
        }
        c.early.push_back(i);
        c.panelWidth = std::max({c.panelWidth, name.width, age.width, when.width});
        c.panelHeight += height;
    }
    c.panelWidth += 2 * c.metrics.pad;
    c.panelHeight += 2 * c.metrics.pad;
}

// The labels of the built-in events on one line, beside its bar, in the bar's coordinates: each
// at the cheapest free spot, with a straight leader (a label without room becomes a number).
LinePlacement placeLineLabels(LayoutContext& c, const Block& block, Level level) {
    LineEvents line = lineEvents(c, level, block.x0, block.x1);
    const std::vector<std::size_t>& labelled = line.events;
    const double placerLeft = level == Level::Year && !c.early.empty() ? block.x0 : c.left;
    LinePlacement placement;
    LabelPlacer placer(c.barHeight, placerLeft, c.right, c.metrics, std::move(line.anchors));
    const auto keep = [&placement](std::size_t event, const Placement& placed, int number) {
        placement.labels.push_back(
            {event, placed.box, placed.leader.p1, placed.leader.p2, false, number, {}});
        placement.top = std::min(placement.top, placed.box.top());
        placement.bottom = std::max(placement.bottom, placed.box.bottom());
    };
    std::vector<std::size_t> displaced;
    for (std::size_t n = 0; n < labelled.size(); ++n) {
        if (const auto placed = placer.place(n, labelSize(c, labelled[n]))) {
            keep(labelled[n], *placed, 0);
        } else {
            displaced.push_back(n);
        }
    }
    for (const std::size_t n : displaced) {
        c.numberOf[labelled[n]] = ++c.numbers;
        const TextExtent number =
            c.measure(TextRole::EventName, std::to_string(c.numberOf[labelled[n]]));
        const Size size{number.width + 2 * c.metrics.pad, number.height + 2 * c.metrics.pad};
        if (const auto placed = placer.place(n, size)) {
            keep(labelled[n], *placed, c.numberOf[labelled[n]]);
        }
    }
    placement.bottom = std::max(placement.bottom, c.barHeight);
    return placement;
}

// With own events, the labels of one line fan out in the rows the page gave it, in the order of
// their instants, with leaders that bend between the nearer rows; where the rows cannot hold
// them all, the most crowded events get a number, numbered in time order.
LinePlacement placeOwnLineLabels(LayoutContext& c, const Block& block, Level level) {
    const auto l = static_cast<std::size_t>(level);
    const LineEvents line = lineEvents(c, level, block.x0, block.x1);
    const double lowest = level == Level::Year && !c.early.empty() ? block.x0 : c.left;
    const Size number = numberSize(c);
    const FanPlan plan = planFan(line.anchors, line.widths, number.width, c.ownRows[l],
                                 c.ownLabels[l], lowest, c.right, c.metrics);
    LinePlacement placement;
    const Metrics& m = c.metrics;
    std::size_t spot = 0;
    for (std::size_t n = 0; n < line.events.size(); ++n) {
        const std::size_t event = line.events[n];
        if (plan.kinds[n] != FanKind::Label) c.numberOf[event] = ++c.numbers;
        if (plan.kinds[n] == FanKind::Off) continue;
        const FanSpot& at = plan.spots[spot++];
        const Size size = plan.kinds[n] == FanKind::Label ? labelSize(c, event) : number;
        const double out = at.row * c.ownPitch[l];
        const double edge = at.above ? 0.0 : c.barHeight;
        const double band = at.above ? -m.axisGap : c.barHeight + m.axisGap;
        const Rect box(Point{at.left, at.above ? band - out - size.height : band + out}, size);
        const Point attach{at.port, at.above ? box.bottom() : box.top()};
        std::optional<Point> bend;
        if (at.row > 0) bend = Point{at.port, band};
        placement.labels.push_back(
            {event, box, Point{line.anchors[n], edge}, attach, false, c.numberOf[event], bend});
        placement.top = std::min(placement.top, box.top());
        placement.bottom = std::max(placement.bottom, box.bottom());
    }
    placement.bottom = std::max(placement.bottom, c.barHeight);
    return placement;
}

// One shown line with its labels, measured: how tall its block is (the year's block is at least
// as tall as the panel beside it).
Block layoutBlock(LayoutContext& c, Level level) {
    const TimeLine& line = c.content.lines[static_cast<std::size_t>(level)];
    Block block{&line, c.left, c.right, c.barHeight, 0, 1, {}, 0};
    if (level == Level::Year && !c.early.empty()) {
        block.x0 = c.left + c.panelWidth + 3 * c.metrics.gap;
    }
    block.titleHeight = c.measure(TextRole::LineTitle, line.title).height;
    block.stride = segmentStride(line, block.x1 - block.x0, c.measure, c.metrics.pad);
    block.placement =
        c.withOwn ? placeOwnLineLabels(c, block, level) : placeLineLabels(c, block, level);
    double extent = block.placement.bottom - block.placement.top;
    if (level == Level::Year && c.panelHeight > extent) {
        // Room for the panel, shared above and below the labels.
        block.placement.top -= (c.panelHeight - extent) / 2;
        block.placement.bottom += (c.panelHeight - extent) / 2;
        extent = c.panelHeight;
    }
    block.height = block.titleHeight + c.metrics.gap + extent;
    return block;
}

// The cell names inside a bar, every `stride` cells.
void placeCellNames(LayoutContext& c, const Block& block, const LineLayout& lineLayout) {
    const TimeLine& line = *block.line;
    const double barTop = lineLayout.bar.top();
    for (std::size_t s = 0; s < line.segments.size(); s += block.stride) {
        const Segment& segment = line.segments[s];
        const TextExtent extent = c.measure(TextRole::Segment, segment.label);
        const double x0 = lineLayout.xOf(segment.from);
        const double x1 = lineLayout.xOf(segment.to);
        const double x = block.stride == 1 ? (x0 + x1 - extent.width) / 2 : x0 + c.metrics.pad;
        if (x + extent.width > lineLayout.bar.right()) continue;
        c.place(TextRole::Segment, segment.label,
                {x, barTop + (block.barHeight - extent.height) / 2});
    }
}

// A line's labels moved onto the page with their texts: a number alone, or name, age and
// date-time.
void placeLabelTexts(LayoutContext& c, const Block& block, double barTop) {
    for (EventLabel label : block.placement.labels) {
        const Point shift{0, barTop};
        label.box = label.box.translated(shift);
        label.anchor += shift;
        label.attach += shift;
        if (label.bend) *label.bend += shift;
        const PosterEvent& event = c.content.events[label.event];
        Point at = label.box.topLeft() + Point{c.metrics.pad, c.metrics.pad};
        if (label.number != 0) {
            c.place(TextRole::EventName, std::to_string(label.number), at);
            c.layout.labels.push_back(label);
            continue;
        }
        at.y = c.place(TextRole::EventName, c.shownNames[label.event], at).bottom();
        at.y = c.place(TextRole::EventDetail, event.age, at).bottom();
        c.place(TextRole::EventDetail, event.when, at);
        c.layout.labels.push_back(label);
    }
}

// The panel before the model year, level with the year's bar but not above its block.
void placeEarlyPanel(LayoutContext& c, const LineLayout& year, double contentTop) {
    const double panelTop = year.bar.center().y - c.panelHeight / 2;
    const Rect panel(c.left, std::max(panelTop, contentTop), c.panelWidth, c.panelHeight);
    c.layout.panel = panel;
    Point at = panel.topLeft() + Point{c.metrics.pad, c.metrics.pad};
    at.y = c.place(TextRole::PanelHeading, kBeforeModelYear, at).bottom() + c.metrics.pad;
    for (const std::size_t i : c.early) {
        const Rect name = c.place(TextRole::EventName, c.shownNames[i], at);
        const Rect age = c.place(TextRole::EventDetail, c.content.events[i].age, name.bottomLeft());
        const Rect when =
            c.place(TextRole::EventDetail, c.content.events[i].when, age.bottomLeft());
        const Rect entry = name.united(age).united(when);
        c.layout.labels.push_back({i, entry, entry.topLeft(), entry.topLeft(), true, 0, {}});
        at.y = when.bottom() + 2 * c.metrics.pad;
    }
}

// The blocks spread evenly down the free height (one alone in the middle), each placed with its
// title, bar, cell names, labels and, beside the year, the panel.
void stackBlocks(LayoutContext& c, const std::vector<Block>& blocks) {
    double used = 0;
    for (const Block& block : blocks) used += block.height;
    const double spacing = std::max(
        2 * c.metrics.gap, (c.bottom - c.top - used) / static_cast<double>(blocks.size() + 1));
    double y = c.top + spacing;
    if (blocks.size() == 1) y = c.top + std::max(2 * c.metrics.gap, (c.bottom - c.top - used) / 2);
    for (const Block& block : blocks) {
        const TimeLine& line = *block.line;
        c.place(TextRole::LineTitle, line.title, {c.left, y});
        const double barTop = y + block.titleHeight + c.metrics.gap - block.placement.top;
        LineLayout lineLayout{line.level,
                              Rect(block.x0, barTop, block.x1 - block.x0, block.barHeight),
                              Rect(c.left, y, c.right - c.left, block.height),
                              line.from,
                              line.to,
                              block.stride,
                              std::nullopt};
        const auto index = static_cast<std::size_t>(line.level);
        if (index + 1 < kLevelCount) {
            const TimeLine& next = c.content.lines[index + 1];
            const double from = lineLayout.xOf(next.from);
            lineLayout.magnified =
                Rect(from, barTop, lineLayout.bar.right() - from, block.barHeight);
        }
        placeCellNames(c, block, lineLayout);
        placeLabelTexts(c, block, barTop);
        if (line.level == Level::Year && !c.early.empty()) {
            placeEarlyPanel(c, lineLayout, y + block.titleHeight + c.metrics.gap);
        }
        c.layout.lines.push_back(lineLayout);
        y += block.height + spacing;
    }
}

// With own events the foot lists, in five columns, each numbered event with its date-time and
// every source, one line each. Gives the rows it took.
std::size_t placeNumberedFoot(LayoutContext& c) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < c.content.events.size(); ++i) {
        const PosterEvent& event = c.content.events[i];
        if (c.numberOf[i] != 0) {
            std::string entry =
                std::to_string(c.numberOf[i]) + "  " + event.name + " – " + markedWhen(event);
            if (!event.source.empty()) entry += " – " + event.source;
            entries.push_back(entry);
        } else if (!event.source.empty()) {
            entries.push_back(event.name + ": " + event.source);
        }
    }
    const std::size_t rows = (entries.size() + kOwnFootColumns - 1) / kOwnFootColumns;
    const double lineHeight = c.measure(TextRole::Source, "Ag").height;
    const std::string heading = c.numbers == 0
                                    ? c.content.sourcesHeading
                                    : c.content.sourcesHeading + " · Nummerierte Ereignisse";
    const double headingHeight = c.measure(TextRole::SourceHeading, heading).height;
    const double footTop =
        c.page.size.height - c.page.margin - headingHeight - static_cast<double>(rows) * lineHeight;
    c.place(TextRole::SourceHeading, heading, {c.left, footTop});
    const double columnWidth = (c.right - c.left) / kOwnFootColumns;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        c.place(TextRole::Source,
                elided(TextRole::Source, entries[i], columnWidth - c.metrics.gap, c.measure),
                {c.left + static_cast<double>(i / rows) * columnWidth,
                 footTop + headingHeight + static_cast<double>(i % rows) * lineHeight});
    }
    return rows;
}

// Ties from each magnified stretch to the bar below that shows it.
void tieMagnifiedStretches(PosterLayout& layout) {
    for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        const LineLayout& upper = layout.lines[i];
        const LineLayout& lower = layout.lines[i + 1];
        if (!upper.magnified) continue;
        layout.ties.push_back({upper.magnified->bottomLeft(), upper.magnified->bottomRight(),
                               lower.bar.topRight(), lower.bar.topLeft()});
    }
}

// The layout with `footRows` lines of foot kept free (used with own events only); `neededRows`
// tells how many the foot turned out to need.
PosterLayout layoutWithFoot(const PosterContent& fullContent, const PageFormat& page,
                            const TextMeasure& measure, const std::vector<Level>& shown,
                            std::size_t footRows, std::size_t& neededRows) {
    LayoutContext c(fullContent, page, measure, shown);
    placeTitleAndScale(c);
    shortenOwnNames(c);
    placeSourcesFoot(c, footRows);
    rationRows(c);
    planEarlyPanel(c);
    std::vector<Block> blocks;
    for (const Level level : shown) blocks.push_back(layoutBlock(c, level));
    stackBlocks(c, blocks);
    if (page.withSources && c.withOwn) neededRows = placeNumberedFoot(c);
    tieMagnifiedStretches(c.layout);
    return std::move(c.layout);
}

// An own list too long for the page would write its foot of numbered events over the time lines:
// nothing is drawn then, and the message says what helps.
void refuseOverlappingFoot(const PosterLayout& layout, const PosterContent& content) {
    if (std::none_of(content.events.begin(), content.events.end(),
                     [](const PosterEvent& event) { return event.own; })) {
        return;
    }
    const auto heading =
        std::find_if(layout.texts.begin(), layout.texts.end(),
                     [](const PlacedText& text) { return text.role == TextRole::SourceHeading; });
    if (heading == layout.texts.end()) return;  // no foot (the window)
    const double footTop = heading->box.top();
    for (const LineLayout& line : layout.lines) {
        if (line.block.bottom() <= footTop) continue;
        throw PosterCrowdedError(std::to_string(content.events.size()) +
                                 " Ereignisse sind zu viele für dieses Papier: die Liste der "
                                 "nummerierten Ereignisse am Fuß fände keinen Platz. Ein größeres "
                                 "Papier oder eine kürzere Liste hilft.");
    }
}

}  // namespace

PosterLayout layoutPoster(const PosterContent& content, const PageFormat& page,
                          const TextMeasure& measure, const std::vector<Level>& shown) {
    // The foot's height depends on how many events get a number, which depends on the room the
    // foot leaves: start with the sources alone and grow the foot until it holds what it needs;
    // the last try keeps a line for every event, which always suffices.
    const std::size_t everyEvent = (content.events.size() + kOwnFootColumns - 1) / kOwnFootColumns;
    std::size_t withSource = 0;
    for (const PosterEvent& event : content.events) withSource += event.source.empty() ? 0 : 1;
    std::size_t reserved = (withSource + kOwnFootColumns - 1) / kOwnFootColumns;
    for (int attempt = 0;; ++attempt) {
        std::size_t needed = 0;
        PosterLayout layout = layoutWithFoot(content, page, measure, shown, reserved, needed);
        if (needed <= reserved) {
            refuseOverlappingFoot(layout, content);
            return layout;
        }
        reserved = attempt < 2 ? needed : everyEvent;
    }
}

}  // namespace aeon::poster
