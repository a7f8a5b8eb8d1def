#include "background_view.h"

#include <QPainter>

#include "art.h"

namespace skald::ui {

BackgroundView::BackgroundView(QWidget* picture1, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    setWidget(picture1);
    picture1->setAutoFillBackground(false);
}

// The viewport's paint events come here; Picture1 is transparent and lets this show through.
void BackgroundView::paintEvent(QPaintEvent*) {
    QWidget* area = viewport();
    const qreal ratio = area->devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != area->size() ||
        !qFuzzyCompare(drawn_.devicePixelRatio(), ratio))
        drawn_ = RenderArt(art::kBackground, area->size(), ratio, QColor(0x1c130b));
    QPainter painter(area);
    painter.drawPixmap(0, 0, drawn_);
}

}  // namespace skald::ui
