// The player buttons: a click redraws the army table and, for the greeting names in their
// own letter case, opens the greeting without blocking the main window.
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "message_splash.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using PlayerSelectorTest = Form1Test;

TEST_F(PlayerSelectorTest, GreetingNamesGreetInTheirOwnLetterCaseOnly) {
    ClickLog("internet_greetings.log");
    auto* splash = Find<QWidget>("MessageSplash");
    const struct {
        const char* caption;
        bool greets;
    } cases[] = {
        {"[Clan]Gormax", true}, {"Hrok", true},     {"gormax", false}, {"HROK", false},
        {"Sven Hrokson", true}, {"Gor max", false}, {"", false},       {"", false},
    };
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        SCOPED_TRACE(cases[slot].caption);
        ASSERT_EQ(Find<QAbstractButton>(QStringLiteral("PlayerNameOption%1").arg(slot))->text(),
                  cases[slot].caption);
        ClickPlayer(slot);
        EXPECT_EQ(splash->isVisible(), cases[slot].greets);
        EXPECT_EQ(GridCells(), TableCells(ReadAlone(folder.File("internet_greetings.log")), slot));
        if (!splash->isVisible()) continue;
        EXPECT_EQ(Find<QLabel>("MessageLabel1")->text().remove('\n').remove(' '),
                  QString::fromLatin1(kGreeting).remove(' '));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QTest::mouseClick(Find<QPushButton>("MessageCommand"), Qt::LeftButton);
        EXPECT_FALSE(splash->isVisible());
    }
}

// What a button draws of its text: an "&" is dropped and the character after it taken as
// written (underlined as a shortcut key unless it is another "&").
QString Drawn(const QString& text) {
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
        drawn += text[i];
    }
    return drawn;
}

// A name shows its "&" as written, whatever stands around it, and gives its button no
// shortcut key.
TEST_F(PlayerSelectorTest, AmpersandsInNamesShowAsWrittenAndMakeNoShortcut) {
    folder.CopyLog("internet_ampersand.log");
    MakeWindow();
    ClickLog("internet_ampersand.log");
    const char* names[] = {"Sven&Co", "Ulf&&Bjorn", "Thora&", "&Eirik", "[*]Ragnar", "Astrid"};
    for (int slot = 0; slot < 6; ++slot) {
        const QString name = QString::fromLatin1(names[slot]);
        SCOPED_TRACE(name.toStdString());
        auto* button = Find<QAbstractButton>(QStringLiteral("PlayerNameOption%1").arg(slot));
        EXPECT_EQ(Drawn(button->text()), name) << button->text().toStdString();
        EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty());
        EXPECT_TRUE(button->shortcut().isEmpty());
    }
    EXPECT_EQ(Text("hostLAB"), "Sven&Co");
}

}  // namespace
}  // namespace skald::ui::test
