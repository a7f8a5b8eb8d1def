/*
 * Turns a fixed table of commands into actions on the view, which Qt then shows as its context
 * menu. A triggered action asks the source for the text in its own format at that moment and puts
 * it on the clipboard, so nothing is kept between copies.
 */
#include "copy_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "shown_text.h"

namespace skald::ui {

namespace {

struct Command {
    ForumFormat format;
    const char* name;
    const char* text;
};

// The order here is the order in the menu, and entry i belongs to actions_[i], so the table and
// that array must keep the same length.
constexpr std::array<Command, 3> kCommands = {{
    {ForumFormat::Text, "CopyAsText", QT_TRANSLATE_NOOP("skald::ui::CopyMenu", "Copy as text")},
    {ForumFormat::BBCode, "CopyAsBBCode",
     QT_TRANSLATE_NOOP("skald::ui::CopyMenu", "Copy as BBCode")},
    {ForumFormat::Markdown, "CopyAsMarkdown",
     QT_TRANSLATE_NOOP("skald::ui::CopyMenu", "Copy as Markdown")},
}};

}  // namespace

// The source is called on a later click, so whatever it refers to must still be alive then.
CopyMenu::CopyMenu(QWidget* view, Source source) : QObject(view), source_(std::move(source)) {
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        const Command& command = kCommands[i];
        auto* action = new QAction(tr(command.text), view);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, command] { Copy(command.format); });
        view->addAction(action);
        actions_[i] = action;
    }
}

void CopyMenu::SetEnabled(bool enabled) {
    for (QAction* action : actions_) action->setEnabled(enabled);
}

QAction* CopyMenu::Action(ForumFormat format) const {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (kCommands[i].format == format) return actions_[i];
    return nullptr;
}

void CopyMenu::Copy(ForumFormat format) const {
    QGuiApplication::clipboard()->setText(FromUtf8(source_(format)));
}

}  // namespace skald::ui
