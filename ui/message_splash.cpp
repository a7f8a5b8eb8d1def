#include "message_splash.h"

#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "accessible_text.h"
#include "art.h"
#include "fonts.h"
#include "form1_layout.h"

namespace skald::ui {

const char* const kGreeting =
    QT_TRANSLATE_NOOP("skald::ui::MessageSplash",
                      "www.warbelt-league.example, the place for your online experience.");

namespace {

constexpr QSize kSplashSize{321, 361};  // the OK picture's lower edge, 312 + 49, is inside

// A push button that is its picture: drawn over the whole button at the screen's own pixel
// ratio, with the focus frame over it while it has the keyboard.
class PictureButton : public QPushButton {
public:
    PictureButton(const QString& resource, QWidget* parent)
        : QPushButton(parent), art_(resource, QColor(0x606060)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.drawPixmap(0, 0, art_.For(*this));
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(3, 3, -3, -3);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    CachedArt art_;
};

// The pieces a word may be broken into: a web address after its first dot and before each
// later one ("www." / "warbelt-league" / ".example,"), never at its hyphen; any other word
// stays whole.
QStringList Pieces(const QString& word) {
    QStringList pieces;
    const qsizetype firstDot = word.indexOf(QLatin1Char('.'));
    if (firstDot < 0 || firstDot + 1 >= word.size()) return {word};
    qsizetype start = 0;
    for (qsizetype i = firstDot + 1; i < word.size(); ++i) {
        if (i != firstDot + 1 && word[i] != QLatin1Char('.')) continue;
        pieces << word.mid(start, i - start);
        start = i;
    }
    pieces << word.mid(start);
    return pieces;
}

}  // namespace

QString WrapGreeting(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QStringList pieces = Pieces(word);
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            const QString joint = line.isEmpty() || p > 0 ? QString() : QStringLiteral(" ");
            if (!line.isEmpty() && metrics.horizontalAdvance(line + joint + pieces[p]) > width) {
                lines << line;
                line = pieces[p];
            } else {
                line += joint + pieces[p];
            }
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

bool IsGreetingName(const QString& caption) {
    return caption.contains(QLatin1String("Gormax"), Qt::CaseSensitive) ||
           caption.contains(QLatin1String("Hrok"), Qt::CaseSensitive);
}

MessageSplash::MessageSplash(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      messageLabel1_(new QLabel(this)),
      messageCommand_(new PictureButton(art::kMessageButton, this)) {
    setObjectName(QStringLiteral("MessageSplash"));
    setFixedSize(kSplashSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* picture = new ArtPicture(art::kMessage, QColor(0x402810), this);
    picture->setGeometry(0, 0, 186, kSplashSize.height());
    picture->lower();  // the greeting's text runs over the picture's right edge

    messageLabel1_->setObjectName(QStringLiteral("MessageLabel1"));
    messageLabel1_->setGeometry(168, 40, 153, 217);
    messageLabel1_->setFont(LayoutFont(QStringLiteral("Arial"), 12, true));
    messageLabel1_->setAlignment(Qt::AlignCenter);
    messageLabel1_->setTextFormat(Qt::PlainText);
    QPalette grey = messageLabel1_->palette();
    grey.setColor(QPalette::WindowText, QColor(layout::kLightText));
    messageLabel1_->setPalette(grey);

    messageCommand_->setObjectName(QStringLiteral("MessageCommand"));
    messageCommand_->setGeometry(208, 312, 113, 49);
    SetAccessibleName(messageCommand_, tr("Close"));
    connect(messageCommand_, &QPushButton::clicked, this, &QWidget::close);
}

void MessageSplash::Greet() {
    messageLabel1_->setText(
        WrapGreeting(tr(kGreeting), messageLabel1_->fontMetrics(), messageLabel1_->width()));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
}

}  // namespace skald::ui
