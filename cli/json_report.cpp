#include "json_report.h"

#include "json_writer.h"

namespace skald::cli {

namespace {

// A member holding a number or a text of the log.
inline void Member(JsonWriter& json, std::string_view key, int64_t value) {
    json.Key(key);
    json.Int(value);
}

inline void Member(JsonWriter& json, std::string_view key, const std::string& logText) {
    json.Key(key);
    json.Text1252(logText);
}

void WriteSummary(JsonWriter& json, const BattleSummary& s) {
    json.BeginObject();
    Member(json, "battleType", s.battleType);
    Member(json, "date", s.date);
    Member(json, "time", s.time);
    Member(json, "host", s.host);
    Member(json, "attackers", s.attackers);
    Member(json, "defenders", s.defenders);
    Member(json, "victoryFor", s.victoryFor);
    Member(json, "gameTime", s.gameTime);
    Member(json, "mapName", s.mapName);
    Member(json, "battleName", s.battleName);
    Member(json, "attackersFlorins", s.attackersFlorins);
    Member(json, "defendersFlorins", s.defendersFlorins);
    Member(json, "season", s.season);
    Member(json, "difficulty", s.difficulty);
    Member(json, "timeLimit", s.timeLimit);
    Member(json, "gameStyle", s.gameStyle);
    Member(json, "unitSize", s.unitSize);
    Member(json, "limitedAmmo", s.limitedAmmo);
    Member(json, "fatigue", s.fatigue);
    Member(json, "morale", s.morale);
    Member(json, "restrictedCamera", s.restrictedCamera);
    Member(json, "terminatedHow", s.terminatedHow);
    json.EndObject();
}

void WriteSoldier(JsonWriter& json, const SoldierRecord& s) {
    json.BeginObject();
    Member(json, "honour", s.honour);
    Member(json, "column5", s.column5);
    Member(json, "column11", s.column11);
    Member(json, "column13", s.column13);
    Member(json, "status", s.status);
    Member(json, "armour", s.armour);
    Member(json, "weapon", s.weapon);
    json.EndObject();
}

void WriteUnit(JsonWriter& json, const UnitRecord& u) {
    json.BeginObject();
    Member(json, "isGeneral", u.isGeneral);
    Member(json, "honour", u.honour);
    Member(json, "unitType", u.unitType);
    Member(json, "kills", u.kills);
    Member(json, "losses", u.losses);
    // The stored rows: slots 1 to soldierCount.
    json.Key("soldiers");
    json.BeginArray();
    for (int s = 1; s <= u.soldierCount && s <= kMaxSoldierRows; ++s)
        WriteSoldier(json, u.soldiers[s]);
    json.EndArray();
    Member(json, "deadCount", u.deadCount);
    Member(json, "capturedCount", u.capturedCount);
    Member(json, "victoriousCount", u.victoriousCount);
    Member(json, "withdrewCount", u.withdrewCount);
    Member(json, "routedCount", u.routedCount);
    Member(json, "friendlyKills", u.friendlyKills);
    Member(json, "cost", u.cost);
    Member(json, "worth", u.worth);
    Member(json, "victoriousWorth", u.victoriousWorth);
    Member(json, "soldierCount", u.soldierCount);
    Member(json, "armour", u.armour);
    Member(json, "weapon", u.weapon);
    Member(json, "initialCost", u.initialCost);
    json.EndObject();
}

void WritePlayer(JsonWriter& json, const PlayerRecord& p) {
    json.BeginObject();
    Member(json, "name", p.name);
    Member(json, "playerType", p.playerType);
    Member(json, "stance", p.stance);
    Member(json, "florinsAllocated", p.florinsAllocated);
    Member(json, "florinsSpent", p.florinsSpent);
    Member(json, "worthTotal", p.worthTotal);
    Member(json, "victoriousWorthTotal", p.victoriousWorthTotal);
    Member(json, "costTotal", p.costTotal);
    Member(json, "numberOfUnits", p.numberOfUnits);
    json.Key("units");
    json.BeginArray();
    for (const UnitRecord& u : p.units) WriteUnit(json, u);
    json.EndArray();
    Member(json, "unitsRead", p.unitsRead);
    Member(json, "totalTroopCount", p.totalTroopCount);
    Member(json, "totalMenKilled", p.totalMenKilled);
    Member(json, "totalMenCaptured", p.totalMenCaptured);
    Member(json, "totalMenRouted", p.totalMenRouted);
    Member(json, "totalEnemyKilled", p.totalEnemyKilled);
    Member(json, "totalEnemyCaptured", p.totalEnemyCaptured);
    json.EndObject();
}

void WriteStrings(JsonWriter& json, const auto& utf8Texts) {
    json.BeginArray();
    for (const std::string& text : utf8Texts) json.String(text);
    json.EndArray();
}

// The cells are UTF-8 already.
void WriteArmyTable(JsonWriter& json, const ArmyTable& table) {
    json.BeginArray();
    for (const auto& row : table.cells) WriteStrings(json, row);
    json.EndArray();
}

void WriteWarnings(JsonWriter& json, const std::vector<ReadWarning>& warnings) {
    json.BeginArray();
    for (const ReadWarning& w : warnings) {
        json.BeginObject();
        json.Key("line");
        json.Int(w.line);
        json.Key("message");
        json.String(w.message);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

void WriteBattleReportJson(const BattleReport& report, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("file");
    json.String(report.file);
    json.Key("summary");
    WriteSummary(json, report.records.summary);
    json.Key("players");
    json.BeginArray();
    for (const PlayerRecord& p : *report.records.players) WritePlayer(json, p);
    json.EndArray();
    json.Key("armyTables");
    json.BeginArray();
    for (const ArmyTable& table : report.armyTables) WriteArmyTable(json, table);
    json.EndArray();
    json.Key("warBeltList");
    WriteStrings(json, report.warBeltList);
    json.Key("clipboard");
    json.String(report.clipboard);
    json.Key("warnings");
    WriteWarnings(json, report.warnings);
    json.EndObject();
}

std::string CompactJson(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace skald::cli
