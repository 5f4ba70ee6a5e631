// Application object behaviour beyond Qt's own.
#include "application.h"

#include <QIcon>

#include "handler_guard.h"
#include "regional_settings.h"

namespace aeon::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The application name is the X11 window class, which the desktop entry's StartupWMClass
    // names; the desktop file name is the Wayland app id. Both tie the window to its launcher.
    setApplicationName(QStringLiteral("aeonarium"));
    setApplicationVersion(QStringLiteral(AEONARIUM_VERSION));
    setDesktopFileName(QStringLiteral("de.aeonarium.Aeonarium"));
    // Sizes given, so each picture is read only when a window manager asks for that size.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/aeonarium/aeonarium-%1.png").arg(size), QSize(size, size));
    }
    setWindowIcon(icon);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ui::reportHandlerError(std::current_exception());
        return false;
    }
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) LoadRegionalSettings();
    return QApplication::event(event);
}

}  // namespace aeon::app
