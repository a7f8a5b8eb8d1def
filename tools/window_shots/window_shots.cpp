// Screenshots of the season's windows, for scripts/screenshots.sh: the program started as
// skald starts it (the same start, the same working folder, language and scale), then driven
// as a user would, each window photographed off the screen as it stands over the others.
//
//   window_shots FOLDER OUTPUT_PREFIX
//
// Writes OUTPUT_PREFIX-NAME.png for the standings (players, then clans), a player's battles
// (the list, the units at the window's own size and 784 px wide, the scores chart), the compare
// window, the fates chart of a player's army, the publish dialog and the message when publishing is
// done. The site goes into a new folder in the system's temporary folder, removed at the end.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "fates_chart_window.h"
#include "form1.h"
#include "player_battles_window.h"
#include "publish_folder_dialog.h"
#include "standings_window.h"
#include "start_up.h"
#include "versus_window.h"

namespace {

QString prefix;
int failures = 0;

void Fail(const char* what) {
    std::fprintf(stderr, "window_shots: %s\n", what);
    ++failures;
}

// Waits, handling events, until `done` holds; false when it never did within `ms`.
bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
    for (int waited = 0; !done(); waited += 50) {
        if (waited >= ms) return false;
        QTest::qWait(50);
    }
    return true;
}

// The whole screen as it stands, once what was asked for is drawn.
void Shot(const char* name) {
    QTest::qWait(600);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = prefix + QLatin1Char('-') + QLatin1String(name) + QStringLiteral(".png");
    if (!screen.save(path)) Fail("a screenshot could not be written");
    std::printf("%s\n", qPrintable(path));
}

template <typename T>
T* Find(const QObject* in, const char* name) {
    T* found = in->findChild<T*>(QLatin1String(name));
    if (!found) Fail(name);
    return found;
}

template <typename T>
T* Window() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(window); found && found->isVisible()) return found;
    return nullptr;
}

// A click with `modifiers` on row `row` of `table`.
void ClickRow(QTableView* table, int row, Qt::KeyboardModifiers modifiers) {
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Runs `then` once a modal window of type T is up (a dialog's own event loop runs meanwhile).
template <typename T>
void WhenShown(std::function<void(T*)> then) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, [timer, then] {
        auto* shown = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        then(shown);
    });
    timer->start();
}

void ShootStandings(skald::ui::Form1& form, const QString& site) {
    using namespace skald::ui;
    auto* standingsCommand = Find<QAction>(&form, "StandingsOfThisFolder");
    if (!standingsCommand) return;
    standingsCommand->trigger();
    StandingsWindow* standings = nullptr;
    if (!WaitFor([&] { return (standings = Window<StandingsWindow>()) && !standings->Reading(); }))
        return Fail("the standings were not read");
    auto* tabs = Find<QTabWidget>(standings, "StandingsTabs");
    auto* players = Find<QTableView>(standings, "StandingsTable");
    if (!tabs || !players) return;
    Shot("6-standings-players");
    tabs->setCurrentIndex(1);
    Shot("7-standings-clans");
    tabs->setCurrentIndex(0);

    // The best player's battles, tab by tab.
    if (players->model()->rowCount() == 0) return Fail("no player in the standings");
    ClickRow(players, 0, {});
    QTest::keyClick(players, Qt::Key_Return);
    PlayerBattlesWindow* battles = nullptr;
    if (!WaitFor([&] { return (battles = Window<PlayerBattlesWindow>()) != nullptr; }))
        return Fail("no player's battles");
    Shot("8-battles");
    battles->Tabs()->setCurrentIndex(1);
    Shot("9-units");
    const QSize opened = battles->size();
    battles->resize(784, opened.height());  // the smallest screen's width
    Shot("9-units-784px");
    battles->resize(opened);
    battles->Tabs()->setCurrentIndex(2);
    Shot("10-scores-chart");
    battles->close();

    // The first two players compared.
    if (players->model()->rowCount() >= 2) {
        ClickRow(players, 0, {});
        ClickRow(players, 1, Qt::ControlModifier);
        if (auto* compare = Find<QPushButton>(standings, "StandingsCompare")) {
            QTest::mouseClick(compare, Qt::LeftButton);
            if (WaitFor([] { return Window<VersusWindow>() != nullptr; })) {
                Shot("11-compare");
                Window<VersusWindow>()->close();
            } else {
                Fail("no compare window");
            }
        }
    }

    // Publishing: the dialog with a new folder's name typed, then the message when done.
    auto* publish = Find<QPushButton>(standings, "PublishButton");
    if (!publish) return;
    bool told = false;
    WhenShown<PublishFolderDialog>([&](PublishFolderDialog* dialog) {
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(site);
        Shot("12-publish-dialog");
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            Shot("13-published");
            told = true;
            box->accept();
        });
        dialog->accept();
    });
    QTest::mouseClick(publish, Qt::LeftButton);  // returns once the dialog is closed
    if (!WaitFor([&] { return told; }, 60000)) Fail("publishing did not end");
    standings->close();
}

void ShootFatesChart(skald::ui::Form1& form) {
    using namespace skald::ui;
    auto* player = Find<QRadioButton>(&form, "PlayerNameOption0");
    auto* fates = Find<QAction>(&form, "FatesChart");
    if (!player || !fates) return;
    QTest::mouseClick(player, Qt::LeftButton);
    if (!WaitFor([fates] { return fates->isEnabled(); })) return Fail("no army drawn");
    // A greeting may stand over the window: it goes first.
    if (QWidget* greeting = form.findChild<QWidget*>(QStringLiteral("MessageSplash")))
        greeting->hide();
    fates->trigger();
    if (!WaitFor([] { return Window<FatesChartWindow>() != nullptr; }))
        return Fail("no fates chart");
    Shot("14-fates-chart");
    Window<FatesChartWindow>()->close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_shots FOLDER OUTPUT_PREFIX\n");
        return 2;
    }
    prefix = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir room;
    if (!room.isValid()) return 1;
    skald::startup::StartUp startUp(skald::startup::StartOptionsOf(argv[1]));
    startUp.Run();
    QTest::keyClick(&startUp.Splash(), Qt::Key_Return);
    skald::ui::Form1& form = startUp.MainWindow();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    // The first log of the folder, clicked as a user does.
    if (auto* logs = Find<QListWidget>(&form, "File2"); logs && logs->count() > 0) {
        logs->scrollToItem(logs->item(0));
        QTest::mouseClick(logs->viewport(), Qt::LeftButton, {},
                          logs->visualItemRect(logs->item(0)).center());
    }
    ShootStandings(form, room.filePath(QStringLiteral("site")));
    ShootFatesChart(form);
    return failures == 0 ? 0 : 1;
}
