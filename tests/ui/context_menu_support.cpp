/*
 * Queues a handler and then sends the context menu event; the handler runs inside the menu's own
 * loop, notes the commands and ends the menu by key, which lets the send return with the list
 * filled.
 */
#include "context_menu_support.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace skald::ui::test {

QStringList ChooseFromContextMenu(QWidget* view, const QString& command) {
    QStringList offered;
    // The menu runs an event loop of its own; it is handled from inside that loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            offered << action->text() + (action->isEnabled() ? "" : " (disabled)");
            // A disabled command is noted but not chosen, and so ends like an unknown one.
            if (action->text() == command && action->isEnabled()) chosen = action;
        }
        if (!chosen) {
            // The menu must be closed here, or its loop would go on and sendEvent would not
            // return.
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    auto* area = qobject_cast<QAbstractScrollArea*>(view);
    QWidget* target = area ? area->viewport() : view;
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, target->mapToGlobal(centre));
    QApplication::sendEvent(target, &event);
    return offered;
}

}  // namespace skald::ui::test
