// A right click on a view, as the window system turns it into a context menu request, and a
// command chosen from the menu that opens.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace skald::ui::test {

// Opens the context menu of `view` (for a list or a table: of its viewport) at its centre and
// chooses the command `command` with the keys, as a user does; a command that is not there or
// disabled is not chosen and the menu is closed. Returns the commands the menu offered, each
// "text" or "text (disabled)".
QStringList ChooseFromContextMenu(QWidget* view, const QString& command);

}  // namespace skald::ui::test
