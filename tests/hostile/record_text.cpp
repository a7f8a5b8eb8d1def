/*
 * Writes battle records as plain text, one field to a line, compares them and tells whether they
 * are empty, so that tests can both check records and show where they differ. All three jobs
 * follow the nesting of the data: a player goes through its units, and a unit through its soldier
 * slots. The texts are built with one small appending helper, while the comparisons tie a record's
 * own fields together and then walk its slots. The field lists are written out by hand, so a field
 * added to a record has to be added to its text, its tie and its emptiness test.
 */
#include "record_text.h"

#include <cstdio>
#include <string_view>
#include <tuple>

namespace skald::test {

namespace {

// Each adding call appends to one string and returns the object, so calls can be chained on a
// temporary, which lives until the end of the full expression.
class Fields {
public:
    // Bytes outside 0x20 to 0x7E, the quote and the backslash are written as \xNN: a line feed
    // becomes \x0A, a quote \x22. A value therefore can't break its line, and since the backslash
    // is escaped too, different values never give the same text.
    Fields& Add(std::string_view name, std::string_view text) {
        out_.append(name).append("=\"");
        for (const char c : text) {
            // Where char is signed, byte 0xE9 would be -23 and print as FFFFFFE9; the cast keeps
            // it at 233, printed as E9.
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
                out_ += c;
            } else {
                // A backslash, an x, two digits and the closing null make five.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                out_ += hex;
            }
        }
        out_ += "\"\n";
        return *this;
    }
    // Numbers stand without quotes, so the number 0 and the text "0" look different.
    Fields& Add(std::string_view name, long long number) {
        out_.append(name).append("=").append(std::to_string(number)).append("\n");
        return *this;
    }
    // The closing brace gets a line of its own only when the text is empty or ends in a line
    // break, as the texts built here do.
    Fields& Block(std::string_view name, const std::string& text) {
        out_.append(name).append(" {\n").append(text).append("}\n");
        return *this;
    }
    // Returns a copy, so the result outlives the temporary it was built in.
    std::string str() const { return out_; }

private:
    std::string out_;
};

}  // namespace

// The order is a contract: the prefix test splits this text into lines and matches line k with
// header key k, for 22 keys. Adding, moving or dropping a line here means changing kHeaderKeys as
// well.
std::string SummaryText(const BattleSummary& s) {
    return Fields()
        .Add("battleType", s.battleType)
        .Add("date", s.date)
        .Add("time", s.time)
        .Add("host", s.host)
        .Add("attackers", s.attackers)
        .Add("defenders", s.defenders)
        .Add("victoryFor", s.victoryFor)
        .Add("gameTime", s.gameTime)
        .Add("mapName", s.mapName)
        .Add("battleName", s.battleName)
        .Add("attackersFlorins", s.attackersFlorins)
        .Add("defendersFlorins", s.defendersFlorins)
        .Add("season", s.season)
        .Add("difficulty", s.difficulty)
        .Add("timeLimit", s.timeLimit)
        .Add("gameStyle", s.gameStyle)
        .Add("unitSize", s.unitSize)
        .Add("limitedAmmo", s.limitedAmmo)
        .Add("fatigue", s.fatigue)
        .Add("morale", s.morale)
        .Add("restrictedCamera", s.restrictedCamera)
        .Add("terminatedHow", s.terminatedHow)
        .str();
}

std::string SoldierText(const SoldierRecord& s) {
    return Fields()
        .Add("honour", s.honour)
        .Add("column5", s.column5)
        .Add("column11", s.column11)
        .Add("column13", s.column13)
        .Add("status", s.status)
        .Add("armour", s.armour)
        .Add("weapon", s.weapon)
        .str();
}

// Holds just the fields that the prefix test expects to be final once the unit's "Soldier" line is
// whole. A field that the soldier rows still change would make that test fail for a cut between
// two rows.
std::string UnitKeyText(const UnitRecord& u) {
    return Fields()
        .Add("unitType", u.unitType)
        .Add("isGeneral", u.isGeneral)
        .Add("kills", u.kills)
        .Add("losses", u.losses)
        .Add("initialCost", u.initialCost)
        .str();
}

std::string UnitText(const UnitRecord& u) {
    Fields f;
    f.Add("isGeneral", u.isGeneral)
        .Add("honour", u.honour)
        .Add("unitType", u.unitType)
        .Add("kills", u.kills)
        .Add("losses", u.losses)
        .Add("deadCount", u.deadCount)
        .Add("capturedCount", u.capturedCount)
        .Add("victoriousCount", u.victoriousCount)
        .Add("withdrewCount", u.withdrewCount)
        .Add("routedCount", u.routedCount)
        .Add("friendlyKills", u.friendlyKills)
        .Add("cost", u.cost)
        .Add("worth", u.worth)
        .Add("victoriousWorth", u.victoriousWorth)
        .Add("soldierCount", u.soldierCount)
        .Add("armour", u.armour)
        .Add("weapon", u.weapon)
        .Add("initialCost", u.initialCost);
    // Writes all slots, empty ones too, so that two texts line up slot by slot. The prefix test
    // looks for soldier row 1 in slot 1, not in slot 0.
    for (int s = 0; s < kSoldierSlots; ++s)
        f.Block("soldier " + std::to_string(s), SoldierText(u.soldiers[s]));
    return f.str();
}

