// Notifications on Windows go through the notification area; where there is none (Qt's
// offscreen platform has none) a notice is let go, and no icon appears.
#include <QApplication>

#include "desktop_notifier.h"
#include "tray_notifier.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

TEST(TrayNotifier, TheWindowsNotifierIsTheNotificationAreas) {
    const std::unique_ptr<Notifier> notifier = MakeDesktopNotifier();
    EXPECT_NE(dynamic_cast<TrayNotifier*>(notifier.get()), nullptr);
}

TEST(TrayNotifier, WithoutANotificationAreaANoticeShowsNoIcon) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    TrayNotifier notifier;
    notifier.Notify("New battle", "internet_2003-06-14_2130.log");
    EXPECT_FALSE(notifier.Icon().isVisible());
    EXPECT_EQ(notifier.Icon().toolTip(), "Skald");
}

}  // namespace
}  // namespace skald::ui::test
