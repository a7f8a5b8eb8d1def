// A log's long texts in the window's fixed labels and buttons: elided with "…" to the room
// each has, whole in the tooltip and in the name a screen reader reads; a value of megabytes
// is cut before any control sees it.
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "fitted_text.h"
#include "fonts.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using FittedTextTest = Form1Test;

const QString kLongBattle = QStringLiteral(
    "The Long Siege of the Northern Fords and the Burning of the Seven Halls of Hrafnsey");
const QString kLongHost = QStringLiteral("[Wolfpack]Thorvald_the_Very_Long_Named_Host_Of_Battles");
const QString kLongPlayer = QStringLiteral("[Wolfpack]Thorvald_Ironbeard_Skullsplitter");
const QString kLongSide = QStringLiteral(
    "[Wolfpack]Thorvald_Ironbeard_Skullsplitter, [Wolfpack]Ragnhild Shieldmaiden of the "
    "Western Isles, [Wolfpack]Bjorn the Unready, [Wolfpack]Asgeir Who Came Too Late");

// The duel with long names and a map name of `mapBytes` bytes.
QByteArray LongLog(qsizetype mapBytes) {
    QFile fixture(QStringLiteral(SKALD_FIXTURES "/ui/internet_duel.log"));
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray log = fixture.readAll();
    log.replace("Battle Name:: Ford of the Avon", "Battle Name:: " + kLongBattle.toLatin1());
    log.replace("Host:: [Wolf]Gormax", "Host:: " + kLongHost.toLatin1());
    log.replace("Attackers:: [Wolf]Gormax", "Attackers:: " + kLongSide.toLatin1());
    log.replace("Player Name:: [Wolf]Gormax", "Player Name:: " + kLongPlayer.toLatin1());
    log.replace("Map Name:: Wessex", "Map Name:: " + QByteArray(mapBytes, 'W'));
    return log;
}

// Every line of the label fits its width, and all its lines its height.
void ExpectFits(const QLabel* label) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split('\n');
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    EXPECT_LE(lines.size() * metrics.lineSpacing(), label->height());
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
}

// A tooltip's lines read as one text again.
QString AsOneLine(QString tip) {
    return tip.replace('\n', ' ');
}

