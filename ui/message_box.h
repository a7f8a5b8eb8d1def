// Every message box of the program goes through here: a box with an OK button, or whatever
// a test puts in its place to count the messages without waiting for a click.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace skald::ui {

using MessageHandler = std::function<void(QWidget* parent, const QString& text)>;

// Puts `handler` in the place of the message box and returns the handler it replaces. An
// empty handler brings the message box back.
MessageHandler SetMessageHandler(MessageHandler handler);

// Shows `text` in a message box with an OK button over `parent` (centred on the screen when
// there is none) and returns once it is closed.
void ShowMessageBox(QWidget* parent, const QString& text);

// The same with a button per action beside OK ("Open in browser"); a click on one does it and
// closes the box. A test's handler is told the text alone.
struct MessageAction {
    QString label;
    std::function<void()> run;
};
void ShowMessageBox(QWidget* parent, const QString& text,
                    const std::vector<MessageAction>& actions);

}  // namespace skald::ui
