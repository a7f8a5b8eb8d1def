#include "art.h"

#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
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

namespace {

// An icon whose pictures are read only once one of them is asked for. Reading a PNG into an
// icon decodes it at once, and the first read loads every image format plugin; a window
// icon that the platform never asks for (offscreen, or a window never shown) costs nothing.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QList<QPair<QString, int>> files) : files_(std::move(files)) {}

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    bool isNull() override { return files_.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off) return Read().availableSizes(mode, state);
        QList<QSize> sizes;
        for (const auto& file : files_) sizes << QSize(file.second, file.second);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Read().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Read().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    // The pictures, read on the first question that needs one. Read as the PNGs they are:
    // guessing the format would load every image format plugin to ask it.
    const QIcon& Read() {
        if (read_.isNull())
            for (const auto& file : files_) {
                QImageReader reader(file.first, "png");
                reader.setAutoDetectImageFormat(false);
                const QImage image = reader.read();
                if (!image.isNull()) read_.addPixmap(QPixmap::fromImage(image));
            }
        return read_;
    }

    QList<QPair<QString, int>> files_;  // the PNG and its side in pixels
    QIcon read_;
};

}  // namespace

QIcon ArtIcon(const QString& resource, const QColor& fallback) {
    // The small sizes drawn at build time, if any, read as they are (a window's icon is
    // shown at 64 pixels at most; the larger ones would only be decoded to be scaled down).
    const QString name = QFileInfo(resource).completeBaseName();
    QList<QPair<QString, int>> drawn;
    for (int side : {48, 64}) {
        const QString file =
            QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(name);
        if (QFile::exists(file)) drawn.append({file, side});
    }
    if (!drawn.isEmpty()) return QIcon(new DeferredIconEngine(std::move(drawn)));
    QIcon icon;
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
