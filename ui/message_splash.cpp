/*
 * Shows a fixed-size, frameless greeting window made of a picture, a label and a button drawn as a
 * picture. The constructor sets up the black window and places its controls once. Greet then looks
 * for a font in which every word fits the label's width, breaks the text into lines measured in
 * that same font, centres the window and shows it. Clicking the button closes the window.
 */
#include "message_splash.h"

#include <QScreen>
#include <QStringList>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "accessible_text.h"
#include "art.h"
#include "fonts.h"
#include "form1_layout.h"

namespace skald::ui {

// Only marked for translation here; the context named must stay that of the class whose tr() looks
// it up in Greet, or the text stays untranslated.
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
    // The base class's painting is not called, so no native frame or label appears; the focus
    // frame has to be drawn here, 3 pixels inside the edge.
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

}  // namespace

QString WrapGreeting(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // At the first word `line` is still empty; without that check a first word wider than
        // `width` would put a blank line on top.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

QFont GreetingFont(const QString& text, QFont font, int width) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // From 12 points the sizes tried are 12, 11.75 and so on down to 6.25; if a word is too wide
    // even then, the font comes back at 6.25. A font already at 6 points or less comes back
    // unchanged.
    for (qreal points = font.pointSizeF(); points > 6; points -= 0.25) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        if (std::all_of(words.begin(), words.end(), [&](const QString& word) {
                return metrics.horizontalAdvance(word) <= width;
            }))
            break;
    }
    return font;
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
    // Closing only hides the window, as it is not set to delete itself, so Greet can show it
    // again.
    connect(messageCommand_, &QPushButton::clicked, this, &QWidget::close);
}

void MessageSplash::Greet() {
    const QString greeting = tr(kGreeting);
    // Starts from 12 points at each call, not from the label's present font, so an earlier
    // reduction is not carried over.
    const QFont font = GreetingFont(greeting, LayoutFont(QStringLiteral("Arial"), 12, true),
                                    messageLabel1_->width());
    messageLabel1_->setFont(font);
    messageLabel1_->setText(WrapGreeting(greeting, QFontMetrics(font), messageLabel1_->width()));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
}

}  // namespace skald::ui
