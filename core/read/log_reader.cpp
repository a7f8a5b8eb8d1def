#include "read/log_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "read/key_table.h"
#include "read/log_header.h"
#include "read/text_rules.h"

namespace skald {

namespace {

using P = PlayerRecord;
using U = UnitRecord;
using C = Conversion;

constexpr std::array<KeyField<P>, 11> kPlayerKeys = {{
    {"Player Type::", 14, kToEnd, C::TrimmedText, &P::playerType},
    {"Stance::", 9, kToEnd, C::TrimmedText, &P::stance},
    {"Florins Allocated::", 20, kToEnd, C::Leading32, nullptr, &P::florinsAllocated},
    {"Florins Spent::", 16, kToEnd, C::Leading32, nullptr, &P::florinsSpent},
    {"Number of Units::", 18, kToEnd, C::Leading16, nullptr, nullptr, &P::numberOfUnits},
    {"Total Troop Count::", 20, kToEnd, C::Leading16, nullptr, nullptr, &P::totalTroopCount},
    {"Total Men Killed::", 19, kToEnd, C::Leading16, nullptr, nullptr, &P::totalMenKilled},
    {"Total Men Captured::", 21, kToEnd, C::Leading16, nullptr, nullptr, &P::totalMenCaptured},
    {"Total Men Routed::", 19, kToEnd, C::Leading16, nullptr, nullptr, &P::totalMenRouted},
    {"Total Enemy Killed::", 21, kToEnd, C::Leading16, nullptr, nullptr, &P::totalEnemyKilled},
    {"Total Enemy Captured::", 23, kToEnd, C::Leading16, nullptr, nullptr, &P::totalEnemyCaptured},
}};

constexpr std::array<KeyField<U>, 5> kUnitKeys = {{
    {kUnitTypeKey, 11, kToEnd, C::TrimmedText, &U::unitType},
    {"Is General:", 12, kToEnd, C::TrimmedText, &U::isGeneral},
    {"Kills This Battle:", 19, kToEnd, C::Strict16, nullptr, nullptr, &U::kills},
    {"Losses This Battle:", 20, kToEnd, C::Strict16, nullptr, nullptr, &U::losses},
    {"Inital Cost of Unit:", 21, kToEnd, C::Strict16, nullptr, nullptr, &U::initialCost},
}};

constexpr KeyIndex kPlayerIndex(kPlayerKeys);
constexpr KeyIndex kUnitIndex(kUnitKeys);

constexpr std::size_t kPlayerNameFrom = 14;
constexpr std::size_t kPlayerNameLength = 110;

// The line a warning about the end of the input refers to: the last line there was.
int LastLine(const LineCursor& log) {
    return std::max(1, log.lineNumber());
}

// A column as the game writes it: the tab that ended the column before, then up to four
// digits. Read directly; LeadingNumber would give the same.
inline bool PlainSmallNumber(std::string_view column, int16_t& value) {
    auto digit = [](char c) { return static_cast<unsigned>(c - '0') <= 9; };
    // Most columns are a tab and one or two digits.
    if (column.size() == 2 && column[0] == '\t' && digit(column[1])) {
        value = static_cast<int16_t>(column[1] - '0');
        return true;
    }
    if (column.size() == 3 && column[0] == '\t' && digit(column[1]) && digit(column[2])) {
        value = static_cast<int16_t>((column[1] - '0') * 10 + (column[2] - '0'));
        return true;
    }
    std::size_t i = !column.empty() && column[0] == '\t' ? 1 : 0;
    const std::size_t digits = column.size() - i;
    if (digits == 0 || digits > 4) return false;
    int v = 0;
    for (; i < column.size(); ++i) {
        const char c = column[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = static_cast<int16_t>(v);
    return true;
}

int16_t HeldSoldierNumber(std::string_view column, ReadWarnings* warnings, int line) {
    const auto r = RoundHalfEven16(LeadingNumber(column));
    // The text is built only for a list that keeps it: a row of a hostile log can hold many.
    if (r.held && warnings)
        Warn(warnings, line,
             "a soldier column does not fit its field; held at " + NumberText(r.value));
    return r.value;
}

inline int16_t SoldierNumber(std::string_view column, ReadWarnings* warnings, int line) {
    if (int16_t value; PlainSmallNumber(column, value)) return value;
    return HeldSoldierNumber(column, warnings, line);
}

// `text` into `field`, in the memory the field holds: a soldier's status is set 15,000 times
// in the largest log, and appending to the emptied text costs a third of an assign.
inline void SetText(std::string& field, std::string_view text) {
    field.clear();
    field.append(text.data(), text.size());
}

// Cuts one soldier row as successive NextSoldierField calls do (the reference the tests keep
// beside them). `nextTab` gives the 1-based
// position of the first tab at or after a 1-based position, or the line's length + 1.
template <typename NextTab>
void CutSoldierRow(std::string_view regel, NextTab nextTab, SoldierRecord& soldier,
                   ReadWarnings* warnings, int line) {
    std::size_t previous = 1, position = 1;
    auto cut = [&] {
        previous = position;
        position = nextTab(previous + 1);
        return previous > regel.size()
                   ? std::string_view()
                   : std::string_view(regel.data() + previous - 1, position - previous);
    };
    auto column = [&](int calls) {
        std::string_view field;
        for (int i = 0; i < calls; ++i) field = cut();
        return SoldierNumber(field, warnings, line);
    };
    soldier.honour = column(3);
    soldier.column5 = column(2);
    soldier.armour = column(2);
    soldier.weapon = column(2);
    soldier.column11 = column(2);
    soldier.column13 = column(2);
    position += 4;  // over the tab that ended column 13 and three more characters
    SetText(soldier.status, cut());
}

// The number in the `count` bytes at `digits` when they are one to three digits, as most
// columns hold.
inline bool PlainDigits(const char* digits, uint32_t count, int16_t& value) {
    auto digit = [digits](uint32_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(digits[i])) - unsigned{'0'};
    };
    unsigned v;
    switch (count) {
        case 1:
            v = digit(0);
            if (v > 9) return false;
            break;
        case 2:
            if (digit(0) > 9 || digit(1) > 9) return false;
            v = digit(0) * 10 + digit(1);
            break;
        case 3:
            if (digit(0) > 9 || digit(1) > 9 || digit(2) > 9) return false;
            v = digit(0) * 100 + digit(1) * 10 + digit(2);
            break;
        default:
            return false;
    }
    value = static_cast<int16_t>(v);
    return true;
}

// The status of a row: three characters after the tab at `tab13` (the one ending column 13)
// up to the next tab after its first character, which the bits of `tabs` give. `after` holds
// the bits of the first word's tabs after `tab13` (more do no harm).
void SetStatus(std::string_view regel, const LineTabs& tabs, std::size_t tab13,
               SoldierRecord& soldier, uint64_t after) {
    const std::size_t start = tab13 + 4;
    if (start >= regel.size()) {
        soldier.status.clear();
        return;
    }
    std::size_t end = regel.size();
    if (const uint64_t inWord = start < 63 ? after & (~uint64_t{0} << (start + 1)) : 0)
        end = static_cast<unsigned>(std::countr_zero(inWord));
    else if (regel.size() > 64)  // a row within the first word has no bits in the others
        end = tabs.FirstFrom(std::max<std::size_t>(start + 1, 64), regel.size());
    SetText(soldier.status, std::string_view(regel.data() + start, end - start));
}

// The offset of the lowest tab of `bits`, not 0, which is then taken away.
inline uint32_t TakeLowestTab(uint64_t& bits) {
    const auto at = static_cast<uint32_t>(std::countr_zero(bits));
    bits &= bits - 1;
    return at;
}

// A row as the game writes it: whole in its tab bits, a first column, tabs 0 to 12 among the
// first 64 bytes and one to three digits in each column read. Its columns 3, 5, ..., 13 are
// cut between pairs of tabs as the bits give them. False for any other row, having told no
// warning and stored nothing.
inline bool ReadPlainSoldierRow(std::string_view regel, const LineTabs& tabs,
                                SoldierRecord& soldier) {
    uint64_t bits = tabs.words[0];
    if (!tabs.whole || bits == 0 || (bits & 1)) return false;  // bit 0: column 1 is empty
    bits &= bits - 1;                                          // over the tab ending column 1
    uint32_t to = 0;
    // The next column of an odd number, between the next two tabs.
    auto column = [&](int16_t& number) {
        if (bits == 0) return false;
        const uint32_t from = TakeLowestTab(bits);
        if (bits == 0) return false;
        to = TakeLowestTab(bits);
        return PlainDigits(regel.data() + from + 1, to - from - 1, number);
    };
    int16_t honour, column5, armour, weapon, column11, column13;
    if (!column(honour) || !column(column5) || !column(armour) || !column(weapon) ||
        !column(column11) || !column(column13))
        return false;
    soldier.honour = honour;
    soldier.column5 = column5;
    soldier.armour = armour;
    soldier.weapon = weapon;
    soldier.column11 = column11;
    soldier.column13 = column13;
    SetStatus(regel, tabs, to, soldier, bits);
    return true;
}

// The offsets of the first 13 tabs of a row from the bits its scan left; false when the row
// has fewer.
bool FirstThirteenTabs(const LineTabs& tabs, std::size_t (&tab)[13]) {
    TabWalk walk(tabs);
    for (std::size_t& at : tab)
        if ((at = walk.Next()) == TabWalk::kNone) return false;
    return true;
}

// Columns 3, 5, 7, 9, 11 and 13 and the status of a soldier row that ReadPlainSoldierRow
// leaves: cut where the bits of its scan put the tabs while the row is whole in them and holds
// a first column and 13 tabs, else by searching the line. Kept out of the loop of the rows, so
// that the loop keeps its registers for the plain rows.
[[gnu::noinline]] void ReadOtherSoldierRow(std::string_view regel, const LineTabs& tabs,
                                           SoldierRecord& soldier, ReadWarnings* warnings,
                                           int line) {
    std::size_t tab[13];
    if (!tabs.whole || !FirstThirteenTabs(tabs, tab) || tab[0] == 0) {
        // A long row, a short one or an empty first column: cut as the algorithm says,
        // searching the line.
        CutSoldierRow(
            regel,
            [&](std::size_t from) {
                const std::size_t found = regel.find('\t', from - 1);
                return found == std::string_view::npos ? regel.size() + 1 : found + 1;
            },
            soldier, warnings, line);
        return;
    }
    // Column k >= 2 runs from the tab ending column k - 1 up to the tab ending column k, as
    // NextSoldierField cuts it; both tabs lie inside the row.
    auto column = [&](int k) {
        const std::size_t from = tab[k - 2];
        return SoldierNumber(regel.substr(from, tab[k - 1] - from), warnings, line);
    };
    soldier.honour = column(3);
    soldier.column5 = column(5);
    soldier.armour = column(7);
    soldier.weapon = column(9);
    soldier.column11 = column(11);
    soldier.column13 = column(13);
    SetStatus(regel, tabs, tab[12], soldier, tabs.words[0]);
}

class PlayerSectionReader {
public:
    PlayerSectionReader(LineCursor& log, Players& players, ReadWarnings* warnings)
        : log_(log), players_(players), warnings_(warnings) {}

    void Run() {
        while (!log_.AtEnd()) {
            regel_ = log_.Next();
            if (StartsWithKey(regel_, kPlayerNameKey) && !ReadPlayerBlock()) return;
            if (StartsWithKey(regel_, kUnitTypeKey) && !ReadUnitBlock()) return;
        }
    }

private:
    // The "Player Name::" line in regel_ and the key lines up to "General's Rank::". Returns
    // false when the log ends first.
    bool ReadPlayerBlock() {
        ++playerBlocks_;
        unitBlocks_ = 0;
        player_ = playerBlocks_ <= kPlayerSlots ? &players_[playerBlocks_ - 1] : nullptr;
        if (player_) {
            WrittenSlots& written = players_.written;
            written.players = std::max(written.players, static_cast<uint8_t>(playerBlocks_));
            player_->name.assign(Trimmed(ValueFrom(regel_, kPlayerNameFrom, kPlayerNameLength)));
        } else {
            Warn(warnings_, log_.lineNumber(),
                 "a player block beyond the " + NumberText(kPlayerSlots) +
                     " player slots is skipped");
        }
        while (!StartsWithKey(regel_, kGeneralsRankKey)) {
            if (log_.AtEnd()) {
                Warn(warnings_, LastLine(log_),
                     "the log ends inside a player's key lines, before \"General's Rank::\"");
                return false;
            }
            regel_ = log_.Next();
            if (player_) ReadDataPlayer(regel_, *player_, warnings_, log_.lineNumber());
        }
        return true;
    }

    // The "Unit Type:" line in regel_, the unit's key lines and its soldier table. Returns
    // false when the log ends before the "Soldier" line.
    bool ReadUnitBlock() {
        UnitRecord* unit = OpenUnitSlot();
        while (!StartsWithKey(regel_, kSoldierKey)) {
            if (unit) ReadDataUnit(regel_, *unit, warnings_, log_.lineNumber());
            if (log_.AtEnd()) {
                Warn(warnings_, LastLine(log_),
                     "the log ends inside a unit's key lines, before its \"Soldier\" line");
                return false;
            }
            regel_ = log_.Next();
        }
        if (!unit) {
            ReadDataSoldier(regel_, log_, nullptr, warnings_);
            return true;
        }
        // Marked as written in full while the rows are read, so that a read stopped on the
        // way (memory running out) leaves nothing behind the next clear.
        uint8_t& rows = players_.written.rows[playerBlocks_ - 1][unitBlocks_ - 1];
        const uint8_t before = rows;
        rows = kMaxSoldierRows;
        ReadDataSoldier(regel_, log_, unit, warnings_);
        rows = std::max(before, static_cast<uint8_t>(unit->soldierCount));
        return true;
    }

    // The slot the unit block starting at regel_ fills, or null when it is skipped.
    UnitRecord* OpenUnitSlot() {
        if (playerBlocks_ == 0) {
            Warn(warnings_, log_.lineNumber(),
                 "a \"Unit Type:\" block before any \"Player Name::\" line is skipped");
            return nullptr;
        }
        if (!player_) return nullptr;  // the whole player block is skipped
        if (unitBlocks_ == kUnitSlots) {
            Warn(warnings_, log_.lineNumber(),
                 "a unit block beyond the " + NumberText(kUnitSlots) +
                     " unit slots of a player is skipped");
            return nullptr;
        }
        ++unitBlocks_;
        uint8_t& units = players_.written.units[playerBlocks_ - 1];
        units = std::max(units, static_cast<uint8_t>(unitBlocks_));
        player_->unitsRead = static_cast<int16_t>(unitBlocks_);
        return &player_->units[unitBlocks_ - 1];
    }

    LineCursor& log_;
    Players& players_;
    ReadWarnings* warnings_;
    std::string_view regel_;
    int playerBlocks_ = 0;            // player blocks seen, the current one included
    int unitBlocks_ = 0;              // unit slots filled for the current player
    PlayerRecord* player_ = nullptr;  // null while a block beyond the table is skipped
};

}  // namespace

void ReadDataPlayer(std::string_view regel, PlayerRecord& player, ReadWarnings* warnings,
                    int lineNumber) {
    ApplyKeys(kPlayerKeys, kPlayerIndex, regel, player, warnings, lineNumber);
}

void ReadDataUnit(std::string_view regel, UnitRecord& unit, ReadWarnings* warnings,
                  int lineNumber) {
    ApplyKeys(kUnitKeys, kUnitIndex, regel, unit, warnings, lineNumber);
}

void ReadDataSoldier(std::string_view& regel, LineCursor& log, UnitRecord* unit,
                     ReadWarnings* warnings) {
    int rowCount = 0;
    bool surplusTold = false;
    LineTabs tabs;
    for (;;) {
        if (log.AtEnd()) {
            Warn(warnings, LastLine(log),
                 "the log ends inside a soldier table, before the empty line that ends it");
            break;
        }
        regel = log.Next(tabs);
        if (regel.size() < 2) break;
        if (!unit) continue;
        if (rowCount == kMaxSoldierRows) {
            if (!surplusTold)
                Warn(warnings, log.lineNumber(),
                     "soldier rows beyond the " + NumberText(kMaxSoldierRows) +
                         " of a unit are skipped");
            surplusTold = true;
            continue;
        }
        ++rowCount;
        SoldierRecord& soldier = unit->soldiers[rowCount];
        if (!ReadPlainSoldierRow(regel, tabs, soldier))
            ReadOtherSoldierRow(regel, tabs, soldier, warnings, log.lineNumber());
    }
    if (!unit) return;
    unit->soldierCount = static_cast<int16_t>(rowCount);
    unit->honour = unit->soldiers[1].honour;
    unit->armour = unit->soldiers[1].armour;
    unit->weapon = unit->soldiers[1].weapon;
}

bool ReadHeaderLines(LineCursor& log, BattleSummary* summary, ReadWarnings* warnings) {
    while (!log.AtEnd()) {
        const std::string_view regel = log.Next();
        if (summary) ReadDataOverall(regel, *summary, warnings, log.lineNumber());
        if (StartsWithKey(regel, kHeaderEndKey)) return true;
    }
    Warn(warnings, LastLine(log),
         "the log ends before its \"" + std::string(kHeaderEndKey) + "\" line");
    return false;
}

void ReadPlayerSection(LineCursor& log, Players& players, ReadWarnings* warnings) {
    PlayerSectionReader(log, players, warnings).Run();
}

}  // namespace skald
