#include "open_splash.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "art.h"
#include "fonts.h"

namespace skald::startup {

namespace {

constexpr int kMargin = 8;
constexpr QSize kFrame1{480, 270};
// The colours leave out the alpha byte: a QColor made from a QRgb ignores it and is opaque.
constexpr QRgb kDarkRed = 0x880000;

struct Line {
    QString text;
    QRect place;
    qreal points;
    QRgb colour;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool oneLine = false;  // kept on one line, in a smaller size where the language needs it
};

// The largest size up to `line.points`, in quarter points, at which the line's text fits its
// width on one line: a translated title can be longer than the English one.
QFont FittedFont(const Line& line) {
    QFont font = ui::LayoutFont(QStringLiteral("Arial"), line.points, true);
    if (!line.oneLine) return font;
    for (qreal points = line.points; points > 6; points -= 0.25) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font).horizontalAdvance(line.text) <= line.place.width()) break;
    }
    return font;
}

QLabel* PlaceLine(QWidget* parent, const Line& line) {
    auto* label = new QLabel(line.text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(!line.oneLine);
    label->setAlignment(line.align);
    label->setFont(FittedFont(line));
    label->setGeometry(line.place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(line.colour));
    label->setPalette(palette);
    return label;
}

}  // namespace

// The button is made as a child of the panel, so frame1_ has to be initialised before command1_;
// members follow the order of their declaration in the class.
OpenSplash::OpenSplash()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      frame1_(new QFrame(this)),
      command1_(new QPushButton(tr("Enter"), frame1_)) {
    setObjectName(QStringLiteral("OpenSplash"));
    setWindowTitle(tr("Skald"));
    // The margin counts on both sides: 480 + 2 * 8 by 270 + 2 * 8 gives 496 by 286.
    setFixedSize(kFrame1.width() + 2 * kMargin, kFrame1.height() + 2 * kMargin);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(QRect(QPoint(kMargin, kMargin), kFrame1));
    QPalette red = frame1_->palette();
    red.setColor(QPalette::Window, QColor(kDarkRed));
    frame1_->setPalette(red);
    // A child widget does not paint its own background unless told to; without this the black of
    // the window would show through.
    frame1_->setAutoFillBackground(true);
    frame1_->installEventFilter(this);
    PlaceContents();
}

void OpenSplash::PlaceContents() {
    auto* picture = new ui::ArtPicture(ui::art::kOpening, QColor(0x301008), frame1_);
    picture->setObjectName(QStringLiteral("OpeningPicture"));
    picture->setGeometry(8, 8, 160, 160);
    const Line lines[] = {
        {tr("Battle Log Reader"), QRect(180, 8, 292, 40), 21.75, 0xF0D890,
         Qt::AlignLeft | Qt::AlignVCenter, true},
        {tr("made by the Skald team"), QRect(180, 54, 292, 28), 15.75, 0xE0E0E0,
         Qt::AlignLeft | Qt::AlignVCenter, true},
        {tr("Skald"), QRect(180, 90, 292, 50), 27.75, 0xB0B0B0},
        {tr("version 0.2: 20-06-2003"), QRect(180, 146, 292, 16), 8.25, 0x404040,
         Qt::AlignRight | Qt::AlignVCenter},
        {tr("The tool is designed for screens with a resolution of 1024x768 pixels or more."),
         QRect(8, 178, 464, 32), 8.25, 0xE0E0E0},
        {tr("Skald is free of charge and free software under the GNU GPL, version 3 or later."),
         QRect(8, 214, 368, 44), 8.25, 0xE0E0E0},
    };
    const char* names[] = {"TitleLabel",   "MakersLabel",  "NameLabel",
                           "VersionLabel", "WarningLabel", "LicenceLabel"};
    for (int i = 0; i < 6; ++i)
        PlaceLine(frame1_, lines[i])->setObjectName(QString::fromLatin1(names[i]));

    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(388, 226, 84, 36);
    command1_->setFont(ui::LayoutFont(QStringLiteral("Arial"), 8.25));
    QPalette grey = command1_->palette();
    grey.setColor(QPalette::Button, QColor(0xC0C0C0));
    grey.setColor(QPalette::ButtonText, Qt::black);
    command1_->setPalette(grey);
    command1_->setAutoDefault(true);
    command1_->setFocus();
    connect(command1_, &QPushButton::clicked, this, &OpenSplash::entered);
}

void OpenSplash::ShowCentred() {
    // On a free area of 1024 by 768 at the origin the centres are (511, 383) and (247, 142), so
    // the window moves to (264, 241). The area carries its screen's own offset, which keeps this
    // right on a second screen.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void OpenSplash::Release() {
    if (!isVisible()) destroy();
}

// A click on the panel itself enters; the labels and the picture pass their clicks on to the
// panel, which tells them apart by the child under the pointer.
bool OpenSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame1_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The filter sits on the panel, so the position is already in its coordinates; childAt()
        // gives null where no child lies under the pointer.
        if (press->button() == Qt::LeftButton && !frame1_->childAt(press->position().toPoint())) {
            emit entered();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused child leaves unhandled. Going through click() keeps one path
// to entered().
void OpenSplash::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        command1_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs for a close() made by code as well as by the user, whereas hide() does not come here; code
// that closes the window after entering would therefore emit this signal too.
void OpenSplash::closeEvent(QCloseEvent* event) {
    emit closedWithoutEntering();
    QWidget::closeEvent(event);
}

}  // namespace skald::startup
