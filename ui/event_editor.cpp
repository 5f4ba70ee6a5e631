// The own events table: live instants through the model year, saving all or nothing.
#include "ui/event_editor.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/safe_text.h"
#include "poster/qt_values.h"
#include "ui/display_text.h"
#include "ui/file_choice.h"
#include "ui/pasted_rows.h"

namespace aeon::ui {
namespace {

const QString kTitle = QStringLiteral("Eigene Ereignisse");
const QString kFullList =
    QStringLiteral("Die Liste hat 10.000 Ereignisse; mehr liest AEONARIUM aus einer Liste nicht.");
const QString kFilter = QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)");
constexpr int kShownCharacters = 120;

QString neutralised(const QString& text) {
    return poster::toQt(aeon::neutralised(text.toStdString()));
}

// Every keystroke goes into the table at once, so the row's instant follows the typing.
class LiveDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        auto* self = const_cast<LiveDelegate*>(this);
        if (index.column() == kUnitColumn) {
            auto* units = new QComboBox(parent);
            for (const AgeRowInfo& row : kAgeRows) units->addItem(poster::toQt(unitWord(row.row)));
            connect(units, &QComboBox::currentIndexChanged, self,
                    [self, units] { emit self->commitData(units); });
            return units;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            connect(line, &QLineEdit::textEdited, self,
                    [self, line] { emit self->commitData(line); });
        }
        return editor;
    }

    // The table hands its data back to the open box after each commit: setting the same text
    // again would move the cursor to the end.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* units = qobject_cast<QComboBox*>(editor)) {
            const QSignalBlocker blocker(units);
            units->setCurrentIndex(std::max(0, units->findText(text)));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            if (line->text() != text) line->setText(text);
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }

    // Names of any length and content are shown safely; the box still edits the text itself.
    QString displayText(const QVariant& value, const QLocale&) const override {
        return shortened(neutralised(value.toString()), kShownCharacters);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* units = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, units->currentText(), Qt::EditRole);
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }
};

QTableWidgetItem* textItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(neutralised(text));
    return item;
}

}  // namespace

PlacedEntry placeEntry(const ModelYear& year, const EventEntry& entry) {
    if (QString::fromStdString(entry.name).trimmed().isEmpty()) {
        return {std::nullopt, QStringLiteral("Der Name fehlt.")};
    }
    if (!fitsOneLine(entry)) {
        return {std::nullopt, QStringLiteral("Die Zeile ist länger als 64 KiB, so ließe sich die "
                                             "Liste nicht mehr öffnen. Bitte kürzen.")};
    }
    try {
        return {datedEvent(year, entry.name, entry.row, eventAge(entry), entry.source, true), {}};
    } catch (const ConversionError& error) {
        return {std::nullopt, QString::fromUtf8(error.what())};
    }
}

EventEditor::EventEditor(const ModelYear& year, QWidget* parent)
    : QWidget(parent, Qt::Window), year_(year), table_(new QTableWidget(0, 5, this)) {
    setObjectName(QStringLiteral("EventEditor"));
    table_->setObjectName(QStringLiteral("eventTable"));
    table_->setAccessibleName(kTitle);
    table_->setHorizontalHeaderLabels({QStringLiteral("Ereignis"), QStringLiteral("Alter"),
                                       QStringLiteral("Einheit"), QStringLiteral("Quelle"),
                                       QStringLiteral("Zeitpunkt")});
    table_->setItemDelegate(new LiveDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(kSourceColumn, QHeaderView::Stretch);
    table_->setColumnWidth(kAgeColumn, 90);
    table_->setColumnWidth(kUnitColumn, 130);
    table_->setColumnWidth(kInstantColumn, 170);

    auto* row = new QHBoxLayout;
    auto addButton = [&](const char* name, const QString& text, const QKeySequence& keys,
                         auto action) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        if (!keys.isEmpty()) {
            button->setToolTip(keys.toString(QKeySequence::NativeText));
            auto* shortcut = new QShortcut(keys, this);
            connect(shortcut, &QShortcut::activated, this, action);
        }
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    };
    addButton("addRow", QStringLiteral("Zeile hinzufügen"), QKeySequence(Qt::CTRL | Qt::Key_N),
              [this] { addRow(); });
    addButton("removeRows", QStringLiteral("Zeile entfernen"), QKeySequence(Qt::CTRL | Qt::Key_D),
              [this] { removeCurrentRows(); });
    row->addStretch(1);
    addButton("save", QStringLiteral("Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
              [this] { save(); });
    addButton("saveAs", QStringLiteral("Speichern unter…"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    addButton("close", QStringLiteral("Schließen"), QKeySequence(), [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(row);

    // Delete removes rows while the table itself has the focus, not a cell being edited.
    auto* remove = new QShortcut(QKeySequence(QKeySequence::Delete), table_);
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { removeCurrentRows(); });
    // Rows copied from a spreadsheet become rows; a cell's text goes into the current cell.
    auto* paste = new QShortcut(QKeySequence(QKeySequence::Paste), table_);
    paste->setContext(Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, [this] { pasteClipboard(); });
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() == kInstantColumn) return;
        item->setToolTip(neutralised(item->text()));
        showInstant(item->row());
        setModified(true);
        emit listChanged();
    });
    resize(820, 420);
    updateTitle();
}

void EventEditor::setModelYear(const ModelYear& year) {
    year_ = year;
    for (int row = 0; row < table_->rowCount(); ++row) showInstant(row);
}

void EventEditor::setList(std::vector<EventEntry> entries, const QString& path) {
    filling_ = true;
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(entries.size()));
    for (std::size_t row = 0; row < entries.size(); ++row) {
        fillRow(static_cast<int>(row), entries[row]);
    }
    filling_ = false;
    saved_ = std::move(entries);
    path_ = path;
    setModified(false);
    emit listChanged();
}

