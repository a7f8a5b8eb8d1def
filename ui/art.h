// The artwork: SVG pictures from the program's resources, drawn crisp at any pixel ratio,
// with a plain coloured box in the place of a picture that is missing.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

namespace skald::ui {

namespace art {
inline const QString kCoverFilePanel = QStringLiteral(":/assets/cover_file_panel.svg");
inline const QString kCoverPlayers = QStringLiteral(":/assets/cover_players.svg");
inline const QString kCoverWarBelt = QStringLiteral(":/assets/cover_warbelt.svg");
inline const QString kBackground = QStringLiteral(":/assets/background.svg");
inline const QString kLogo = QStringLiteral(":/assets/logo.svg");
inline const QString kOpening = QStringLiteral(":/assets/opening.svg");
inline const QString kMessage = QStringLiteral(":/assets/message.svg");
inline const QString kMessageButton = QStringLiteral(":/assets/message_button.svg");
inline const QString kIcon = QStringLiteral(":/assets/skald.svg");
}  // namespace art

// The picture at `resource` stretched over `size` logical pixels, drawn at `ratio` device
// pixels per logical pixel; a box of `fallback` when the resource is missing or unreadable.
// `opaque`: the picture covers every pixel, and is held without an alpha channel.
QPixmap RenderArt(const QString& resource, QSize size, qreal ratio, const QColor& fallback,
                  bool opaque = false);

// Whether `size` logical pixels are a whole number of device pixels at `ratio`. A box that
// ends inside a device pixel leaves that pixel partly transparent, even under a picture that
// fills the box.
bool WholeDevicePixels(QSize size, qreal ratio);

// The picture at `resource` as an icon: the 48 and 64 pixel PNGs the build drew of it when
// there are any, else drawn from the SVG at the usual icon sizes.
QIcon ArtIcon(const QString& resource, const QColor& fallback);

// The icon `make` gives, made on the first question that needs its pictures (its sizes, a
// picture, a paint); until then nothing of it is read or drawn.
QIcon DeferredIcon(std::function<QIcon()> make);

// One picture as a widget paints it: drawn for the widget's size and pixel ratio, and drawn
// again only when either has changed.
class CachedArt {
public:
    // `fillsItsBox`: the picture covers every pixel of its box (no transparent part).
    CachedArt(const QString& resource, const QColor& fallback, bool fillsItsBox = false)
        : resource_(resource), fallback_(fallback), fillsItsBox_(fillsItsBox) {}

    // The picture stretched over `widget`, at the widget's pixel ratio.
    const QPixmap& For(const QWidget& widget);

private:
    QString resource_;
    QColor fallback_;
    bool fillsItsBox_;
    QPixmap drawn_;
};

// Shows one picture stretched over the whole widget, redrawn when the widget's size or
// pixel ratio changes.
class ArtPicture : public QWidget {
    Q_OBJECT
public:
    // `fillsItsBox`: the picture covers every pixel of its box (no transparent part). Where
    // the box is a whole number of device pixels the widget then says it paints all of
    // itself, and what lies beneath it is not drawn.
    ArtPicture(const QString& resource, const QColor& fallback, QWidget* parent = nullptr,
               bool fillsItsBox = false);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SayWhetherOpaque();

    CachedArt art_;
    bool fillsItsBox_;
};

}  // namespace skald::ui
