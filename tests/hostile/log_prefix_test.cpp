// A log cut short anywhere, at a line end or at any byte, reads without a fault and keeps
// all that precedes the cut.
//
// What "keeps" means: the full log is split into lines and into its elements (header key
// lines, players with their key lines, units with their key lines and soldier rows). A line
// is whole in a prefix when all its characters are in it; its terminator may be missing,
// since a terminator is not part of the line. Then, for the records read from the prefix:
//   - a header field whose key line is whole equals the full log's;
//   - a soldier row that is whole equals the full log's row in the same slot;
//   - a unit whose "Soldier" line is whole has the full log's key fields; a unit whose last
//     soldier row is whole equals the full log's unit in every field, tally included;
//   - a player whose "General's Rank::" line is whole has the full log's key fields; a
//     player all of whose units are whole equals the full log's player in every field;
//   - a header field, player, unit or soldier row that does not begin before the cut is
//     empty: nothing is invented.
// A line cut in its middle may leave any value in the element it belongs to.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "battle/core_host.h"
#include "read/battle_records.h"
#include "record_text.h"
#include "test_files.h"

namespace skald::test {
namespace {

// The header keys in the order of the summary's fields.
constexpr std::string_view kHeaderKeys[] = {
    "Battle Type::",
    "Date::",
    "Time::",
    "Host::",
    "Attackers::",
    "Defenders::",
    "Victory for::",
    "Game Time::",
    "Map Name::",
    "Battle Name::",
    "Attackers' Florins::",
    "Defenders' Florins::",
    "Season::",
    "Difficulty::",
    "Time Limit::",
    "Game Style::",
    "Unit Size::",
    "Limited Ammo::",
    "Fatigue::",
    "Morale::",
    "Restricted Camera::",
    "Battle Terminated How?::",
};
constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

struct Line {
    std::size_t begin = 0, end = 0;  // the characters, terminator left out
};

// Lines end at CR LF, a lone CR or a lone LF.
std::vector<Line> SplitLines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        Line line{i, i};
        while (line.end < bytes.size() && bytes[line.end] != '\r' && bytes[line.end] != '\n')
            ++line.end;
        i = line.end;
        if (i < bytes.size() && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        if (i < bytes.size()) ++i;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

struct UnitLayout {
    std::size_t firstLine = 0, soldierLine = 0, lastLine = 0;
    std::vector<std::size_t> rows;
};

struct PlayerLayout {
    std::size_t nameLine = 0, rankLine = 0, lastLine = 0;
    std::vector<UnitLayout> units;
};

// The elements of a well-formed log and the lines they stand on.
struct LogLayout {
    std::vector<Line> lines;
    std::vector<std::size_t> headerKeyLines;  // per summary field; kNoLine when absent
    std::vector<PlayerLayout> players;
};

bool Starts(std::string_view bytes, const Line& line, std::string_view key) {
    return bytes.substr(line.begin, line.end - line.begin).starts_with(key);
}

LogLayout LayoutOf(std::string_view bytes) {
    LogLayout layout;
    layout.lines = SplitLines(bytes);
    const auto& lines = layout.lines;
    layout.headerKeyLines.assign(std::size(kHeaderKeys), kNoLine);
    std::size_t i = 0;
    for (; i < lines.size(); ++i) {
        for (std::size_t k = 0; k < std::size(kHeaderKeys); ++k) {
            if (!Starts(bytes, lines[i], kHeaderKeys[k])) continue;
            EXPECT_EQ(layout.headerKeyLines[k], kNoLine) << "a key twice: " << kHeaderKeys[k];
            layout.headerKeyLines[k] = i;
        }
        if (Starts(bytes, lines[i], "Battle Terminated How?::")) break;
    }
    for (++i; i < lines.size(); ++i) {
        const std::size_t first = i;
        if (Starts(bytes, lines[i], "Player Name::")) {
            PlayerLayout player;
            player.nameLine = i;
            while (i < lines.size() && !Starts(bytes, lines[i], "General's Rank::")) ++i;
            player.rankLine = player.lastLine = i;
            layout.players.push_back(player);
        } else if (Starts(bytes, lines[i], "Unit Type:")) {
            UnitLayout unit;
            unit.firstLine = i;
            while (i < lines.size() && !Starts(bytes, lines[i], "Soldier")) ++i;
            unit.soldierLine = unit.lastLine = i;
            while (i + 1 < lines.size() && lines[i + 1].end - lines[i + 1].begin >= 2)
                unit.rows.push_back(unit.lastLine = ++i);
            EXPECT_FALSE(layout.players.empty()) << "a unit before any player, line " << first;
            if (layout.players.empty()) continue;
            layout.players.back().units.push_back(unit);
            layout.players.back().lastLine = unit.lastLine;
        }
    }
    EXPECT_LE(layout.players.size(), static_cast<std::size_t>(kPlayerSlots));
    for (const PlayerLayout& p : layout.players) {
        EXPECT_LE(p.units.size(), static_cast<std::size_t>(kUnitSlots));
        for (const UnitLayout& u : p.units)
            EXPECT_LE(u.rows.size(), static_cast<std::size_t>(kMaxSoldierRows));
    }
    return layout;
}

// Reads a whole log as a click on it with the statistics ticked does, and draws every army
// table, into fresh records.
void ReadInto(std::string_view bytes, BattleRecords& records) {
    records.summary = BattleSummary{};
    CoreHost host;
    ReadBattleLogBytes(bytes, records, host);
    for (int slot = 0; slot < kShownPlayers; ++slot) BuildArmyTable(*records.players, slot);
}

class PrefixOracle {
public:
    explicit PrefixOracle(std::string full) : full_(std::move(full)), layout_(LayoutOf(full_)) {
        ReadInto(full_, fullRecords_);
        summaryLines_ = TextLines(SummaryText(fullRecords_.summary));
        emptySummaryLines_ = TextLines(SummaryText(BattleSummary{}));
        for (const PlayerRecord& player : *fullRecords_.players) {
            playerKeyTexts_.push_back(PlayerKeyText(player));
            for (const UnitRecord& unit : player.units) unitKeyTexts_.push_back(UnitKeyText(unit));
        }
    }

    const LogLayout& layout() const { return layout_; }
    std::size_t size() const { return full_.size(); }

    // Reads the first `cut` bytes and checks them against the full read. Returns false at
    // the first difference, after telling it.
    bool CheckPrefix(std::size_t cut) {
        cut_ = cut;
        ReadInto(std::string_view(full_).substr(0, cut), prefixRecords_);
        return CheckSummary() && CheckPlayers();
    }

private:
    bool Whole(std::size_t line) const {
        return line != kNoLine && layout_.lines[line].end <= cut_;
    }
    bool Begun(std::size_t line) const {
        return line != kNoLine && layout_.lines[line].begin < cut_;
    }

    bool Fail(const std::string& what, const std::string& got, const std::string& want) {
        ADD_FAILURE() << "cut at byte " << cut_ << " of " << full_.size() << ": " << what
                      << "\n--- read from the prefix:\n"
                      << got << "--- read from the full log:\n"
                      << want;
        return false;
    }

    bool CheckSummary() {
        const auto got = TextLines(SummaryText(prefixRecords_.summary));
        for (std::size_t k = 0; k < std::size(kHeaderKeys); ++k) {
            const std::size_t line = layout_.headerKeyLines[k];
            if (Whole(line) && got[k] != summaryLines_[k])
                return Fail("a whole header line", got[k] + "\n", summaryLines_[k] + "\n");
            if (!Begun(line) && got[k] != emptySummaryLines_[k])
                return Fail("a header line after the cut", got[k] + "\n", "(empty)\n");
        }
        return true;
    }

    bool CheckPlayers() {
        const Players& got = *prefixRecords_.players;
        const Players& want = *fullRecords_.players;
        for (std::size_t p = 0; p < kPlayerSlots; ++p) {
            const std::string where = "player " + std::to_string(p);
            if (p >= layout_.players.size() || !Begun(layout_.players[p].nameLine)) {
                if (!IsEmpty(got[p]))
                    return Fail(where + " after the cut", PlayerText(got[p]), "(empty)\n");
                continue;
            }
            const PlayerLayout& layout = layout_.players[p];
            if (Whole(layout.lastLine) && got[p] != want[p])
                return Fail("whole " + where, PlayerText(got[p]), PlayerText(want[p]));
            if (Whole(layout.rankLine) && PlayerKeyText(got[p]) != playerKeyTexts_[p])
                return Fail("key lines of " + where, PlayerKeyText(got[p]), playerKeyTexts_[p]);
            for (std::size_t u = 0; u < kUnitSlots; ++u)
                if (!CheckUnit(where + ", unit " + std::to_string(u), got[p].units[u],
                               want[p].units[u], p * kUnitSlots + u,
                               u < layout.units.size() ? &layout.units[u] : nullptr))
                    return false;
        }
        return true;
    }

    bool CheckUnit(const std::string& where, const UnitRecord& got, const UnitRecord& want,
                   std::size_t index, const UnitLayout* layout) {
        if (!layout || !Begun(layout->firstLine)) {
            if (!IsEmpty(got)) return Fail(where + " after the cut", UnitText(got), "(empty)\n");
            return true;
        }
        if (Whole(layout->lastLine) && got != want)
            return Fail("whole " + where, UnitText(got), UnitText(want));
        if (Whole(layout->soldierLine) && UnitKeyText(got) != unitKeyTexts_[index])
            return Fail("key lines of " + where, UnitKeyText(got), unitKeyTexts_[index]);
        for (std::size_t r = 0; r < layout->rows.size(); ++r) {
            const SoldierRecord& row = got.soldiers[r + 1];
            if (Whole(layout->rows[r]) && row != want.soldiers[r + 1])
                return Fail(where + ", whole soldier row " + std::to_string(r + 1),
                            SoldierText(row), SoldierText(want.soldiers[r + 1]));
            if (!Begun(layout->rows[r]) && !IsEmpty(row))
                return Fail(where + ", soldier row " + std::to_string(r + 1) + " after the cut",
                            SoldierText(row), "(empty)\n");
        }
        return true;
    }

    std::string full_;
    LogLayout layout_;
    BattleRecords fullRecords_, prefixRecords_;
    // The full log's summary lines and key fields, per player slot and per unit slot
    // (player * 17 + unit).
    std::vector<std::string> summaryLines_, emptySummaryLines_;
    std::vector<std::string> playerKeyTexts_, unitKeyTexts_;
    std::size_t cut_ = 0;
};

struct LogCase {
    std::string name;
    bool demo;  // the smallest demo log, when the demo folder holds one
};

void PrintTo(const LogCase& c, std::ostream* os) {
    *os << c.name;
}

class LogPrefixTest : public ::testing::TestWithParam<LogCase> {
protected:
    void SetUp() override {
        std::filesystem::path path = HostileFixture("small_battle.log");
        if (GetParam().demo) {
            const auto demo = SmallestDemoLog();
            if (!demo) GTEST_SKIP() << "no demo log in " << SKALD_DEMO;
            path = *demo;
        }
        const std::string bytes = ReadAll(path);
        ASSERT_FALSE(bytes.empty()) << path;
        oracle_ = std::make_unique<PrefixOracle>(bytes);
        ASSERT_FALSE(HasFailure()) << "not a well-formed log: " << path;
        ASSERT_GE(oracle_->layout().players.size(), 2u) << path;
    }

    std::unique_ptr<PrefixOracle> oracle_;
};

TEST_P(LogPrefixTest, CutAtEveryLineEndKeepsWhatPrecedes) {
    ASSERT_TRUE(oracle_->CheckPrefix(0));
    for (const Line& line : oracle_->layout().lines) {
        // Cut before the line's terminator and after it.
        ASSERT_TRUE(oracle_->CheckPrefix(line.end));
        const std::size_t next =
            &line == &oracle_->layout().lines.back() ? oracle_->size() : (&line + 1)->begin;
        ASSERT_TRUE(oracle_->CheckPrefix(next));
    }
}

TEST_P(LogPrefixTest, CutAtRandomBytesKeepsWhatPrecedes) {
    std::mt19937 random(20030614);
    std::uniform_int_distribution<std::size_t> offset(0, oracle_->size());
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(oracle_->CheckPrefix(offset(random)));
}

INSTANTIATE_TEST_SUITE_P(Logs, LogPrefixTest,
                         ::testing::Values(LogCase{"SmallFixture", false},
                                           LogCase{"SmallestDemoLog", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace skald::test
