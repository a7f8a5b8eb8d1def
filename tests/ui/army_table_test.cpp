// The army table's pictures: read from the working folder's "unitbmp", a missing one hidden
// and told once per drawing, a hostile unit type never opened; an empty slot draws totals
// only and no pictures.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "folder_list.h"
#include "form1_layout.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// The form's whole message, word for word: the tests compare the list of recorded messages with
// it, so a changed word or a second message fails them.
const QString kMissingPictures = QStringLiteral(
    "Its most likely that you missed some or all the unitbitmaps in the right folder!\n\n"
    "And if you read a vikingfaction the unitcosts may appear wrongly as well.\n\n"
    "Stay tuned, perhaps the next version this has been corrected.");

class ArmyTableTest : public Form1Test {
protected:
    // Units count from 0 here but from column 1 in ArmyGrid: the unit of "unitpic0" has its name
    // in column 1.
    QLabel* Picture(int unit) const { return Find<QLabel>(QStringLiteral("unitpic%1").arg(unit)); }
    // ASSERT_TRUE leaves this helper alone, not the calling test, which goes on with the failure
    // recorded.
    void RemovePicture(const QString& unitType) const {
        ASSERT_TRUE(QFile::remove(folder.File("unitbmp/" + unitType + ".bmp")));
    }
};

TEST_F(ArmyTableTest, MissingPicturesAreHiddenAndToldOncePerDrawing) {
    RemovePicture("Thralls");
    RemovePicture(QString::fromUtf8("Þrælar"));
    ClickLog("internet_duel.log");

    // Two of the three pictures are gone, yet there is one message: it is told for the drawing,
    // not for each picture.
    EXPECT_EQ(messages.texts, QStringList{kMissingPictures});
    EXPECT_FALSE(Picture(0)->isHidden());
    EXPECT_EQ(Picture(0)->size(), QSize(48, 48)) << "a box takes the size of its picture";
    EXPECT_EQ(Picture(0)->toolTip(), "Hirdmen");
    EXPECT_TRUE(Picture(1)->isHidden());
    // A hidden box still gets its tooltip, so the name is set whether or not the picture was
    // found.
    EXPECT_EQ(Picture(1)->toolTip(), "Thralls");
    EXPECT_TRUE(Picture(2)->isHidden());
    EXPECT_EQ(Picture(2)->toolTip(), QString::fromUtf8("Þrælar"));
    // This army has three unit types; the boxes from 3 on have no unit to show.
    for (int u = 3; u < kShownUnits; ++u) EXPECT_TRUE(Picture(u)->isHidden()) << u;
    // The expected cells come from a separate read of the same log, for player slot 0.
    EXPECT_EQ(GridCells(), TableCells(ReadAlone(folder.File("internet_duel.log")), 0))
        << "every figure is shown whatever pictures are missing";

    // The message count goes from 1 to 2 here and stays at 2 for player 1, so the telling is
    // neither held back after the first time nor carried over to another army.
    ClickPlayer(0);  // the same player drawn again: one more message
    EXPECT_EQ(messages.texts.size(), 2);
    ClickPlayer(1);  // all of this player's pictures are there
    EXPECT_EQ(messages.texts.size(), 2);
    EXPECT_FALSE(Picture(0)->isHidden());
    EXPECT_FALSE(Picture(1)->isHidden());
    EXPECT_TRUE(Picture(2)->isHidden());
}

TEST_F(ArmyTableTest, AUnitTypeLeadingOutOfTheFolderOpensNoFile) {
    // "unitbmp/../evil.bmp" would be this file.
    folder.AddPicture("evil");
    // AddPicture puts the file into "unitbmp"; moved one level up, it is a real picture that the
    // path with "../evil" in it would find. Without it the box would be hidden for want of a file,
    // and the test would prove nothing.
    ASSERT_TRUE(QFile::rename(folder.File("unitbmp/evil.bmp"), folder.File("evil.bmp")));
    ClickLog("internet_hostile.log");

    // The refused name is treated like a missing picture, with the same single message, and the
    // unit after it still gets its picture.
    EXPECT_EQ(messages.texts, QStringList{kMissingPictures});
    EXPECT_FALSE(Picture(0)->isHidden());
    EXPECT_TRUE(Picture(1)->isHidden());
    EXPECT_EQ(Picture(1)->toolTip(), "../evil");
    EXPECT_FALSE(Picture(2)->isHidden());
}