void EventEditor::fillRow(int row, const EventEntry& entry) {
    const bool wasFilling = std::exchange(filling_, true);
    table_->setItem(row, kNameColumn, textItem(QString::fromStdString(entry.name)));
    table_->setItem(row, kAgeColumn, textItem(QString::fromStdString(entry.age)));
    table_->setItem(row, kUnitColumn, textItem(poster::toQt(unitWord(entry.row))));
    table_->setItem(row, kSourceColumn, textItem(QString::fromStdString(entry.source)));
    auto* instant = new QTableWidgetItem;
    instant->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table_->setItem(row, kInstantColumn, instant);
    filling_ = wasFilling;
    showInstant(row);
}

EventEntry EventEditor::entryAt(int row) const {
    auto text = [&](int column) {
        const QTableWidgetItem* item = table_->item(row, column);
        return item ? item->text() : QString();
    };
    const auto unit = ageRowNamed(text(kUnitColumn).toStdString());
    return {text(kNameColumn).toStdString(), text(kAgeColumn).toStdString(),
            unit.value_or(AgeRow::Millions), text(kSourceColumn).toStdString()};
}

std::vector<EventEntry> EventEditor::entries() const {
    std::vector<EventEntry> all;
    all.reserve(static_cast<std::size_t>(table_->rowCount()));
    for (int row = 0; row < table_->rowCount(); ++row) all.push_back(entryAt(row));
    return all;
}

// The instant as the main window would show it for this age in this row, or why there is none.
void EventEditor::showInstant(int row) {
    QTableWidgetItem* instant = table_->item(row, kInstantColumn);
    if (instant == nullptr) return;
    const EventEntry entry = entryAt(row);
    const bool wasFilling = std::exchange(filling_, true);
    if (entry.age.empty()) {
        instant->setText({});
        instant->setToolTip({});
    } else {
        const PlacedEntry placed = placeEntry(year_, entry);
        const QString text =
            placed.event ? QString::fromStdString(placed.event->when) : placed.problem;
        instant->setText(text);
        instant->setToolTip(text);
        instant->setForeground(placed.event ? palette().text() : QBrush(Qt::darkRed));
    }
    filling_ = wasFilling;
}

bool EventEditor::roomForRows() {
    if (table_->rowCount() < static_cast<int>(kMaxEvents)) return true;
    QMessageBox::information(this, kTitle, kFullList);
    return false;
}

void EventEditor::addRow() {
    if (!roomForRows()) return;
    const int row = table_->rowCount();
    table_->insertRow(row);
    fillRow(row, EventEntry{{}, {}, AgeRow::Millions, {}});
    table_->setFocus(Qt::OtherFocusReason);
    table_->setCurrentCell(row, kNameColumn);
    table_->editItem(table_->item(row, kNameColumn));
    setModified(true);
    emit listChanged();
}

