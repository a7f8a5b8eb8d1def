/*
 * Drives the standings window, the battles window opened from it and the publish dialog, and saves
 * a picture of each state as a PNG. The logs come from the folder named in SHOT_FOLDER, and
 * reading them must end within 30 seconds before the first picture. The steps build on one
 * another: the battles window is reached through the first row of the players' table.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QMessageBox>
#include "fates_chart_window.h"
#include "player_battles_window.h"
#include "publish_folder_dialog.h"
#include "score_chart.h"
#include "standings_model.h"
#include "standings_window.h"
#include "battle/unit_outcome.h"
#include "read/log_reader.h"
#include "ui_test_support.h"
#include "message_box.h"
namespace skald::ui::test {
namespace {
// grab renders the widget itself, so windows lying over it do not show. The target folder must
// already exist, as saving does not create it.
void Save(QWidget* w, const QString& name) { w->grab().save("/tmp/wt27shots/" + name + ".png"); }
TEST(Shots, Windows) {
    StandingsWindow window(".", nullptr);
    window.show();
    window.ShowFolder(QString::fromUtf8(qgetenv("SHOT_FOLDER")));
    ASSERT_TRUE(WaitFor([&] { return !window.Reading(); }, 30000));
    QTest::qWait(100);
    Save(&window, "standings_players");
    auto* table = window.findChild<QTableView*>("StandingsTable");
    // Clicks 4 pixels inside the section with logical index 11, the twelfth counted from 0; the
    // header's viewport is what takes mouse events.
    QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(table->horizontalHeader()->sectionViewportPosition(11) + 4, 10));
    QTest::qWait(50);
    Save(&window, "standings_sorted_wb");
    window.findChild<QTabWidget*>("StandingsTabs")->setCurrentIndex(1);
    QTest::qWait(50);
    Save(&window, "standings_clans");
    window.findChild<QTabWidget*>("StandingsTabs")->setCurrentIndex(0);
    table->setCurrentIndex(table->model()->index(0, 1));
    emit table->activated(table->model()->index(0, 1));
    PlayerBattlesWindow* b = window.BattlesWindow();
    QTest::qWait(100);
    Save(b, "battles_list");
    b->Tabs()->setCurrentIndex(1);
    QTest::qWait(50);
    Save(b, "battles_units");
    b->Tabs()->setCurrentIndex(2);
    QTest::qWait(200);
    Save(b, "battles_chart");
    b->resize(480, 420);
    QTest::qWait(200);
    Save(b, "battles_chart_narrow");
    b->resize(1600, 700);
    QTest::qWait(200);
    Save(b, "battles_chart_wide");
    PublishFolderDialog dialog(nullptr);
    dialog.setDirectory("/tmp");
    dialog.show();
    QTest::qWait(200);
    Save(&dialog, "publish_dialog");
}
}  // namespace
}  // namespace skald::ui::test
