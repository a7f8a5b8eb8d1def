/*
 * Picks the D-Bus notifier when it is built in and the session bus is connected, else one that
 * drops its notices, so callers get an object either way.
 */
#include "desktop_notifier.h"

#ifdef SKALD_HAVE_DBUS
#include "dbus_notifier.h"
#endif

namespace skald::ui {

namespace {

class NoNotifier : public Notifier {
public:
    void Notify(const QString&, const QString&) override {}
};

}  // namespace

std::unique_ptr<Notifier> MakeDesktopNotifier() {
#ifdef SKALD_HAVE_DBUS
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) return std::make_unique<DBusNotifier>(bus);
#endif
    return std::make_unique<NoNotifier>();
}

}  // namespace skald::ui
