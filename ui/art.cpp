/*
 * Turns SVG resources into pixmaps and icons, and paints them on widgets. A widget asks its cache
 * for a picture at each painting; the cache compares the size and pixel ratio of what it holds
 * with the widget's and renders anew on a difference. A picture that cannot be loaded becomes a
 * plain coloured box, so callers get a pixmap to draw either way.
 */
#include "art.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace skald::ui {

QPixmap RenderArt(const QString& resource, QSize size, qreal ratio, const QColor& fallback) {
    // Rounded up, so that a fraction of a pixel is still covered: 33 logical pixels at a ratio of
    // 1.5 make 49.5, hence 50.
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    // At least one pixel each way, because a painter cannot begin on a null pixmap.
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
    // The target is in logical pixels, since the pixmap already carries its ratio.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon ArtIcon(const QString& resource, const QColor& fallback) {
    QIcon icon;
    // The small sizes drawn at build time, if any, read as they are (a window's icon is
    // shown at 64 pixels at most; the larger ones would only be decoded to be scaled down).
    const QString name = QFileInfo(resource).completeBaseName();
    for (int side : {48, 64}) {
        const QString drawn =
            QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(name);
        if (QFile::exists(drawn)) icon.addFile(drawn, QSize(side, side));
    }
    // One PNG found is enough to leave the SVG unread.
    if (!icon.isNull()) return icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(RenderArt(resource, QSize(side, side), 1.0, fallback));
    return icon;
}

const QPixmap& CachedArt::For(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != widget.size() ||
        !qFuzzyCompare(drawn_.devicePixelRatio(), ratio))
        drawn_ = RenderArt(resource_, widget.size(), ratio, fallback_);
    return drawn_;
}

ArtPicture::ArtPicture(const QString& resource, const QColor& fallback, QWidget* parent)
    : QWidget(parent), art_(resource, fallback) {}

void ArtPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, art_.For(*this));
}

}  // namespace skald::ui
