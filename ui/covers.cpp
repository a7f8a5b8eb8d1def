/*
 * Opens one of the three panels at a time, or two once a log is chosen, by hiding and showing the
 * pictures over them. A mouse move on a picture goes through Covers::MouseOver to CoverState,
 * whose flags Show then puts on the widgets. LogClicked and SetState end in Show too: a change of
 * state_ is not seen until it runs.
 */
#include "covers.h"

#include "accessible_text.h"
#include "form1_layout.h"

namespace skald::ui {

void CoverState::MouseOver(int cover) {
    switch (cover) {
        case kFilePanelCover:
            shown[kFilePanelCover] = false;
            shown[kWarBeltCover] = true;
            // After LogClicked the flags are {true, false, true}; moving over the file panel's
            // cover then gives {false, false, true}, so the players stay in view. With logChosen
            // false it gives {false, true, true}.
            if (!logChosen) shown[kPlayerPanelCover] = true;
            break;
        case kPlayerPanelCover:
            shown[kPlayerPanelCover] = false;
            shown[kFilePanelCover] = true;
            shown[kWarBeltCover] = true;
            logChosen = false;
            break;
        case kWarBeltCover:
            shown[kWarBeltCover] = false;
            shown[kFilePanelCover] = true;
            shown[kPlayerPanelCover] = true;
            break;
        default:
            break;
    }
}

void CoverState::LogClicked() {
    shown[kFilePanelCover] = true;
    shown[kPlayerPanelCover] = false;
    logChosen = true;
}

CoverPicture::CoverPicture(const QString& resource, QWidget* parent)
    : ArtPicture(resource, QColor(0x3a2a18), parent, true) {
    // Without tracking, Qt sends move events only while a mouse button is held.
    setMouseTracking(true);
}

void CoverPicture::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

Covers::Covers(QWidget* picture1) : QObject(picture1) {
    const std::array<QString, 3> resources = {art::kCoverFilePanel, art::kCoverPlayers,
                                              art::kCoverWarBelt};
    const std::array<QString, 3> names = {tr("Cover of the battle logs"),
                                          tr("Cover of the players"),
                                          tr("Cover of the War Belt report")};
    for (int i = 0; i < 3; ++i) {
        auto* cover = new CoverPicture(resources[i], picture1);
        cover->setObjectName(QStringLiteral("SelectLogfilePicture%1").arg(i));
        cover->setGeometry(layout::kCovers[i]);
        SetAccessibleName(cover, names[i]);
        SetAccessibleDescription(cover, tr("Move the mouse over it to uncover the panel beneath"));
        cover->raise();
        connect(cover, &CoverPicture::mouseMoved, this, [this, i] { MouseOver(i); });
        pictures_[i] = cover;
    }
    Show();
}

void Covers::SetState(const CoverState& state) {
    state_ = state;
    Show();
}

void Covers::MouseOver(int cover) {
    // A hidden cover must not count: after LogClicked, a call for the players' cover would clear
    // logChosen.
    if (cover < 0 || cover >= 3 || !state_.shown[cover]) return;
    state_.MouseOver(cover);
    Show();
}

void Covers::LogClicked() {
    state_.LogClicked();
    Show();
}

void Covers::Show() {
    for (int i = 0; i < 3; ++i) pictures_[i]->setVisible(state_.shown[i]);
}

}  // namespace skald::ui
