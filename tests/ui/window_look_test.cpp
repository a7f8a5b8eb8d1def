// How the window looks to a careful user: the check box's box shows, nothing scrolls on the
// smallest screen, the greeting window holds its picture and breaks the address well, and the
// windows beside the main window share its dark look.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include "chart_view.h"
#include "fates_chart_window.h"
#include "language.h"
#include "message_splash.h"
#include "player_battles_window.h"
#include "standings_model.h"
#include "standings_view.h"
#include "standings_window.h"
#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

using WindowLookTest = Form1Test;

// The share of the pixels of `area` in `image` that stand clearly apart from `back`.
double ShareApartFrom(const QImage& image, const QRect& area, QColor back) {
    // The distance is the sum of the three channel differences. Against 0x000040, which is (0, 0,
    // 64), a pixel of (192, 192, 192) gives 192 + 192 + 128 = 512 and counts, while (40, 40, 104)
    // gives exactly 120 and does not.
    int apart = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - back.red()) +
                                 std::abs(c.green() - back.green()) +
                                 std::abs(c.blue() - back.blue());
            if (distance > 120) ++apart;
        }
    // bottom() and right() are the last row and column inside the area, so the loops visit width
    // times height pixels. The area must not be empty, or this divides by zero.
    return static_cast<double>(apart) / (area.width() * area.height());
}

TEST_F(WindowLookTest, TheCheckBoxShowsItsBoxTickedAndCleared) {
    auto* box = Find<QCheckBox>("ReadLogfileCheck");
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    ASSERT_FALSE(indicator.isEmpty());
    for (bool ticked : {true, false}) {
        box->setChecked(ticked);
        // On a scaled screen grab() gives more pixels than the widget's size; scaling back makes
        // the indicator's rectangle, which is in widget coordinates, fit the image.
        const QImage image = box->grab().toImage().scaled(box->size());
        EXPECT_GT(ShareApartFrom(image, indicator, QColor(0x000040)), 0.5)
            << (ticked ? "ticked" : "cleared") << ": the box is drawn in the panel's colour";
    }
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(0xC0C0C0)) << "the caption";
}

TEST_F(WindowLookTest, NothingScrollsOnTheSmallestScreenAndPicture1StandsFromItsLeftEdge) {
    const QWidget* picture1 = Find<QWidget>("Picture1");
    const auto scrollBarsShown = [&] {
        QStringList shown;
        // A scroll area keeps each bar in a container widget, so the area is the bar's
        // grandparent. Bars of item views are left out, since lists and grids may scroll.
        for (const QScrollBar* bar : form->findChildren<QScrollBar*>())
            if (bar->isVisible() &&
                !qobject_cast<QAbstractItemView*>(bar->parentWidget()->parentWidget()))
                shown << bar->objectName() + "/" + bar->parentWidget()->objectName();
        return shown;
    };
    // The expected places fit an area of 1028 x 748 that is centred but never placed below 0:
    // (1920 - 1028) / 2 = 446 and (1080 - 748) / 2 = 166. At 1024 x 768 the left would be -2 and
    // becomes 0, and the top is 10; at a height of 700 the top is held at 0 too.
    const struct {
        QSize window;
        QPoint picture1;
    } cases[] = {
        {{1024, 768}, {0, 10}},
        {{1024, 700}, {0, 0}},
        {{1920, 1080}, {446, 166}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height()).toStdString());
        form->resize(c.window);
        // Lets pending resize and layout events run before any place is read.
        QTest::qWait(0);
        EXPECT_EQ(picture1->mapTo(form.get(), QPoint(0, 0)), c.picture1);
        EXPECT_EQ(scrollBarsShown(), QStringList());
    }
}

TEST_F(WindowLookTest, TheGreetingHoldsItsPictureAndNeverBreaksTheAddress) {
    ClickLog("internet_greetings.log");
    ClickPlayer(0);
    auto* splash = Find<QWidget>("MessageSplash");
    ASSERT_TRUE(splash->isVisible());
    const auto* ok = Find<QPushButton>("MessageCommand");
    EXPECT_TRUE(splash->rect().contains(ok->geometry())) << "the OK picture is cut";

    const auto* label = Find<QLabel>("MessageLabel1");
    const QStringList lines = label->text().split('\n');
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width())
            << line.toStdString();
        EXPECT_FALSE(line.endsWith(QLatin1Char('-'))) << line.toStdString();
    }
    // The address stands whole on a line of its own.
    EXPECT_TRUE(lines.front().startsWith("www.warbelt-league.example"))
        << lines.front().toStdString();
    EXPECT_EQ(QString(label->text()).remove('\n').remove(' '),
              QString::fromLatin1(kGreeting).remove(' '));
}

// The average lightness (0 to 255) of the pixels of `image`.
double MeanLightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += image.pixelColor(x, y).lightness();
    return sum / (static_cast<double>(image.width()) * image.height());
}

