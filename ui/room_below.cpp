#include "room_below.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace skald::ui {

int RoomBelow(const QAbstractScrollArea& list, const QWidget& over) {
    const int insideBottom = list.geometry().bottom() + 1 - list.frameWidth();
    return std::max(0, insideBottom - over.geometry().top());
}

void ShortenScrollBar(QAbstractScrollArea& list, int pixels) {
    QWidget* room = list.findChild<QWidget*>(QStringLiteral("RoomBelow"));
    if (!room) {
        room = new QWidget(&list);
        room->setObjectName(QStringLiteral("RoomBelow"));
        room->setAutoFillBackground(false);
        list.addScrollBarWidget(room, Qt::AlignBottom);
    }
    room->setFixedHeight(pixels);
}

}  // namespace skald::ui
