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
PageFormat paperFromPoints(QSizeF millimetres, double marginMm, const TextSizes& points) {
    PageFormat format;
    format.size = millimetres * 10.0;
    format.margin = marginMm * 10.0;
    format.textSize = points.scaled(1 / kPointsPerTenthMm);
    return format;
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

double TextSizes::operator[](TextRole role) const {
    switch (role) {
        case TextRole::Title:
            return title;
        case TextRole::Scale:
            return scale;
        case TextRole::LineTitle:
            return lineTitle;
        case TextRole::Segment:
            return segment;
        case TextRole::EventName:
            return eventName;
        case TextRole::EventDetail:
            return eventDetail;
        case TextRole::PanelHeading:
            return panelHeading;
        case TextRole::SourceHeading:
            return sourceHeading;
        case TextRole::Source:
            return source;
    }
    return 0;
}

TextSizes TextSizes::scaled(double factor) const {
    return {title * factor,        scale * factor,         lineTitle * factor,
            segment * factor,      eventName * factor,     eventDetail * factor,
            panelHeading * factor, sourceHeading * factor, source * factor};
}

PageFormat paperFormat(Paper paper) {
    if (paper == Paper::A4) {
        return paperFromPoints({297, 210}, 9,
                               {.title = 16,
                                .scale = 8.5,
                                .lineTitle = 9,
                                .segment = 6,
                                .eventName = 6.5,
                                .eventDetail = 6,
                                .panelHeading = 6.5,
                                .sourceHeading = 6,
                                .source = 5.5});
    }
    return paperFromPoints({420, 297}, 12,
                           {.title = 22,
                            .scale = 11,
                            .lineTitle = 12,
                            .segment = 8,
                            .eventName = 8.5,
                            .eventDetail = 8,
                            .panelHeading = 8.5,
                            .sourceHeading = 7,
                            .source = 6.5});
}

PageFormat screenFormat(QSizeF pixels) {
    PageFormat format;
    format.size = pixels;
    format.margin = 12;
    format.textSize = {.title = 20,
                       .scale = 12.5,
                       .lineTitle = 14,
                       .segment = 11,
                       .eventName = 12,
                       .eventDetail = 11.5,
                       .panelHeading = 12,
                       .sourceHeading = 10,
                       .source = 10};
    format.withSources = false;
    return format;
}

namespace {

// One shown time line measured before it is placed: its bar's ends, its title and its labels.
struct Block {
    const TimeLine* line;
    double x0, x1, barHeight, titleHeight;
    std::size_t stride;
    LinePlacement placement;
    double height;
};

// The layout in its steps: the heading, the sources at the foot, the panel of the events before
// the model year, each time line's block, the blocks spread over the free height, the ties.
class PosterLayouter {
  public:
    PosterLayouter(const PosterContent& content, const PageFormat& page, const TextMeasure& measure,
                   const std::vector<Level>& shown)
        : content_(content), page_(page), measure_(measure), shown_(shown) {
        const double detailHeight = measure_(TextRole::EventDetail, QStringLiteral("Ag")).height;
        metrics_ = {0.3 * detailHeight, 0.35 * detailHeight, 0.5 * detailHeight,
                    0.9 * detailHeight};
        left_ = page.margin;
        right_ = page.size.width() - page.margin;
        layout_.page = page.size;
    }

    PosterLayout run() {
        const double top = placeHeading();
        const double bottom = placeSources();
        measurePanel();
        std::vector<Block> blocks;
        for (const Level level : shown_) blocks.push_back(measureBlock(level));
        spreadBlocks(blocks, top, bottom);
        tieMagnifiedStretches();
        return std::move(layout_);
    }

  private:
    QRectF place(TextRole textRole, const QString& text, QPointF at) {
        const TextExtent extent = measure_(textRole, text);
        const QRectF box(at, QSizeF(extent.width, extent.height));
        layout_.texts.push_back({textRole, text, box});
        return box;
    }

    // Title and scale; gives the top of the room for the time lines.
    double placeHeading() {
        const QRectF title = place(TextRole::Title, content_.title, {left_, page_.margin});
        const double scaleGap = 0.3 * measure_(TextRole::Scale, content_.scale).height;
        const QRectF scale =
            place(TextRole::Scale, content_.scale, {left_, title.bottom() + scaleGap});
        return scale.bottom() + 2 * metrics_.gap;
    }

    // Sources at the foot, in three columns, top to bottom; gives the bottom of the room for the
    // time lines.
    double placeSources() {
        const double bottom = page_.size.height() - page_.margin;
        if (!page_.withSources) return bottom;
        constexpr std::size_t kColumns = 3;
        const std::size_t rows = (content_.events.size() + kColumns - 1) / kColumns;
        const double lineHeight = measure_(TextRole::Source, QStringLiteral("Ag")).height;
        const double headingHeight =
            measure_(TextRole::SourceHeading, content_.sourcesHeading).height;
        const double footTop = bottom - headingHeight - static_cast<double>(rows) * lineHeight;
        place(TextRole::SourceHeading, content_.sourcesHeading, {left_, footTop});
        const double columnWidth = (right_ - left_) / kColumns;
        for (std::size_t i = 0; i < content_.events.size(); ++i) {
            const PosterEvent& event = content_.events[i];
            place(TextRole::Source, event.name + QStringLiteral(": ") + event.source,
                  {left_ + static_cast<double>(i / rows) * columnWidth,
                   footTop + headingHeight + static_cast<double>(i % rows) * lineHeight});
        }
        return footTop - 2 * metrics_.gap;
    }

    // The panel of events before the model year, left of the year's bar: which and how large.
    void measurePanel() {
        const bool yearShown = std::find(shown_.begin(), shown_.end(), Level::Year) != shown_.end();
        for (std::size_t i = 0; i < content_.events.size(); ++i) {
            if (yearShown && content_.events[i].beforeYear) early_.push_back(i);
        }
        if (early_.empty()) return;
        const TextExtent heading = measure_(TextRole::PanelHeading, kBeforeModelYear);
        panelWidth_ = heading.width;
        panelHeight_ = heading.height + metrics_.pad;
        for (const std::size_t i : early_) {
            const TextExtent name = measure_(TextRole::EventName, content_.events[i].name);
            const TextExtent age = measure_(TextRole::EventDetail, content_.events[i].age);
            const TextExtent when = measure_(TextRole::EventDetail, content_.events[i].when);
            panelWidth_ = std::max({panelWidth_, name.width, age.width, when.width});
            panelHeight_ += name.height + age.height + when.height + 2 * metrics_.pad;
        }
        panelWidth_ += 2 * metrics_.pad;
        panelHeight_ += 2 * metrics_.pad;
    }

    // One shown line: title, labels above, bar, labels below.
    Block measureBlock(Level level) {
        const TimeLine& line = content_.lines[static_cast<std::size_t>(level)];
        const double barHeight = 1.7 * measure_(TextRole::Segment, QStringLiteral("Ag")).height;
        const bool withPanel = level == Level::Year && !early_.empty();
        Block block{&line, left_, right_, barHeight, 0, 1, {}, 0};
        if (withPanel) block.x0 = left_ + panelWidth_ + 3 * metrics_.gap;
        block.titleHeight = measure_(TextRole::LineTitle, line.title).height;
        block.stride = segmentStride(line, block.x1 - block.x0, measure_, metrics_.pad);
        std::vector<std::size_t> labelled;
        std::vector<double> anchors;
        for (std::size_t i = 0; i < content_.events.size(); ++i) {
            const PosterEvent& event = content_.events[i];
            if (event.beforeYear || event.level != level) continue;
            labelled.push_back(i);
            anchors.push_back(block.x0 + (block.x1 - block.x0) *
                                             static_cast<double>(event.second - line.from) /
                                             static_cast<double>(line.to - line.from));
        }
        LabelPlacer placer(barHeight, withPanel ? block.x0 : left_, right_, metrics_, anchors);
        for (std::size_t n = 0; n < labelled.size(); ++n) {
            const PosterEvent& event = content_.events[labelled[n]];
            const TextExtent name = measure_(TextRole::EventName, event.name);
            const TextExtent age = measure_(TextRole::EventDetail, event.age);
            const TextExtent when = measure_(TextRole::EventDetail, event.when);
            const QSizeF size(std::max({name.width, age.width, when.width}) + 2 * metrics_.pad,
                              name.height + age.height + when.height + 2 * metrics_.pad);
            const Placement placement = placer.place(n, size);
            block.placement.labels.push_back(
                {labelled[n], placement.box, placement.leader.p1(), placement.leader.p2(), false});
            block.placement.top = std::min(block.placement.top, placement.box.top());
            block.placement.bottom = std::max(block.placement.bottom, placement.box.bottom());
        }
        block.placement.bottom = std::max(block.placement.bottom, barHeight);
        double extent = block.placement.bottom - block.placement.top;
        if (level == Level::Year && panelHeight_ > extent) {
            // Room for the panel, shared above and below the labels.
            block.placement.top -= (panelHeight_ - extent) / 2;
            block.placement.bottom += (panelHeight_ - extent) / 2;
            extent = panelHeight_;
        }
        block.height = block.titleHeight + metrics_.gap + extent;
        return block;
    }

    // The blocks evenly over the free height between `top` and `bottom`.
    void spreadBlocks(const std::vector<Block>& blocks, double top, double bottom) {
        double used = 0;
        for (const Block& block : blocks) used += block.height;
        const double spacing = std::max(
            2 * metrics_.gap, (bottom - top - used) / static_cast<double>(blocks.size() + 1));
        double y = top + spacing;
        if (blocks.size() == 1) y = top + std::max(2 * metrics_.gap, (bottom - top - used) / 2);
        for (const Block& block : blocks) {
            placeBlock(block, y);
            y += block.height + spacing;
        }
    }

    // A block with its top at `y`: title, bar, cell names, labels and the panel.
    void placeBlock(const Block& block, double y) {
        const TimeLine& line = *block.line;
        place(TextRole::LineTitle, line.title, {left_, y});
        const double barTop = y + block.titleHeight + metrics_.gap - block.placement.top;
        LineLayout lineLayout{line.level,
                              QRectF(block.x0, barTop, block.x1 - block.x0, block.barHeight),
                              QRectF(left_, y, right_ - left_, block.height),
                              line.from,
                              line.to,
                              block.stride,
                              std::nullopt};
        const auto index = static_cast<std::size_t>(line.level);
        if (index + 1 < kLevelCount) {
            const TimeLine& next = content_.lines[index + 1];
            const double from = lineLayout.xOf(next.from);
            lineLayout.magnified =
                QRectF(from, barTop, lineLayout.bar.right() - from, block.barHeight);
        }
        // Cell names inside the bar.
        for (std::size_t s = 0; s < line.segments.size(); s += block.stride) {
            const Segment& segment = line.segments[s];
            const TextExtent extent = measure_(TextRole::Segment, segment.label);
            const double x0 = lineLayout.xOf(segment.from);
            const double x1 = lineLayout.xOf(segment.to);
            const double x = block.stride == 1 ? (x0 + x1 - extent.width) / 2 : x0 + metrics_.pad;
            if (x + extent.width > lineLayout.bar.right()) continue;
            place(TextRole::Segment, segment.label,
                  {x, barTop + (block.barHeight - extent.height) / 2});
        }
        for (EventLabel label : block.placement.labels) {
            const QPointF shift(0, barTop);
            label.box.translate(shift);
            label.anchor += shift;
            label.attach += shift;
            const PosterEvent& event = content_.events[label.event];
            QPointF at = label.box.topLeft() + QPointF(metrics_.pad, metrics_.pad);
            at.ry() = place(TextRole::EventName, event.name, at).bottom();
            at.ry() = place(TextRole::EventDetail, event.age, at).bottom();
            place(TextRole::EventDetail, event.when, at);
            layout_.labels.push_back(label);
        }
        if (line.level == Level::Year && !early_.empty()) {
            placePanel(lineLayout.bar.center().y(), y + block.titleHeight + metrics_.gap);
        }
        layout_.lines.push_back(lineLayout);
    }

    // The panel centred on the year's bar at `barCentre`, not above `highest`.
    void placePanel(double barCentre, double highest) {
        const double panelTop = barCentre - panelHeight_ / 2;
        const QRectF panel(left_, std::max(panelTop, highest), panelWidth_, panelHeight_);
        layout_.panel = panel;
        QPointF at = panel.topLeft() + QPointF(metrics_.pad, metrics_.pad);
        at.ry() = place(TextRole::PanelHeading, kBeforeModelYear, at).bottom() + metrics_.pad;
        for (const std::size_t i : early_) {
            const QRectF name = place(TextRole::EventName, content_.events[i].name, at);
            const QRectF age =
                place(TextRole::EventDetail, content_.events[i].age, name.bottomLeft());
            const QRectF when =
                place(TextRole::EventDetail, content_.events[i].when, age.bottomLeft());
            const QRectF entry = name.united(age).united(when);
            layout_.labels.push_back({i, entry, entry.topLeft(), entry.topLeft(), true});
            at.ry() = when.bottom() + 2 * metrics_.pad;
        }
    }

    // Ties from each magnified stretch to the bar below that shows it.
    void tieMagnifiedStretches() {
        for (std::size_t i = 0; i + 1 < layout_.lines.size(); ++i) {
            const LineLayout& upper = layout_.lines[i];
            const LineLayout& lower = layout_.lines[i + 1];
            if (!upper.magnified) continue;
            layout_.ties.push_back(
                QPolygonF({upper.magnified->bottomLeft(), upper.magnified->bottomRight(),
                           lower.bar.topRight(), lower.bar.topLeft()}));
        }
    }

    const PosterContent& content_;
    const PageFormat& page_;
    const TextMeasure& measure_;
    const std::vector<Level>& shown_;
    PosterLayout layout_;
    Metrics metrics_{};
    double left_ = 0;
    double right_ = 0;
    std::vector<std::size_t> early_;  // the events in the panel
    double panelWidth_ = 0;
    double panelHeight_ = 0;
};

}  // namespace

PosterLayout layoutPoster(const PosterContent& content, const PageFormat& page,
                          const TextMeasure& measure, const std::vector<Level>& shown) {
    return PosterLayouter(content, page, measure, shown).run();
}

}  // namespace aeon::poster