TEST_F(WindowLookTest, TheWindowsBesideTheMainWindowShareItsDarkLook) {
    StandingsWindow standings(".", nullptr);
    FatesChartWindow fates(nullptr);
    UnitOutcome huscarls{"Huscarls", 60, {30, 10, 10, 0, 10}};
    UnitOutcome archers{"Archers", 40, {0, 20, 0, 5, 15}};
    fates.ShowArmy("[Wolf]Asgeir", "Stamford", {huscarls, archers});
    for (const QWidget* window :
         {static_cast<const QWidget*>(&standings),
          static_cast<const QWidget*>(standings.findChild<PlayerBattlesWindow*>()),
          static_cast<const QWidget*>(&fates)}) {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString());
        const QPalette& palette = window->palette();
        for (QPalette::ColorRole back : {QPalette::Window, QPalette::Base, QPalette::Button})
            EXPECT_LT(palette.color(back).lightness(), 60) << back;
        for (QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            EXPECT_GT(palette.color(text).lightness(), 150) << text;
    }
    // The chart drawn, not only the window's colours: dark behind the bars, light text.
    const QImage drawn = fates.grab().toImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_LT(MeanLightness(drawn), 60);
    EXPECT_GT(fates.View()->chart()->titleBrush().color().lightness(), 150);
}

// A season's worth of a busy player's units: long names and five-figure sums.
std::vector<UnitStanding> BusyUnits() {
    std::vector<UnitStanding> units;
    for (const char* type : {"Bondi Spearmen", "Fyrd Spearmen", "Huscarls", "Norse Bowmen",
                             "Raider Horse", "Berserkers", "Hirdmen", "Thralls"}) {
        UnitStanding unit{"[Wolf]Asgeir", type, 212, 4184, {1834, 1210, 602, 311, 227}, {}};
        unit.sums = {98760, 88123, 61234};
        units.push_back(unit);
    }
    return units;
}

// Each figure of a player's units in view at the window's own size and at the smallest
// screen's width, in each of the window's languages: nothing scrolls sideways, no heading or
// figure is cut.
TEST_F(WindowLookTest, APlayersUnitsFitTheirWindowWithoutScrollingSideways) {
    for (const char* language : {"en", "de", "nl"}) {
        UseLanguage(QLocale(QString::fromLatin1(language)));
        PlayerBattlesWindow window(".", nullptr);
        window.ShowPlayer("[Wolf]Asgeir", {}, BusyUnits());
        window.Tabs()->setCurrentIndex(1);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QSize opened = window.size();
        for (const QSize size : {opened, QSize(784, opened.height())}) {
            SCOPED_TRACE(
                QStringLiteral("%1 at %2 px").arg(language).arg(size.width()).toStdString());
            window.resize(size);
            QTest::qWait(0);
            const StandingsView* units = window.Units();
            EXPECT_FALSE(units->horizontalScrollBar()->isVisible());
            const QHeaderView* header = units->horizontalHeader();
            EXPECT_LE(header->length(), units->viewport()->width());
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c)) continue;
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                    << "the heading of column " << c << " is cut";
                const QModelIndex cell = units->model()->index(0, c);
                EXPECT_GE(header->sectionSize(c),
                          units->fontMetrics().horizontalAdvance(cell.data().toString()))
                    << cell.data().toString().toStdString();
            }
        }
    }
    UseLanguage(QLocale(QLocale::English));
}

// A clan's members too many for the view's width are cut at its edge, whole in the tooltip,
// rather than making the table scroll sideways; the figures keep their room.
TEST_F(WindowLookTest, ALongListOfMembersDoesNotScrollSideways) {
    ClanStanding wolf;
    wolf.name = "Wolf";
    wolf.battles = 12;
    for (int i = 0; i < 40; ++i)
        wolf.members.push_back("[Wolf]Asgeir the Far-Travelled " + std::to_string(i));
    StandingsView view(".", nullptr);
    view.Source()->SetTable(ClansTable({wolf}));
    view.resize(900, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.FitColumns();
    QTest::qWait(0);
    QHeaderView* header = view.horizontalHeader();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    const int last = header->count() - 1;
    EXPECT_GE(header->sectionSize(last), header->sectionSizeHint(last));
    for (int c = 0; c < last; ++c)
        EXPECT_GE(header->sectionSize(c), view.model()->index(0, c).data().toString().isEmpty()
                                              ? 0
                                              : view.fontMetrics().horizontalAdvance(
                                                    view.model()->index(0, c).data().toString()))
            << c;
    EXPECT_TRUE(view.model()
                    ->index(0, last)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Far-Travelled 39")));
}

// A column sized to its heading widens for the sort arrow once sorted by, so that the arrow
// never stands on the heading's text: one the header sizes to its contents (a player's
// units), and one sized once, as the standings size theirs after a read.
TEST_F(WindowLookTest, AColumnSortedByMakesRoomForTheSortArrow) {
    for (const bool toContents : {true, false}) {
        SCOPED_TRACE(toContents ? "sized to its contents" : "sized once");
        StandingsView view(".", nullptr);
        view.Source()->SetTable(UnitsTable(BusyUnits(), UnitOwner::Player));
        QHeaderView* header = view.horizontalHeader();
        if (toContents)
            header->setSectionResizeMode(QHeaderView::ResizeToContents);
        else
            view.resizeColumnsToContents();
        view.resize(1200, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const int dead = 8;
        const int before = header->sectionSize(dead);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(dead) + 5, header->height() / 2));
        QTest::qWait(0);
        EXPECT_EQ(header->sortIndicatorSection(), dead);
        EXPECT_GE(header->sectionSize(dead), before + 12);
    }
}

}  // namespace
}  // namespace skald::ui::test
