// Own events in the calendar window: opening, dropping, editing and the built-in switch.
#include "ui/own_events_bar.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "core/files/atomic_file.h"
#include "core/files/event_list.h"
#include "core/files/ics_calendar.h"
#include "core/text/date_text.h"
#include "poster/poster_content.h"
#include "poster/qt_values.h"
#include "ui/event_editor.h"
#include "ui/file_choice.h"

namespace aeon::ui {
namespace {

// These titles serve both the dialogs and the messages that follow them.
const QString kOpenTitle = QStringLiteral("Ereignisse öffnen");
const QString kExportTitle = QStringLiteral("Als Kalender exportieren");
// Typing redraws the calendar once it pauses for this long.
constexpr int kRedrawDelayMs = 150;

// The one local file a drag carries, if it carries exactly one.
QString droppedFile(const QMimeData* data) {
    // A drag of several files, of none, or of no URLs at all gives an empty string, so it is
    // neither accepted nor loaded.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

OwnEventsBar::OwnEventsBar(QWidget& window, const ModelYear& year)
    : QWidget(&window),
      builtIn_(new QCheckBox(QStringLiteral("Eingebaute Ereignisse zeigen"), this)),
      listName_(new QLabel(this)),
      title_(new QLineEdit(this)),
      realYear_(new QSpinBox(this)),
      editor_(new EventEditor(year, this)),
      redraw_(new QTimer(this)) {
    setObjectName(QStringLiteral("ownEvents"));
    builtIn_->setObjectName(QStringLiteral("builtInEvents"));
    // Built-in events are shown until the user turns them off.
    builtIn_->setChecked(true);
    listName_->setObjectName(QStringLiteral("listName"));
    listName_->setTextFormat(Qt::PlainText);
    title_->setObjectName(QStringLiteral("calendarTitle"));
    title_->setPlaceholderText(poster::toQt(poster::defaultTitle(year)));
    title_->setClearButtonEnabled(true);
    realYear_->setObjectName(QStringLiteral("calendarYear"));
    realYear_->setRange(kFirstRealYear, kLastRealYear);
    // The present year is pulled into the spin box's range, so a clock beyond it still starts on a
    // valid year.
    realYear_->setValue(std::clamp(presentYear(), kFirstRealYear, kLastRealYear));
    realYear_->setToolTip(
        QStringLiteral("Das Jahr, in das die Ereignisse beim Export als Kalender "
                       "fallen"));
    // The timer is single-shot and restarted on every change. Five keystrokes 100 ms apart
    // therefore give one eventsChanged, 150 ms after the last of them.
    redraw_->setSingleShot(true);
    redraw_->setInterval(kRedrawDelayMs);

    // The action belongs to the calendar window, so Ctrl+O works wherever the focus is inside it.
    auto* open = new QAction(QStringLiteral("Ereignisse öffnen…"), &window);
    open->setObjectName(QStringLiteral("openEvents"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    window.addAction(open);
    connect(open, &QAction::triggered, this, [this] { openList(); });

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);
    auto addButton = [&](const char* name, const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        // Without auto-default, pressing Enter in the title field presses none of these buttons.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
        return button;
    };
    addButton("openEventsButton", open->text(), [this] {
        openList();
    })->setToolTip(open->shortcut().toString(QKeySequence::NativeText));
    addButton("editEvents", QStringLiteral("Eigene Ereignisse…"), [this] { showEditor(); });
    addButton("exportCalendar", kExportTitle + QChar(0x2026), [this] { exportCalendar(); });
    layout->addWidget(listName_, 1);
    layout->addWidget(builtIn_);
    // The title goes on the poster and names the calendar file; the year is where its events fall.
    titleRow_ = new QHBoxLayout;
    rows->addLayout(titleRow_);
    const auto addLabelled = [&](const QString& text, QWidget* field, int stretch) {
        auto* label = new QLabel(text, this);
        // With the buddy set, the label's mnemonic (Alt+T, Alt+J) moves the focus to its field.
        label->setBuddy(field);
        titleRow_->addWidget(label);
        titleRow_->addWidget(field, stretch);
    };
    addLabelled(QStringLiteral("&Titel:"), title_, 1);
    addLabelled(QStringLiteral("&Jahr im Kalender:"), realYear_, 0);
    connect(title_, &QLineEdit::textChanged, this, [this] { redraw_->start(); });

    // Toggling takes effect at once; only typing goes through the redraw timer.
    connect(builtIn_, &QCheckBox::toggled, this, [this] { emit eventsChanged(); });
    connect(editor_, &EventEditor::listChanged, this, [this] {
        updateListName();
        redraw_->start();
    });
    // A change of the modified flag alone renames the list but redraws nothing.
    connect(editor_, &EventEditor::modifiedChanged, this, [this] { updateListName(); });
    connect(redraw_, &QTimer::timeout, this, [this] { emit eventsChanged(); });

    // The filter on the calendar window receives its drag events and its Close.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // Closing the main window ends the program, and with it the list.
    if (QWidget* main = window.parentWidget()) main->installEventFilter(this);
    // The label starts as "keine", since the editor holds no rows and no path yet.
    updateListName();
}

void OwnEventsBar::setModelYear(const ModelYear& year) {
    title_->setPlaceholderText(poster::toQt(poster::defaultTitle(year)));
    editor_->model().setModelYear(year);
}

const ModelYear& OwnEventsBar::modelYear() const {
    return editor_->model().modelYear();
}

std::vector<DatedEvent> OwnEventsBar::events() const {
    const OwnEventsModel& list = editor_->model();
    // When the box is unchecked, only the list's placed events are merged into time order.
    return inTimeOrder(
        builtIn_->isChecked() ? famousEventsIn(list.modelYear()) : std::vector<DatedEvent>{},
        list.placedEvents());
}

QString OwnEventsBar::listPath() const {
    return editor_->path();
}

void OwnEventsBar::addToTitleRow(QWidget* widget) {
    titleRow_->addWidget(widget);
}

QString OwnEventsBar::title() const {
    return title_->text().trimmed();
}

bool OwnEventsBar::load(const QString& path) {
    // If the user cancels the question about unsaved changes, no file is read and the current list
    // stays.
    if (!editor_->settle()) return false;
    const EventListReading reading = readEventListFile(QFile::encodeName(path).toStdString());
    QStringList problems;
    for (const std::string& problem : reading.problems) problems << QString::fromStdString(problem);
    std::vector<OwnEventRow> rows;
    // Reading problems skip the placing step; in either case a single problem rejects the whole
    // file.
    if (problems.isEmpty()) {
        // Readable rows whose age the conversion cannot place (too large for any date).
        rows = editor_->model().placedRows(reading.entries);
        for (const OwnEventRow& row : rows) {
            const EventEntry& entry = row.entry;
            if (!row.placed.event) {
                problems << QStringLiteral("'%1' (%2 %3): %4")
                                .arg(QString::fromStdString(entry.name),
                                     QString::fromStdString(entry.age),
                                     poster::toQt(unitWord(entry.row)), row.placed.problem);
            }
        }
    }
    if (!problems.isEmpty()) {
        // The count is taken before the cut, so the closing line tells how many problems there are
        // in all.
        const auto total = static_cast<std::size_t>(problems.size());
        if (total > kProblemsShown) {
            problems.resize(kProblemsShown);
            problems << QString::fromStdString(moreProblemsLine(total));
        }
        QMessageBox::warning(
            window(), kOpenTitle,
            QStringLiteral("'%1' wurde nicht geladen; der Kalender zeigt weiter die bisherigen "
                           "Ereignisse.\n\n")
                    .arg(QDir::toNativeSeparators(path)) +
                problems.join('\n'));
        return false;
    }
    // The absolute path keeps later saves going to this file even if the working directory
    // changes.
    editor_->adoptList(std::move(rows), QFileInfo(path).absoluteFilePath());
    // The eventsChanged below redraws directly; a timer still pending from earlier typing would
    // redraw a second time.
    redraw_->stop();
    if (!reading.notice.empty()) {
        QMessageBox::information(window(), kOpenTitle,
                                 QString::fromStdString(reading.notice) +
                                     QStringLiteral(".\nGespeichert wird die Liste als UTF-8."));
    }
    emit eventsChanged();
    return true;
}

void OwnEventsBar::openList() {
    const QString path = askFileToOpen(window(), kOpenTitle,
                                       QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    // A cancelled dialog gives an empty path and leaves the list as it is.
    if (!path.isEmpty()) load(path);
}

void OwnEventsBar::exportCalendar() {
    const QString path =
        askFileToSave(window(), kExportTitle, QStringLiteral("kosmischer-kalender.ics"),
                      QStringLiteral("iCalendar (*.ics)"), QStringLiteral("ics"));
    if (!path.isEmpty()) exportTo(path, realYear_->value());
}

bool OwnEventsBar::exportTo(const QString& path, int realYear) {
    // A non-empty text from replacesListProblem, given the target and the list's path, stops the
    // export before anything is built or written.
    if (const std::string problem = replacesListProblem(
            QFile::encodeName(path).toStdString(), QFile::encodeName(listPath()).toStdString());
        !problem.empty()) {
        QMessageBox::warning(window(), kExportTitle, QString::fromStdString(problem));
        return false;
    }
    // The calendar gets the model year, the events as shown, the chosen real year, the trimmed
    // title, the list's file name (empty for an unsaved list) and the current time in seconds.
    const IcsCalendar calendar =
        icsCalendar(modelYear(), events(), realYear, title().toStdString(),
                    QFile::encodeName(QFileInfo(listPath()).fileName()).toStdString(),
                    QDateTime::currentSecsSinceEpoch());
    try {
        writeFileAtomically(QFile::encodeName(path).toStdString(), calendar.text);
    } catch (const FileWriteError& error) {
        QMessageBox::warning(window(), kExportTitle, QString::fromUtf8(error.what()));
        return false;
    }
    // Events that were left out do not make the export fail. The file is written and reported as
    // done, and up to kProblemsShown of them are listed, followed by moreProblemsLine's text when
    // it gives one.
    if (!calendar.leftOut.empty()) {
        QStringList lines;
        for (std::size_t i = 0; i < calendar.leftOut.size() && i < kProblemsShown; ++i) {
            lines << QString::fromStdString(calendar.leftOut[i]);
        }
        if (const std::string more = moreProblemsLine(calendar.leftOut.size()); !more.empty()) {
            lines << QString::fromStdString(more);
        }
        QMessageBox::information(window(), kExportTitle, lines.join('\n'));
    }
    return true;
}

void OwnEventsBar::showEditor() {
    // The first time over the calendar, which lies below the main window that stays on top.
    if (!editor_->isVisible() && editor_->pos() == QPoint()) {
        editor_->move(window()->frameGeometry().topLeft() + QPoint(40, 40));
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

bool OwnEventsBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // Returning false leaves a drag that carries no single local file to default handling,
            // so it is not accepted.
            if (droppedFile(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            // After the drop has finished: the message or question must not run inside it.
            QTimer::singleShot(0, this, [this, path] { load(path); });
            return true;
        }
        // This serves both the calendar window and the main window. If settle refuses, the close
        // is ignored and the window stays open; otherwise the close goes ahead.
        case QEvent::Close:
            if (!editor_->settle()) {
                event->ignore();
                return true;
            }
            return false;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void OwnEventsBar::updateListName() {
    const std::size_t count = editor_->entries().size();
    QString text = QStringLiteral("Eigene Ereignisse: ");
    // Examples of the label: no path and no rows give "keine"; three unsaved, edited rows give
    // "neue Liste (3), geändert"; a loaded "plan.csv" with twelve rows gives "plan.csv (12)".
    if (editor_->path().isEmpty() && count == 0) {
        text += QStringLiteral("keine");
    } else {
        text += editor_->path().isEmpty() ? QStringLiteral("neue Liste")
                                          : QFileInfo(editor_->path()).fileName();
        text += QStringLiteral(" (%1)").arg(count);
        if (editor_->isModified()) text += QStringLiteral(", geändert");
    }
    // The plain-text format set in the constructor shows a file name that looks like markup as it
    // is.
    listName_->setText(text);
}

}  // namespace aeon::ui
