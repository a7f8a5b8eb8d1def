// The cover pictures over the three panels along the top edge (log chooser, player names,
// War Belt list): each hides its panel until the mouse moves over it.
#pragma once

#include <QObject>
#include <array>

#include "art.h"

namespace skald::ui {

inline constexpr int kFilePanelCover = 0;
inline constexpr int kPlayerPanelCover = 1;
inline constexpr int kWarBeltCover = 2;

// Which covers are shown, and LogChosen: a log was clicked and the player panel is to stay
// uncovered while the user goes on browsing in the file panel.
struct CoverState {
    std::array<bool, 3> shown = {true, true, true};
    bool logChosen = false;

    // The mouse moved over cover `cover`, which is shown.
    void MouseOver(int cover);
    // A log was clicked in the file list.
    void LogClicked();

    bool operator==(const CoverState&) const = default;
};

// A cover picture: reports every mouse move over it. A hidden cover gets none.
class CoverPicture : public ArtPicture {
    Q_OBJECT
public:
    CoverPicture(const QString& resource, QWidget* parent);

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The three covers SelectLogfilePicture 0 to 2 over their panels, shown as CoverState says.
class Covers : public QObject {
    Q_OBJECT
public:
    // Places the covers on `picture1`, above every control placed there before.
    explicit Covers(QWidget* picture1);

    const CoverState& State() const { return state_; }
    void SetState(const CoverState& state);
    bool Shown(int cover) const { return state_.shown[cover]; }

    void MouseOver(int cover);
    void LogClicked();

private:
    void Show();

    std::array<CoverPicture*, 3> pictures_{};
    CoverState state_;
};

}  // namespace skald::ui
