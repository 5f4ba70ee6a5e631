// The screen saver's inhibition over D-Bus, at either object path that desktops serve it on.
#include "ui/screen_saver_inhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace aeon::ui {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
// A bus that does not answer must not hold up the presentation.
constexpr int kTimeoutMs = 1000;

}  // namespace

void ScreenSaverInhibitor::hold() {
    if (cookie_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    for (const QString& path :
         {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, path, kService, QStringLiteral("Inhibit"));
        call << QStringLiteral("AEONARIUM") << reason_;
        const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            cookie_ = reply.arguments().constFirst().toUInt();
            path_ = path;
            return;
        }
        // No such service at all: the other path would not answer either.
        if (reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"))
            return;
    }
}

void ScreenSaverInhibitor::release() {
    if (!cookie_) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, path_, kService, QStringLiteral("UnInhibit"));
    call << *cookie_;
    QDBusConnection::sessionBus().call(call, QDBus::Block, kTimeoutMs);
    cookie_.reset();
}

}  // namespace aeon::ui
