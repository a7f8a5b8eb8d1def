// The cover pictures over the three top panels, driven by real mouse moves and clicks: each
// case is a sequence of events and the covers and LogChosen it leaves.
#include <QWidget>

#include "ui_test_support.h"

namespace skald::ui::test {
namespace {

// The first three are mouse moves to the points Over() gives; ClickOnLog is a click on a row of
// File2.
enum Event { OverFiles, OverPlayers, OverWarBelt, ClickOnLog };

struct CoverCase {
    const char* name;
    std::vector<Event> events;
    // Entry i is true while SelectLogfilePicture<i> covers its panel, taken after the last event
    // only.
    std::array<bool, 3> shown;
    bool logChosen;
};

// GoogleTest finds this by the argument's type and prints a failing case by its name instead of
// its bytes.
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

// Points in the middle of each cover; under a hidden cover they lie on the panel's controls
// (Dir2, a player button, WarBeltList).
QPoint Over(Event e) {
    switch (e) {
        case OverFiles:
            return {150, 100};
        case OverPlayers:
            return {470, 100};
        default:
            return {780, 100};
    }
}

// Each click on a log follows OverFiles, because File2 lies under cover 0.
// WarBeltCoversThePlayersAgain runs so: OverFiles hides cover 0; the click brings it back, hides
// cover 1 and sets LogChosen; OverFiles hides cover 0 and leaves 1 hidden; OverWarBelt brings back
// 0 and 1 and hides 2. LogChosen is still true, and only a move over the returned player cover
// ends it.
const CoverCase kCases[] = {
    {"AtStart", {}, {true, true, true}, false},
    {"OverFilePanel", {OverFiles}, {false, true, true}, false},
    {"OverPlayerPanel", {OverPlayers}, {true, false, true}, false},
    {"OverWarBeltPanel", {OverWarBelt}, {true, true, false}, false},
    {"FromFilePanelStraightToWarBelt", {OverFiles, OverWarBelt}, {true, true, false}, false},
    {"LogClicked", {OverFiles, ClickOnLog}, {true, false, true}, true},
    {"BrowsingOnAfterALogWasChosen",
     {OverFiles, ClickOnLog, OverFiles},
     {false, false, true},
     true},
    {"HiddenPlayerCoverGetsNoMove",
     {OverFiles, ClickOnLog, OverPlayers},
     {true, false, true},
     true},
    {"WarBeltCoversThePlayersAgain",
     {OverFiles, ClickOnLog, OverFiles, OverWarBelt},
     {true, true, false},
     true},
    {"PlayersOwnCoverEndsLogChosen",
     {OverFiles, ClickOnLog, OverFiles, OverWarBelt, OverPlayers},
     {true, false, true},
     false},
    {"AfterLogChosenFilePanelLeavesPlayersCovered",
     {OverFiles, ClickOnLog, OverWarBelt, OverFiles},
     {false, true, true},
     true},
    {"UncoveredFilePanelChangesNothing", {OverFiles, OverFiles}, {false, true, true}, false},
    {"UncoveredWarBeltChangesNothing", {OverWarBelt, OverWarBelt}, {true, true, false}, false},
};

class CoversTest : public Form1Test, public testing::WithParamInterface<CoverCase> {};

TEST_P(CoversTest, EventsLeaveTheCoversAsTheStateTableSays) {
    const CoverCase& c = GetParam();
    for (Event e : c.events) {
        // The click is sorted out first, since Over() has no point of its own for it and would
        // give the War Belt's.
        if (e == ClickOnLog)
            ClickAt(LogPoint("internet_duel.log"));
        else
            MoveMouse(Over(e));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(!Find<QWidget>(QStringLiteral("SelectLogfilePicture%1").arg(i))->isHidden(),
                  c.shown[i])
            << "cover " << i;
    EXPECT_EQ(form->LogChosen(), c.logChosen);
    // Covers alone cannot show that the log was read, so sequences with a click also check the
    // battle's name.
    if (std::find(c.events.begin(), c.events.end(), ClickOnLog) != c.events.end()) {
        EXPECT_EQ(Text("GameNameLabel"), "Ford of the Avon") << "the click did not reach File2";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, CoversTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CoverCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace skald::ui::test
