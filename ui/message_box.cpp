#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace skald::ui {

namespace {

MessageHandler& Handler() {
    static MessageHandler handler;
    return handler;
}

// A message can come in the middle of a load, while the busy pointer is up; the box itself
// gets the ordinary pointer so that its OK button looks clickable.
void ShowInBox(QWidget* parent, const QString& text,
               const std::vector<MessageAction>& actions = {}) {
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    std::vector<QAbstractButton*> buttons;
    for (const MessageAction& action : actions)
        buttons.push_back(box.addButton(action.label, QMessageBox::ActionRole));
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) actions[i].run();
    if (busy) QApplication::restoreOverrideCursor();
}

}  // namespace

MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void ShowMessageBox(QWidget* parent, const QString& text) {
    if (Handler()) {
        Handler()(parent, text);
        return;
    }
    ShowInBox(parent, text);
}

void ShowMessageBox(QWidget* parent, const QString& text,
                    const std::vector<MessageAction>& actions) {
    if (Handler()) {
        Handler()(parent, text);
        return;
    }
    ShowInBox(parent, text, actions);
}

}  // namespace skald::ui
