/*
 * Builds the column of radio buttons that choose a player slot and keeps their captions. A slot's
 * number serves as index of its button and caption and as id in the button group, so a click is
 * passed on as playerClicked with the slot itself. The public ways to change captions all end in
 * SetCaption, which fits the text to the part of the button left in view.
 */
#include "player_selector.h"

#include <QStyleOptionButton>
#include <algorithm>

#include "accessible_text.h"
#include "fitted_text.h"
#include "form1_layout.h"

namespace skald::ui {

namespace {

// The whole box of a button takes the click, its empty part too: a button that reads
// nothing is still there to be chosen.
class PlayerNameButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

// The selector and the buttons are children of picture1, and the group is a child of the selector,
// so all of them go when picture1 does.
PlayerSelector::PlayerSelector(QWidget* picture1)
    : QObject(picture1), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    for (int i = 0; i < kShownPlayers; ++i) {
        auto* button = new PlayerNameButton(picture1);
        button->setObjectName(QStringLiteral("PlayerNameOption%1").arg(i));
        button->setGeometry(layout::kPlayerNameOption.translated(0, layout::kPlayerNameStep * i));
        QPalette palette = button->palette();
        palette.setColor(QPalette::Window, QColor(layout::kPlayerBack));
        palette.setColor(QPalette::Button, QColor(layout::kPlayerBack));
        palette.setColor(QPalette::WindowText, QColor(layout::kLightText));
        palette.setColor(QPalette::ButtonText, QColor(layout::kLightText));
        button->setPalette(palette);
        button->setAutoFillBackground(true);
        SetAccessibleDescription(button, tr("Shows this player's army in the army table"));
        // The id is the slot's number; SelectedSlot and playerClicked rely on it.
        group_->addButton(button, i);
        // Must be stored before SetCaption, which looks the button up here.
        buttons_[i] = button;
        SetCaption(i, tr("PlayerName"));
    }
    // idClicked answers to clicks, not to setChecked, so a selection made by code sends no
    // playerClicked.
    buttons_[0]->setChecked(true);
    connect(group_, &QButtonGroup::idClicked, this, &PlayerSelector::playerClicked);
}

void PlayerSelector::SetCaptions(const Players& players) {
    for (int i = 0; i < kShownPlayers; ++i) SetCaption(i, BoundedShownText(players[i].name));
}

void PlayerSelector::ClearCaptions() {
    for (int i = 0; i < kShownPlayers; ++i) SetCaption(i, QString());
}

void PlayerSelector::SetCaptions(const std::array<QString, kShownPlayers>& captions) {
    for (int i = 0; i < kShownPlayers; ++i) SetCaption(i, captions[i]);
}

QList<QWidget*> PlayerSelector::Controls() const {
    return QList<QWidget*>(buttons_.begin(), buttons_.end());
}

// A long name is elided where the War Belt panel's cover begins, which stands over the
// buttons' right edge.
void PlayerSelector::SetCaption(int slot, const QString& caption) {
    // The whole caption is kept, not the elided one, so that Captions can be put back later
    // without loss.
    captions_[slot] = caption;
    QRadioButton* button = buttons_[slot];
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect text =
        button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    // Both bounds are in the button's own coordinates. With text from 20 to 149 and the cover at
    // 120, the room is min(150, 120) - 20 - 2 = 98 pixels.
    const int visible = layout::kCovers[2].left() - layout::kPlayerNameOption.left();
    ShowFitted(button, caption, std::min(text.right() + 1, visible) - text.left() - 2);
    // An empty button has no text to be announced by, so it gets a name counted from one: slot 0
    // is "Empty player slot 1".
    if (caption.isEmpty()) SetAccessibleName(button, tr("Empty player slot %1").arg(slot + 1));
}

}  // namespace skald::ui
