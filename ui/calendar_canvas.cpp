// Laying out and painting one time line at the widget's size, and reading the pointer on it.
#include "ui/calendar_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "poster/poster_painter.h"
#include "poster/qt_values.h"

using aeon::poster::fromQt;
using aeon::poster::Level;

CalendarCanvas::CalendarCanvas(QWidget* parent) : QWidget(parent) {
    // Mouse tracking delivers mouse moves without a pressed button, which hovering needs; strong
    // focus lets Tab and clicks give the canvas the arrow keys.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The year with its crowded labels still fits, and the window on a 1280 x 720 laptop screen
    // at 125 % with a panel.
    setMinimumSize(960, 340);
    setAccessibleName(QStringLiteral("Zeitleiste"));
}

void CalendarCanvas::setContent(aeon::poster::PosterContent content) {
    content_ = std::move(content);
    // An index into the old content's events would no longer name the same event, so the focus is
    // dropped before the layout is redone.
    current_.reset();
    relayout();
}

void CalendarCanvas::setLevel(Level level) {
    level_ = level;
    // Each level labels different events, so the focused one is dropped.
    current_.reset();
    relayout();
}

std::vector<std::size_t> CalendarCanvas::shownEvents() const {
    std::vector<std::pair<double, std::size_t>> shown;
    // There is one entry per label, so an event labelled more than once is listed as often.
    for (const auto& label : layout_.labels) shown.emplace_back(label.box.left(), label.event);
    // The panel of events before the year comes first, then the line from left to right.
    std::stable_sort(shown.begin(), shown.end(), [this](const auto& a, const auto& b) {
        const bool aEarly = content_.events[a.second].beforeYear();
        const bool bEarly = content_.events[b.second].beforeYear();
        if (aEarly != bEarly) return aEarly;
        // Within each group the order is by the event's second; equal seconds keep the layout's
        // label order because the sort is stable.
        return content_.events[a.second].second < content_.events[b.second].second;
    });
    std::vector<std::size_t> events;
    for (const auto& entry : shown) events.push_back(entry.second);
    return events;
}

void CalendarCanvas::setCurrentEvent(std::optional<std::size_t> event) {
    // The same event again changes nothing and emits nothing, so repeated moves over one label
    // cause no repaint; a nullopt clears the highlight without emitting eventChosen.
    if (current_ == event) return;
    current_ = event;
    update();
    if (event) emit eventChosen(*event);
}

void CalendarCanvas::relayout() {
    // Without events the previous layout is kept.
    if (content_.events.empty()) return;
    // The page is the widget's own size, so every resize gives a new layout.
    const auto page = aeon::poster::screenFormat(fromQt(QSizeF(size())));
    layout_ = aeon::poster::layoutPoster(content_, page, aeon::poster::fontMeasure(page), {level_});
    update();
}

void CalendarCanvas::paintEvent(QPaintEvent*) {
    if (content_.events.empty()) return;
    QPainter painter(this);
    // The format is derived exactly as in relayout so that the painting matches the layout's
    // coordinates.
    aeon::poster::paintPoster(painter, content_, layout_,
                              aeon::poster::screenFormat(fromQt(QSizeF(size()))), {current_});
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        // The rectangle is inset by one pixel, and by two on the right and bottom, so the
        // one-pixel dotted frame stays inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void CalendarCanvas::resizeEvent(QResizeEvent*) {
    relayout();
}

std::optional<std::size_t> CalendarCanvas::eventAt(QPointF point) const {
    // When boxes overlap, the first label whose box holds the point wins.
    for (const auto& label : layout_.labels) {
        if (label.box.contains(fromQt(point))) return label.event;
    }
    return std::nullopt;
}

void CalendarCanvas::mouseMoveEvent(QMouseEvent* event) {
    // Moving off every label leaves the last hovered event current.
    if (const auto hovered = eventAt(event->position())) setCurrentEvent(hovered);
}

void CalendarCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || layout_.lines.empty()) return;
    if (const auto clicked = eventAt(event->position())) {
        setCurrentEvent(clicked);
        return;
    }
    // Anywhere over the time line, a little above and below it included.
    const auto& line = layout_.lines.front();
    // The band is the bar grown by its own height above and below, so it is three bar-heights
    // tall; only the first line is consulted.
    const auto band = line.bar.adjusted(0, -line.bar.height, 0, line.bar.height);
    if (band.contains(fromQt(event->position())))
        emit instantPointed(line.secondAt(event->position().x()));
}

void CalendarCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (layout_.lines.empty()) return;
    const auto& line = layout_.lines.front();
    if (line.magnified &&
        line.magnified->adjusted(-4, -8, 4, 8).contains(fromQt(event->position()))) {
        emit levelRequested(+1);
    }
}

void CalendarCanvas::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // Only the sign counts: each wheel event asks for one level step, however large the delta.
    if (delta != 0) emit levelRequested(delta > 0 ? +1 : -1);
}

void CalendarCanvas::keyPressEvent(QKeyEvent* event) {
    const std::vector<std::size_t> events = shownEvents();
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Left: {
            if (events.empty()) return;
            // A current event that is not among the shown ones counts as none.
            auto at = current_ ? std::find(events.begin(), events.end(), *current_) : events.end();
            std::ptrdiff_t index = at == events.end() ? -1 : at - events.begin();
            const auto count = static_cast<std::ptrdiff_t>(events.size());
            // The index wraps both ways. With three events and none current (index -1), Right
            // gives 0 and Left gives 2; from 2, Right gives 0; from 0, Left gives 2.
            index = event->key() == Qt::Key_Right ? (index + 1) % count
                                                  : (index <= 0 ? count - 1 : index - 1);
            setCurrentEvent(events[static_cast<std::size_t>(index)]);
            return;
        }
        default:
            // Other keys go to QWidget's handler, which ignores them so that the parent widget can
            // take them.
            QWidget::keyPressEvent(event);
    }
}
