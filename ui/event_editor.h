// The editor of an own events list: a table view whose rows are added, changed and removed, each
// row's instant shown as it is typed, saved as a CSV file of the user's choosing.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "core/files/event_list.h"
#include "core/model/model_year.h"
#include "ui/own_events_model.h"

class QTableView;

namespace aeon::ui {

class EventEditor : public QWidget {
    Q_OBJECT

  public:
    // The list's rows are placed in `year` until the model is told another.
    explicit EventEditor(const ModelYear& year, QWidget* parent = nullptr);

    OwnEventsModel& model() const { return *model_; }
    // A list as read from `path` (empty: not yet saved anywhere); counts as unchanged.
    void setList(std::vector<EventEntry> entries, const QString& path);
    // The same with rows already placed in the model's year.
    void adoptList(std::vector<OwnEventRow> rows, const QString& path);
    std::vector<EventEntry> entries() const;  // every row, as typed
    const QString& path() const { return path_; }
    bool isModified() const { return isWindowModified(); }

    // A new row at the end, its name ready to be typed; at the reader's 10,000 rows a message.
    void addRow();
    // Tab-separated lines from a spreadsheet as new rows (up to 10,000 in all, their problems
    // named); a text without tabs and line breaks into the current cell.
    void pasteClipboard();
    void removeCurrentRows();  // the selected rows, or the one with the cursor
    bool save();               // to the list's file; asks for one where it has none
    bool saveAs();
    bool saveTo(const QString& path);  // a message and false when it cannot
    // Before the edited list would be lost: "Änderungen speichern?". True when it may go (saved,
    // discarded, or unchanged); a discarded list goes back to what was last read or saved.
    bool settle();

  signals:
    void listChanged();      // a row added, changed or removed
    void modifiedChanged();  // edited, saved or discarded

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool roomForRows();  // false, and a message, at the reader's limit of rows
    void setModified(bool modified);
    void updateTitle();

    OwnEventsModel* model_;
    QTableView* table_;
    std::vector<EventEntry> saved_;
    QString path_;
};

}  // namespace aeon::ui
