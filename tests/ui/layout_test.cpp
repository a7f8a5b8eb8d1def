// The window's layout: the controls stand where the layout puts them in Picture1, the unit
// pictures over their grid columns, and the grid is measured, coloured and lettered as the
// army table wants.
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using LayoutTest = Form1Test;

// Each QRect is x, y, width and height in Picture1 coordinates. Since QRect counts pixels, Dir2
// (24, width 161) ends at x 184, the column where File2 begins, so the two overlap by one pixel.
// SelectLogfilePicture2 spans x 544 to 1011 and so reaches past WarBeltList, 552 to 1008, on both
// sides.
TEST_F(LayoutTest, ControlsStandWhereTheLayoutPutsThem) {
    const struct {
        const char* name;
        QRect place;
    } places[] = {
        {"Dir2", {24, 8, 161, 186}},
        {"File2", {184, 8, 185, 184}},
        {"Drive2", {24, 176, 193, 21}},
        {"ReadLogfileCheck", {216, 176, 137, 17}},
        {"SelectLogfilePicture0", {0, 8, 369, 193}},
        {"PlayerNameOption0", {400, 8, 153, 25}},
        {"PlayerNameOption7", {400, 176, 153, 25}},
        {"SelectLogfilePicture1", {368, 8, 181, 193}},
        {"WarBeltList", {552, 8, 457, 186}},
        {"SelectLogfilePicture2", {544, 8, 468, 196}},
        {"DefLAB", {32, 224, 321, 57}},
        {"attLAB", {680, 224, 321, 57}},
        {"FrameAttacker", {32, 288, 969, 281}},
        {"logo", {32, 592, 330, 100}},
    };
    const QWidget* picture1 = Find<QWidget>("Picture1");
    EXPECT_EQ(picture1->size(), QSize(1027, 748));
    for (const auto& p : places) {
        const QWidget* w = Find<QWidget>(p.name);
        // mapTo walks up through the parents, so a control nested in another container is compared
        // in the same coordinates as one placed directly in Picture1.
        EXPECT_EQ(QRect(w->mapTo(picture1, QPoint(0, 0)), w->size()), p.place) << p.name;
    }
    // The alignment also carries vertical flags; the mask keeps them out of the comparison.
    EXPECT_EQ(Find<QLabel>("DefLAB")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(Find<QLabel>("DefLAB")->toolTip(), "Defenders!");
    EXPECT_EQ(Find<QLabel>("attLAB")->toolTip(), "Attackers!");
    EXPECT_EQ(Find<QLabel>("AttKokuLAB")->toolTip(), "Koku available");
    EXPECT_EQ(Find<QLabel>("defkokuLAB")->toolTip(), "Koku available");
}

TEST_F(LayoutTest, ArmyGridIsMeasuredInTwipsAndPicturesStandOverTheirColumns) {
    // At 96 dpi a pixel is 15 twips, and the fraction is dropped: 1175 / 15 = 78.3 gives 78, 725 /
    // 15 = 48.3 gives 48 and 232 / 15 = 15.5 gives 15.
    auto* grid = Find<QTableWidget>("ArmyGrid");
    EXPECT_EQ(grid->columnWidth(0), 78);                                              // 1175 twips
    for (int c = 1; c < kArmyColumns; ++c) EXPECT_EQ(grid->columnWidth(c), 48) << c;  // 725
    for (int r = 0; r < kArmyRows; ++r) EXPECT_EQ(grid->rowHeight(r), 15) << r;       // 232
    EXPECT_EQ(grid->item(3, 0)->background().color(), QColor(0xE0E0E0));
    EXPECT_EQ(grid->item(3, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(grid->item(3, 4)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Of the cells checked, only the one in the top row over a unit column has the small type; the
    // corner cell and the row below keep 8 points.
    EXPECT_EQ(grid->item(0, 4)->font().pointSize(), 5);
    EXPECT_EQ(grid->item(1, 4)->font().pointSize(), 8);
    EXPECT_EQ(grid->item(0, 0)->font().pointSize(), 8);
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_TRUE(grid->verticalHeader()->isHidden());

    const QWidget* frame = Find<QWidget>("FrameAttacker");
    for (int u = 0; u < kShownUnits; ++u) {
        const QWidget* pic = Find<QWidget>(QStringLiteral("unitpic%1").arg(u));
        // Column 0 is not a unit's, so picture u belongs to column u + 1: picture 0 stands where
        // column 1 starts, 78 pixels in. The viewport position is mapped as if it were the grid's
        // own, which leaves out any border of the grid; the tolerance of 2 pixels allows for that.
        const int column = grid->mapTo(frame, QPoint(grid->columnViewportPosition(u + 1), 0)).x();
        EXPECT_LE(std::abs(pic->x() - column), 2) << "picture " << u;
        // bottom() is the last pixel row inside the picture, so equality means an overlap of one
        // row, which is accepted.
        EXPECT_LE(pic->geometry().bottom(), grid->geometry().top());
    }
}

}  // namespace
}  // namespace skald::ui::test
