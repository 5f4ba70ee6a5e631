// Painting the laid-out calendar with QPainter: bars, cells, ties, leaders, labels and text.
#include "poster/poster_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "poster/qt_values.h"

namespace aeon::poster {
namespace {

// One colour per time line, dark enough for white cell names and for grey in black and white.
const QColor kLineColours[kLevelCount] = {QColor(0x1f, 0x4e, 0x8c), QColor(0x2e, 0x6b, 0x30),
                                          QColor(0x9c, 0x4a, 0x00), QColor(0x6a, 0x1b, 0x9a)};
const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kMuted(0x55, 0x55, 0x55);
const QColor kTie(0xe4, 0xe9, 0xf0);
const QColor kHighlight(0xff, 0xf3, 0xb0);

QColor colourOf(Level level) {
    return kLineColours[static_cast<std::size_t>(level)];
}

bool isBold(TextRole role) {
    return role == TextRole::Title || role == TextRole::LineTitle || role == TextRole::EventName ||
           role == TextRole::PanelHeading || role == TextRole::SourceHeading;
}

}  // namespace

QFont posterFont(TextRole role, const PageFormat& page) {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(page.textSize[role])));
    font.setBold(isBold(role));
    // Unhinted outlines scale alike on every device, so measured widths hold in print.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // No ligatures: copied or extracted text keeps plain letters ("ff", not one glyph).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

TextMeasure fontMeasure(const PageFormat& page) {
    return [page](TextRole role, const std::string& text) {
        const QFontMetricsF metrics(posterFont(role, page));
        // A little slack for rounding on devices with other resolutions.
        return TextExtent{metrics.horizontalAdvance(toQt(text)) * 1.02 + 1, metrics.height()};
    };
}

void paintPoster(QPainter& painter, const PosterContent& content, const PosterLayout& layout,
                 const PageFormat& page, const PaintOptions& options) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double unit = QFontMetricsF(posterFont(TextRole::EventDetail, page)).height() / 12;
    painter.fillRect(QRectF(QPointF(0, 0), toQt(layout.page)), Qt::white);

    // Ties behind everything: the magnified stretch widens into the line below.
    painter.setPen(QPen(QColor(0x9a, 0xa9, 0xba), unit, Qt::DashLine));
    painter.setBrush(kTie);
    for (const Polygon& tie : layout.ties) painter.drawPolygon(toQt(tie));

    for (const LineLayout& line : layout.lines) {
        const TimeLine& timeLine = content.lines[static_cast<std::size_t>(line.level)];
        const QColor colour = colourOf(line.level);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(toQt(line.bar));
        // Cell borders, and a stronger mark every few cells.
        for (std::size_t s = 1; s < timeLine.segments.size(); ++s) {
            const double x = line.xOf(timeLine.segments[s].from);
            const bool strong = s % line.segmentStride == 0;
            painter.setPen(
                QPen(QColor(255, 255, 255, strong ? 230 : 120), strong ? unit * 1.5 : unit));
            painter.drawLine(QPointF(x, line.bar.top()), QPointF(x, line.bar.bottom()));
        }
        if (line.magnified && layout.lines.size() > 1) {
            painter.setPen(QPen(kInk, unit * 2.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(toQt(line.magnified->adjusted(0, -unit * 3, 0, unit * 3)));
        } else if (line.magnified) {
            // On screen the stretch to zoom into is marked and clickable.
            painter.setPen(QPen(kInk, unit * 2, Qt::DashLine));
            painter.setBrush(QColor(255, 255, 255, 60));
            painter.drawRect(toQt(line.magnified->adjusted(0, -unit * 3, 0, unit * 3)));
        }
        // Events of finer lines: short white marks hanging from the bar's top edge.
        painter.setPen(QPen(Qt::white, unit * 1.5));
        for (const PosterEvent& event : content.events) {
            if (event.beforeYear || event.level == line.level || event.second < line.from ||
                event.second >= line.to) {
                continue;
            }
            const double x = line.xOf(event.second);
            painter.drawLine(QPointF(x, line.bar.top()),
                             QPointF(x, line.bar.top() + line.bar.height * 0.25));
        }
    }

    // Leaders and event labels.
    for (const EventLabel& label : layout.labels) {
        const PosterEvent& event = content.events[label.event];
        const bool highlighted = options.highlighted == label.event;
        if (label.inPanel) {
            if (highlighted) painter.fillRect(toQt(label.box), kHighlight);
            continue;
        }
        const QColor colour = colourOf(event.level);
        painter.setPen(QPen(kInk, unit * 1.2));
        const QPointF anchor = toQt(label.anchor);
        if (label.bend) {
            const QPointF leader[] = {anchor, toQt(*label.bend), toQt(label.attach)};
            painter.drawPolyline(leader, 3);
        } else {
            painter.drawLine(anchor, toQt(label.attach));
        }
        // A small wedge on the bar's edge points at the instant.
        const double size = unit * 5;
        const double direction = label.attach.y < label.anchor.y ? -1.0 : 1.0;
        QPainterPath marker;
        marker.moveTo(anchor);
        marker.lineTo(anchor + QPointF(-size * 0.6, direction * size));
        marker.lineTo(anchor + QPointF(size * 0.6, direction * size));
        marker.closeSubpath();
        painter.fillPath(marker, kInk);
        painter.setPen(QPen(colour, highlighted ? unit * 3 : unit * 1.5));
        painter.setBrush(highlighted ? kHighlight : QColor(Qt::white));
        painter.drawRoundedRect(toQt(label.box), unit * 3, unit * 3);
    }

    if (layout.panel) {
        painter.setPen(QPen(kMuted, unit * 1.2, Qt::DashLine));
        painter.setBrush(QColor(0xf4, 0xf4, 0xf4));
        painter.drawRoundedRect(toQt(*layout.panel), unit * 3, unit * 3);
        if (!layout.lines.empty() && layout.lines.front().level == Level::Year) {
            // An arrow from the panel to the year's first instant.
            const QRectF bar = toQt(layout.lines.front().bar);
            const QPointF from(layout.panel->right() + unit * 3, bar.center().y());
            const QPointF to(bar.left() - unit * 2, bar.center().y());
            painter.setPen(QPen(kMuted, unit * 1.5));
            painter.drawLine(from, to);
            QPainterPath head;
            head.moveTo(to);
            head.lineTo(to + QPointF(-unit * 6, -unit * 3.5));
            head.lineTo(to + QPointF(-unit * 6, unit * 3.5));
            head.closeSubpath();
            painter.fillPath(head, kMuted);
        }
    }

    // Every text, in its role's font and colour.
    for (const PlacedText& text : layout.texts) {
        const QFont font = posterFont(text.role, page);
        painter.setFont(font);
        QColor colour = kInk;
        if (text.role == TextRole::Segment) colour = Qt::white;
        if (text.role == TextRole::Source || text.role == TextRole::PanelHeading) colour = kMuted;
        if (text.role == TextRole::LineTitle) {
            for (const LineLayout& line : layout.lines) {
                if (line.block.contains(text.box.topLeft())) colour = colourOf(line.level);
            }
        }
        painter.setPen(colour);
        painter.drawText(QPointF(text.box.left(), text.box.top() + QFontMetricsF(font).ascent()),
                         toQt(text.text));
    }
    painter.restore();
}

}  // namespace aeon::poster
