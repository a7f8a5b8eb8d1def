// The main window's client area: the background picture stretched across it, and Picture1
// over it, centred where it fits. Where the window is narrower or lower than Picture1, it
// stands from the window's left or top edge and its far side is cut off; nothing is
// scrolled, since only background lies at Picture1's right and lower edges.
#pragma once

#include <QWidget>

#include "art.h"

namespace skald::ui {

class BackgroundView : public QWidget {
    Q_OBJECT
public:
    // Takes `picture1` as the child it places.
    BackgroundView(QWidget* picture1, QWidget* parent = nullptr);

    // Centres Picture1 again, after its size changed.
    void PlacePicture1();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* picture1_;
    CachedArt background_{art::kBackground, QColor(0x1c130b), true};
};

}  // namespace skald::ui
