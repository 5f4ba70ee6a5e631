// The own events table model: texts as typed, instants from each row's one placement.
#include "ui/own_events_model.h"

#include <QBrush>
#include <utility>

#include "core/process/errors.h"
#include "core/text/safe_text.h"
#include "poster/qt_values.h"

namespace aeon::ui {
namespace {

// The text a row shows in a column; the instant is empty until an age is typed.
QString cellText(const OwnEventRow& row, int column) {
    // The four typed columns return the entry's text as stored, with the unit shown as its word.
    // Any other column, which is the instant column, shows the placement's time. When the row has
    // an age but no placement, it shows the problem text instead.
    switch (column) {
        case kNameColumn:
            return QString::fromStdString(row.entry.name);
        case kAgeColumn:
            return QString::fromStdString(row.entry.age);
        case kUnitColumn:
            return poster::toQt(unitWord(row.entry.row));
        case kSourceColumn:
            return QString::fromStdString(row.entry.source);
        default:
            // Without an age, the instant cell stays empty instead of showing a problem, so a row
            // that is still being typed shows no error.
            if (row.entry.age.empty()) return {};
            return row.placed.event ? QString::fromStdString(row.placed.event->when)
                                    : row.placed.problem;
    }
}

}  // namespace

// The checks run in order: a blank or whitespace-only name, then a row that fails fitsOneLine,
// then the conversion itself. The first failure gives no event and a German problem text. A
// ConversionError from ownDatedEvent becomes its message, and any other exception passes through.
PlacedEntry placeEntry(const ModelYear& year, const EventEntry& entry) {
    if (QString::fromStdString(entry.name).trimmed().isEmpty()) {
        return {std::nullopt, QStringLiteral("Der Name fehlt.")};
    }
    if (!fitsOneLine(entry)) {
        return {std::nullopt, QStringLiteral("Die Zeile ist länger als 64 KiB, so ließe sich die "
                                             "Liste nicht mehr öffnen. Bitte kürzen.")};
    }
    try {
        return {ownDatedEvent(year, entry), {}};
    } catch (const ConversionError& error) {
        return {std::nullopt, QString::fromUtf8(error.what())};
    }
}

OwnEventsModel::OwnEventsModel(const ModelYear& year, QObject* parent)
    : QAbstractTableModel(parent), year_(year) {}

// Every placement goes through here, so placements_ counts each call, including rows placed anew
// on a year change. The counter is mutable because this method and placedRows are const.
OwnEventRow OwnEventsModel::placed(EventEntry entry) const {
    ++placements_;
    PlacedEntry place = placeEntry(year_, entry);
    return {std::move(entry), std::move(place)};
}

void OwnEventsModel::setModelYear(const ModelYear& year) {
    year_ = year;
    // Each entry is moved out and placed again in the new year. The typed texts stay; only the
    // placement changes, so edited is not emitted.
    for (OwnEventRow& row : rows_) row = placed(std::move(row.entry));
    // With no rows, index(rowCount() - 1, ...) would ask for row -1, so the signal is skipped.
    // Only the instant column is announced, since it is the only column whose text depends on the
    // year.
    if (!rows_.empty()) {
        emit dataChanged(index(0, kInstantColumn), index(rowCount() - 1, kInstantColumn));
    }
}

// Places each entry without touching the table, so a caller can look at every row's problem before
// handing the rows to setRows or appendRows. For example, three entries give three rows and raise
// placements() by three.
std::vector<OwnEventRow> OwnEventsModel::placedRows(std::vector<EventEntry> entries) const {
    std::vector<OwnEventRow> rows;
    rows.reserve(entries.size());
    for (EventEntry& entry : entries) rows.push_back(placed(std::move(entry)));
    return rows;
}

// A reset tells views to drop every row at once. Unlike appendRows and removeRows, this does not
// emit edited.
void OwnEventsModel::setRows(std::vector<OwnEventRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void OwnEventsModel::appendRows(std::vector<OwnEventRow> rows) {
    // An empty append returns before beginInsertRows, which would otherwise get a last row of
    // first - 1.
    if (rows.empty()) return;
    const int first = rowCount();
    // For example, with 5 rows and 3 appended, rows 5 to 7 are announced before they are pushed.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (OwnEventRow& row : rows) rows_.push_back(std::move(row));
    endInsertRows();
    emit edited();
}

std::vector<EventEntry> OwnEventsModel::entries() const {
    std::vector<EventEntry> all;
    all.reserve(rows_.size());
    for (const OwnEventRow& row : rows_) all.push_back(row.entry);
    return all;
}

// Rows without a placement are skipped, so the result can be shorter than rowCount(). Its order is
// the list's order, not time order.
std::vector<DatedEvent> OwnEventsModel::placedEvents() const {
    std::vector<DatedEvent> events;
    for (const OwnEventRow& row : rows_) {
        if (row.placed.event) events.push_back(*row.placed.event);
    }
    return events;
}

int OwnEventsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OwnEventsModel::columnCount(const QModelIndex& parent) const {
    // Five columns, from kNameColumn to kInstantColumn, as the enum runs.
    return parent.isValid() ? 0 : kInstantColumn + 1;
}

QVariant OwnEventsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const OwnEventRow& row = rows_[static_cast<std::size_t>(index.row())];
    const QString text = cellText(row, index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text;
        case Qt::ToolTipRole:
            // Names of any length and content are shown safely.
            return index.column() == kInstantColumn ? text
                                                    : poster::toQt(neutralised(text.toStdString()));
        // Dark red only for rows that have an age but no placement, which are exactly the rows
        // whose instant cell shows a problem text.
        case Qt::ForegroundRole:
            if (index.column() == kInstantColumn && !row.entry.age.empty() && !row.placed.event) {
                return QBrush(Qt::darkRed);
            }
            return {};
        default:
            return {};
    }
}

QVariant OwnEventsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    static const QStringList kTitles = {QStringLiteral("Ereignis"), QStringLiteral("Alter"),
                                        QStringLiteral("Einheit"), QStringLiteral("Quelle"),
                                        QStringLiteral("Zeitpunkt")};
    // The list is built once. value() gives an empty string for a section outside 0 to 4.
    return kTitles.value(section);
}

