// The in-memory model of one battle: the summary of the log's header and the fixed table of
// players, their units and each unit's soldier rows.
//
// Texts are kept exactly as read (8-bit, in the game's code page); decoding for the screen
// happens where a text is shown. The tables are fixed in size and allocated once. Every field
// of every record is listed in record_fields.h too, which clearing, printing and writing a
// record go through: a field added here is added there as well (a test tells when it is not).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace skald {

inline constexpr int kPlayerSlots = 9;     // slots 0 to 8
inline constexpr int kShownPlayers = 8;    // views and sums look at slots 0 to 7
inline constexpr int kUnitSlots = 17;      // slots 0 to 16
inline constexpr int kShownUnits = 16;     // views and sums look at slots 0 to 15
inline constexpr int kSoldierSlots = 121;  // slots 0 to 120; rows are stored from 1
inline constexpr int kMaxSoldierRows = 120;

struct BattleSummary {
    std::string battleType;
    std::string date;
    std::string time;
    std::string host;
    std::string attackers;
    std::string defenders;
    std::string victoryFor;
    std::string gameTime;
    std::string mapName;
    std::string battleName;
    int32_t attackersFlorins = 0;
    int32_t defendersFlorins = 0;
    std::string season;
    std::string difficulty;
    std::string timeLimit;
    std::string gameStyle;
    int16_t unitSize = 0;
    std::string limitedAmmo;
    std::string fatigue;
    std::string morale;
    std::string restrictedCamera;
    std::string terminatedHow;

    bool operator==(const BattleSummary&) const = default;
};

struct SoldierRecord {
    int16_t honour = 0;    // column 3
    int16_t column5 = 0;   // column 5
    int16_t column11 = 0;  // column 11
    int16_t column13 = 0;  // column 13
    std::string status;    // the soldier's fate, as written
    int16_t armour = 0;    // column 7
    int16_t weapon = 0;    // column 9

    bool operator==(const SoldierRecord&) const = default;
};

struct UnitRecord {
    std::string isGeneral;
    int16_t honour = 0;
    std::string unitType;  // a slot is in use when this is not empty
    int16_t kills = 0;
    int16_t losses = 0;
    std::array<SoldierRecord, kSoldierSlots> soldiers;
    int16_t deadCount = 0;
    int16_t capturedCount = 0;
    int16_t victoriousCount = 0;
    int16_t withdrewCount = 0;
    int16_t routedCount = 0;
    int16_t friendlyKills = 0;  // the log holds no source for it: stays 0
    int16_t cost = 0;
    int16_t worth = 0;
    int16_t victoriousWorth = 0;
    int16_t soldierCount = 0;
    int16_t armour = 0;
    int16_t weapon = 0;
    int16_t initialCost = 0;

    bool InUse() const { return !unitType.empty(); }
    bool operator==(const UnitRecord&) const = default;
};

struct PlayerRecord {
    std::string name;  // a slot is in use when this is not empty
    std::string playerType;
    std::string stance;
    int32_t florinsAllocated = 0;
    int32_t florinsSpent = 0;
    int32_t worthTotal = 0;
    int32_t victoriousWorthTotal = 0;
    int32_t costTotal = 0;
    int16_t numberOfUnits = 0;
    std::array<UnitRecord, kUnitSlots> units;
    int16_t unitsRead = 0;
    int16_t totalTroopCount = 0;
    int16_t totalMenKilled = 0;
    int16_t totalMenCaptured = 0;
    int16_t totalMenRouted = 0;
    int16_t totalEnemyKilled = 0;
    int16_t totalEnemyCaptured = 0;

    bool InUse() const { return !name.empty(); }
    bool operator==(const PlayerRecord&) const = default;
};

// How far reads have written into a table of players since it was last cleared: player slots
// below `players`, a player's unit slots below units[p], a unit's soldier slots up to
// rows[p][u]. Every other slot is as a clear leaves it.
struct WrittenSlots {
    uint8_t players = 0;
    std::array<uint8_t, kPlayerSlots> units{};
    std::array<std::array<uint8_t, kUnitSlots>, kPlayerSlots> rows{};

    bool operator==(const WrittenSlots&) const = default;
};

// The table of players, with what the reader wrote into it (log_reader.h): a clear between
// two reads then empties only what the first read wrote, a few slots for a small log instead
// of the two thousand soldier slots of the table. Compared as the table alone.
struct Players : std::array<PlayerRecord, kPlayerSlots> {
    WrittenSlots written;

    bool operator==(const Players& other) const {
        return static_cast<const std::array<PlayerRecord, kPlayerSlots>&>(*this) == other;
    }
};

// Resets every player, unit and soldier slot to empty texts and zero numbers, in place (no
// memory is given back, so the next read allocates nothing for texts of the same length).
void ClearPlayers(Players& players);

// The same for the slots `players.written` names, the only ones a read has written into
// since the table was last cleared: what it leaves is what ClearPlayers leaves.
void ClearWrittenPlayers(Players& players);

// The records one run of the tool owns: the summary is never reset between logs, the players
// are cleared before each full read. Players live on the heap (about a megabyte).
struct BattleRecords {
    BattleSummary summary;
    std::unique_ptr<Players> players = std::make_unique<Players>();
};

}  // namespace skald
