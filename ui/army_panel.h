// The army frame FrameAttacker: a row of unit pictures (unitpic 0 to 15) over ArmyGrid, the
// "Total" caption over the totals column, the hint in the top left corner and the three
// legends at the right edge. It shows the cells the core builds; it computes nothing.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTableWidget>
#include <array>
#include <string_view>

#include "battle/army_table.h"
#include "unit_pictures.h"

namespace skald::ui {

class LaidOutTextDelegate;

// The one message of a drawing with missing unit pictures.
extern const char* const kMissingPicturesMessage;

class ArmyPanel : public QFrame {
    Q_OBJECT
public:
    explicit ArmyPanel(QWidget* parent);

    // Column widths, row heights, the captions of column 0 and the cells' fonts.
    void SetupArmyGrid();
    // Empties columns 1 to 17, their tooltips too; the captions and the pictures stay.
    void ClearArmyGrid();
    // Shows `table`: its cells and the unit pictures of the player drawn (none for an empty
    // slot). A missing picture hides its box; the first of a drawing is told in one message.
    void Draw(const ArmyTable& table);
    // Puts the arithmetic behind the "Worth", "Battle-score" and "WarBelt-score" cells of
    // `player`'s table in their tooltips, as the core explains them; a cell without an
    // explanation has no tooltip.
    void ExplainCells(const PlayerRecord& player, std::string_view decimalSeparator);

    QTableWidget* Grid() const { return grid_; }
    // The factor the layout is scaled by (layout_scale.h), which the unit pictures drawn from
    // now on are scaled by too.
    void SetScale(qreal factor) { scale_ = factor; }
    QLabel* Picture(int unit) const { return unitpic_[unit]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qreal scale_ = 1;
    void PlaceLabels();
    void CellsChanged();
    void ShowPictures(const ArmyTable& table);
    void HidePictures();
    void NameUnits(const ArmyTable& table);

    QTableWidget* grid_;
    LaidOutTextDelegate* cells_;
    std::array<QLabel*, kShownUnits> unitpic_{};
    UnitPictures pictures_;
};

}  // namespace skald::ui
