// The calendar window's controls and keys, and the saving of its poster.
#include "ui/calendar_window.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/atomic_file.h"
#include "core/model/reverse_conversion.h"
#include "core/process/process_model_year.h"
#include "poster/poster_export.h"
#include "poster/qt_values.h"
#include "ui/calendar_canvas.h"
#include "ui/classroom_kit.h"
#include "ui/display_text.h"
#include "ui/handler_guard.h"
#include "ui/own_events_bar.h"
#include "ui/presentation_window.h"

namespace {

using aeon::poster::Level;
using aeon::poster::toQt;
using aeon::ui::guardedRun;

}  // namespace

// The own events bar is built for the current model year, and from then on the window reads its
// model year, events, title and list path from that bar.
CosmicCalendarWindow::CosmicCalendarWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      levels_(new QTabBar(this)),
      canvas_(new CalendarCanvas(this)),
      events_(new QListWidget(this)),
      details_(new QLabel(this)),
      own_(new aeon::ui::OwnEventsBar(*this, aeon::currentModelYear())) {
    // The object names let the children be found with findChild, as the tests do.
    setObjectName(QStringLiteral("CosmicCalendar"));
    levels_->setObjectName(QStringLiteral("levels"));
    canvas_->setObjectName(QStringLiteral("canvas"));
    events_->setObjectName(QStringLiteral("events"));
    details_->setObjectName(QStringLiteral("details"));
    levels_->setAccessibleName(QStringLiteral("Ebenen"));
    events_->setAccessibleName(QStringLiteral("Ereignisse"));
    details_->setAccessibleName(QStringLiteral("Einzelheiten"));
    levels_->setFocusPolicy(Qt::StrongFocus);
    // One empty tab per level; rebuild fills in their texts and tooltips from the poster content.
    for (std::size_t level = 0; level < aeon::poster::kLevelCount; ++level) levels_->addTab({});
    details_->setWordWrap(true);
    // Plain text keeps event names and sources from being read as markup, and selection lets the
    // user copy them.
    details_->setTextFormat(Qt::PlainText);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This leaves room for the four lines that showEventDetails writes.
    details_->setMinimumHeight(4 * fontMetrics().lineSpacing());
    details_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The list is capped at six lines so that the canvas keeps the height.
    events_->setMaximumHeight(6 * fontMetrics().lineSpacing());

    auto* save = new QPushButton(QStringLiteral("Speichern unter…"), this);
    save->setObjectName(QStringLiteral("save"));
    // Beside the title that goes on the poster.
    own_->addToTitleRow(save);
    // The classroom kit: the events shown as cards, and as places on a time rope.
    auto* cards = new QPushButton(QStringLiteral("Karten drucken…"), this);
    cards->setObjectName(QStringLiteral("cards"));
    own_->addToTitleRow(cards);
    auto* rope = new QPushButton(QStringLiteral("Zeitseil…"), this);
    rope->setObjectName(QStringLiteral("rope"));
    own_->addToTitleRow(rope);
    auto* present = new QPushButton(QStringLiteral("Vorführen"), this);
    present->setObjectName(QStringLiteral("present"));
    own_->addToTitleRow(present);

    auto* lower = new QHBoxLayout;
    // The list gets three parts of the width to the details' two.
    lower->addWidget(events_, 3);
    lower->addWidget(details_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(levels_);
    // Only the canvas stretches, so any extra height goes to the time line.
    layout->addWidget(canvas_, 1);
    layout->addLayout(lower);
    layout->addWidget(own_);

    auto* saveAction = new QAction(QStringLiteral("Speichern unter…"), this);
    // Actions added to the window make Ctrl+S, Ctrl+P and F5 window-wide keys, and each shares its
    // handler with the matching button.
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addAction(saveAction);
    connect(saveAction, &QAction::triggered, this, [this] { saveAs(); });
    connect(save, &QPushButton::clicked, this, [this] { saveAs(); });
    auto* cardsAction = new QAction(QStringLiteral("Karten drucken…"), this);
    cardsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(cardsAction);
    // Cards are printed from the bar's own events with the model year's settings, run through
    // guardedRun like the rope, the presentation, rebuild and the save.
    const auto printCards = [this] {
        guardedRun([this] { aeon::ui::printCards(this, own_->events(), modelYear().settings()); });
    };
    connect(cardsAction, &QAction::triggered, this, printCards);
    connect(cards, &QPushButton::clicked, this, printCards);
    connect(rope, &QPushButton::clicked, this, [this] { showRope(); });
    auto* presentAction = new QAction(QStringLiteral("Vorführen"), this);
    presentAction->setShortcut(QKeySequence(Qt::Key_F5));
    addAction(presentAction);
    connect(presentAction, &QAction::triggered, this, [this] { this->present(); });
    connect(present, &QPushButton::clicked, this, [this] { this->present(); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc closes this window through QWidget::close.
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // Any change to the own events rebuilds the poster content, the tab texts and the list.
    connect(own_, &aeon::ui::OwnEventsBar::eventsChanged, this,
            [this] { guardedRun([this] { rebuild(); }); });
    // Every level change ends up here: stepLevel only moves the tab bar, and its currentChanged
    // then sets the canvas level and refills the list.
    connect(levels_, &QTabBar::currentChanged, this, [this](int level) { setLevel(level); });
    connect(canvas_, &CalendarCanvas::levelRequested, this, [this](int step) { stepLevel(step); });
    // Levels by key from anywhere in the window: Page Down or + enlarges, Page Up or - goes back.
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1},
                                    {Qt::Key_Plus, 1},
                                    {Qt::Key_PageUp, -1},
                                    {Qt::Key_Minus, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // step is copied in an init-capture because a lambda cannot capture a structured binding
        // before C++20.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { stepLevel(step); });
    }
    connect(canvas_, &CalendarCanvas::eventChosen, this,
            [this](std::size_t event) { showEventDetails(event); });
    connect(canvas_, &CalendarCanvas::instantPointed, this,
            [this](std::int64_t second) { guardedRun([&] { showInstant(second); }); });
    connect(events_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 means no row is current; the list changes made in fillEventList and
        // showEventDetails are blocked and never arrive here.
        if (row < 0) return;
        // The row's UserRole holds the event index; setCurrentEvent emits eventChosen, which fills
        // the details and reselects the row under a signal blocker, so the round trip stops there.
        canvas_->setCurrentEvent(events_->item(row)->data(Qt::UserRole).value<qulonglong>());
    });
    // Tab visits the levels, the canvas and the list, then the four buttons in title-row order.
    setTabOrder(levels_, canvas_);
    setTabOrder(canvas_, events_);
    setTabOrder(events_, save);
    setTabOrder(save, cards);
    setTabOrder(cards, rope);
    setTabOrder(rope, present);
    resize(1100, 640);
    // The window is filled once at construction; later rebuilds come from the own events bar or
    // from setModelYear.
    guardedRun([this] { rebuild(); });
}

void CosmicCalendarWindow::showRope() {
    guardedRun([this] {
        // The dialog is shown without blocking and deletes itself when closed; as a child of the
        // window it also goes when the window goes.
        auto* dialog = new aeon::ui::RopeDialog(this, own_->events(), modelYear().settings());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
}

void CosmicCalendarWindow::present(const aeon::PresentationArguments& arguments) {
    // The presentation gets the bar's current events and the model year; the calendar test finds
    // it as a child of this window.
    guardedRun([&] { aeon::ui::openPresentation(*this, own_->events(), modelYear(), arguments); });
}

void CosmicCalendarWindow::stepLevel(int step) {
    // The step is clamped to the tab range: from the first level, -1 stays on the first, and from
    // the last, +1 stays on the last.
    levels_->setCurrentIndex(std::clamp(levels_->currentIndex() + step, 0, levels_->count() - 1));
}

void CosmicCalendarWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The canvas takes focus on every show, so the arrow keys move between events at once.
    canvas_->setFocus(Qt::OtherFocusReason);
}

const aeon::ModelYear& CosmicCalendarWindow::modelYear() const {
    return own_->modelYear();
}

void CosmicCalendarWindow::setModelYear(const aeon::ModelYear& year) {
    own_->setModelYear(year);
    // Rebuilding makes the poster, the tabs and the list follow the new year.
    rebuild();
}

void CosmicCalendarWindow::rebuild() {
    // The title comes from the bar; setContent keeps the canvas's level but drops its current
    // event.
    canvas_->setContent(aeon::poster::posterContent(modelYear(), own_->events(),
                                                    aeon::poster::fromQt(own_->title())));
    const auto& content = canvas_->content();
    setWindowTitle(toQt(content.title));
    for (std::size_t level = 0; level < aeon::poster::kLevelCount; ++level) {
        // content.lines is indexed by level, so it must hold kLevelCount entries.
        levels_->setTabText(static_cast<int>(level), toQt(content.lines[level].tabTitle));
        levels_->setTabToolTip(static_cast<int>(level), toQt(content.lines[level].title));
    }
    // Until something is chosen, the details say what the window can do.
    details_->setText(
        QStringLiteral("Auf ein Ereignis zeigen oder die Zeitleiste anklicken: hier stehen dann "
                       "die Einzelheiten. Bild auf/ab, +/− oder Mausrad: Ebene (Doppelklick auf "
                       "den umrahmten Abschnitt vergrößert ihn) · ←/→: Ereignisse · Strg+S: "
                       "speichern · Esc: schließen"));
    // The list follows the labels of the current level's layout, which setContent has just
    // recomputed.
    fillEventList();
}

void CosmicCalendarWindow::setLevel(int level) {
    // The tab index is taken as the Level value, so the tabs must come in the order of Level's
    // values.
    canvas_->setLevel(static_cast<Level>(level));
    canvas_->setAccessibleDescription(
        toQt(canvas_->content().lines[static_cast<std::size_t>(level)].title));
    // Each level labels different events, so the list is refilled.
    fillEventList();
}

void CosmicCalendarWindow::fillEventList() {
    // Blocking the list's signals keeps clear and the new items from sending currentRowChanged to
    // the canvas.
    const QSignalBlocker blocker(events_);
    events_->clear();
    for (const std::size_t event : canvas_->shownEvents()) {
        const auto& shown = canvas_->content().events[event];
        auto* item = new QListWidgetItem(aeon::ui::eventLine(shown), events_);
        // The event's index into content.events, read back when a row becomes current.
        item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(event));
        item->setToolTip(toQt(shown.name));
        item->setData(Qt::AccessibleTextRole, aeon::ui::wholeEventLine(shown));
    }
}

void CosmicCalendarWindow::showEventDetails(std::size_t event) {
    const auto& shown = canvas_->content().events[event];
    // Four lines: the name, the age, the date, and the source cut to 200 by shortened.
    details_->setText(aeon::ui::shownName(shown) + QChar('\n') + toQt(shown.age) + QChar('\n') +
                      toQt(aeon::poster::markedWhen(shown)) + QStringLiteral("\nQuelle: ") +
                      aeon::ui::isolated(aeon::ui::shortened(toQt(shown.source), 200)));
    // Selects the event's row without signals, so the list does not call setCurrentEvent back; an
    // event missing from the list leaves the selection as it is.
    for (int row = 0; row < events_->count(); ++row) {
        if (events_->item(row)->data(Qt::UserRole).value<qulonglong>() == event) {
            const QSignalBlocker blocker(events_);
            events_->setCurrentRow(row);
        }
    }
}

void CosmicCalendarWindow::showInstant(std::int64_t second) {
    const aeon::YearSecond at(second);
    // The instant as a calendar time, then the age it stands for, both taken from the model year.
    details_->setText(QStringLiteral("Zeitpunkt: ") + QString::fromStdString(modelYear().text(at)) +
                      QStringLiteral("\nDas entspricht: ") +
                      QString::fromStdString(modelYear().readableAgeAt(at)));
}

bool CosmicCalendarWindow::saveTo(const QString& path) {
    // A path without a known extension gives no format; the error for it is raised only after the
    // list check.
    const auto format = aeon::poster::formatForPath(path.toStdString());
    try {
        // A non-empty problem from replacesListProblem, given the target and the own events list's
        // path in file-system encoding, stops the save before anything is written.
        if (const std::string problem =
                aeon::replacesListProblem(QFile::encodeName(path).toStdString(),
                                          QFile::encodeName(own_->listPath()).toStdString());
            !problem.empty()) {
            throw aeon::poster::PosterWriteError(problem);
        }
        if (!format) {
            // A missing format is reported with the path in the message.
            throw aeon::poster::PosterWriteError(
                QStringLiteral("'%1' ist kein PDF-, SVG- oder PNG-Dateiname.")
                    .arg(path)
                    .toStdString());
        }
        // The poster is written on A3 from the content already on the canvas.
        aeon::poster::writePoster(path, *format, aeon::poster::Paper::A3, canvas_->content());
        return true;
    } catch (const aeon::poster::PosterWriteError& error) {
        // A file that cannot be written is the user's to fix, not a program error.
        QMessageBox::warning(this, QStringLiteral("Speichern unter…"),
                             QString::fromStdString(error.what()));
        // Only PosterWriteError is caught here; any other exception leaves saveTo.
        return false;
    }
}

void CosmicCalendarWindow::saveAs() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Speichern unter…"), QStringLiteral("kosmischer-kalender.pdf"),
        QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png)"), &filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (!aeon::poster::formatForPath(path.toStdString())) {
        // The extension follows the chosen filter and is PDF when the filter names neither SVG nor
        // PNG: "poster" with the PNG filter becomes "poster.png".
        path += filter.startsWith(QStringLiteral("SVG"))   ? QStringLiteral(".svg")
                : filter.startsWith(QStringLiteral("PNG")) ? QStringLiteral(".png")
                                                           : QStringLiteral(".pdf");
    }
    // saveTo shows write errors itself, and its result is not used here.
    guardedRun([&] { saveTo(path); });
}
