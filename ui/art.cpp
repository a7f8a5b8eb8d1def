#include "art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace skald::ui {

QPixmap RenderArt(const QString& resource, QSize size, qreal ratio, const QColor& fallback) {
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QPixmap pixmap(pixels.expandedTo(QSize(1, 1)));
    pixmap.setDevicePixelRatio(ratio);
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        pixmap.fill(fallback);
        return pixmap;
    }
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon ArtIcon(const QString& resource, const QColor& fallback) {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(RenderArt(resource, QSize(side, side), 1.0, fallback));
    return icon;
}

ArtPicture::ArtPicture(const QString& resource, const QColor& fallback, QWidget* parent)
    : QWidget(parent), resource_(resource), fallback_(fallback) {}

void ArtPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != size() ||
        !qFuzzyCompare(drawn_.devicePixelRatio(), ratio))
        drawn_ = RenderArt(resource_, size(), ratio, fallback_);
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}

}  // namespace skald::ui
