// Desktop notifications: a short message that the desktop shows for a while without taking
// the keyboard or raising any window, so that a player in a battle is not disturbed.
#pragma once

#include <QString>
#include <memory>

namespace skald::ui {

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Notify(const QString& summary, const QString& body) = 0;
};

// On Windows through the notification area. Elsewhere through the freedesktop notification
// service of the session bus where one runs; where none does (no session bus, no service, a
// build without D-Bus) nothing happens.
std::unique_ptr<Notifier> MakeDesktopNotifier();

}  // namespace skald::ui
