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

// Paper text sizes in points; the layout works in tenths of a millimetre.
PageFormat paperFromPoints(QSizeF millimetres, double marginMm,
                           const std::array<double, kTextRoleCount>& points) {
    PageFormat format;
    format.size = millimetres * 10.0;
    format.margin = marginMm * 10.0;
    for (std::size_t i = 0; i < kTextRoleCount; ++i)
        format.textSize[i] = points[i] / kPointsPerTenthMm;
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
    // Title, scale, line title, cell, event name, event detail, panel heading, source heading,
    // sources.
    if (paper == Paper::A4) {
        return paperFromPoints({297, 210}, 9, {16, 8.5, 9, 6, 6.5, 6, 6.5, 6, 5.5});
    }
    return paperFromPoints({420, 297}, 12, {22, 11, 12, 8, 8.5, 8, 8.5, 7, 6.5});
}

PageFormat screenFormat(QSizeF pixels) {
    PageFormat format;
    format.size = pixels;
    format.margin = 12;
    format.textSize = {20, 12.5, 14, 11, 12, 11.5, 12, 10, 10};
    format.withSources = false;
    return format;
}

PosterLayout layoutPoster(const PosterContent& fullContent, const PageFormat& page,
                          const TextMeasure& measure, const std::vector<Level>& shown) {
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

    // Sources at the foot, in three columns, top to bottom.
    double bottom = page.size.height() - page.margin;
    if (page.withSources) {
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
        for (const std::size_t i : early) {
            const TextExtent name = measure(TextRole::EventName, content.events[i].name);
            const TextExtent age = measure(TextRole::EventDetail, content.events[i].age);
            const TextExtent when = measure(TextRole::EventDetail, content.events[i].when);
            panelWidth = std::max({panelWidth, name.width, age.width, when.width});
            panelHeight += name.height + age.height + when.height + 2 * metrics.pad;
        }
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
        LabelPlacer placer(barHeight, level == Level::Year && !early.empty() ? block.x0 : left,
                           right, metrics, anchors);
        for (std::size_t n = 0; n < labelled.size(); ++n) {
            const PosterEvent& event = content.events[labelled[n]];
            const TextExtent name = measure(TextRole::EventName, event.name);
            const TextExtent age = measure(TextRole::EventDetail, event.age);
            const TextExtent when = measure(TextRole::EventDetail, event.when);
            const QSizeF size(std::max({name.width, age.width, when.width}) + 2 * metrics.pad,
                              name.height + age.height + when.height + 2 * metrics.pad);
            const Placement placement = placer.place(n, size);
            block.placement.labels.push_back(
                {labelled[n], placement.box, placement.leader.p1(), placement.leader.p2(), false});
            block.placement.top = std::min(block.placement.top, placement.box.top());
            block.placement.bottom = std::max(block.placement.bottom, placement.box.bottom());
        }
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
            at.ry() = place(TextRole::EventName, event.name, at).bottom();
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
                const QRectF name = place(TextRole::EventName, content.events[i].name, at);
                const QRectF age =
                    place(TextRole::EventDetail, content.events[i].age, name.bottomLeft());
                const QRectF when =
                    place(TextRole::EventDetail, content.events[i].when, age.bottomLeft());
                const QRectF entry = name.united(age).united(when);
                layout.labels.push_back({i, entry, entry.topLeft(), entry.topLeft(), true});
                at.ry() = when.bottom() + 2 * metrics.pad;
            }
        }
        layout.lines.push_back(lineLayout);
        y += block.height + spacing;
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

}  // namespace aeon::poster
