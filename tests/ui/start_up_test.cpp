// The start-up: the opening window first, the unit production table read behind it (its
// missing file told once), and the main window shown only once the opening window is gone.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "battle/army_table.h"
#include "start_up.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// Notes, each time the main window is shown, whether the opening window was still up.
class ShowWatch : public QObject {
public:
    // The filter sits on the watched window, while the opening window is only asked for its state.
    // Both must outlive the watch's use; a watch declared after the StartUp goes first.
    ShowWatch(QWidget* watched, QWidget* splash) : splash_(splash) {
        watched->installEventFilter(this);
    }
    // One entry for each Show event, in order, so a comparison with a one-element list checks the
    // number of shows as well as the state at each.
    std::vector<bool> splashUpAtShow;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) splashUpAtShow.push_back(splash_->isVisible());
        // False passes the event on, so the window is shown as if nobody watched; true would
        // swallow it.
        return false;
    }

private:
    // Not owned.
    QWidget* splash_;
};

// A table in which the reader finds one unit: the tests that write it expect a rowCount of 1.
const QByteArray kUnitProd =
    "Vikings unit production\r\nDATA START\r\n"
    "Hirdmen\tInfantry\t1\t2\t3\t4\t5\t6\t7\tNorse\tYes\t\r\n\r\n"
    "KHorse\r\n";

// Each test starts in a folder without the table. One that needs it writes it before Run(), which
// reads it or tells that it is missing.
class StartUpTest : public testing::Test {
protected:
    WorkingFolder folder;
    MessageRecorder messages;
};