Qt::ItemFlags OwnEventsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The instant column is derived from the others, so it can be selected but not edited; setData
    // refuses it as well.
    return index.column() == kInstantColumn ? shown : shown | Qt::ItemIsEditable;
}

bool OwnEventsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() == kInstantColumn) return false;
    const auto r = static_cast<std::size_t>(index.row());
    // An unchanged value returns true without placing the row again or emitting edited, so closing
    // an editor without typing does not mark the list as edited. For the unit column, the value is
    // compared with the unit word shown.
    if (value.toString() == cellText(rows_[r], index.column())) return true;
    EventEntry entry = rows_[r].entry;
    const std::string text = value.toString().toStdString();
    switch (index.column()) {
        case kNameColumn:
            entry.name = text;
            break;
        case kAgeColumn:
            entry.age = text;
            break;
        case kUnitColumn:
            // An unknown unit word falls back to AgeRow::Millions instead of refusing the edit.
            entry.row = ageRowNamed(text).value_or(AgeRow::Millions);
            break;
        default:
            entry.source = text;
    }
    // The whole row is placed anew from the edited copy. dataChanged spans column 0 through the
    // instant column, since an edit to any column can change the instant.
    rows_[r] = placed(std::move(entry));
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kInstantColumn));
    emit edited();
    return true;
}

bool OwnEventsModel::removeRows(int row, int count, const QModelIndex& parent) {
    // Refuses negative starts, non-positive counts and ranges past the end. For example, with 4
    // rows, removeRows(3, 2) returns false and removes nothing.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    beginRemoveRows({}, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    emit edited();
    return true;
}

}  // namespace aeon::ui