TEST_F(ArmyTableTest, PicturesComeFromTheWorkingFolderNotTheBrowsedOne) {
    QDir(folder.Path()).mkdir("elsewhere");
    const QString elsewhere = folder.File("elsewhere");
    folder.CopyLog("internet_second.log", elsewhere);
    folder.AddPicture("Fyrd Spearmen", elsewhere);
    // The picture now exists for the browsed folder and not for the working one. A lookup in the
    // wrong place would show it and give no message.
    RemovePicture("Fyrd Spearmen");
    Find<FolderList>("Dir2")->SetPath(elsewhere);
    ClickLog("internet_second.log");

    EXPECT_EQ(messages.texts, QStringList{kMissingPictures});
    EXPECT_TRUE(Picture(0)->isHidden());
    EXPECT_EQ(QDir::currentPath(), QDir(folder.Path()).absolutePath())
        << "browsing changed the working folder";
}

TEST_F(ArmyTableTest, AnEmptySlotDrawsTheTotalsAloneAndNoPictures) {
    // A full army is drawn first, so that figures or pictures left over from it would be seen in
    // the empty slot.
    ClickLog("internet_duel.log");
    ClickPlayer(5);

    const auto* grid = Find<QTableWidget>("ArmyGrid");
    for (int r = 0; r < kArmyRows; ++r) {
        for (int c = 1; c <= kShownUnits; ++c)
            EXPECT_EQ(grid->item(r, c)->text(), "") << r << "," << c;
        // In the totals column rows 1 and 5 to 12 read "0" and the others are blank: row 4 gives
        // "", row 5 gives "0", row 13 would give "" again.
        const bool zero = r == 1 || (r >= 5 && r <= 12);
        EXPECT_EQ(grid->item(r, kTotalsColumn)->text(), zero ? "0" : "") << "totals row " << r;
    }
    for (int u = 0; u < kShownUnits; ++u)
        EXPECT_TRUE(Picture(u)->isHidden()) << "the previous player's picture " << u << " stayed";
    // With no unit in the slot no picture can be missing, so nothing is told.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ArmyTableTest, EachUnitsCellNamesItWholeAlsoWithoutItsPicture) {
    RemovePicture("Fyrd Spearmen");
    ClickLog("internet_second.log");
    const auto* grid = Find<QTableWidget>("ArmyGrid");
    EXPECT_TRUE(Picture(0)->isHidden());
    EXPECT_EQ(grid->item(kUnitNameRow, 1)->toolTip(), "Fyrd Spearmen");
    // The first army of this log has one unit type, in column 1; the columns after it must not
    // name any.
    for (int c = 2; c <= kShownUnits; ++c)
        EXPECT_EQ(grid->item(kUnitNameRow, c)->toolTip(), "") << "an empty column names a unit";

    ClickPlayer(5);  // an empty slot names no unit
    EXPECT_EQ(grid->item(kUnitNameRow, 1)->toolTip(), "");
}

// A picture of single black and white pixels, drawn on a screen of twice the scale: grown
// smoothly it shows greys where the pixels meet, grown to blocks only black and white.
TEST_F(ArmyTableTest, UnitPicturesAreDrawnSmoothlyAtTwiceTheScale) {
    QImage checks(48, 48, QImage::Format_RGB32);
    // Black where x + y is even, white where it is odd: (0,0) is black, (1,0) white, (1,1) black.
    // No grey is in the file, so grey on the screen can come from scaling alone.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) checks.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    // Written over the folder's own picture before the click, since drawing the army is what reads
    // it.
    ASSERT_TRUE(checks.save(folder.File("unitbmp/Hirdmen.bmp"), "BMP"));
    ClickLog("internet_duel.log");
    QLabel* pic = Picture(0);
    ASSERT_FALSE(pic->isHidden());

    QImage screen(pic->size() * 2, QImage::Format_RGB32);
    // Must be set before the render: a box of 48 by 48 then fills the 96 by 96 pixels at two per
    // unit of length.
    screen.setDevicePixelRatio(2);
    // Red has unequal red and blue parts, so a pixel the label leaves unpainted is not counted as
    // grey.
    screen.fill(Qt::red);
    pic->render(&screen);
    int greys = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            // The bounds 40 and 215 keep out black and white and shades close to them.
            if (c.red() == c.blue() && c.red() > 40 && c.red() < 215) ++greys;
        }
    // For 96 by 96 pixels that is more than 2304 greys; blocks of pure black and white would give
    // none.
    EXPECT_GT(greys, screen.width() * screen.height() / 4) << "the picture is drawn in blocks";
}

