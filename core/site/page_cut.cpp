#include "site/page_cut.h"

namespace skald {

void CutForPage(std::string& text) {
    if (text.size() <= kPageTextLimit + 1) return;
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
