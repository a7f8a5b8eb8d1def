#include "season/battle_digest.h"

#include "battle/core_host.h"
#include "read/record_fields.h"
#include "read/windows_1252.h"

namespace skald {

namespace {

constexpr std::string_view kAttacker = "Attacker";
constexpr std::string_view kDefender = "Defender";

ArmyDigest DigestArmy(const BattleSummary& summary, const PlayerRecord& player) {
    ArmyDigest army;
    army.name = DecodeWindows1252(player.name);
    army.stance = DecodeWindows1252(player.stance);
    army.attacker = player.stance == kAttacker;
    army.defender = player.stance == kDefender;
    army.won = OnWinningSide(summary, player);
    army.cost = player.costTotal;
    army.worth = player.worthTotal;
    army.victoriousWorth = player.victoriousWorthTotal;
    army.units = UnitOutcomes(player);
    return army;
}

// No battle log writes a text this long; the scratch records keep what they hold for the
// next log, but not a hostile log's text of megabytes beside its digest.
constexpr std::size_t kLongText = 4096;

// The record's own texts, not those of the tables it holds.
template <DescribedRecord Record>
void GiveBackLongTexts(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        if constexpr (TextField<decltype(field)>)
            if (field.capacity() > kLongText) std::string().swap(field);
    });
}

// Only the slots a read wrote hold a text at all: the rest of the table is not looked at.
void GiveBackLongTexts(Players& players) {
    const WrittenSlots& written = players.written;
    for (int p = 0; p < kPlayerSlots; ++p) {
        PlayerRecord& player = players[p];
        if (p < written.players) GiveBackLongTexts(player);
        for (int u = 0; u < written.units[p]; ++u) {
            UnitRecord& unit = player.units[u];
            GiveBackLongTexts(unit);
            for (int s = 0; s <= written.rows[p][u]; ++s) GiveBackLongTexts(unit.soldiers[s]);
        }
    }
}

}  // namespace

bool OnWinningSide(const BattleSummary& summary, const PlayerRecord& player) {
    return (summary.victoryFor == "Attackers" && player.stance == kAttacker) ||
           (summary.victoryFor == "Defenders" && player.stance == kDefender);
}

LogDigest DigestBattle(std::string file, const BattleRecords& records,
                       std::vector<ReadWarning> warnings) {
    LogDigest log;
    log.file = std::move(file);
    log.warnings = std::move(warnings);
    log.date = DecodeWindows1252(records.summary.date);
    log.time = DecodeWindows1252(records.summary.time);
    log.battleName = DecodeWindows1252(records.summary.battleName);
    const std::string& winners = records.summary.victoryFor;
    if (winners == "Attackers" || winners == "Defenders") log.victoryFor = winners;
    for (int slot = 0; slot < kShownPlayers; ++slot)
        if ((*records.players)[slot].InUse())
            log.armies.push_back(DigestArmy(records.summary, (*records.players)[slot]));
    return log;
}

LogDigest ReadLogDigest(const std::string& path, BattleRecords& scratch) {
    scratch.summary = {};
    CoreHost quiet;
    ReadOptions options;
    options.warBeltReport = false;  // a digest holds its own figures
    BattleLogRead read = ReadBattleLog(path, scratch, quiet, options);
    if (read.status == FileStatus::Read) {
        LogDigest digest = DigestBattle(path, scratch, std::move(read.warnings));
        GiveBackLongTexts(scratch.summary);
        GiveBackLongTexts(*scratch.players);
        return digest;
    }
    LogDigest failed;
    failed.file = path;
    failed.status = read.status;
    failed.reason = std::move(read.reason);
    return failed;
}

}  // namespace skald
