// The player selector: eight option buttons PlayerNameOption 0 to 7, one per player slot, in
// one group so that exactly one is selected. The selected one decides whose army is drawn.
#pragma once

#include <QButtonGroup>
#include <QList>
#include <QObject>
#include <QRadioButton>
#include <array>

#include "read/battle_records.h"

namespace skald::ui {

class PlayerSelector : public QObject {
    Q_OBJECT
public:
    // Places the buttons on `picture1`: all read "PlayerName", button 0 selected.
    explicit PlayerSelector(QWidget* picture1);

    // Button i reads the name of slot i, or nothing when the slot is empty.
    void SetCaptions(const Players& players);
    void ClearCaptions();

    // The caption of button `slot` as a text (a name with "&" in it reads as written).
    QString Caption(int slot) const { return captions_[slot]; }
    // Every caption, to be put back as they were with SetCaptions.
    const std::array<QString, kShownPlayers>& Captions() const { return captions_; }
    void SetCaptions(const std::array<QString, kShownPlayers>& captions);
    int SelectedSlot() const { return group_->checkedId(); }
    QRadioButton* Button(int slot) const { return buttons_[slot]; }
    QList<QWidget*> Controls() const;

signals:
    // Button `slot` was clicked (it is the selected one now).
    void playerClicked(int slot);

private:
    void SetCaption(int slot, const QString& caption);

    QButtonGroup* group_;
    std::array<QRadioButton*, kShownPlayers> buttons_{};
    std::array<QString, kShownPlayers> captions_;
};

}  // namespace skald::ui
