// The cosmic calendar window: the picture of the selected span, level by level, and its saving.
#pragma once

#include <QWidget>

#include "core/model/model_year.h"
#include "core/model/presentation_arguments.h"

class CalendarCanvas;
class QLabel;
class QListWidget;
class QTabBar;
namespace aeon::ui {
class OwnEventsBar;
}

class CosmicCalendarWindow : public QWidget {
    Q_OBJECT

  public:
    // Shows the process's model year (the main window's) until told otherwise.
    explicit CosmicCalendarWindow(QWidget* parent = nullptr);

    // Another span or other settings: the own events are placed anew and the picture rebuilt.
    void setModelYear(const aeon::ModelYear& year);
    const aeon::ModelYear& modelYear() const;
    // Writes the A3 poster; the type follows the extension. Shows a message on failure.
    bool saveTo(const QString& path);
    void saveAs();    // asks for the file
    void showRope();  // the events' places on a time rope of a length the user gives
    aeon::ui::OwnEventsBar& ownEvents() const { return *own_; }
    // "Vorführen" (F5): the end of the year played full screen, on a projector where there is one.
    void present(const aeon::PresentationArguments& arguments = {});

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void rebuild();  // the picture of the events as they are now
    void setLevel(int level);
    void showEventDetails(std::size_t event);
    void stepLevel(int step);
    void showInstant(std::int64_t second);
    void fillEventList();

    QTabBar* levels_;
    CalendarCanvas* canvas_;
    QListWidget* events_;
    QLabel* details_;
    aeon::ui::OwnEventsBar* own_;
};
