/*
 * Lays out the labels that describe one battle on a widget given by the caller, and fills them
 * from a BattleSummary. The constructor builds them once at fixed places: the two side labels, the
 * two outlined boxes, and the captions and values inside them. Afterwards FillCommonData writes
 * the values in the boxes and ShowSides the two side labels; neither call needs the other, but a
 * battle is shown completely only after both. The labels are children of that widget, and the
 * panel keeps pointers to the values.
 */
#include "summary_panel.h"

#include <QPainter>

#include "accessible_text.h"
#include "fitted_text.h"
#include "fonts.h"
#include "form1_layout.h"
#include "read/text_rules.h"

namespace skald::ui {

namespace {

// Written without an alpha byte: a QColor made from a QRgb ignores it and is opaque.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kValueText = 0xE0E0E0;

// A box outlined in grey; it takes no mouse events.
class OutlineBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QColor(layout::kOutline));
        // A one-pixel pen draws an outline one pixel wider and higher than its rectangle. In a box
        // 100 pixels wide the shortened rectangle puts the right edge on column 99, the last
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

void SetTextColour(QLabel* label, QRgb colour) {
    // Changes one role in a copy of the label's palette; QLabel draws its text in WindowText.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
}

// A fixed caption on a transparent background: MS Sans Serif 8.25 pt bold unless told.
QLabel* Caption(QWidget* parent, const QString& text, const QRect& place, QRgb colour,
                const QString& family = QStringLiteral("MS Sans Serif")) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(LayoutFont(family, 8.25, true));
    label->setGeometry(place);
    SetTextColour(label, colour);
    return label;
}

QString Number(long long n) {
    return QString::fromStdString(NumberText(n));
}

// Rows of a box: line `line` of a box whose lines are `height` pixels apart.
QRect Row(const QRect& box, int line, int height, int x, int width) {
    return QRect(box.x() + x, box.y() + 3 + line * height, width, height);
}

}  // namespace

SummaryPanel::SummaryPanel(QWidget* picture1) : QObject(picture1) {
    defLAB_ = Value(picture1, "DefLAB", layout::kDefLAB, Qt::AlignRight | Qt::AlignTop);
    attLAB_ = Value(picture1, "attLAB", layout::kAttLAB, Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* side : {defLAB_, attLAB_})  // as many lines as their height holds
        side->setFont(LayoutFont(QStringLiteral("Arial"), 9.75, true));
    defLAB_->setToolTip(tr("Defenders!"));
    attLAB_->setToolTip(tr("Attackers!"));
    const struct {
        QRect place;
        QString name;
    } boxes[] = {{layout::kSummaryLeft, tr("Battle summary")},
                 {layout::kSummaryRight, tr("Battle settings")}};
    for (const auto& box : boxes) {
        // Made before the captions and values, since a later sibling lies above an earlier one.
        auto* outline = new OutlineBox(picture1);
        outline->setAttribute(Qt::WA_TransparentForMouseEvents);
        outline->setGeometry(box.place);
        SetAccessibleName(outline, box.name);
    }
    PlaceLeftBox(picture1);
    PlaceRightBox(picture1);
}

// Game Name, Map, Season and Winners, then the centred line telling how the battle ended.
void SummaryPanel::PlaceLeftBox(QWidget* p) {
    const QRect box = layout::kSummaryLeft;
    constexpr int kLine = 20;
    const QString captions[] = {tr("Game Name"), tr("Map"), tr("Season"), tr("Winners")};
    // Four captions for five lines: the last line holds terminate_ alone, 305 pixels wide. The
    // values start at 84, past the captions, which end at 6 + 76 = 82.
    for (int line = 0; line < 4; ++line)
        Caption(p, captions[line], Row(box, line, kLine, 6, 76), layout::kLightText);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    gameName_ = Value(p, "GameNameLabel", Row(box, 0, kLine, 84, 224), left);
    province_ = Value(p, "provinceLAB", Row(box, 1, kLine, 84, 224), left);
    season_ = Value(p, "seasonLAB", Row(box, 2, kLine, 84, 224), left);
    winners_ = Value(p, "WinnersLab", Row(box, 3, kLine, 84, 224), left);
    terminate_ = Value(p, "terminate", Row(box, 4, kLine, 4, 305), Qt::AlignCenter);
    terminate_->setFont(LayoutFont(QStringLiteral("Arial"), 8.25));
    // Must come after Value, which has already set the colour of ordinary values.
    SetTextColour(terminate_, kWhite);
    // Stands until FillCommonData writes how the battle ended.
    terminate_->setText(tr("How battle is ended!"));
}

