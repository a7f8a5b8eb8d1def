#include "player_battles.h"

#include "core_host.h"
#include "score_ratio.h"
#include "windows_1252.h"

namespace skald {

std::optional<double> PlayerBattle::WarBeltScore() const {
    return ScorePercent(victoriousWorth, cost);
}

void PlayerBattles::AddBattle(const std::string& file, const BattleRecords& records) {
    const BattleSummary& summary = records.summary;
    for (int slot = 0; slot < kShownPlayers; ++slot) {
        const PlayerRecord& player = (*records.players)[slot];
        if (!player.InUse()) continue;
        PlayerBattle battle;
        battle.file = file;
        battle.date = DecodeWindows1252(summary.date);
        battle.time = DecodeWindows1252(summary.time);
        battle.battleName = DecodeWindows1252(summary.battleName);
        battle.stance = DecodeWindows1252(player.stance);
        battle.won = OnWinningSide(summary, player);
        battle.cost = player.costTotal;
        battle.worth = player.worthTotal;
        battle.victoriousWorth = player.victoriousWorthTotal;
        byName_[DecodeWindows1252(player.name)].push_back(std::move(battle));
    }
}

const std::vector<PlayerBattle>& PlayerBattles::Of(const std::string& name) const {
    static const std::vector<PlayerBattle> kNone;
    const auto found = byName_.find(name);
    return found == byName_.end() ? kNone : found->second;
}

BattleLogRead AddLogToStandings(const std::string& path, BattleRecords& scratch,
                                Standings& standings, PlayerBattles& battles) {
    scratch.summary = {};
    CoreHost quiet;
    BattleLogRead read = ReadBattleLog(path, scratch, quiet);
    if (read.status == FileStatus::Read) {
        standings.AddBattle(path, scratch, read.warnings);
        battles.AddBattle(path, scratch);
    } else {
        standings.AddFailure(path, read.reason);
    }
    return read;
}

}  // namespace skald
