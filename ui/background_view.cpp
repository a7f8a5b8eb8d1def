/*
 * Paints the background over the whole widget and moves the adopted child back to the middle on
 * each resize.
 */
#include "background_view.h"

#include <QPainter>
#include <algorithm>

#include "art.h"

namespace skald::ui {

BackgroundView::BackgroundView(QWidget* picture1, QWidget* parent)
    : QWidget(parent), picture1_(picture1) {
    setFocusPolicy(Qt::NoFocus);
    picture1_->setParent(this);
    picture1_->setAutoFillBackground(false);
    setMinimumSize(1, 1);
}

void BackgroundView::resizeEvent(QResizeEvent*) {
    PlacePicture1();
}

void BackgroundView::PlacePicture1() {
    const QSize room = size() - picture1_->size();
    // A view 800 wide with a child 1000 wide leaves -200: max gives x = 0, where -100 would hide
    // the child's left edge.
    picture1_->move(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
}

// Picture1 is transparent and lets this show through.
void BackgroundView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_.For(*this));
}

}  // namespace skald::ui
