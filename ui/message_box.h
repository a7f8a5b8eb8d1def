// Every message box of the program goes through here: a box with an OK button, or whatever
// a test puts in its place to count the messages without waiting for a click.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace skald::ui {

using MessageHandler = std::function<void(QWidget* parent, const QString& text)>;

// Puts `handler` in the place of the message box and returns the handler it replaces. An
// empty handler brings the message box back.
MessageHandler SetMessageHandler(MessageHandler handler);

// Shows `text` in a message box with an OK button over `parent` (centred on the screen when
// there is none) and returns once it is closed.
void ShowMessageBox(QWidget* parent, const QString& text);

}  // namespace skald::ui
