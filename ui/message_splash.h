// MessageSplash: the sponsor's greeting, a small window of its own that opens without
// blocking the main window when certain players are chosen.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace skald::ui {

// The greeting, the sponsor's web address first.
extern const char* const kGreeting;

// `text` in lines no wider than `width`, broken at its spaces only: a web address stays whole,
// never broken at a dot or a hyphen, which would read as part of it.
QString WrapGreeting(const QString& text, const QFontMetrics& metrics, int width);

// `font`, made smaller in quarter points where a word of `text` (the web address) would not
// fit `width` on a line of its own.
QFont GreetingFont(const QString& text, QFont font, int width);

// Whether choosing the player named `caption` brings up the greeting: it holds "Gormax" or
// "Hrok", letter case as written.
bool IsGreetingName(const QString& caption);

class MessageSplash : public QWidget {
    Q_OBJECT
public:
    explicit MessageSplash(QWidget* parent);

    // Sets the greeting into MessageLabel1 and shows the window, centred, without waiting.
    void Greet();

private:
    QLabel* messageLabel1_;
    QPushButton* messageCommand_;
};

}  // namespace skald::ui
