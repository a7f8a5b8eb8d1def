/*
 * Measures how far a sibling lies over a list's foot, and shortens the list's scroll bar with
 * empty widgets at its ends.
 */
#include "room_below.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace skald::ui {

int RoomBelow(const QAbstractScrollArea& list, const QWidget& over) {
    // QRect's bottom is the last row inside, hence the + 1: top 100, height 200 and frame 2 give
    // 298.
    const int insideBottom = list.geometry().bottom() + 1 - list.frameWidth();
    return std::max(0, insideBottom - over.geometry().top());
}

namespace {

void ScrollBarRoom(QAbstractScrollArea& list, int pixels, const QString& name, Qt::Alignment at) {
    // Found again by name, so a later call resizes the same piece.
    QWidget* room = list.findChild<QWidget*>(name);
    if (!room) {
        if (pixels == 0) return;
        room = new QWidget(&list);
        room->setObjectName(name);
        room->setAutoFillBackground(false);
        list.addScrollBarWidget(room, at);
    }
    room->setFixedHeight(pixels);
    room->setVisible(pixels > 0);
}

}  // namespace

void ShortenScrollBar(QAbstractScrollArea& list, int pixels) {
    ScrollBarRoom(list, pixels, QStringLiteral("RoomBelow"), Qt::AlignBottom);
}

void ShortenScrollBarTop(QAbstractScrollArea& list, int pixels) {
    ScrollBarRoom(list, pixels, QStringLiteral("RoomAbove"), Qt::AlignTop);
}

}  // namespace skald::ui
