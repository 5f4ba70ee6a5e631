// The own events table: live instants from the list's model, saving all or nothing.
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
#include <QTableView>
#include <QVBoxLayout>
#include <set>

#include "core/files/atomic_file.h"
#include "core/process/errors.h"
#include "core/text/safe_text.h"
#include "poster/qt_values.h"
#include "ui/display_text.h"
#include "ui/file_choice.h"
#include "ui/pasted_rows.h"

namespace aeon::ui {
namespace {

const QString kTitle = QStringLiteral("Eigene Ereignisse");
// Shown both when a row is added at the limit and when a paste is cut short.
const QString kFullList =
    QStringLiteral("Die Liste hat 10.000 Ereignisse; mehr liest AEONARIUM aus einer Liste nicht.");
const QString kFilter = QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)");
constexpr int kShownCharacters = 120;

// Used only for display. The edit role still holds the raw text.
QString neutralised(const QString& text) {
    return poster::toQt(aeon::neutralised(text.toStdString()));
}

// Every keystroke goes into the table at once, so the row's instant follows the typing.
class LiveDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // createEditor is const, but the connections below need a non-const delegate in order to
        // emit commitData.
        auto* self = const_cast<LiveDelegate*>(this);
        if (index.column() == kUnitColumn) {
            auto* units = new QComboBox(parent);
            for (const AgeRowInfo& row : kAgeRows) units->addItem(poster::toQt(unitWord(row.row)));
            // Committing on each index change puts a newly picked unit into the model at once,
            // while the box is still open.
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
            // findText gives -1 for text that matches no unit word, and max turns that into the
            // first unit. The blocker keeps this call from emitting currentIndexChanged, which
            // would commit again.
            units->setCurrentIndex(std::max(0, units->findText(text)));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            if (line->text() != text) line->setText(text);
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }

    // Names of any length and content are shown safely; the box still edits the text itself.
    QString displayText(const QVariant& value, const QLocale&) const override {
        // The cell shows a neutralised text cut to 120 characters. The editor still receives the
        // full text through the edit role.
        return shortened(neutralised(value.toString()), kShownCharacters);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* units = qobject_cast<QComboBox*>(editor)) {
            // The unit column stores the unit word itself, the same text that setEditorData looks
            // up with findText.
            model->setData(index, units->currentText(), Qt::EditRole);
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }
};

}  // namespace

