/*
 * Assembles the main window from its panels on one fixed-size surface and routes their signals.
 * Choosing a log starts the load into the shared battle records, and clicking a player builds that
 * player's army table from those records and draws it. Keyboard focus is passed on to the covers,
 * so a panel reached with Tab opens as it does under the mouse.
 */
#include "form1.h"

#include <QFocusEvent>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include "accessible_text.h"
#include "army_panel.h"
#include "art.h"
#include "background_view.h"
#include "battle/army_table.h"
#include "chooser_panel.h"
#include "fonts.h"
#include "form1_layout.h"
#include "layout_scale.h"
#include "message_splash.h"
#include "player_selector.h"
#include "summary_panel.h"
#include "war_belt_list.h"

namespace skald::ui {

namespace {

// The black border line around the army frame, standing out from under the frame.
class FrameBorder : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(
            QPen(Qt::black, layout::kFrameBorder, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A pen is centred on the path it draws, so the rectangle is inset by half the line: a
        // 5-pixel line needs 2.5 on each side, or its outer half would be clipped by the widget's
        // edge.
        const qreal half = layout::kFrameBorder / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(
        tr("Skald 0.3 (22-06-2003) - battle log reader - sponsored by the War Belt "
           "League, www.warbelt-league.example"));
    setWindowIcon(ArtIcon(art::kIcon, QColor(0x880000)));
    // The controls' own font, which every control without a font of the layout uses.
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    picture1_ = BuildPicture1();
    background_ = new BackgroundView(picture1_, this);
    SetAccessibleName(background_, tr("Skald"));
    column->addWidget(background_);
    messageSplash_ = new MessageSplash(this);
    // The calls from here on need the panels BuildPicture1 created, since they use those pointers
    // without checking them.
    ConnectPanels();
    FollowKeyboard();
    AddCommands();
    AddDesktopCommands();
}

// Defined here because the header only forward-declares LayoutScale, and the unique_ptr holding
// one needs the complete type to delete it.
Form1::~Form1() = default;

// The controls in the order they stack, lowest first; the covers go on top.
QWidget* Form1::BuildPicture1() {
    auto* picture1 = new QWidget;
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setFixedSize(layout::kPicture1);
    SetAccessibleName(picture1, tr("Battle log reader"));
    chooser_ = new ChooserPanel(picture1);
    players_ = new PlayerSelector(picture1);
    warBeltList_ = new WarBeltList(picture1);
    summary_ = new SummaryPanel(picture1);
    PlaceLogoAndFrame(picture1);
    covers_ = new Covers(picture1);
    return picture1;
}

void Form1::PlaceLogoAndFrame(QWidget* picture1) {
    auto* border = new FrameBorder(picture1);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetAccessibleName(border, tr("Border of the army table"));
    // The border widget reaches half a line beyond the frame. The army panel, created after it,
    // stacks above it and hides the inner half.
    const int out = layout::kFrameBorder / 2;
    border->setGeometry(layout::kFrameAttacker.adjusted(-out, -out, out, out));
    army_ = new ArmyPanel(picture1);
    army_->setGeometry(layout::kFrameAttacker);
    auto* logo = new ArtPicture(art::kLogo, QColor(0x2a1c10), picture1, true);
    logo->setObjectName(QStringLiteral("logo"));
    SetAccessibleName(logo, tr("Skald logo"));
    logo->setGeometry(layout::kLogo);
}

void Form1::ConnectPanels() {
    connect(chooser_, &ChooserPanel::logChosen, this, &Form1::LoadBattleLog);
    connect(players_, &PlayerSelector::playerClicked, this, &Form1::OnPlayerClicked);
    QList<QWidget*> order = chooser_->Controls() + players_->Controls();
    order << warBeltList_ << army_->Grid();
    // Each call links one neighbouring pair, so Tab runs through the file panel, the players, the
    // War Belt list and then the army grid.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The panels under the covers are reached by the keyboard too: Tab into a covered panel, or
// a key in the file list after a log was chosen, uncovers it as the mouse over its cover does.
void Form1::FollowKeyboard() {
    for (QWidget* w : chooser_->Controls()) coverOf_.insert(w, kFilePanelCover);
    for (QWidget* w : players_->Controls()) coverOf_.insert(w, kPlayerPanelCover);
    coverOf_.insert(warBeltList_, kWarBeltCover);
    for (auto it = coverOf_.cbegin(); it != coverOf_.cend(); ++it)
        it.key()->installEventFilter(this);
    connect(chooser_->File2(), &LogFileList::keyHandled, this,
            [this] { covers_->MouseOver(kFilePanelCover); });
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus gained by a mouse click or set by the program has another reason and leaves the
        // covers alone.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            covers_->MouseOver(coverOf_.value(watched, -1));
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::SetupArmyGrid() {
    army_->SetupArmyGrid();
}

void Form1::SetLogChosen(bool chosen) {
    // The state is copied, changed in one field and set back whole, so its other fields keep their
    // values.
    CoverState state = covers_->State();
    state.logChosen = chosen;
    covers_->SetState(state);
}

void Form1::FillCommonData() {
    summary_->FillCommonData(records_.summary);
}

void Form1::FillArmyGrid() {
    const int slot = players_->SelectedSlot();
    const std::string separator = DecimalSeparator();
    shownArmy_ = BuildArmyTable(*records_.players, slot, separator);
    army_->Draw(shownArmy_);
    // Without a valid slot the table is still built and drawn, but there is no player record to
    // index for the explanations.
    if (slot >= 0 && slot < kShownPlayers)
        army_->ExplainCells((*records_.players)[slot], separator);
    UpdateCommands();
}

void Form1::OnPlayerClicked(int slot) {
    if (IsGreetingName(players_->Caption(slot))) messageSplash_->Greet();
    // The redraw asks the selector for its selected slot instead of using the one passed here, so
    // the selection must already have moved when the signal arrives.
    FillArmyGrid();
}

std::string Form1::DecimalSeparator() {
    // Asks for the system's locale, not the application's default one, which QLocale::setDefault
    // could change.
    return QLocale::system().decimalPoint().toStdString();
}

}  // namespace skald::ui
