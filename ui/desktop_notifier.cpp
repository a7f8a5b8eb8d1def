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

#ifdef SKALD_HAVE_DBUS
// The session bus is connected on the first notice, not when the window is made: the
// connection starts a thread of its own and the program would join it on exit even when
// nothing was ever told.
class SessionBusNotifier : public Notifier {
public:
    void Notify(const QString& summary, const QString& body) override {
        if (!notifier_) {
            const QDBusConnection bus = QDBusConnection::sessionBus();
            if (bus.isConnected())
                notifier_ = std::make_unique<DBusNotifier>(bus);
            else
                notifier_ = std::make_unique<NoNotifier>();
        }
        notifier_->Notify(summary, body);
    }

private:
    std::unique_ptr<Notifier> notifier_;
};
#endif

}  // namespace

std::unique_ptr<Notifier> MakeDesktopNotifier() {
#if defined(Q_OS_WIN)
    return std::make_unique<TrayNotifier>();
#elif defined(SKALD_HAVE_DBUS)
    return std::make_unique<SessionBusNotifier>();
#else
    return std::make_unique<NoNotifier>();
#endif
}

}  // namespace skald::ui
