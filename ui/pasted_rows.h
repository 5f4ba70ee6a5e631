// Rows copied from a spreadsheet (tab-separated lines) read as event list rows.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/files/event_list.h"

namespace aeon::ui {

struct PastedRows {
    std::vector<EventEntry> entries;  // the rows that could be read
    QStringList problems;             // "Zeile 2, Spalte Alter: ..." by the pasted lines
};

// Whether the clipboard holds rows (a tab or a line break) rather than the text of one cell.
bool holdsRows(const QString& text);

// The rows in the columns Ereignis, Alter, Einheit, Quelle, or in the order a first line of these
// names gives, read by the list reader with its rules and limits.
PastedRows pastedRows(const QString& text);

}  // namespace aeon::ui
