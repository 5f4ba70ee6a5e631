// Application object behaviour beyond Qt's own.
#include "app/application.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "core/text/locale_reader.h"
#include "core/text/regional_settings.h"
#include "ui/handler_guard.h"
#include "ui/qt_translations.h"

namespace aeon::app {
namespace {

// Read with Qt's own PNG reader: left to detect the format, the reader loads every image
// plug-in at start-up to ask whether it reads the file.
QImage readBuiltInPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The application name is the X11 window class, which the desktop entry's StartupWMClass
    // names; the desktop file name is the Wayland app id. Both tie the window to its launcher.
    setApplicationName(QStringLiteral("aeonarium"));
    setApplicationVersion(QStringLiteral(AEONARIUM_VERSION));
    setDesktopFileName(QStringLiteral("de.aeonarium.Aeonarium"));
    ui::loadQtTranslations(*this);
    // On Wayland the compositor takes the icon from the desktop entry, and the title bar that Qt
    // draws there would show this one: the designed title bar has none.
    if (platformName().startsWith(QStringLiteral("wayland"))) return;
    // The sizes a title bar, task bar or switcher shows; the larger ones serve the launcher.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(
            readBuiltInPng(QStringLiteral(":/aeonarium/aeonarium-%1.png").arg(size))));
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
