#include "chart_view.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "dark_look.h"
#include "message_box.h"

namespace skald::ui {
namespace {

// Written to a temporary file in one checked write and renamed into place, so that a failed
// save (a full disk) leaves no cut file and says why.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRenderHint(QPainter::Antialiasing);
    ApplyDarkLook(chart);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The object name is not translated, unlike the text, so an action can be found by it in any
    // language.
    auto add = [this](const QString& text, const char* name, auto slot) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    add(tr("Copy as picture"), "CopyAsPicture", [this] { CopyPicture(); });
    add(tr("Save as PNG..."), "SaveAsPng", [this] { AskAndSave(QStringLiteral("png")); });
    add(tr("Save as SVG..."), "SaveAsSvg", [this] { AskAndSave(QStringLiteral("svg")); });
}

// A name may hold characters no folder takes in a file name.
void ChartView::SetFileName(const QString& name) {
    fileName_ = name;
    // Each such character becomes an underscore: "a/b:c" is kept as "a_b_c".
    for (QChar& c : fileName_)
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
}

QImage ChartView::Picture() const {
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels: a view of 400 by 300 at a ratio of 1.5 gives an image of 600 by 450.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new image holds undefined pixels, so it is filled before anything is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Qt's render is not a const function, hence the cast in this const one.
    const_cast<ChartView*>(this)->render(&painter);
    return image;
}

void ChartView::CopyPicture() const {
    QGuiApplication::clipboard()->setImage(Picture());
}

// Encoded in memory first: the PNG encoder that fails on a full disk in mid-write loses
// what it held.
QString ChartView::SavePng(const QString& path) const {
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (!Picture().save(&picture, "PNG")) return tr("The picture could not be written");
    return WriteWhole(path, picture.data());
}

// Drawn into memory first: the generator does not tell a write that failed.
QString ChartView::SaveSvg(const QString& path) const {
    QBuffer drawing;
    drawing.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&drawing);
    svg.setSize(size());
    svg.setViewBox(rect());
    svg.setTitle(chart()->title());
    QPainter painter;
    if (!painter.begin(&svg)) return tr("The drawing could not be written");
    painter.setRenderHint(QPainter::Antialiasing);
    const_cast<ChartView*>(this)->render(&painter);
    painter.end();
    return WriteWhole(path, drawing.data());
}

void ChartView::AskAndSave(const QString& extension) {
    const QString filter =
        extension == QLatin1String("png") ? tr("PNG picture (*.png)") : tr("SVG drawing (*.svg)");
    QString path = QFileDialog::getSaveFileName(this, tr("Save the chart"),
                                                fileName_ + QLatin1Char('.') + extension, filter);
    // The path is empty when the user cancels the dialog, and nothing is saved or reported then.
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        path += QLatin1Char('.') + extension;
    const QString failure = extension == QLatin1String("png") ? SavePng(path) : SaveSvg(path);
    if (!failure.isEmpty())
        ShowMessageBox(this, tr("The chart cannot be saved as %1: %2").arg(path, failure));
}

}  // namespace skald::ui