void EventEditor::pasteClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!holdsRows(text)) {
        QTableWidgetItem* item = table_->currentItem();
        if (item != nullptr && item->column() != kInstantColumn && !text.isEmpty()) {
            item->setText(text);
        }
        return;
    }
    const PastedRows pasted = pastedRows(text);
    const auto room = static_cast<std::size_t>(kMaxEvents) -
                      std::min(kMaxEvents, static_cast<std::size_t>(table_->rowCount()));
    const std::size_t added = std::min(room, pasted.entries.size());
    for (std::size_t i = 0; i < added; ++i) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        fillRow(row, pasted.entries[i]);
    }
    if (added > 0) {
        table_->setCurrentCell(table_->rowCount() - static_cast<int>(added), kNameColumn);
        setModified(true);
        emit listChanged();
    }
    QStringList lines = pasted.problems.mid(0, static_cast<qsizetype>(kProblemsShown));
    if (const std::string more = moreProblemsLine(static_cast<std::size_t>(pasted.problems.size()));
        !more.empty()) {
        lines << QString::fromStdString(more);
    }
    if (added < pasted.entries.size()) lines.prepend(kFullList);
    if (!lines.isEmpty()) {
        QMessageBox::information(
            this, kTitle,
            QStringLiteral("%1 Zeilen eingefügt.\n").arg(added) + lines.join(QLatin1Char('\n')));
    }
}

void EventEditor::removeCurrentRows() {
    std::set<int> rows;
    for (const QTableWidgetItem* item : table_->selectedItems()) rows.insert(item->row());
    if (rows.empty() && table_->currentRow() >= 0) rows.insert(table_->currentRow());
    if (rows.empty()) return;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) table_->removeRow(*row);
    setModified(true);
    emit listChanged();
}

bool EventEditor::save() {
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool EventEditor::saveAs() {
    const QString suggested = path_.isEmpty() ? QStringLiteral("eigene-ereignisse.csv") : path_;
    const QString path = askFileToSave(this, QStringLiteral("Eigene Ereignisse speichern"),
                                       suggested, kFilter, QStringLiteral("csv"));
    return !path.isEmpty() && saveTo(path);
}

bool EventEditor::saveTo(const QString& path) {
    // A row that could not be read back is not written: the file would no longer open.
    QStringList problems;
    std::size_t unreadable = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const PlacedEntry placed = placeEntry(year_, entryAt(row));
        if (!placed.event && ++unreadable <= kProblemsShown) {
            problems << QStringLiteral("Zeile %1: %2").arg(row + 1).arg(placed.problem);
        }
    }
    if (const std::string more = moreProblemsLine(unreadable); !more.empty()) {
        problems << QString::fromStdString(more);
    }
    QString failure;
    if (!problems.isEmpty()) {
        failure = QStringLiteral("Die Liste ist noch nicht vollständig:\n") + problems.join('\n');
    } else {
        try {
            writeFileAtomically(QFile::encodeName(path).toStdString(), writeEventList(entries()));
        } catch (const FileWriteError& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Eigene Ereignisse speichern"),
                             failure + QStringLiteral("\nNichts wurde gespeichert."));
        return false;
    }
    saved_ = entries();
    path_ = path;
    setModified(false);
    return true;
}

bool EventEditor::settle() {
    if (!isModified()) return true;
    QMessageBox question(QMessageBox::Question, kTitle, QStringLiteral("Änderungen speichern?"),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("saveQuestion"));
    question.setInformativeText(
        path_.isEmpty()
            ? QStringLiteral("Die eigenen Ereignisse sind noch in keiner Datei gespeichert.")
            : QStringLiteral("Die Liste '%1' wurde geändert.").arg(QFileInfo(path_).fileName()));
    QPushButton* saveButton =
        question.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard =
        question.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = question.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    saveButton->setObjectName(QStringLiteral("saveChanges"));
    discard->setObjectName(QStringLiteral("discardChanges"));
    cancel->setObjectName(QStringLiteral("cancelClosing"));
    question.setDefaultButton(saveButton);
    question.setEscapeButton(cancel);
    show();
    raise();
    question.exec();
    if (question.clickedButton() == saveButton) return save();
    if (question.clickedButton() == discard) {
        setList(saved_, path_);
        return true;
    }
    return false;
}

void EventEditor::closeEvent(QCloseEvent* event) {
    if (settle()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void EventEditor::setModified(bool modified) {
    setWindowModified(modified);
    updateTitle();
    emit modifiedChanged();
}

void EventEditor::updateTitle() {
    const QString file =
        path_.isEmpty() ? QStringLiteral("neue Liste") : QFileInfo(path_).fileName();
    setWindowTitle(kTitle + QStringLiteral(" – ") + file + QStringLiteral("[*]"));
}

}  // namespace aeon::ui
