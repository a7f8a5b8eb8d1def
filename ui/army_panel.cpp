#include "army_panel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "accessible_text.h"
#include "battle/score_explanation.h"
#include "fitted_text.h"
#include "fonts.h"
#include "form1_layout.h"
#include "laid_out_text_delegate.h"
#include "message_box.h"
#include "shown_text.h"

namespace skald::ui {

const char* const kMissingPicturesMessage = QT_TRANSLATE_NOOP(
    "skald::ui::ArmyPanel",
    "Its most likely that you missed some or all the unitbitmaps in the right folder!\n\n"
    "And if you read a vikingfaction the unitcosts may appear wrongly as well.\n\n"
    "Stay tuned, perhaps the next version this has been corrected.");

namespace {

// The army table is measured in twips, 15 to a pixel on the screens it is made for.
constexpr int Pixels(int twips) {
    return (twips + 7) / 15;
}

constexpr int kCaptionWidth = Pixels(1175);
constexpr int kColumnWidth = Pixels(725);
constexpr int kRowHeight = Pixels(232);
constexpr int kPictureSide = Pixels(750);
constexpr int kPictureTop = 2;
constexpr int kGridLeft = 2;  // so that picture u lies over column u + 1
constexpr int kGridTop = kPictureTop + kPictureSide + 2;
constexpr QRgb kPictureBack = 0xC0C0C0;
constexpr QRgb kCaptionBack = 0xE0E0E0;

// The row captions of the army table in the user's language: the core's captions, and the
// same texts here for the translators' tools, which read them from this file.
constexpr std::array<const char*, kArmyRows> kRowCaptionTexts = {
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Unit Name"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Unit size"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Honour"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Armour"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Weapon"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Kills"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Friendly kills"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Victorious"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Routed"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Captured"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Dead"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Costs"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Worth"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Battle-score"),
    QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "WarBelt-score"),
};

const char* const kTotalText = QT_TRANSLATE_NOOP("skald::ui::ArmyPanel", "Total");

// A caption of the core in the user's language; one the core has changed is shown as the
// core writes it until its translation follows.
QString CoreCaption(std::string_view core, const char* translatable) {
    if (core != translatable) return FromUtf8(core);
    return QCoreApplication::translate("skald::ui::ArmyPanel", translatable);
}

QString RowCaption(int row) {
    return CoreCaption(kArmyRowCaptions[row], kRowCaptionTexts[row]);
}

int PictureLeft(int unit) {
    return Pixels(1200 + 720 * unit);
}
int ColumnLeft(int column) {
    return kGridLeft + kCaptionWidth + (column - 1) * kColumnWidth;
}

// A unit's picture box: the bitmap, made for one screen pixel a pixel, drawn smoothly on a
// screen of any scale (QLabel draws it with its pixels grown to blocks).
class UnitPictureBox : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        const QPixmap picture = pixmap();
        if (picture.isNull()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
    }
};

QLabel* SmallLabel(QWidget* parent, const QString& text, const QRect& place, qreal points) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(LayoutFont(QStringLiteral("Arial"), points));
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(layout::kLightText));
    label->setPalette(palette);
    return label;
}

}  // namespace

