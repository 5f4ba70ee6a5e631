// Placing titles, time lines, event labels, the before-the-year panel and the sources.
#include "poster/poster_layout.h"

#include "poster/label_placer.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace aeon::poster {
namespace {

constexpr double kPointsPerTenthMm = 72.0 / 254.0;

// The text sizes, role by role: on A4 and on A3 paper in points, on screen in pixels.
struct RoleSizes {
    TextRole role;
    double a4, a3, screen;
};
constexpr RoleSizes kTextSizes[] = {
    {TextRole::Title, 16, 22, 20},          {TextRole::Scale, 8.5, 11, 12.5},
    {TextRole::LineTitle, 9, 12, 14},       {TextRole::Segment, 6, 8, 11},
    {TextRole::EventName, 6.5, 8.5, 12},    {TextRole::EventDetail, 6, 8, 11.5},
    {TextRole::PanelHeading, 6.5, 8.5, 12}, {TextRole::SourceHeading, 6, 7, 10},
    {TextRole::Source, 5.5, 6.5, 10},
};
constexpr bool everyRoleInOrder() {
    for (std::size_t i = 0; i < std::size(kTextSizes); ++i) {
        if (kTextSizes[i].role != static_cast<TextRole>(i)) return false;
    }
    return std::size(kTextSizes) == kTextRoleCount;
}
static_assert(everyRoleInOrder());

// One column of the table, each size divided by `unit`.
TextSizes sizesOf(double RoleSizes::*column, double unit) {
    TextSizes sizes;
    for (const RoleSizes& row : kTextSizes) {
        sizes.byRole[static_cast<std::size_t>(row.role)] = row.*column / unit;
    }
    return sizes;
}

// Paper text sizes in points; the layout works in tenths of a millimetre.
PageFormat paperFromPoints(QSizeF millimetres, double marginMm, double RoleSizes::*points) {
    PageFormat format;
    format.size = millimetres * 10.0;
    format.margin = marginMm * 10.0;
    format.textSize = sizesOf(points, kPointsPerTenthMm);
    return format;
}

// A text wider than `maxWidth` is cut at its end and marked with "…": locale texts of any length
// must not push a label off the page (the calendar window's tooltips keep the whole text).
QString fitted(TextRole role, const QString& text, double maxWidth, const TextMeasure& measure) {
    if (measure(role, text).width <= maxWidth) return text;
    const QString ellipsis(QChar(0x2026));
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {  // the longest start that fits with the ellipsis
        const qsizetype middle = (low + high + 1) / 2;
        if (measure(role, text.left(middle) + ellipsis).width <= maxWidth) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    if (low > 0 && text.at(low - 1).isHighSurrogate()) --low;
    return text.left(low) + ellipsis;
}

// The content with every text cut to what can fit: a line's title or the title of the whole to
// the page's width; an event's age and date-time, which come from locale data, to the width of
// the widest event name (the program's own texts) or a quarter of the page, whichever is wider.
PosterContent fittedContent(PosterContent content, double width, const TextMeasure& measure) {
    content.title = fitted(TextRole::Title, content.title, width, measure);
    content.scale = fitted(TextRole::Scale, content.scale, width, measure);
    for (TimeLine& line : content.lines) {
        line.title = fitted(TextRole::LineTitle, line.title, width, measure);
    }
    double labelWidth = width / 4;
    for (const PosterEvent& event : content.events) {
        labelWidth = std::max(labelWidth, measure(TextRole::EventName, event.name).width);
    }
    for (PosterEvent& event : content.events) {
        event.age = fitted(TextRole::EventDetail, event.age, labelWidth, measure);
        event.when = fitted(TextRole::EventDetail, event.when, labelWidth, measure);
    }
    return content;
}

// Labels of one time line, in coordinates where the bar's top edge is y = 0.
struct LinePlacement {
    std::vector<EventLabel> labels;
    double top = 0;     // highest label edge (<= 0)
    double bottom = 0;  // lowest label edge (>= bar height)
};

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

// The text cut to `maxWidth` with "…" at the end, never inside a surrogate pair.
QString elided(TextRole role, const QString& text, double maxWidth, const TextMeasure& measure) {
    if (measure(role, text).width <= maxWidth) return text;
    const QString ellipsis(QChar(0x2026));
    qsizetype fits = 0;
    for (qsizetype low = 0, high = text.size(); low <= high;) {
        const qsizetype middle = (low + high) / 2;
        if (measure(role, text.left(middle) + ellipsis).width <= maxWidth) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (fits > 0 && text[fits - 1].isHighSurrogate()) --fits;
    return text.left(fits) + ellipsis;
}

}  // namespace

double LineLayout::xOf(std::int64_t second) const {
    return bar.left() +
           bar.width() * static_cast<double>(second - from) / static_cast<double>(to - from);
}

std::int64_t LineLayout::secondAt(double x) const {
    const double fraction = (x - bar.left()) / bar.width();
    const auto second =
        from + static_cast<std::int64_t>(std::floor(fraction * static_cast<double>(to - from)));
    return std::clamp(second, from, to - 1);
}

PageFormat paperFormat(Paper paper) {
    if (paper == Paper::A4) return paperFromPoints({297, 210}, 9, &RoleSizes::a4);
    return paperFromPoints({420, 297}, 12, &RoleSizes::a3);
}

PageFormat screenFormat(QSizeF pixels) {
    PageFormat format;
    format.size = pixels;
    format.margin = 12;
    format.textSize = sizesOf(&RoleSizes::screen, 1);
    format.withSources = false;
    return format;
}

namespace {

constexpr std::size_t kOwnFootColumns = 5;

// The layout with `footRows` lines of foot kept free (used with own events only); `neededRows`
// tells how many the foot turned out to need.
PosterLayout layoutWithFoot(const PosterContent& fullContent, const PageFormat& page,
                            const TextMeasure& measure, const std::vector<Level>& shown,
                            std::size_t footRows, std::size_t& neededRows) {
    PosterLayout layout;
    layout.page = page.size;
    const double detailHeight = measure(TextRole::EventDetail, QStringLiteral("Ag")).height;
    const Metrics metrics{0.3 * detailHeight, 0.35 * detailHeight, 0.5 * detailHeight,
                          0.9 * detailHeight};
    const double left = page.margin;
    const double right = page.size.width() - page.margin;
    const PosterContent content = fittedContent(fullContent, right - left, measure);
    auto place = [&layout, &measure](TextRole textRole, const QString& text, QPointF at) {
        const TextExtent extent = measure(textRole, text);
        const QRectF box(at, QSizeF(extent.width, extent.height));
        layout.texts.push_back({textRole, text, box});
        return box;
    };

    // Title and scale.
    const QRectF title = place(TextRole::Title, content.title, {left, page.margin});
    const double scaleGap = 0.3 * measure(TextRole::Scale, content.scale).height;
    const QRectF scale = place(TextRole::Scale, content.scale, {left, title.bottom() + scaleGap});
    const double top = scale.bottom() + 2 * metrics.gap;

    // Own events may bring names of any length and more events than the rows can hold.
    const bool withOwn = std::any_of(content.events.begin(), content.events.end(),
                                     [](const PosterEvent& event) { return event.own; });
    std::vector<QString> shownNames;
    for (const PosterEvent& event : content.events) {
        shownNames.push_back(
            event.own ? elided(TextRole::EventName, event.name, page.size.width() / 5, measure)
                      : event.name);
    }
    std::vector<int> numberOf(content.events.size(), 0);  // 0: the event has a full label
    int numbers = 0;

    // Sources at the foot, in three columns, top to bottom.
    double bottom = page.size.height() - page.margin;
    if (page.withSources && withOwn) {
        // The foot is filled in at the end, once the numbered events are known.
        const std::size_t rows = footRows;
        bottom -=
            measure(TextRole::SourceHeading, content.sourcesHeading).height +
            static_cast<double>(rows) * measure(TextRole::Source, QStringLiteral("Ag")).height +
            2 * metrics.gap;
    } else if (page.withSources) {
        constexpr std::size_t kColumns = 3;
        const std::size_t rows = (content.events.size() + kColumns - 1) / kColumns;
        const double lineHeight = measure(TextRole::Source, QStringLiteral("Ag")).height;
        const double headingHeight =
            measure(TextRole::SourceHeading, content.sourcesHeading).height;
        const double footTop = bottom - headingHeight - static_cast<double>(rows) * lineHeight;
        place(TextRole::SourceHeading, content.sourcesHeading, {left, footTop});
        const double columnWidth = (right - left) / kColumns;
        for (std::size_t i = 0; i < content.events.size(); ++i) {
            const PosterEvent& event = content.events[i];
            place(TextRole::Source, event.name + QStringLiteral(": ") + event.source,
                  {left + static_cast<double>(i / rows) * columnWidth,
                   footTop + headingHeight + static_cast<double>(i % rows) * lineHeight});
        }
        bottom = footTop - 2 * metrics.gap;
    }

    // With own events, the rows of labels each side of a bar are what the page holds: every
    // line with events keeps a row of numbers, and the rows for labels go one by one to the
    // line that lacks the most.
    std::array<int, kLevelCount> labelRows;
    std::array<int, kLevelCount> numberRows;
    labelRows.fill(LabelPlacer::kMaxRows);
    numberRows.fill(LabelPlacer::kMaxRows);
    double panelLimit = std::numeric_limits<double>::infinity();
    if (withOwn && !shown.empty()) {
        const double lineTitle = measure(TextRole::LineTitle, QStringLiteral("Ag")).height;
        const double bar = 1.7 * measure(TextRole::Segment, QStringLiteral("Ag")).height;
        const double labelHeight = measure(TextRole::EventName, QStringLiteral("Ag")).height +
                                   2 * detailHeight + 2 * metrics.pad;
        const double numberHeight =
            measure(TextRole::EventName, QStringLiteral("0")).height + 2 * metrics.pad;
        const double labelStep = 2 * (labelHeight + metrics.laneGap);
        const double numberStep = 2 * (numberHeight + metrics.laneGap);
        double free = bottom - top - static_cast<double>(shown.size() + 1) * 2 * metrics.gap -
                      static_cast<double>(shown.size()) *
                          (lineTitle + metrics.gap + bar + 2 * metrics.axisGap);
        // Each label as the stretch of its line it would cover, centred on its instant.
        std::array<std::vector<std::pair<double, double>>, kLevelCount> spans;
        for (std::size_t i = 0; i < content.events.size(); ++i) {
            const PosterEvent& event = content.events[i];
            if (event.beforeYear) continue;
            const TimeLine& line = content.lines[static_cast<std::size_t>(event.level)];
            const double x = (right - left) * static_cast<double>(event.second - line.from) /
                             static_cast<double>(line.to - line.from);
            const double halfWidth = (std::max({measure(TextRole::EventName, shownNames[i]).width,
                                                measure(TextRole::EventDetail, event.age).width,
                                                measure(TextRole::EventDetail, event.when).width}) +
                                      2 * metrics.pad + metrics.gap) /
                                     2;
            spans[static_cast<std::size_t>(event.level)].emplace_back(x - halfWidth, x + halfWidth);
        }
        // The rows each side a line needs: half the most labels that cover one point.
        std::array<int, kLevelCount> needed{};
        for (const Level level : shown) {
            const auto l = static_cast<std::size_t>(level);
            labelRows[l] = 0;
            std::size_t deepest = 0;
            for (const auto& [from, to] : spans[l]) {
                const auto depth = std::count_if(
                    spans[l].begin(), spans[l].end(),
                    [&](const auto& s) { return s.first <= from && from < s.second; });
                deepest = std::max(deepest, static_cast<std::size_t>(depth));
            }
            needed[l] = static_cast<int>((deepest + 1) / 2);
        }
        // First a row each side for every line with events, the most crowded first, then more
        // where most are lacking.
        std::vector<Level> byNeed = shown;
        std::stable_sort(byNeed.begin(), byNeed.end(), [&needed](Level a, Level b) {
            return needed[static_cast<std::size_t>(a)] > needed[static_cast<std::size_t>(b)];
        });
        for (const Level level : byNeed) {
            const auto l = static_cast<std::size_t>(level);
            if (needed[l] > 0 && free >= labelStep) {
                labelRows[l] = 1;
                free -= labelStep;
            }
        }
        for (;;) {
            std::optional<std::size_t> neediest;
            for (const Level level : shown) {
                const auto l = static_cast<std::size_t>(level);
                if (labelRows[l] < needed[l] &&
                    (!neediest ||
                     needed[l] - labelRows[l] > needed[*neediest] - labelRows[*neediest])) {
                    neediest = l;
                }
            }
            if (!neediest || free < labelStep) break;
            ++labelRows[*neediest];
            free -= labelStep;
        }
        // Numbers share the labels' rows; a line without a row of labels gets one of numbers,
        // where there is room. Elsewhere its events are listed in the foot alone.
        for (const Level level : byNeed) {
            const auto l = static_cast<std::size_t>(level);
            double side = labelRows[l] * (labelHeight + metrics.laneGap);
            if (labelRows[l] == 0 && needed[l] > 0 && free >= numberStep) {
                side = numberStep / 2;
                free -= numberStep;
            }
            numberRows[l] = static_cast<int>(side / (numberHeight + metrics.laneGap));
        }
        const auto year = static_cast<std::size_t>(Level::Year);
        panelLimit =
            std::max(2 * labelRows[year] * (labelHeight + metrics.laneGap) + bar + numberStep,
                     labelHeight + 4 * metrics.pad);
    }

    // The panel of events before the model year, left of the year's bar.
    std::vector<std::size_t> early;
    const bool yearShown = std::find(shown.begin(), shown.end(), Level::Year) != shown.end();
    for (std::size_t i = 0; i < content.events.size(); ++i) {
        if (yearShown && content.events[i].beforeYear) early.push_back(i);
    }
    double panelWidth = 0;
    double panelHeight = 0;
    if (!early.empty()) {
        const TextExtent heading = measure(TextRole::PanelHeading, kBeforeModelYear);
        panelWidth = heading.width;
        panelHeight = heading.height + metrics.pad;
        std::vector<std::size_t> listed;
        for (const std::size_t i : early) {
            const TextExtent name = measure(TextRole::EventName, shownNames[i]);
            const TextExtent age = measure(TextRole::EventDetail, content.events[i].age);
            const TextExtent when = measure(TextRole::EventDetail, content.events[i].when);
            const double height = name.height + age.height + when.height + 2 * metrics.pad;
            // What the panel cannot hold is numbered in the foot, in time order.
            if (panelHeight + height + 2 * metrics.pad > panelLimit) {
                numberOf[i] = ++numbers;
                continue;
            }
            listed.push_back(i);
            panelWidth = std::max({panelWidth, name.width, age.width, when.width});
            panelHeight += height;
        }
        early = std::move(listed);
        panelWidth += 2 * metrics.pad;
        panelHeight += 2 * metrics.pad;
    }

    // Each shown line: title, labels above, bar, labels below.
    struct Block {
        const TimeLine* line;
        double x0, x1, barHeight, titleHeight;
        std::size_t stride;
        LinePlacement placement;
        double height;
    };
    std::vector<Block> blocks;
    const double barHeight = 1.7 * measure(TextRole::Segment, QStringLiteral("Ag")).height;
    for (const Level level : shown) {
        const TimeLine& line = content.lines[static_cast<std::size_t>(level)];
        Block block{&line, left, right, barHeight, 0, 1, {}, 0};
        if (level == Level::Year && !early.empty()) block.x0 = left + panelWidth + 3 * metrics.gap;
        block.titleHeight = measure(TextRole::LineTitle, line.title).height;
        block.stride = segmentStride(line, block.x1 - block.x0, measure, metrics.pad);
        std::vector<std::size_t> labelled;
        std::vector<double> anchors;
        for (std::size_t i = 0; i < content.events.size(); ++i) {
            const PosterEvent& event = content.events[i];
            if (event.beforeYear || event.level != level) continue;
            labelled.push_back(i);
            anchors.push_back(block.x0 + (block.x1 - block.x0) *
                                             static_cast<double>(event.second - line.from) /
                                             static_cast<double>(line.to - line.from));
        }
        const auto rowsAt = static_cast<std::size_t>(level);
        const double placerLeft = level == Level::Year && !early.empty() ? block.x0 : left;
        const auto labelSize = [&](std::size_t n) {
            const PosterEvent& event = content.events[labelled[n]];
            const TextExtent name = measure(TextRole::EventName, shownNames[labelled[n]]);
            const TextExtent age = measure(TextRole::EventDetail, event.age);
            const TextExtent when = measure(TextRole::EventDetail, event.when);
            return QSizeF(std::max({name.width, age.width, when.width}) + 2 * metrics.pad,
                          name.height + age.height + when.height + 2 * metrics.pad);
        };
        // A trial run finds the events that get no label. Their numbers go first, nearest the
        // bar, and the labels find room around them; a label that then loses its place becomes
        // a number too, placed where room is left (the foot lists it in any case).
        std::vector<bool> numbered(labelled.size(), false);
        if (withOwn) {
            LabelPlacer trial(barHeight, placerLeft, right, metrics, anchors);
            for (std::size_t n = 0; n < labelled.size(); ++n) {
                numbered[n] = !trial.place(n, labelSize(n), labelRows[rowsAt]);
            }
        }
        LabelPlacer placer(barHeight, placerLeft, right, metrics, anchors);
        const auto keep = [&block](std::size_t event, const Placement& placement, int number) {
            block.placement.labels.push_back({event, placement.box, placement.leader.p1(),
                                              placement.leader.p2(), false, number});
            block.placement.top = std::min(block.placement.top, placement.box.top());
            block.placement.bottom = std::max(block.placement.bottom, placement.box.bottom());
        };
        const auto placeNumber = [&](std::size_t n) {
            numberOf[labelled[n]] = ++numbers;
            const TextExtent number =
                measure(TextRole::EventName, QString::number(numberOf[labelled[n]]));
            const QSizeF size(number.width + 2 * metrics.pad, number.height + 2 * metrics.pad);
            if (const auto placement = placer.place(n, size, numberRows[rowsAt])) {
                keep(labelled[n], *placement, numberOf[labelled[n]]);
            }
        };
        for (std::size_t n = 0; n < labelled.size(); ++n) {
            if (numbered[n]) placeNumber(n);
        }
        std::vector<std::size_t> displaced;
        for (std::size_t n = 0; n < labelled.size(); ++n) {
            if (numbered[n]) continue;
            if (const auto placement = placer.place(n, labelSize(n), labelRows[rowsAt])) {
                keep(labelled[n], *placement, 0);
            } else {
                displaced.push_back(n);
            }
        }
        for (const std::size_t n : displaced) placeNumber(n);
        block.placement.bottom = std::max(block.placement.bottom, barHeight);
        double extent = block.placement.bottom - block.placement.top;
        if (level == Level::Year && panelHeight > extent) {
            // Room for the panel, shared above and below the labels.
            block.placement.top -= (panelHeight - extent) / 2;
            block.placement.bottom += (panelHeight - extent) / 2;
            extent = panelHeight;
        }
        block.height = block.titleHeight + metrics.gap + extent;
        blocks.push_back(std::move(block));
    }

    // Spread the blocks evenly over the free height.
    double used = 0;
    for (const Block& block : blocks) used += block.height;
    const double spacing =
        std::max(2 * metrics.gap, (bottom - top - used) / static_cast<double>(blocks.size() + 1));
    double y = top + spacing;
    if (blocks.size() == 1) y = top + std::max(2 * metrics.gap, (bottom - top - used) / 2);
    for (const Block& block : blocks) {
        const TimeLine& line = *block.line;
        place(TextRole::LineTitle, line.title, {left, y});
        const double barTop = y + block.titleHeight + metrics.gap - block.placement.top;
        LineLayout lineLayout{line.level,
                              QRectF(block.x0, barTop, block.x1 - block.x0, block.barHeight),
                              QRectF(left, y, right - left, block.height),
                              line.from,
                              line.to,
                              block.stride,
                              std::nullopt};
        const auto index = static_cast<std::size_t>(line.level);
        if (index + 1 < kLevelCount) {
            const TimeLine& next = content.lines[index + 1];
            const double from = lineLayout.xOf(next.from);
            lineLayout.magnified =
                QRectF(from, barTop, lineLayout.bar.right() - from, block.barHeight);
        }
        // Cell names inside the bar.
        for (std::size_t s = 0; s < line.segments.size(); s += block.stride) {
            const Segment& segment = line.segments[s];
            const TextExtent extent = measure(TextRole::Segment, segment.label);
            const double x0 = lineLayout.xOf(segment.from);
            const double x1 = lineLayout.xOf(segment.to);
            const double x = block.stride == 1 ? (x0 + x1 - extent.width) / 2 : x0 + metrics.pad;
            if (x + extent.width > lineLayout.bar.right()) continue;
            place(TextRole::Segment, segment.label,
                  {x, barTop + (block.barHeight - extent.height) / 2});
        }
        for (EventLabel label : block.placement.labels) {
            const QPointF shift(0, barTop);
            label.box.translate(shift);
            label.anchor += shift;
            label.attach += shift;
            const PosterEvent& event = content.events[label.event];
            QPointF at = label.box.topLeft() + QPointF(metrics.pad, metrics.pad);
            if (label.number != 0) {
                place(TextRole::EventName, QString::number(label.number), at);
                layout.labels.push_back(label);
                continue;
            }
            at.ry() = place(TextRole::EventName, shownNames[label.event], at).bottom();
            at.ry() = place(TextRole::EventDetail, event.age, at).bottom();
            place(TextRole::EventDetail, event.when, at);
            layout.labels.push_back(label);
        }
        if (line.level == Level::Year && !early.empty()) {
            const double panelTop = lineLayout.bar.center().y() - panelHeight / 2;
            const QRectF panel(left, std::max(panelTop, y + block.titleHeight + metrics.gap),
                               panelWidth, panelHeight);
            layout.panel = panel;
            QPointF at = panel.topLeft() + QPointF(metrics.pad, metrics.pad);
            at.ry() = place(TextRole::PanelHeading, kBeforeModelYear, at).bottom() + metrics.pad;
            for (const std::size_t i : early) {
                const QRectF name = place(TextRole::EventName, shownNames[i], at);
                const QRectF age =
                    place(TextRole::EventDetail, content.events[i].age, name.bottomLeft());
                const QRectF when =
                    place(TextRole::EventDetail, content.events[i].when, age.bottomLeft());
                const QRectF entry = name.united(age).united(when);
                layout.labels.push_back({i, entry, entry.topLeft(), entry.topLeft(), true, 0});
                at.ry() = when.bottom() + 2 * metrics.pad;
            }
        }
        layout.lines.push_back(lineLayout);
        y += block.height + spacing;
    }

    // With own events the foot lists, in five columns, each numbered event with its date-time and
    // every source, one line each.
    if (page.withSources && withOwn) {
        std::vector<QString> entries;
        for (std::size_t i = 0; i < content.events.size(); ++i) {
            const PosterEvent& event = content.events[i];
            if (numberOf[i] != 0) {
                QString entry = QString::number(numberOf[i]) + QStringLiteral("  ") + event.name +
                                QStringLiteral(" – ") + markedWhen(event);
                if (!event.source.isEmpty()) entry += QStringLiteral(" – ") + event.source;
                entries.push_back(entry);
            } else if (!event.source.isEmpty()) {
                entries.push_back(event.name + QStringLiteral(": ") + event.source);
            }
        }
        const std::size_t rows = (entries.size() + kOwnFootColumns - 1) / kOwnFootColumns;
        neededRows = rows;
        const double lineHeight = measure(TextRole::Source, QStringLiteral("Ag")).height;
        const QString heading =
            numbers == 0 ? content.sourcesHeading
                         : content.sourcesHeading + QStringLiteral(" · Nummerierte Ereignisse");
        const double headingHeight = measure(TextRole::SourceHeading, heading).height;
        const double footTop = page.size.height() - page.margin - headingHeight -
                               static_cast<double>(rows) * lineHeight;
        place(TextRole::SourceHeading, heading, {left, footTop});
        const double columnWidth = (right - left) / kOwnFootColumns;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            place(TextRole::Source,
                  elided(TextRole::Source, entries[i], columnWidth - metrics.gap, measure),
                  {left + static_cast<double>(i / rows) * columnWidth,
                   footTop + headingHeight + static_cast<double>(i % rows) * lineHeight});
        }
    }

    // Ties from each magnified stretch to the bar below that shows it.
    for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        const LineLayout& upper = layout.lines[i];
        const LineLayout& lower = layout.lines[i + 1];
        if (!upper.magnified) continue;
        layout.ties.push_back(
            QPolygonF({upper.magnified->bottomLeft(), upper.magnified->bottomRight(),
                       lower.bar.topRight(), lower.bar.topLeft()}));
    }
    return layout;
}

}  // namespace

PosterLayout layoutPoster(const PosterContent& content, const PageFormat& page,
                          const TextMeasure& measure, const std::vector<Level>& shown) {
    // The foot's height depends on how many events get a number, which depends on the room the
    // foot leaves: start with the sources alone and grow the foot until it holds what it needs;
    // the last try keeps a line for every event, which always suffices.
    const std::size_t everyEvent = (content.events.size() + kOwnFootColumns - 1) / kOwnFootColumns;
    std::size_t withSource = 0;
    for (const PosterEvent& event : content.events) withSource += event.source.isEmpty() ? 0 : 1;
    std::size_t reserved = (withSource + kOwnFootColumns - 1) / kOwnFootColumns;
    for (int attempt = 0;; ++attempt) {
        std::size_t needed = 0;
        PosterLayout layout = layoutWithFoot(content, page, measure, shown, reserved, needed);
        if (needed <= reserved) return layout;
        reserved = attempt < 2 ? needed : everyEvent;
    }
}

}  // namespace aeon::poster
