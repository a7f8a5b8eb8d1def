// What a screen reader finds in the main window: every control it reaches has a name, the
// lists and the grid are named after what they hold, and a description tells what they do.
#include <QAccessible>
#include <QWidget>

#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using AccessibilityTest = Form1Test;

// The entries of a list or a grid are named by what they show (an empty cell by nothing);
// the controls around them are what must be named.
bool IsEntry(QAccessible::Role role) {
    return role == QAccessible::Cell || role == QAccessible::ListItem || role == QAccessible::Row ||
           role == QAccessible::ColumnHeader || role == QAccessible::RowHeader ||
           role == QAccessible::TreeItem;
}

QString Describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return QStringLiteral("%1 (role 0x%2)")
        .arg(object ? object->objectName() + "/" + object->metaObject()->className() : "?")
        .arg(static_cast<int>(node->role()), 0, 16);
}

// The shown controls under `node` that have no name.
void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0) {
    if (!node || !node->isValid() || depth > 32) return;
    if (node->state().invisible || node->rect().isEmpty()) return;  // not on the screen
    if (IsEntry(node->role())) return;
    if (node->text(QAccessible::Name).trimmed().isEmpty()) unnamed << Describe(node);
    for (int i = 0; i < node->childCount(); ++i) CollectUnnamed(node->child(i), unnamed, depth + 1);
}

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowHasAName) {
    ClickLog("internet_duel.log");
    QStringList unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(form.get()), unnamed);
    EXPECT_EQ(unnamed, QStringList());
}

TEST_F(AccessibilityTest, TheListsAndTheGridAreNamedAfterWhatTheyHold) {
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {"Dir2", QAccessible::List, "Folders"},
        {"File2", QAccessible::List, "Battle logs"},
        {"WarBeltList", QAccessible::List, "War Belt report"},
        {"ArmyGrid", QAccessible::Table, "Army table"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(Find<QWidget>(c.control));
        ASSERT_NE(node, nullptr) << c.control;
        EXPECT_EQ(node->role(), c.role) << c.control;
        EXPECT_EQ(node->text(QAccessible::Name), c.name) << c.control;
        EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << c.control;
    }
}

}  // namespace
}  // namespace skald::ui::test
