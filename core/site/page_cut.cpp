/*
 * Shortens the texts of players, units, soldiers and standings in place, so that the pages made
 * from them carry no oversized values. Each function ends in CutForPage, which does the cutting.
 */
#include "site/page_cut.h"

namespace skald {

namespace {

// The texts of `record` itself cut for a page, its inner tables left as they are.
template <DescribedRecord Record>
void CutOwnTexts(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        if constexpr (TextField<decltype(field)>) CutForPage(field);
    });
}

}  // namespace

void CutWrittenForPages(Players& players) {
    const WrittenSlots& written = players.written;
    for (int p = 0; p < kPlayerSlots; ++p) {
        PlayerRecord& player = players[p];
        if (p < written.players) CutOwnTexts(player);
        for (int u = 0; u < written.units[p]; ++u) {
            UnitRecord& unit = player.units[u];
            CutOwnTexts(unit);
            // The bound is inclusive: even a row value of 0 has soldier slot 0 cut.
            for (int s = 0; s <= written.rows[p][u]; ++s) CutOwnTexts(unit.soldiers[s]);
        }
    }
}

void CutForPage(std::string& text) {
    if (text.size() <= kPageTextLimit + 1) return;
    // One byte past the limit stays, so a text that was too long still measures as too long;
    // resize alone would keep the memory.
    text.resize(kPageTextLimit + 1);
    text.shrink_to_fit();
}

std::vector<PlayerBattle> PageBattles(std::vector<PlayerBattle> battles) {
    for (PlayerBattle& b : battles)
        for (std::string* text : {&b.date, &b.time, &b.battleName, &b.stance}) CutForPage(*text);
    return battles;
}

std::vector<UnitStanding> PageUnits(std::vector<UnitStanding> units) {
    for (UnitStanding& u : units) {
        CutForPage(u.owner);
        CutForPage(u.unitType);
    }
    return units;
}

}  // namespace skald
