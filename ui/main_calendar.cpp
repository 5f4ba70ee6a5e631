// How the main window opens the cosmic calendar: Ctrl+K, its context menu, a list from the
// command line, and the calendar following the window's model year.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "ui/calendar_window.h"
#include "ui/handler_guard.h"
#include "ui/main.h"
#include "ui/own_events_bar.h"
#include "ui/window_placement.h"
#include "ui/window_state.h"
#include "ui_mainform.h"

namespace {

// Edit boxes take Ctrl+K for deleting to the line's end; in this form it opens the calendar.
class CalendarKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.key() == Qt::Key_K && key.modifiers() == Qt::ControlModifier) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void TMainForm::attachCalendar() {
    auto* open = new QAction(QStringLiteral("Kosmischer Kalender…"), this);
    open->setObjectName(QStringLiteral("openCosmicCalendar"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    open->setShortcutContext(Qt::WindowShortcut);
    addAction(open);
    // Offered on the free area only: buttons, boxes and the selector pass a right click up to
    // the form, and result labels have their own menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this, open](QPoint at) {
        if (childAt(at) != nullptr) return;
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(open);
        menu->popup(mapToGlobal(at));
    });
    auto* filter = new CalendarKeyFilter(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->installEventFilter(filter);

    connect(open, &QAction::triggered, this,
            [this] { aeon::ui::guardedRun([this] { showCalendar(); }); });
}

void TMainForm::showCalendar() {
    if (!calendar_) {
        calendar_ = new CosmicCalendarWindow(this);
        // It follows the span and the settings, its own events and their editor with it.
        connect(state_, &aeon::ui::WindowState::modelYearChanged, calendar_,
                [calendar = calendar_.data()](const aeon::ModelYear& year) {
                    aeon::ui::guardedRun([&] { calendar->setModelYear(year); });
                });
        // Where the main window, which stays on top, does not cover it, on its screen.
        aeon::ui::openBeside(*calendar_, *this);
    }
    calendar_->show();
    calendar_->raise();
    calendar_->activateWindow();
}

CosmicCalendarWindow* TMainForm::openCalendarWithList(const QString& path) {
    aeon::ui::guardedRun([this] { showCalendar(); });
    if (calendar_ && !path.isEmpty()) calendar_->ownEvents().load(path);
    return calendar_;
}