ArmyPanel::ArmyPanel(QWidget* parent)
    : QFrame(parent), grid_(new QTableWidget(this)), cells_(new LaidOutTextDelegate(grid_)) {
    setObjectName(QStringLiteral("FrameAttacker"));
    SetAccessibleName(this, tr("Army of the selected player"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    for (int u = 0; u < kShownUnits; ++u) {
        auto* pic = new UnitPictureBox(this);
        pic->setObjectName(QStringLiteral("unitpic%1").arg(u));
        pic->setGeometry(PictureLeft(u), kPictureTop, kPictureSide, kPictureSide);
        QPalette grey = pic->palette();
        grey.setColor(QPalette::Window, QColor(kPictureBack));
        pic->setPalette(grey);
        pic->setAutoFillBackground(true);
        pic->hide();
        unitpic_[u] = pic;
    }
    grid_->setObjectName(QStringLiteral("ArmyGrid"));
    SetAccessibleName(grid_, tr("Army table"));
    SetAccessibleDescription(
        grid_, tr("A column per unit of the selected player, with its figures, fates, worth and "
                  "scores; the totals in the last column"));
    grid_->setItemDelegate(cells_);
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setGeometry(kGridLeft, kGridTop, kCaptionWidth + (kArmyColumns - 1) * kColumnWidth,
                       kArmyRows * kRowHeight);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);  // Tab goes on to the next control; arrows move in the grid
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->viewport()->installEventFilter(this);
    PlaceLabels();
}

// A right click opens the grid's context menu and selects nothing: the menu acts on the whole
// table, and a cell it selected would stay marked through the drawings that follow.
bool ArmyPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == grid_->viewport() && press &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        event->accept();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// The hint over the caption column, "Total" over the totals column, the legends at the right.
void ArmyPanel::PlaceLabels() {
    auto* hint = SmallLabel(this, tr("Moving mousepointer over picture reveals unitname"),
                            QRect(kGridLeft, kPictureTop, kCaptionWidth - 2, kPictureSide), 6.75);
    hint->setObjectName(QStringLiteral("Label15"));
    ShowFitted(hint, hint->text());
    auto* total =
        SmallLabel(this, CoreCaption(kTotalCaption, kTotalText),
                   QRect(ColumnLeft(kTotalsColumn) + 2, kGridTop - 18, kColumnWidth - 2, 16), 8.25);
    total->setObjectName(QStringLiteral("Label13"));
    total->setAlignment(Qt::AlignCenter);
    total->setFont(LayoutFont(QStringLiteral("Arial"), 8.25, true));

    const int x = ColumnLeft(kTotalsColumn) + kColumnWidth + 4;
    const int width = layout::kFrameAttacker.width() - x - 2;
    struct Legend {
        const char* name;
        QString text;
        int top, height;
    };
    const Legend legends[] = {
        {"Label25",
         tr("WarBelt Score= worth of only victorious men / initial costs with original valour"),
         kGridTop, 78},
        {"Label22",
         tr("Worth is based on victorious and routed soldiers and initial cost of the original "
            "valour of the men"),
         kGridTop + 82, 96},
        {"Label19", tr("Battle Score= worth/initial costs"), kGridTop + 182, 40},
    };
    // A translation longer than the room a legend has would run into the next one.
    for (const Legend& l : legends) {
        QLabel* legend = SmallLabel(this, l.text, QRect(x, l.top, width, l.height), 6.75);
        legend->setObjectName(QString::fromLatin1(l.name));
        ShowFitted(legend, l.text);
    }
}

void ArmyPanel::SetupArmyGrid() {
    grid_->setRowCount(kArmyRows);
    grid_->setColumnCount(kArmyColumns);
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->setColumnWidth(0, kCaptionWidth);
    for (int c = 1; c < kArmyColumns; ++c) grid_->setColumnWidth(c, kColumnWidth);
    for (int r = 0; r < kArmyRows; ++r) grid_->setRowHeight(r, kRowHeight);
    QFont eight = grid_->font();
    eight.setPointSize(8);
    QFont five = grid_->font();
    five.setPointSize(5);
    for (int r = 0; r < kArmyRows; ++r) {
        auto* caption = new QTableWidgetItem(RowCaption(r));
        caption->setFont(eight);
        caption->setBackground(QColor(kCaptionBack));
        caption->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid_->setItem(r, 0, caption);
        for (int c = 1; c < kArmyColumns; ++c) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setFont(r == kUnitNameRow && c != kTotalsColumn ? five : eight);
            grid_->setItem(r, c, cell);
        }
    }
}

