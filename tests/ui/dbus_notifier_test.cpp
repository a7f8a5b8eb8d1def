// Notifications through the freedesktop service, on a D-Bus daemon of the test's own: a fake
// service on one connection receives what the notifier sends on another.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QVariantMap>

#include "dbus_notifier.h"
#include "ui_test_support.h"

namespace skald::ui::test {

// What a notification service is asked, kept for the test.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Received {
        QString app, icon, summary, body;
        QVariantMap hints;
    };
    std::vector<Received> received;
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("body-markup")};

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString& app, uint /*replaces*/, const QString& icon, const QString& summary,
                const QString& body, const QStringList& /*actions*/, const QVariantMap& hints,
                int /*timeout*/) {
        received.push_back({app, icon, summary, body, hints});
        return static_cast<uint>(received.size());
    }
};

namespace {

// A session bus daemon for one test, and two connections to it.
class DBusNotifierTest : public testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
        bus_.start(daemon, {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(bus_.waitForStarted());
        QString address;
        ASSERT_TRUE(WaitFor([&] {
            address += QString::fromUtf8(bus_.readAllStandardOutput());
            return address.contains('\n');
        }));
        address = address.trimmed();
        client = QDBusConnection::connectToBus(address, QStringLiteral("skald-test-client"));
        service = QDBusConnection::connectToBus(address, QStringLiteral("skald-test-service"));
        ASSERT_TRUE(client.isConnected() && service.isConnected());
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("skald-test-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("skald-test-service"));
        bus_.kill();
        bus_.waitForFinished();
    }

    void OfferService() {
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    QProcess bus_;
    QDBusConnection client{QString()};
    QDBusConnection service{QString()};
    FakeNotifications fake;
};

TEST_F(DBusNotifierTest, TheServiceGetsTheNoticeWithItsBodyEscapedForMarkup) {
    OfferService();
    DBusNotifier notifier(client);
    notifier.Notify("Battle of Ford of the Avon: War Belt report copied",
                    "Winners: Attackers (<Wolf> & Co)");
    ASSERT_TRUE(WaitFor([&] { return !fake.received.empty(); }));
    const FakeNotifications::Received& got = fake.received.front();
    EXPECT_EQ(got.app, "Skald");
    EXPECT_EQ(got.icon, "skald");
    EXPECT_EQ(got.summary, "Battle of Ford of the Avon: War Belt report copied");
    EXPECT_EQ(got.body, "Winners: Attackers (&lt;Wolf&gt; &amp; Co)");
    EXPECT_EQ(got.hints.value("desktop-entry").toString(), "skald");

    fake.capabilities = {QStringLiteral("body")};  // learnt once: the next is escaped too
    notifier.Notify("second", "<plain>");
    ASSERT_TRUE(WaitFor([&] { return fake.received.size() == 2; }));
    EXPECT_EQ(fake.received[1].body, "&lt;plain&gt;");
}

// No service on the bus: the notice goes nowhere and nothing waits for it; a service that
// comes later gets the notices sent from then on.
TEST_F(DBusNotifierTest, NoServiceNoNoticeAndNoHarm) {
    DBusNotifier notifier(client);
    notifier.Notify("lost", "no one listens");
    ASSERT_TRUE(WaitFor([&] { return !notifier.Asking(); }));
    OfferService();
    fake.capabilities = {QStringLiteral("body")};
    notifier.Notify("found", "<as written>");
    ASSERT_TRUE(WaitFor([&] { return !fake.received.empty(); }));
    ASSERT_EQ(fake.received.size(), 1u);
    EXPECT_EQ(fake.received[0].summary, "found");
    EXPECT_EQ(fake.received[0].body, "<as written>");

    DBusNotifier unconnected{QDBusConnection(QStringLiteral("no-such-connection"))};
    unconnected.Notify("nowhere", "at all");
}

}  // namespace
}  // namespace skald::ui::test

#include "dbus_notifier_test.moc"
