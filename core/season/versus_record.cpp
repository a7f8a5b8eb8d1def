/*
 * Goes through the season's meetings, keeps those where both players stood on one side each, and
 * adds up how often they met and won. VersusOf does the filtering, BattleOf copies the details and
 * Count updates the totals, so the totals always agree with the list of battles.
 */
#include "season/versus_record.h"

namespace skald {

namespace {

const char* StanceOf(const Participant& p) {
    return p.attacker ? "Attacker" : "Defender";
}

VersusBattle BattleOf(const Meeting& m, const Participant& a, const Participant& b) {
    VersusBattle battle;
    battle.file = std::string(m.file);
    battle.date = std::string(m.date);
    battle.time = std::string(m.time);
    battle.battleName = std::string(m.battleName);
    // Two outcomes are enough, because VersusOf lets through only pairs on the same side or on
    // opposite ones.
    battle.relation = a.SameSide(b) ? Relation::Together : Relation::Against;
    battle.stances = {StanceOf(a), StanceOf(b)};
    battle.won = {a.won, b.won};
    battle.warBeltScores = {a.sums.WarBeltScore(), b.sums.WarBeltScore()};
    return battle;
}

void Count(VersusRecord& record, const VersusBattle& battle) {
    if (battle.relation == Relation::Together) {
        ++record.together;
        // Side by side they win or lose as one, so the first player's flag speaks for both.
        if (battle.won[0]) ++record.wonTogether;
        return;
    }
    ++record.against;
    // A battle nobody won still counts in against, so the two wins may add up to less.
    for (int p = 0; p < 2; ++p)
        if (battle.won[p]) ++record.wonAgainst[p];
}

}  // namespace

VersusRecord VersusOf(const std::vector<Meeting>& meetings, const std::string& first,
                      const std::string& second) {
    VersusRecord record;
    record.names = {first, second};
    // A player paired with himself would count every battle as fought together.
    if (first == second) return record;
    for (const Meeting& m : meetings) {
        const Participant* a = m.Find(first);
        const Participant* b = a ? m.Find(second) : nullptr;
        if (!b || !(a->SameSide(*b) || a->OtherSide(*b))) continue;
        record.battles.push_back(BattleOf(m, *a, *b));
        Count(record, record.battles.back());
    }
    return record;
}

}  // namespace skald