void ArmyPanel::ClearArmyGrid() {
    const QSignalBlocker quiet(grid_->model());
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 1; c < grid_->columnCount(); ++c)
            if (QTableWidgetItem* cell = grid_->item(r, c)) {
                cell->setText(QString());
                if (r == kUnitNameRow || r >= kWorthRow) cell->setToolTip(QString());
            }
    CellsChanged();
}

// The grid is told of its changed cells at once: told of each cell, it marked each for
// painting on its own, and a screen reader heard of each.
void ArmyPanel::CellsChanged() {
    QAbstractItemModel* model = grid_->model();
    if (grid_->rowCount() > 0 && grid_->columnCount() > 1)
        emit model->dataChanged(model->index(0, 1),
                                model->index(grid_->rowCount() - 1, grid_->columnCount() - 1));
}

void ArmyPanel::ExplainCells(const PlayerRecord& player, std::string_view decimalSeparator) {
    {
        const QSignalBlocker quiet(grid_->model());
        for (int r : {kWorthRow, kBattleScoreRow, kWarBeltScoreRow})
            for (int c = 1; c < grid_->columnCount(); ++c)
                if (QTableWidgetItem* cell = grid_->item(r, c))
                    cell->setToolTip(
                        FromUtf8(ExplainArmyCell(player, r, c, decimalSeparator).value_or("")));
    }
    CellsChanged();
}

// Every cell changes, so the grid is marked for painting as a whole, once: left to mark its
// cells one by one, it gathered hundreds of separate rectangles, and its next painting was
// clipped to all of them, each line and each text.
void ArmyPanel::Draw(const ArmyTable& table) {
    // A cell marked in the table drawn before means nothing in this one.
    grid_->selectionModel()->clear();
    cells_->ForgetLayouts();
    {
        const QSignalBlocker quiet(grid_->model());
        for (int r = 0; r < grid_->rowCount(); ++r)
            for (int c = 1; c < grid_->columnCount(); ++c)
                if (QTableWidgetItem* cell = grid_->item(r, c)) {
                    cell->setText(BoundedUtf8(table.cells[r][c]));
                    if (r == kUnitNameRow || r >= kWorthRow) cell->setToolTip(QString());
                }
        NameUnits(table);
    }
    CellsChanged();
    if (table.playerDrawn)
        ShowPictures(table);
    else
        HidePictures();  // an empty slot has no units to picture
}

// A unit's name hardly fits its narrow column: its cell's tooltip holds it whole, also for a
// unit whose picture (which names it too) is missing.
void ArmyPanel::NameUnits(const ArmyTable& table) {
    if (!table.playerDrawn) return;
    for (int u = 0; u < kShownUnits; ++u)
        if (QTableWidgetItem* cell = grid_->item(kUnitNameRow, u + 1))
            cell->setToolTip(table.pictures[u].shown
                                 ? TooltipText(BoundedUtf8(table.pictures[u].unitType))
                                 : QString());
}

void ArmyPanel::HidePictures() {
    for (QLabel* pic : unitpic_) pic->hide();
}

void ArmyPanel::ShowPictures(const ArmyTable& table) {
    bool told = false;
    for (int u = 0; u < kShownUnits; ++u) {
        QLabel* pic = unitpic_[u];
        const UnitPicture& unit = table.pictures[u];
        if (!unit.shown) {
            pic->hide();
            continue;
        }
        pic->setToolTip(TooltipText(BoundedUtf8(unit.unitType)));
        SetAccessibleName(pic, BoundedUtf8(unit.unitType));
        const QPixmap picture = pictures_.Find(unit.unitType);
        if (picture.isNull()) {
            pic->hide();
            if (!told) ShowMessageBox(window(), tr(kMissingPicturesMessage));
            told = true;
            continue;
        }
        pic->setPixmap(picture);
        pic->setScaledContents(scale_ != 1);
        pic->resize((picture.deviceIndependentSize() * scale_).toSize());
        pic->show();
    }
}

}  // namespace skald::ui
