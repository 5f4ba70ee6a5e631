// The own events list as a table model: the rows as typed, each placed in the model year once
// when it changes or the year does; the editor's table and the calendar are views over it.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "core/files/event_list.h"
#include "core/model/dated_event.h"
#include "core/model/model_year.h"

namespace aeon::ui {

// One row placed in the model year, or the German reason why it cannot be.
struct PlacedEntry {
    std::optional<DatedEvent> event;
    QString problem;
};
PlacedEntry placeEntry(const ModelYear& year, const EventEntry& entry);

// A row as typed and where it falls.
struct OwnEventRow {
    EventEntry entry;
    PlacedEntry placed;
};

// The columns of the table, left to right.
enum EditorColumn { kNameColumn, kAgeColumn, kUnitColumn, kSourceColumn, kInstantColumn };

class OwnEventsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    OwnEventsModel(const ModelYear& year, QObject* parent);

    const ModelYear& modelYear() const { return year_; }
    // Places every row anew in `year` (a span or settings change).
    void setModelYear(const ModelYear& year);

    // Rows placed in this model's year, for a list that is taken only when all of them can be.
    std::vector<OwnEventRow> placedRows(std::vector<EventEntry> entries) const;
    void setRows(std::vector<OwnEventRow> rows);  // in place of all rows
    void appendRows(std::vector<OwnEventRow> rows);
    const std::vector<OwnEventRow>& rows() const { return rows_; }
    std::vector<EventEntry> entries() const;  // every row, as typed
    // The rows that have a place, in list order.
    std::vector<DatedEvent> placedEvents() const;
    // How many rows have been placed so far: the work a list costs.
    std::size_t placements() const { return placements_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A name, age, unit word or source as typed; the row is placed anew.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  signals:
    void edited();  // a row's text changed, or rows were added or removed

  private:
    OwnEventRow placed(EventEntry entry) const;

    ModelYear year_;
    std::vector<OwnEventRow> rows_;
    mutable std::size_t placements_ = 0;
};

}  // namespace aeon::ui