// Leaves out the three worth and cost totals and unitsRead, which PlayerText adds, because the
// prefix test compares this text as soon as the rank line is whole, before the units have been
// read.
std::string PlayerKeyText(const PlayerRecord& p) {
    return Fields()
        .Add("name", p.name)
        .Add("playerType", p.playerType)
        .Add("stance", p.stance)
        .Add("florinsAllocated", p.florinsAllocated)
        .Add("florinsSpent", p.florinsSpent)
        .Add("numberOfUnits", p.numberOfUnits)
        .Add("totalTroopCount", p.totalTroopCount)
        .Add("totalMenKilled", p.totalMenKilled)
        .Add("totalMenCaptured", p.totalMenCaptured)
        .Add("totalMenRouted", p.totalMenRouted)
        .Add("totalEnemyKilled", p.totalEnemyKilled)
        .Add("totalEnemyCaptured", p.totalEnemyCaptured)
        .str();
}

std::string PlayerText(const PlayerRecord& p) {
    Fields f;
    f.Block("keys", PlayerKeyText(p))
        .Add("worthTotal", p.worthTotal)
        .Add("victoriousWorthTotal", p.victoriousWorthTotal)
        .Add("costTotal", p.costTotal)
        .Add("unitsRead", p.unitsRead);
    for (int u = 0; u < kUnitSlots; ++u) f.Block("unit " + std::to_string(u), UnitText(p.units[u]));
    return f.str();
}

// Follows r.players without a check, so it must point to a full set of players.
std::string RecordsText(const BattleRecords& r) {
    Fields f;
    f.Block("summary", SummaryText(r.summary));
    for (int p = 0; p < kPlayerSlots; ++p)
        f.Block("player " + std::to_string(p), PlayerText((*r.players)[p]));
    return f.str();
}

namespace {

// The tuple holds references, not copies, so comparing is cheap, but it must not outlive the
// record.
auto Tied(const SoldierRecord& s) {
    return std::tie(s.honour, s.column5, s.column11, s.column13, s.status, s.armour, s.weapon);
}

// The soldier slots are not part of the tie; Equal has to compare them itself.
auto Tied(const UnitRecord& u) {
    return std::tie(u.isGeneral, u.honour, u.unitType, u.kills, u.losses, u.deadCount,
                    u.capturedCount, u.victoriousCount, u.withdrewCount, u.routedCount,
                    u.friendlyKills, u.cost, u.worth, u.victoriousWorth, u.soldierCount, u.armour,
                    u.weapon, u.initialCost);
}

auto Tied(const PlayerRecord& p) {
    return std::tie(p.name, p.playerType, p.stance, p.florinsAllocated, p.florinsSpent,
                    p.worthTotal, p.victoriousWorthTotal, p.costTotal, p.numberOfUnits, p.unitsRead,
                    p.totalTroopCount, p.totalMenKilled, p.totalMenCaptured, p.totalMenRouted,
                    p.totalEnemyKilled, p.totalEnemyCaptured);
}

}  // namespace

bool Equal(const SoldierRecord& a, const SoldierRecord& b) {
    return Tied(a) == Tied(b);
}

// The unit's own fields come first, so units that differ there are told apart without walking the
// slots.
bool Equal(const UnitRecord& a, const UnitRecord& b) {
    if (Tied(a) != Tied(b)) return false;
    for (int s = 0; s < kSoldierSlots; ++s)
        if (!Equal(a.soldiers[s], b.soldiers[s])) return false;
    return true;
}

bool Equal(const PlayerRecord& a, const PlayerRecord& b) {
    if (Tied(a) != Tied(b)) return false;
    for (int u = 0; u < kUnitSlots; ++u)
        if (!Equal(a.units[u], b.units[u])) return false;
    return true;
}

// Looks at values only: a row read from a log with zeros and an empty status counts as empty, just
// like an unused slot.
bool IsEmpty(const SoldierRecord& s) {
    return s.honour == 0 && s.column5 == 0 && s.column11 == 0 && s.column13 == 0 &&
           s.status.empty() && s.armour == 0 && s.weapon == 0;
}

// One filled soldier slot makes the unit non-empty even when its own fields are all zero, so a
// stray row is noticed.
bool IsEmpty(const UnitRecord& u) {
    for (const SoldierRecord& s : u.soldiers)
        if (!IsEmpty(s)) return false;
    return u.isGeneral.empty() && u.honour == 0 && u.unitType.empty() && u.kills == 0 &&
           u.losses == 0 && u.deadCount == 0 && u.capturedCount == 0 && u.victoriousCount == 0 &&
           u.withdrewCount == 0 && u.routedCount == 0 && u.friendlyKills == 0 && u.cost == 0 &&
           u.worth == 0 && u.victoriousWorth == 0 && u.soldierCount == 0 && u.armour == 0 &&
           u.weapon == 0 && u.initialCost == 0;
}

// Checks the units as well as the totals, so a player without a name but with one filled soldier
// slot is not empty.
bool IsEmpty(const PlayerRecord& p) {
    for (const UnitRecord& u : p.units)
        if (!IsEmpty(u)) return false;
    return p.name.empty() && p.playerType.empty() && p.stance.empty() && p.florinsAllocated == 0 &&
           p.florinsSpent == 0 && p.worthTotal == 0 && p.victoriousWorthTotal == 0 &&
           p.costTotal == 0 && p.numberOfUnits == 0 && p.unitsRead == 0 && p.totalTroopCount == 0 &&
           p.totalMenKilled == 0 && p.totalMenCaptured == 0 && p.totalMenRouted == 0 &&
           p.totalEnemyKilled == 0 && p.totalEnemyCaptured == 0;
}

}  // namespace skald::test