TEST_F(StartUpTest, WithoutTheUnitFileOneMessageAndTheMainWindowWaitsForEnter) {
    startup::StartUp start;
    std::vector<bool> splashUpAtMessage;
    // Set before Run(), because the message comes during it; the opening window's state is taken
    // at that moment, not afterwards.
    messages.onMessage = [&](const QString&) {
        splashUpAtMessage.push_back(start.Splash().isVisible());
    };
    ShowWatch watch(&start.MainWindow(), &start.Splash());
    start.Run();

    // Comparing the whole list fails on a second message as well as on other wording.
    EXPECT_EQ(messages.texts,
              QStringList{"Its most likely that you miss a file, named: VIKINGS_UNIT_PROD.txt "
                          "Please put it in the same folder as this tool!"});
    EXPECT_EQ(splashUpAtMessage, std::vector<bool>{true}) << "told in front of the opening window";
    EXPECT_EQ(start.UnitProd().rowCount, 0);
    // Lets the event loop turn for a while, so that a main window shown by a timer or a queued
    // call would be caught by the checks below.
    QTest::qWait(50);
    EXPECT_TRUE(start.Splash().isVisible());
    EXPECT_FALSE(start.MainWindow().isVisible());

    QTest::mouseClick(start.Splash().findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(start.Splash().isVisible());
    EXPECT_TRUE(start.MainWindow().isVisible());
    EXPECT_TRUE(start.MainWindow().windowState() & Qt::WindowMaximized);
    // A single false means shown once, with the opening window already hidden.
    EXPECT_EQ(watch.splashUpAtShow, std::vector<bool>{false});
    EXPECT_EQ(messages.texts.size(), 1);
}

// The ways into the tool, and a click on a label that is none.
struct WayIn {
    // Also the ending of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(QWidget& splash)> act;
    bool enters;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const WayIn& w, std::ostream* os) {
    *os << w.name;
}

// WithParamInterface adds only the parameter, since StartUpTest already brings testing::Test;
// TestWithParam would bring it a second time.
class StartUpWayInTest : public StartUpTest, public testing::WithParamInterface<WayIn> {};

TEST_P(StartUpWayInTest, EntersOnlyByEnterOrThePanel) {
    folder.WriteFile("VIKINGS_UNIT_PROD.txt", kUnitProd);
    startup::StartUp start;
    start.Run();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(start.UnitProd().rowCount, 1);

    GetParam().act(start.Splash());
    // Exactly one of the two windows is visible either way: entering swaps them, and a click that
    // does not enter leaves both as they were.
    EXPECT_EQ(start.MainWindow().isVisible(), GetParam().enters);
    EXPECT_EQ(start.Splash().isVisible(), !GetParam().enters);
}

QWidget* Child(QWidget& splash, const char* name) {
    return splash.findChild<QWidget*>(name);
}

const WayIn kWaysIn[] = {
    {"EnterButton", [](QWidget& s) { QTest::mouseClick(Child(s, "Command1"), Qt::LeftButton); },
     true},
    {"ReturnKey", [](QWidget& s) { QTest::keyClick(&s, Qt::Key_Return); }, true},
    {"ClickOnThePanel",
     [](QWidget& s) {
         // The point is in the panel's own coordinates; without one QTest clicks the widget's
         // centre.
         QTest::mouseClick(Child(s, "Frame1"), Qt::LeftButton, {}, QPoint(430, 212));
     },
     true},
    {"ClickOnALabel", [](QWidget& s) { QTest::mouseClick(Child(s, "TitleLabel"), Qt::LeftButton); },
     false},
    {"ClickOnThePicture",
     [](QWidget& s) { QTest::mouseClick(Child(s, "OpeningPicture"), Qt::LeftButton); }, false},
};

INSTANTIATE_TEST_SUITE_P(Ways, StartUpWayInTest, testing::ValuesIn(kWaysIn),
                         [](const testing::TestParamInfo<WayIn>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(StartUpTest, TheMainWindowOpensInItsStartState) {
    folder.WriteFile("VIKINGS_UNIT_PROD.txt", kUnitProd);
    startup::StartUp start;
    start.Run();
    QTest::mouseClick(start.Splash().findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
    Form1& form = start.MainWindow();

    EXPECT_TRUE(form.windowTitle().contains("0.3"));
    EXPECT_TRUE(form.windowTitle().contains("22-06-2003"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            form.findChild<QWidget*>(QStringLiteral("SelectLogfilePicture%1").arg(i))->isVisible());
    EXPECT_FALSE(form.LogChosen());
    for (int i = 0; i < kShownPlayers; ++i) {
        auto* button =
            form.findChild<QAbstractButton*>(QStringLiteral("PlayerNameOption%1").arg(i));
        EXPECT_EQ(button->text(), "PlayerName");
        // Only the first player's button is chosen at the start.
        EXPECT_EQ(button->isChecked(), i == 0);
    }
    EXPECT_EQ(form.findChild<QLabel*>("terminate")->text(), "How battle is ended!");
    EXPECT_EQ(form.findChild<QLabel*>("GameNameLabel")->text(), "");
    auto* check = form.findChild<QCheckBox*>("ReadLogfileCheck");
    EXPECT_EQ(check->text(), "Show immediatly stats");
    EXPECT_TRUE(check->isChecked());
    auto* grid = form.findChild<QTableWidget*>("ArmyGrid");
    // The size is asserted first because the loops below dereference each item, and item() gives
    // null outside the grid.
    ASSERT_EQ(grid->rowCount(), kArmyRows);
    ASSERT_EQ(grid->columnCount(), kArmyColumns);
    for (int r = 0; r < kArmyRows; ++r) {
        // The caption is passed with its length, so it need not end in a zero byte.
        EXPECT_EQ(grid->item(r, 0)->text(),
                  QString::fromLatin1(kArmyRowCaptions[r].data(), kArmyRowCaptions[r].size()));
        // Column 0 holds the captions, so the empty cells start at 1; each must still have an
        // item, with empty text.
        for (int c = 1; c < kArmyColumns; ++c) EXPECT_EQ(grid->item(r, c)->text(), "");
    }
}

}  // namespace
}  // namespace skald::ui::test
