// The windows' shared model year: the selector's span and the settings, announced on change.
#include "ui/window_state.h"

#include <QCoreApplication>
#include <QEvent>

namespace aeon::ui {

WindowState::WindowState(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void WindowState::selectSpan(std::int32_t index) {
    const Span before = modelYear().span();
    SelectYearModel(index);
    if (modelYear().span() != before) emit modelYearChanged(modelYear());
}

bool WindowState::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        // Announced once the application has read the new settings, which it does after its
        // filters have seen the event.
        QMetaObject::invokeMethod(
            this, [this] { emit modelYearChanged(modelYear()); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace aeon::ui