TEST_F(ArmyTableTest, NoCellStaysMarkedAfterARightClickOrThroughANewDrawing) {
    ClickLog("internet_duel.log");
    auto* grid = Find<QTableWidget>("ArmyGrid");
    const QPoint cell = grid->visualItemRect(grid->item(5, 2)).center();

    // The right click comes while nothing is selected, so a selection after it could come from
    // this click alone.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell);
    EXPECT_TRUE(grid->selectedItems().isEmpty()) << "a right click selected a cell";

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    // Shows that the point does hit a cell and that a left click marks it; otherwise the empty
    // selections would prove nothing.
    ASSERT_EQ(grid->selectedItems().size(), 1);
    ClickPlayer(1);
    EXPECT_TRUE(grid->selectedItems().isEmpty()) << "the cell stayed marked in another army";
    // The current cell is separate from the selection in Qt and has to be cleared as well.
    EXPECT_FALSE(grid->currentIndex().isValid());
    ClickLog("internet_second.log");
    EXPECT_TRUE(grid->selectedItems().isEmpty());
}

// Counts the paints of the watched widget.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the widget still paints itself while it is counted.
        return false;
    }
};

// A click paints the table once, with the rest of what it changed, and what is on the
// screen then is the table of the log clicked.
TEST_F(ArmyTableTest, OneClickPaintsTheTableOnce) {
    auto* grid = Find<QTableWidget>("ArmyGrid");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const auto settle = [] {
        // Several rounds, because handling one event may post another, such as a paint after a
        // layout.
        for (int round = 0; round < 10; ++round) QCoreApplication::processEvents();
    };
    for (const char* log : {"internet_duel.log", "internet_second.log", "internet_duel.log"}) {
        // Paints still waiting from before are done with before the counter is installed, or they
        // would count for this click.
        settle();
        PaintCount count;
        // An item view paints its cells on the viewport, so the filter goes there and not on the
        // grid.
        grid->viewport()->installEventFilter(&count);
        ClickLog(QString::fromLatin1(log));
        settle();
        grid->viewport()->removeEventFilter(&count);
        EXPECT_EQ(count.paints, 1) << log;

        // The grid's place within the form, because grabWindow takes its offsets from the window's
        // corner.
        const QRect place(grid->mapTo(form.get(), QPoint(0, 0)), grid->size());
        const QImage shown =
            form->screen()
                ->grabWindow(form->winId(), place.x(), place.y(), place.width(), place.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        // Both images are brought to RGB32, as QImage finds images of different formats unequal
        // whatever they show.
        const QImage drawn = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(shown.isNull());
        EXPECT_TRUE(shown == drawn) << log << ": the screen shows another table";
    }
}

// Lines of the War Belt list at each of its paints.
class ListPaints : public QObject {
public:
    explicit ListPaints(const QListWidget* list) : list_(list) {}
    std::vector<int> lines;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A filter runs before the widget gets the event, so this is the number of lines the
        // coming paint will show.
        if (event->type() == QEvent::Paint) lines.push_back(list_->count());
        return false;
    }

private:
    const QListWidget* list_;
};

// While a click reads, the War Belt list is shown cleared; then it shows the new report.
TEST_F(ArmyTableTest, TheWarBeltListShowsClearedDuringTheRead) {
    auto* list = Find<QListWidget>("WarBeltList");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ClickLog("internet_duel.log");
    MoveMouse(layout::kWarBeltList.center());  // its cover goes and stays gone for the clicks
    // A list that is covered, even in part, might not be painted as the test expects, so it must
    // be visible up to its edges.
    ASSERT_TRUE(list->isVisible() && list->visibleRegion().boundingRect() == list->rect());
    for (int round = 0; round < 10; ++round) QCoreApplication::processEvents();
    // The list must hold lines before the second click, or a count of 0 at the first paint would
    // not show that it was cleared.
    ASSERT_GT(list->count(), 0);
    ListPaints paints(list);
    list->viewport()->installEventFilter(&paints);
    ClickLog("internet_second.log");
    for (int round = 0; round < 10; ++round) QCoreApplication::processEvents();
    list->viewport()->removeEventFilter(&paints);
    // Stops the test here if there was no paint, since front() and back() need a vector that is
    // not empty.
    ASSERT_FALSE(paints.lines.empty());
    EXPECT_EQ(paints.lines.front(), 0) << "the cleared list was never shown";
    EXPECT_EQ(paints.lines.back(), list->count());
    EXPECT_GT(list->count(), 0);
}

}  // namespace
}  // namespace skald::ui::test
