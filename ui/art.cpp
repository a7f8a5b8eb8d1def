#include "art.h"

#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>
#include <functional>
#include <utility>

namespace skald::ui {

QPixmap RenderArt(const QString& resource, QSize size, qreal ratio, const QColor& fallback,
                  bool opaque) {
    const QSize pixels =
        QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)).expandedTo(QSize(1, 1));
    // An opaque picture is held in three bytes a pixel instead of four: it is drawn the same.
    QImage image(pixels, opaque ? QImage::Format_RGB888 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        image.fill(fallback);
    } else {
        image.fill(opaque ? fallback : QColor(Qt::transparent));
        QPainter painter(&image);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

bool WholeDevicePixels(QSize size, qreal ratio) {
    const QSizeF device = QSizeF(size) * ratio;
    return qFuzzyCompare(device.width(), std::round(device.width())) &&
           qFuzzyCompare(device.height(), std::round(device.height()));
}

namespace {

// An icon made only once one of its pictures is asked for. Reading a PNG into an icon decodes
// it at once, and the first read loads every image format plugin: an icon that is never
// drawn (a window icon offscreen, the icons of a list the window never showed) costs nothing.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(std::function<QIcon()> make, QList<QSize> sizes)
        : make_(std::move(make)), sizes_(std::move(sizes)) {}

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    bool isNull() override { return !sizes_.isEmpty() ? false : Made().isNull(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (!sizes_.isEmpty() && mode == QIcon::Normal && state == QIcon::Off) return sizes_;
        return Made().availableSizes(mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& Made() {
        if (make_) std::exchange(make_, nullptr)().swap(made_);
        return made_;
    }

    std::function<QIcon()> make_;  // empty once made
    QList<QSize> sizes_;           // the normal sizes when known beforehand
    QIcon made_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make), {}));
}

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
    if (!drawn.isEmpty()) {
        QList<QSize> sizes;
        for (const auto& file : drawn) sizes << QSize(file.second, file.second);
        // Read as the PNGs they are: guessing the format would load every image format
        // plugin to ask it.
        return QIcon(new DeferredIconEngine(
            [drawn] {
                QIcon icon;
                for (const auto& file : drawn) {
                    QImageReader reader(file.first, "png");
                    reader.setAutoDetectImageFormat(false);
                    const QImage image = reader.read();
                    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
                }
                return icon;
            },
            std::move(sizes)));
    }
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(RenderArt(resource, QSize(side, side), 1.0, fallback));
    return icon;
}

const QPixmap& CachedArt::For(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != widget.size() ||
        !qFuzzyCompare(drawn_.devicePixelRatio(), ratio))
        drawn_ = RenderArt(resource_, widget.size(), ratio, fallback_,
                           fillsItsBox_ && WholeDevicePixels(widget.size(), ratio));
    return drawn_;
}

ArtPicture::ArtPicture(const QString& resource, const QColor& fallback, QWidget* parent,
                       bool fillsItsBox)
    : QWidget(parent), art_(resource, fallback, fillsItsBox), fillsItsBox_(fillsItsBox) {}

void ArtPicture::SayWhetherOpaque() {
    const bool opaque = fillsItsBox_ && WholeDevicePixels(size(), devicePixelRatioF());
    if (opaque == testAttribute(Qt::WA_OpaquePaintEvent)) return;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    if (!opaque) update();  // what lies beneath was left out of the last drawing
}

void ArtPicture::resizeEvent(QResizeEvent*) {
    SayWhetherOpaque();
}

void ArtPicture::showEvent(QShowEvent*) {
    SayWhetherOpaque();
}

void ArtPicture::paintEvent(QPaintEvent*) {
    SayWhetherOpaque();  // the pixel ratio may have changed with the screen
    QPainter painter(this);
    painter.drawPixmap(0, 0, art_.For(*this));
}

}  // namespace skald::ui
