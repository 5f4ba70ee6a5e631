// Painting the laid-out calendar with QPainter: bars, cells, ties, leaders, labels and text.
#include "poster/poster_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "poster/poster_style.h"
#include "poster/qt_values.h"

namespace aeon::poster {
namespace {

QColor qtColour(Rgb c) {
    return QColor(c.r, c.g, c.b, c.a);
}

QColor colourOf(Level level) {
    return qtColour(kLineColours[static_cast<std::size_t>(level)]);
}

const QColor kInkColour = qtColour(kInk);
const QColor kMutedColour = qtColour(kMuted);
const QColor kHighlightColour = qtColour(kHighlight);

}  // namespace

QFont posterFace(int pixelSize, bool bold) {
    QFont font(toQt(std::string(kFontFamily)));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Unhinted outlines scale alike on every device, so measured widths hold in print.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // No ligatures: copied or extracted text keeps plain letters ("ff", not one glyph).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont posterFont(TextRole role, const PageFormat& page) {
    return posterFace(fontPixelSize(role, page), isBold(role));
}

TextMeasure fontMeasure(const PageFormat& page) {
    return [page](TextRole role, const std::string& text) {
        const QFontMetricsF metrics(posterFont(role, page));
        return TextExtent{metrics.horizontalAdvance(toQt(text)) * kMeasureSlack + kMeasurePadding,
                          metrics.height()};
    };
}

namespace {

// Ties behind everything: the magnified stretch widens into the line below.
void paintTies(QPainter& painter, const PosterLayout& layout, double unit) {
    painter.setPen(QPen(qtColour(kTieStroke), unit, Qt::DashLine));
    painter.setBrush(qtColour(kTie));
    for (const Polygon& tie : layout.ties) painter.drawPolygon(toQt(tie));
}

// Each line's bar with its cell borders, the magnified stretch, and the marks of finer events.
void paintTimeLines(QPainter& painter, const PosterContent& content, const PosterLayout& layout,
                    double unit) {
    for (const LineLayout& line : layout.lines) {
        const TimeLine& timeLine = content.lines[static_cast<std::size_t>(line.level)];
        const QColor colour = colourOf(line.level);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(toQt(line.bar));
        // Cell borders, and a stronger mark every few cells.
        for (const CellBorder border : cellBorders(line, timeLine)) {
            painter.setPen(QPen(QColor(255, 255, 255, border.strong ? 230 : 120),
                                border.strong ? unit * 1.5 : unit));
            painter.drawLine(QPointF(border.x, line.bar.top()),
                             QPointF(border.x, line.bar.bottom()));
        }
        if (line.magnified && layout.lines.size() > 1) {
            painter.setPen(QPen(kInkColour, unit * 2.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(toQt(line.magnified->adjusted(0, -unit * 3, 0, unit * 3)));
        } else if (line.magnified) {
            // On screen the stretch to zoom into is marked and clickable.
            painter.setPen(QPen(kInkColour, unit * 2, Qt::DashLine));
            painter.setBrush(QColor(255, 255, 255, 60));
            painter.drawRect(toQt(line.magnified->adjusted(0, -unit * 3, 0, unit * 3)));
        }
        // Events of finer lines: short white marks hanging from the bar's top edge.
        painter.setPen(QPen(Qt::white, unit * 1.5));
        for (const double x : finerEventMarks(line, content)) {
            painter.drawLine(QPointF(x, line.bar.top()),
                             QPointF(x, line.bar.top() + line.bar.height * 0.25));
        }
    }
}

// Leaders and the boxes of the event labels; a label in the panel only shows its highlight.
void paintLabels(QPainter& painter, const PosterContent& content, const PosterLayout& layout,
                 const PaintOptions& options, double unit) {
    for (const EventLabel& label : layout.labels) {
        const PosterEvent& event = content.events[label.event];
        const bool highlighted = options.highlighted == label.event;
        if (label.inPanel) {
            if (highlighted) painter.fillRect(toQt(label.box), kHighlightColour);
            continue;
        }
        const QColor colour = colourOf(event.level);
        painter.setPen(QPen(kInkColour, unit * 1.2));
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
        painter.fillPath(marker, kInkColour);
        painter.setPen(QPen(colour, highlighted ? unit * 3 : unit * 1.5));
        painter.setBrush(highlighted ? kHighlightColour : QColor(Qt::white));
        painter.drawRoundedRect(toQt(label.box), unit * 3, unit * 3);
    }
}

// The panel of events before the model year, with an arrow to the year's first instant.
void paintPanel(QPainter& painter, const PosterLayout& layout, double unit) {
    if (layout.panel) {
        painter.setPen(QPen(kMutedColour, unit * 1.2, Qt::DashLine));
        painter.setBrush(qtColour(kPanelFill));
        painter.drawRoundedRect(toQt(*layout.panel), unit * 3, unit * 3);
        if (!layout.lines.empty() && layout.lines.front().level == Level::Year) {
            // An arrow from the panel to the year's first instant.
            const QRectF bar = toQt(layout.lines.front().bar);
            const QPointF from(layout.panel->right() + unit * 3, bar.center().y());
            const QPointF to(bar.left() - unit * 2, bar.center().y());
            painter.setPen(QPen(kMutedColour, unit * 1.5));
            painter.drawLine(from, to);
            QPainterPath head;
            head.moveTo(to);
            head.lineTo(to + QPointF(-unit * 6, -unit * 3.5));
            head.lineTo(to + QPointF(-unit * 6, unit * 3.5));
            head.closeSubpath();
            painter.fillPath(head, kMutedColour);
        }
    }
}

// Every text, in its role's font and colour.
void paintTexts(QPainter& painter, const PosterLayout& layout, const PageFormat& page) {
    for (const PlacedText& text : layout.texts) {
        const QFont font = posterFont(text.role, page);
        painter.setFont(font);
        QColor colour = kInkColour;
        if (text.role == TextRole::Segment) colour = Qt::white;
        if (text.role == TextRole::Source || text.role == TextRole::PanelHeading) {
            colour = kMutedColour;
        }
        if (const int level = lineOfTitle(layout, text); level >= 0) {
            colour = colourOf(static_cast<Level>(level));
        }
        painter.setPen(colour);
        painter.drawText(QPointF(text.box.left(), text.box.top() + QFontMetricsF(font).ascent()),
                         toQt(text.text));
    }
}

}  // namespace

void paintPoster(QPainter& painter, const PosterContent& content, const PosterLayout& layout,
                 const PageFormat& page, const PaintOptions& options) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double unit = QFontMetricsF(posterFont(TextRole::EventDetail, page)).height() / 12;
    painter.fillRect(QRectF(QPointF(0, 0), toQt(layout.page)), Qt::white);
    paintTies(painter, layout, unit);
    paintTimeLines(painter, content, layout, unit);
    paintLabels(painter, content, layout, options, unit);
    paintPanel(painter, layout, unit);
    paintTexts(painter, layout, page);
    painter.restore();
}

}  // namespace aeon::poster