TEST_F(FittedTextTest, LongNamesAreElidedWithTheWholeTextInTheTooltip) {
    folder.WriteFile("internet_long.log", LongLog(20));
    MakeWindow();
    ClickLog("internet_long.log");

    const struct {
        const char* label;
        QString whole;
        QString tip;  // the label's own tooltip, before the whole text
    } cases[] = {
        {"GameNameLabel", kLongBattle, ""},
        {"hostLAB", kLongHost, ""},
        {"attLAB", kLongSide, "Attackers! "},
    };
    for (const auto& c : cases) {
        const auto* label = Find<QLabel>(c.label);
        ExpectFits(label);
        EXPECT_EQ(AsOneLine(label->toolTip()), c.tip + c.whole) << c.label;
#if QT_CONFIG(accessibility)
        EXPECT_EQ(label->accessibleName(), c.whole) << c.label;
#endif
    }
    EXPECT_GT(Find<QLabel>("attLAB")->text().count('\n'), 0) << "the side label has lines to fill";
    EXPECT_EQ(Find<QLabel>("provinceLAB")->toolTip(), "") << "a value that fits has no tooltip";

    auto* button = Find<QRadioButton>("PlayerNameOption0");
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const int right =
        button->x() + room.left() + button->fontMetrics().horizontalAdvance(button->text());
    EXPECT_LE(right, Find<QWidget>("SelectLogfilePicture2")->x())
        << "the name runs under the cover";
    EXPECT_TRUE(button->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(button->toolTip(), kLongPlayer);
#if QT_CONFIG(accessibility)
    EXPECT_EQ(button->accessibleName(), kLongPlayer);
#endif
}

TEST_F(FittedTextTest, AValueOfMegabytesIsCutBeforeTheLabelGetsIt) {
    folder.WriteFile("internet_huge.log", LongLog(4 << 20));
    MakeWindow();
    ClickLog("internet_huge.log");

    const auto* map = Find<QLabel>("provinceLAB");
    EXPECT_LE(map->text().size(), kShownTextLimit + 1);
    EXPECT_LE(map->toolTip().size(), 2 * kShownTextLimit);
#if QT_CONFIG(accessibility)
    EXPECT_LE(map->accessibleName().size(), kShownTextLimit + 1);
    EXPECT_TRUE(map->accessibleName().startsWith("WWWWWWWW"));
#endif
}

// A text fitted again is fitted anew whenever the outcome could differ: a new text, a label
// of another size or font, or a label that was given another text meanwhile.
TEST(ShowFittedTest, FittingAgainFollowsTheTextTheRoomAndTheLabel) {
    QLabel label;
    label.setFont(LayoutFont(QStringLiteral("Arial"), 8.25));
    label.resize(400, 16);
    ShowFitted(&label, kLongHost);
    ASSERT_EQ(label.text(), kLongHost);
    ShowFitted(&label, kLongHost);
    EXPECT_EQ(label.text(), kLongHost) << "the same text fitted again";

    label.resize(80, 16);
    ShowFitted(&label, kLongHost);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << "narrower: elided";
    EXPECT_EQ(AsOneLine(label.toolTip()), kLongHost);

    label.setFont(LayoutFont(QStringLiteral("Arial"), 4));
    label.resize(400, 16);
    ShowFitted(&label, kLongHost);
    EXPECT_EQ(label.text(), kLongHost) << "wider: whole again";
    EXPECT_TRUE(label.toolTip().isEmpty());

    label.clear();
    ShowFitted(&label, kLongHost);
    EXPECT_EQ(label.text(), kLongHost) << "emptied by another hand, shown again";
    ShowFitted(&label, QStringLiteral("Gormax"), QStringLiteral("Host"));
    EXPECT_EQ(label.text(), QStringLiteral("Gormax"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("Host"));
}

// Qt measures the kept text and the "…" apart, so its elided text can be a pixel wider than
// the room it was given; what a label shows never is.
TEST(ElidedTest, EveryElidedTextFitsItsWidth) {
    const QFont fonts[] = {LayoutFont(QStringLiteral("MS Sans Serif"), 8.25, true),
                           LayoutFont(QStringLiteral("Arial"), 8.25, true),
                           LayoutFont(QStringLiteral("Arial"), 8.25),
                           LayoutFont(QStringLiteral("Arial"), 9.75, true)};
    const QString texts[] = {QStringLiteral("19:4DA9:17"), QStringLiteral("12/05/03 19:47"),
                             QStringLiteral("[Wolf]Gormax the Bold"), kLongSide,
                             QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("il1.il1.il1.il1."),
                             // each once a pixel too wide in MS Sans Serif
                             QStringLiteral("BGP,rX-D'"), QStringLiteral("F.8%Z@XY`Zv:"),
                             QStringLiteral("{oZ~R#Y;tf;"), QStringLiteral("5k$J!U#8PAbI")};
    for (const QFont& font : fonts) {
        const QFontMetrics metrics(font);
        const int least = metrics.horizontalAdvance(QChar(0x2026));
        for (const QString& text : texts)
            for (int width = least; width <= 160; ++width)
                for (const int lines : {1, 2}) {
                    const QString shown = Elided(text, font, width, lines);
                    for (const QString& line : shown.split('\n'))
                        EXPECT_LE(metrics.horizontalAdvance(line), width)
                            << line.toStdString() << " of " << text.toStdString() << " in " << width
                            << " px, " << font.pointSizeF() << " pt";
                }
    }
}

}  // namespace
}  // namespace skald::ui::test
