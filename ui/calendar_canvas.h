// The cosmic calendar's drawing area in the window: one time line, hover, focus and pointing.
#pragma once

#include <QWidget>
#include <optional>

#include "poster/poster_content.h"
#include "poster/poster_layout.h"

class CalendarCanvas : public QWidget {
    Q_OBJECT

  public:
    explicit CalendarCanvas(QWidget* parent = nullptr);

    void setContent(aeon::poster::PosterContent content);
    const aeon::poster::PosterContent& content() const { return content_; }
    void setLevel(aeon::poster::Level level);
    aeon::poster::Level level() const { return level_; }
    const aeon::poster::PosterLayout& currentLayout() const { return layout_; }

    // The events labelled on the shown time line, left to right, and the one in focus.
    std::vector<std::size_t> shownEvents() const;
    void setCurrentEvent(std::optional<std::size_t> event);
    std::optional<std::size_t> currentEvent() const { return current_; }

  signals:
    void eventChosen(std::size_t event);       // hovered, clicked or reached by keyboard
    void instantPointed(std::int64_t second);  // a click on the time line
    void levelRequested(int step);             // +1: enlarge, -1: back to the wider line

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void relayout();
    std::optional<std::size_t> eventAt(QPointF point) const;

    aeon::poster::PosterContent content_;
    aeon::poster::Level level_ = aeon::poster::Level::Year;
    aeon::poster::PosterLayout layout_;
    std::optional<std::size_t> current_;
};
