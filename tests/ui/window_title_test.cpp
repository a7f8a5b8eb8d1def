// Names in window titles: a title reads "[*]" as the place of its unsaved-changes mark, so a
// clan tag "[*]" would vanish from the title unless written as "[*][*]".
#include <gtest/gtest.h>
#include <QWindow>

#include "player_battles_window.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

TEST(WindowTitle, ShowsANameWithTheModifiedMarkAsWritten) {
    for (const char* name : {"[*]Ragnar", "Sven&Co", "[*][*]"}) {
        SCOPED_TRACE(name);
        PlayerBattlesWindow window(".", nullptr);
        window.ShowPlayer(name, {});
        window.show();
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->title(),
                  QStringLiteral("Battles of %1").arg(QString::fromUtf8(name)));
    }
}

}  // namespace
}  // namespace skald::ui::test