// Two caption columns, each with its value column; host spans the first line.
void SummaryPanel::PlaceRightBox(QWidget* p) {
    const QRect box = layout::kSummaryRight;
    constexpr int kLine = 16;
    Caption(p, tr("Host"), Row(box, 0, kLine, 4, 66), kWhite, QStringLiteral("Arial"));
    const QString left[] = {tr("Date"), tr("Game Time"), tr("Time Limit"), tr("Att. Florins"),
                            tr("Def. Florins")};
    const QString right[] = {tr("Unit Size"), tr("Fatique"), tr("Morale"), tr("Limit Ammo"),
                             tr("Cam. Restric.")};
    for (int i = 0; i < 5; ++i) {
        Caption(p, left[i], Row(box, i + 1, kLine, 4, 68), layout::kLightText);
        Caption(p, right[i], Row(box, i + 1, kLine, 168, 78), kWhite);
    }
    const Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter;
    host_ = Value(p, "hostLAB", Row(box, 0, kLine, 72, 236), Qt::AlignCenter);
    SetTextColour(host_, kWhite);
    // Date and time share the line captioned Date: their 48 and 47 pixels make up the 95 that the
    // values beneath them take.
    datum_ = Value(p, "datumLAB", Row(box, 1, kLine, 72, 48), al);
    tijd_ = Value(p, "tijdLAB", Row(box, 1, kLine, 120, 47), al);
    gametime_ = Value(p, "gametimeLAB", Row(box, 2, kLine, 72, 95), al);
    timelimit_ = Value(p, "timelimitLAB", Row(box, 3, kLine, 72, 95), al);
    attKoku_ = Value(p, "AttKokuLAB", Row(box, 4, kLine, 72, 95), al);
    defKoku_ = Value(p, "defkokuLAB", Row(box, 5, kLine, 72, 95), al);
    unitsize_ = Value(p, "unitsizeLAB", Row(box, 1, kLine, 248, 62), al);
    fatigue_ = Value(p, "fatigueLAB", Row(box, 2, kLine, 248, 62), al);
    morale_ = Value(p, "moraleLAB", Row(box, 3, kLine, 248, 62), al);
    ammo_ = Value(p, "ammoLAB", Row(box, 4, kLine, 248, 62), al);
    cam_ = Value(p, "camLAB", Row(box, 5, kLine, 248, 62), al);
    attKoku_->setToolTip(tr("Koku available"));
    defKoku_->setToolTip(tr("Koku available"));
}

// A value label: plain text (a log's names are never read as markup) in the window's
// control font.
QLabel* SummaryPanel::Value(QWidget* parent, const char* name, const QRect& place,
                            Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setGeometry(place);
    SetTextColour(label, kValueText);
    return label;
}

void SummaryPanel::FillCommonData(const BattleSummary& s) {
    // Every value in the two boxes is written again, so nothing of the battle shown before remains
    // in them.
    ShowFitted(gameName_, BoundedShownText(s.battleName));
    ShowFitted(datum_, BoundedShownText(s.date));
    ShowFitted(tijd_, BoundedShownText(s.time));
    ShowFitted(host_, BoundedShownText(s.host));
    // The tooltip text repeats the one set in PlaceRightBox; change both together.
    ShowFitted(attKoku_, Number(s.attackersFlorins), tr("Koku available"));
    ShowFitted(defKoku_, Number(s.defendersFlorins), tr("Koku available"));
    ShowFitted(gametime_, BoundedShownText(s.gameTime));
    ShowFitted(province_, BoundedShownText(s.mapName));
    ShowFitted(season_, BoundedShownText(s.season));
    ShowFitted(timelimit_, BoundedShownText(s.timeLimit));
    ShowFitted(winners_, BoundedShownText(s.victoryFor));
    ShowFitted(unitsize_, Number(s.unitSize));
    ShowFitted(fatigue_, BoundedShownText(s.fatigue));
    ShowFitted(morale_, BoundedShownText(s.morale));
    ShowFitted(ammo_, BoundedShownText(s.limitedAmmo));
    ShowFitted(cam_, BoundedShownText(s.restrictedCamera));
    ShowFitted(terminate_, BoundedShownText(s.terminatedHow));
}

void SummaryPanel::ShowSides(const BattleSummary& s) {
    ShowFitted(attLAB_, BoundedShownText(s.attackers), tr("Attackers!"));
    ShowFitted(defLAB_, BoundedShownText(s.defenders), tr("Defenders!"));
}

}  // namespace skald::ui
