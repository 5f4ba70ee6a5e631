// The calendar window's own events: loading a list (Ctrl+O or a dropped file), its editor, the
// switch for the built-in events and the export to a calendar file.
#pragma once

#include <QWidget>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/model_year.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;

namespace aeon::ui {

class EventEditor;

class OwnEventsBar : public QWidget {
    Q_OBJECT

  public:
    // `window` (the calendar) gets Ctrl+O, takes dropped files and, like the main window behind
    // it, asks before an edited list is lost by closing.
    OwnEventsBar(QWidget& window, const ModelYear& year);

    // The year the list's rows are placed in, and the poster's default title is named after.
    void setModelYear(const ModelYear& year);
    const ModelYear& modelYear() const;
    // What the calendar shows: the built-in events unless switched off and every readable row of
    // the own list, marked as own, in time order.
    std::vector<DatedEvent> events() const;
    QString listPath() const;
    // The title typed for the poster and the calendar file; empty for the default title.
    QString title() const;

    // Reads the list in place of the current one. A bad file is not loaded: a message names its
    // problems and the current list stays.
    bool load(const QString& path);
    void openList();  // asks for the file
    void showEditor();
    void exportCalendar();  // asks for the file; the year chosen in the bar
    // Writes what the calendar shows, under the title, as an iCalendar file for `realYear`,
    // whole or not at all; says which events have no date there. A message and false when it
    // cannot be written.
    bool exportTo(const QString& path, int realYear);
    EventEditor& editor() const { return *editor_; }
    // Puts `widget` at the end of the row with the title and the year.
    void addToTitleRow(QWidget* widget);

  signals:
    void eventsChanged();  // the calendar draws anew

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateListName();

    QCheckBox* builtIn_;
    QLabel* listName_;
    QLineEdit* title_;
    QSpinBox* realYear_;
    QHBoxLayout* titleRow_ = nullptr;
    EventEditor* editor_;
    QTimer* redraw_;
};

}  // namespace aeon::ui
