// The main window's client area: the background picture stretched across it, and Picture1
// centred over it, scrolled rather than clipped on a screen too small for it.
#pragma once

#include <QPixmap>
#include <QScrollArea>

namespace skald::ui {

class BackgroundView : public QScrollArea {
    Q_OBJECT
public:
    // Takes `picture1` as the widget it centres.
    BackgroundView(QWidget* picture1, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap drawn_;
};

}  // namespace skald::ui
