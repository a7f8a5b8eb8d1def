// The program ends with its last window, whichever that is: closing the main window while the
// greeting is open leaves the greeting, and closing that ends the program.
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "last_window.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using LastWindowTest = Form1Test;

TEST_F(LastWindowTest, TheGreetingOutlivesTheMainWindowAndTheLastWindowEndsTheProgram) {
    startup::LastWindow last;
    QSignalSpy ended(&last, &startup::LastWindow::allClosed);
    ClickLog("internet_greetings.log");
    ClickPlayer(0);
    auto* greeting = Find<QWidget>("MessageSplash");
    ASSERT_TRUE(greeting->isVisible());

    form->close();
    QTest::qWait(20);
    EXPECT_TRUE(greeting->isVisible());
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed() == false) << "Qt would end it here";

    QTest::mouseClick(Find<QPushButton>("MessageCommand"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return ended.count() == 1; }));
}

TEST_F(LastWindowTest, OneWindowHiddenBeforeTheNextIsShownEndsNothing) {
    startup::LastWindow last;
    QSignalSpy ended(&last, &startup::LastWindow::allClosed);
    QWidget opening;
    opening.show();
    form->hide();
    opening.hide();
    form->show();  // as "Enter" does: the opening window goes, the main window comes
    QTest::qWait(20);
    EXPECT_EQ(ended.count(), 0);
    form->close();
    EXPECT_TRUE(WaitFor([&] { return ended.count() == 1; }));
}

}  // namespace
}  // namespace skald::ui::test
