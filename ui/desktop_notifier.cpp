#include "desktop_notifier.h"

#ifdef SKALD_HAVE_DBUS
#include "dbus_notifier.h"
#endif
#ifdef Q_OS_WIN
#include "tray_notifier.h"
#endif

namespace skald::ui {

namespace {

class NoNotifier : public Notifier {
public:
    void Notify(const QString&, const QString&) override {}
};

}  // namespace

std::unique_ptr<Notifier> MakeDesktopNotifier() {
#if defined(Q_OS_WIN)
    return std::make_unique<TrayNotifier>();
#else
#ifdef SKALD_HAVE_DBUS
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) return std::make_unique<DBusNotifier>(bus);
#endif
    return std::make_unique<NoNotifier>();
#endif
}

}  // namespace skald::ui
