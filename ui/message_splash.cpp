#include "message_splash.h"

#include <QScreen>

#include "art.h"
#include "fonts.h"
#include "form1_layout.h"

namespace skald::ui {

const char* const kGreeting = "www.warbelt-league.example, the place for your online experience.";

bool IsGreetingName(const QString& caption) {
    return caption.contains(QLatin1String("Gormax"), Qt::CaseSensitive) ||
           caption.contains(QLatin1String("Hrok"), Qt::CaseSensitive);
}

MessageSplash::MessageSplash(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      messageLabel1_(new QLabel(this)),
      messageCommand_(new QPushButton(this)) {
    setObjectName(QStringLiteral("MessageSplash"));
    setFixedSize(321, 359);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* picture = new ArtPicture(art::kMessage, QColor(0x402810), this);
    picture->setGeometry(0, 0, 186, 359);
    picture->lower();  // the greeting's text runs over the picture's right edge

    messageLabel1_->setObjectName(QStringLiteral("MessageLabel1"));
    messageLabel1_->setGeometry(168, 40, 153, 217);
    messageLabel1_->setFont(LayoutFont(QStringLiteral("Arial"), 12, true));
    messageLabel1_->setAlignment(Qt::AlignCenter);
    messageLabel1_->setWordWrap(true);
    messageLabel1_->setTextFormat(Qt::PlainText);
    QPalette grey = messageLabel1_->palette();
    grey.setColor(QPalette::WindowText, QColor(layout::kLightText));
    messageLabel1_->setPalette(grey);

    messageCommand_->setObjectName(QStringLiteral("MessageCommand"));
    messageCommand_->setGeometry(208, 312, 113, 49);
    messageCommand_->setFlat(true);
    messageCommand_->setIconSize(QSize(113, 49));
    messageCommand_->setIcon(QIcon(
        RenderArt(art::kMessageButton, QSize(113, 49), devicePixelRatioF(), QColor(0x606060))));
    messageCommand_->setAccessibleName(tr("Close"));
    connect(messageCommand_, &QPushButton::clicked, this, &QWidget::close);
}

void MessageSplash::Greet() {
    messageLabel1_->setText(QString::fromLatin1(kGreeting));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
}

}  // namespace skald::ui
