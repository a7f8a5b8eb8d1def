#include "json_report.h"

#include "windows_1252.h"

namespace skald::cli {

namespace {

std::string Text(const std::string& logText) {
    return DecodeWindows1252(logText);
}

Json SummaryJson(const BattleSummary& s) {
    return {
        {"battleType", Text(s.battleType)},
        {"date", Text(s.date)},
        {"time", Text(s.time)},
        {"host", Text(s.host)},
        {"attackers", Text(s.attackers)},
        {"defenders", Text(s.defenders)},
        {"victoryFor", Text(s.victoryFor)},
        {"gameTime", Text(s.gameTime)},
        {"mapName", Text(s.mapName)},
        {"battleName", Text(s.battleName)},
        {"attackersFlorins", s.attackersFlorins},
        {"defendersFlorins", s.defendersFlorins},
        {"season", Text(s.season)},
        {"difficulty", Text(s.difficulty)},
        {"timeLimit", Text(s.timeLimit)},
        {"gameStyle", Text(s.gameStyle)},
        {"unitSize", s.unitSize},
        {"limitedAmmo", Text(s.limitedAmmo)},
        {"fatigue", Text(s.fatigue)},
        {"morale", Text(s.morale)},
        {"restrictedCamera", Text(s.restrictedCamera)},
        {"terminatedHow", Text(s.terminatedHow)},
    };
}

Json SoldierJson(const SoldierRecord& s) {
    return {
        {"honour", s.honour},     {"column5", s.column5},     {"column11", s.column11},
        {"column13", s.column13}, {"status", Text(s.status)}, {"armour", s.armour},
        {"weapon", s.weapon},
    };
}

Json UnitJson(const UnitRecord& u) {
    // The stored rows: slots 1 to soldierCount.
    Json soldiers = Json::array();
    for (int s = 1; s <= u.soldierCount && s <= kMaxSoldierRows; ++s)
        soldiers.push_back(SoldierJson(u.soldiers[s]));
    return {
        {"isGeneral", Text(u.isGeneral)},
        {"honour", u.honour},
        {"unitType", Text(u.unitType)},
        {"kills", u.kills},
        {"losses", u.losses},
        {"soldiers", std::move(soldiers)},
        {"deadCount", u.deadCount},
        {"capturedCount", u.capturedCount},
        {"victoriousCount", u.victoriousCount},
        {"withdrewCount", u.withdrewCount},
        {"routedCount", u.routedCount},
        {"friendlyKills", u.friendlyKills},
        {"cost", u.cost},
        {"worth", u.worth},
        {"victoriousWorth", u.victoriousWorth},
        {"soldierCount", u.soldierCount},
        {"armour", u.armour},
        {"weapon", u.weapon},
        {"initialCost", u.initialCost},
    };
}

Json PlayerJson(const PlayerRecord& p) {
    Json units = Json::array();
    for (const UnitRecord& u : p.units) units.push_back(UnitJson(u));
    return {
        {"name", Text(p.name)},
        {"playerType", Text(p.playerType)},
        {"stance", Text(p.stance)},
        {"florinsAllocated", p.florinsAllocated},
        {"florinsSpent", p.florinsSpent},
        {"worthTotal", p.worthTotal},
        {"victoriousWorthTotal", p.victoriousWorthTotal},
        {"costTotal", p.costTotal},
        {"numberOfUnits", p.numberOfUnits},
        {"units", std::move(units)},
        {"unitsRead", p.unitsRead},
        {"totalTroopCount", p.totalTroopCount},
        {"totalMenKilled", p.totalMenKilled},
        {"totalMenCaptured", p.totalMenCaptured},
        {"totalMenRouted", p.totalMenRouted},
        {"totalEnemyKilled", p.totalEnemyKilled},
        {"totalEnemyCaptured", p.totalEnemyCaptured},
    };
}

// The cells are UTF-8 already.
Json ArmyTableJson(const ArmyTable& table) {
    Json rows = Json::array();
    for (const auto& row : table.cells) rows.push_back(Json(row));
    return rows;
}

}  // namespace

Json BattleReportJson(const BattleReport& report) {
    Json players = Json::array();
    for (const PlayerRecord& p : *report.records.players) players.push_back(PlayerJson(p));
    Json armyTables = Json::array();
    for (const ArmyTable& table : report.armyTables) armyTables.push_back(ArmyTableJson(table));
    Json warnings = Json::array();
    for (const ReadWarning& w : report.warnings)
        warnings.push_back({{"line", w.line}, {"message", w.message}});
    return {
        {"file", report.file},
        {"summary", SummaryJson(report.records.summary)},
        {"players", std::move(players)},
        {"armyTables", std::move(armyTables)},
        {"warBeltList", report.warBeltList},
        {"clipboard", report.clipboard},
        {"warnings", std::move(warnings)},
    };
}

std::string CompactJson(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace skald::cli
