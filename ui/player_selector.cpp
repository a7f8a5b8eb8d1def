#include "player_selector.h"

#include "form1_layout.h"
#include "shown_text.h"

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
        group_->addButton(button, i);
        buttons_[i] = button;
        SetCaption(i, tr("PlayerName"));
    }
    buttons_[0]->setChecked(true);
    connect(group_, &QButtonGroup::idClicked, this, &PlayerSelector::playerClicked);
}

void PlayerSelector::SetCaptions(const Players& players) {
    for (int i = 0; i < kShownPlayers; ++i) SetCaption(i, ShownText(players[i].name));
}

void PlayerSelector::ClearCaptions() {
    for (int i = 0; i < kShownPlayers; ++i) SetCaption(i, QString());
}

QList<QWidget*> PlayerSelector::Controls() const {
    return QList<QWidget*>(buttons_.begin(), buttons_.end());
}

// A button reads "&" as the mark of its shortcut key; a name shows it as written.
void PlayerSelector::SetCaption(int slot, const QString& caption) {
    captions_[slot] = caption;
    QString shown = caption;
    buttons_[slot]->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

}  // namespace skald::ui