// Qt::Window makes the editor a top-level window even when it has a parent. The model is built
// from the given year, so rows are placed within that year.
EventEditor::EventEditor(const ModelYear& year, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(new OwnEventsModel(year, this)),
      table_(new QTableView(this)) {
    setObjectName(QStringLiteral("EventEditor"));
    table_->setObjectName(QStringLiteral("eventTable"));
    table_->setAccessibleName(kTitle);
    table_->setModel(model_);
    table_->setItemDelegate(new LiveDelegate(table_));
    // AnyKeyPressed means that typing on a selected cell starts editing it.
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
        // Without auto-default, Enter while editing the table does not click one of these buttons.
        button->setAutoDefault(false);
        if (!keys.isEmpty()) {
            button->setToolTip(keys.toString(QKeySequence::NativeText));
            auto* shortcut = new QShortcut(keys, this);
            // A QShortcut defaults to window context, so these keys work anywhere in the editor.
            // The tooltip shows the key in the platform's own notation.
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
    // Close has no key sequence, so it gets neither a shortcut nor a tooltip. close() passes
    // through closeEvent and therefore through settle.
    addButton("close", QStringLiteral("Schließen"), QKeySequence(), [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(row);

    // Delete removes rows while the table itself has the focus, not a cell being edited.
    auto* remove = new QShortcut(QKeySequence(QKeySequence::Delete), table_);
    // With WidgetShortcut, Delete and Paste act here only while the table itself has focus. Inside
    // an open line editor they stay with the editor.
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { removeCurrentRows(); });
    // Rows copied from a spreadsheet become rows; a cell's text goes into the current cell.
    auto* paste = new QShortcut(QKeySequence(QKeySequence::Paste), table_);
    paste->setContext(Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, [this] { pasteClipboard(); });
    // Any edit in the model marks the list modified and tells listeners the list changed.
    connect(model_, &OwnEventsModel::edited, this, [this] {
        setModified(true);
        emit listChanged();
    });
    resize(820, 420);
    updateTitle();
}

void EventEditor::setList(std::vector<EventEntry> entries, const QString& path) {
    adoptList(model_->placedRows(std::move(entries)), path);
}

// setRows runs first, so saved_ is read back from the model exactly as placed. A later discard
// then restores this list, and the list counts as unmodified.
void EventEditor::adoptList(std::vector<OwnEventRow> rows, const QString& path) {
    model_->setRows(std::move(rows));
    saved_ = model_->entries();
    path_ = path;
    setModified(false);
    emit listChanged();
}

std::vector<EventEntry> EventEditor::entries() const {
    return model_->entries();
}

// The table is capped at kMaxEvents rows. At the cap, the user is told and false is returned.
bool EventEditor::roomForRows() {
    if (model_->rowCount() < static_cast<int>(kMaxEvents)) return true;
    QMessageBox::information(this, kTitle, kFullList);
    return false;
}

void EventEditor::addRow() {
    if (!roomForRows()) return;
    const int row = model_->rowCount();
    // A blank entry with the Millions unit, placed by the same path as loaded rows, so its instant
    // column behaves like any other row.
    model_->appendRows(model_->placedRows({EventEntry{{}, {}, AgeRow::Millions, {}}}));
    const QModelIndex name = model_->index(row, kNameColumn);
    table_->setFocus(Qt::OtherFocusReason);
    table_->setCurrentIndex(name);
    // Focus, current index and edit in this order, so the user can type the name straight away.
    table_->edit(name);
}

void EventEditor::pasteClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    // Text that is not rows goes into the current cell. With no current cell, or an empty
    // clipboard, nothing happens.
    if (!holdsRows(text)) {
        const QModelIndex current = table_->currentIndex();
        if (current.isValid() && !text.isEmpty()) model_->setData(current, text, Qt::EditRole);
        return;
    }
    const PastedRows pasted = pastedRows(text);
    // The min keeps the subtraction from wrapping if the row count were ever above kMaxEvents. For
    // example, with room for 5 rows and 8 pasted, 5 are added and the full-list note is shown.
    const auto room = static_cast<std::size_t>(kMaxEvents) -
                      std::min(kMaxEvents, static_cast<std::size_t>(model_->rowCount()));
    const std::size_t added = std::min(room, pasted.entries.size());
    if (added > 0) {
        const int first = model_->rowCount();
        model_->appendRows(model_->placedRows(std::vector<EventEntry>(
            pasted.entries.begin(), pasted.entries.begin() + static_cast<std::ptrdiff_t>(added))));
        table_->setCurrentIndex(model_->index(first, kNameColumn));
    }
    // At most kProblemsShown problems are listed. moreProblemsLine then adds a summary line for
    // the rest, and an empty string means there is nothing more to summarise.
    QStringList lines = pasted.problems.mid(0, static_cast<qsizetype>(kProblemsShown));
    if (const std::string more = moreProblemsLine(static_cast<std::size_t>(pasted.problems.size()));
        !more.empty()) {
        lines << QString::fromStdString(more);
    }
    if (added < pasted.entries.size()) lines.prepend(kFullList);
    // A clean paste that fit completely shows no message at all.
    if (!lines.isEmpty()) {
        QMessageBox::information(
            this, kTitle,
            QStringLiteral("%1 Zeilen eingefügt.\n").arg(added) + lines.join(QLatin1Char('\n')));
    }
}

void EventEditor::removeCurrentRows() {
    std::set<int> rows;
    // selectedIndexes gives one index per cell. The set reduces them to distinct rows, sorted.
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
    }
    if (rows.empty() && table_->currentIndex().isValid()) rows.insert(table_->currentIndex().row());
    // From the bottom, each run of adjacent rows at once.
    for (auto row = rows.rbegin(); row != rows.rend();) {
        const int last = *row;
        int first = last;
        while (++row != rows.rend() && *row == first - 1) first = *row;
        model_->removeRows(first, last - first + 1);
    }
}

bool EventEditor::save() {
    // Without a path the user is asked for one, so a first save behaves as "save as".
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool EventEditor::saveAs() {
    const QString suggested = path_.isEmpty() ? QStringLiteral("eigene-ereignisse.csv") : path_;
    const QString path = askFileToSave(this, QStringLiteral("Eigene Ereignisse speichern"),
                                       suggested, kFilter, QStringLiteral("csv"));
    // A cancelled file dialog returns false and writes nothing.
    return !path.isEmpty() && saveTo(path);
}

bool EventEditor::saveTo(const QString& path) {
    // A row that could not be read back is not written: the file would no longer open.
    QStringList problems;
    std::size_t unreadable = 0;
    const std::vector<OwnEventRow>& rows = model_->rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The short-circuit counts only unreadable rows. Each one is counted, but only the first
        // kProblemsShown are listed, with one-based row numbers.
        if (!rows[row].placed.event && ++unreadable <= kProblemsShown) {
            problems << QStringLiteral("Zeile %1: %2").arg(row + 1).arg(rows[row].placed.problem);
        }
    }
    if (const std::string more = moreProblemsLine(unreadable); !more.empty()) {
        problems << QString::fromStdString(more);
    }
    QString failure;
    // A single unreadable row blocks the whole save, so the file is never written in part.
    if (!problems.isEmpty()) {
        failure = QStringLiteral("Die Liste ist noch nicht vollständig:\n") + problems.join('\n');
    } else {
        try {
            // Only FileWriteError is caught, and its text becomes the failure message.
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
    // Only after a successful write do the baseline, the path and the title move to this file.
    saved_ = entries();
    path_ = path;
    setModified(false);
    return true;
}

// Returns true when the caller may go on: nothing was modified, the save succeeded, or the changes
// were discarded. Cancel, Escape or a failed save return false.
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
    // Shows and raises the editor before the modal question, so the question appears beside the
    // list it concerns.
    show();
    raise();
    question.exec();
    if (question.clickedButton() == saveButton) return save();
    if (question.clickedButton() == discard) {
        // Reloading saved_ through setList places the rows again and emits listChanged, so
        // listeners see the restored list.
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

// Every change of state also refreshes the title and emits modifiedChanged.
void EventEditor::setModified(bool modified) {
    setWindowModified(modified);
    updateTitle();
    emit modifiedChanged();
}

void EventEditor::updateTitle() {
    const QString file =
        path_.isEmpty() ? QStringLiteral("neue Liste") : QFileInfo(path_).fileName();
    // Qt replaces "[*]" with an asterisk while windowModified is set, and hides it otherwise.
    setWindowTitle(kTitle + QStringLiteral(" – ") + file + QStringLiteral("[*]"));
}

}  // namespace aeon::ui
