// The fields of each record, in the order they are declared, each with its name: the one list
// per record that everything walking a record field by field goes through (clearing it,
// writing it out, printing it in a test, comparing two reads in the fuzz target), so that a
// field added to a record is added here and nowhere else. A test fails when a record has a
// field that its list lacks.
//
// Use:
//
//   ForEachField(record, [](std::string_view name, auto& field) { ... });
//
// calls the function once per field, in declaration order. `name` is the field's name as it
// is spelled in the record and in the JSON documents ("unitType", "florinsSpent"); `field` is
// a reference to the field, const when `record` is. A field is one of three kinds, which a
// visitor tells apart with `if constexpr` and the concepts below:
//
//   TextField     std::string, a text as read (8-bit, in the game's code page)
//   NumberField   int16_t or int32_t
//   TableField    a fixed table of inner records: UnitRecord::soldiers (slots 0 to 120) and
//                 PlayerRecord::units (slots 0 to 16); walk its slots with ForEachField too
//
//   ForEachFieldOfBoth(a, b, [](std::string_view name, auto& fieldOfA, auto& fieldOfB) {});
//
// walks two records of the same type side by side. ClearFields(record) empties a record in
// place. kFieldCount<Record> is the number of fields in a record's list.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "read/battle_records.h"
#include "read/unit_prod_table.h"

namespace skald {

// One field of a record: its name and where it lies in the record.
template <typename Record, typename Type>
struct Field {
    constexpr Field(std::string_view fieldName, Type Record::*fieldMember)
        : name(fieldName), member(fieldMember) {}

    std::string_view name;
    Type Record::*member;
};

// The list of a record's fields, `fields`, a std::tuple of Field; one specialisation per
// record below.
template <typename Record>
struct RecordFields;

template <>
struct RecordFields<BattleSummary> {
    using R = BattleSummary;
    static constexpr std::tuple fields{
        Field{"battleType", &R::battleType},
        Field{"date", &R::date},
        Field{"time", &R::time},
        Field{"host", &R::host},
        Field{"attackers", &R::attackers},
        Field{"defenders", &R::defenders},
        Field{"victoryFor", &R::victoryFor},
        Field{"gameTime", &R::gameTime},
        Field{"mapName", &R::mapName},
        Field{"battleName", &R::battleName},
        Field{"attackersFlorins", &R::attackersFlorins},
        Field{"defendersFlorins", &R::defendersFlorins},
        Field{"season", &R::season},
        Field{"difficulty", &R::difficulty},
        Field{"timeLimit", &R::timeLimit},
        Field{"gameStyle", &R::gameStyle},
        Field{"unitSize", &R::unitSize},
        Field{"limitedAmmo", &R::limitedAmmo},
        Field{"fatigue", &R::fatigue},
        Field{"morale", &R::morale},
        Field{"restrictedCamera", &R::restrictedCamera},
        Field{"terminatedHow", &R::terminatedHow},
    };
};

template <>
struct RecordFields<SoldierRecord> {
    using R = SoldierRecord;
    static constexpr std::tuple fields{
        Field{"honour", &R::honour},     Field{"column5", &R::column5},
        Field{"column11", &R::column11}, Field{"column13", &R::column13},
        Field{"status", &R::status},     Field{"armour", &R::armour},
        Field{"weapon", &R::weapon},
    };
};

template <>
struct RecordFields<UnitRecord> {
    using R = UnitRecord;
    static constexpr std::tuple fields{
        Field{"isGeneral", &R::isGeneral},
        Field{"honour", &R::honour},
        Field{"unitType", &R::unitType},
        Field{"kills", &R::kills},
        Field{"losses", &R::losses},
        Field{"soldiers", &R::soldiers},
        Field{"deadCount", &R::deadCount},
        Field{"capturedCount", &R::capturedCount},
        Field{"victoriousCount", &R::victoriousCount},
        Field{"withdrewCount", &R::withdrewCount},
        Field{"routedCount", &R::routedCount},
        Field{"friendlyKills", &R::friendlyKills},
        Field{"cost", &R::cost},
        Field{"worth", &R::worth},
        Field{"victoriousWorth", &R::victoriousWorth},
        Field{"soldierCount", &R::soldierCount},
        Field{"armour", &R::armour},
        Field{"weapon", &R::weapon},
        Field{"initialCost", &R::initialCost},
    };
};

template <>
struct RecordFields<PlayerRecord> {
    using R = PlayerRecord;
    static constexpr std::tuple fields{
        Field{"name", &R::name},
        Field{"playerType", &R::playerType},
        Field{"stance", &R::stance},
        Field{"florinsAllocated", &R::florinsAllocated},
        Field{"florinsSpent", &R::florinsSpent},
        Field{"worthTotal", &R::worthTotal},
        Field{"victoriousWorthTotal", &R::victoriousWorthTotal},
        Field{"costTotal", &R::costTotal},
        Field{"numberOfUnits", &R::numberOfUnits},
        Field{"units", &R::units},
        Field{"unitsRead", &R::unitsRead},
        Field{"totalTroopCount", &R::totalTroopCount},
        Field{"totalMenKilled", &R::totalMenKilled},
        Field{"totalMenCaptured", &R::totalMenCaptured},
        Field{"totalMenRouted", &R::totalMenRouted},
        Field{"totalEnemyKilled", &R::totalEnemyKilled},
        Field{"totalEnemyCaptured", &R::totalEnemyCaptured},
    };
};

template <>
struct RecordFields<UnitProdRecord> {
    using R = UnitProdRecord;
    static constexpr std::tuple fields{
        Field{"column1", &R::column1},   Field{"column2", &R::column2},
        Field{"column3", &R::column3},   Field{"column4", &R::column4},
        Field{"column5", &R::column5},   Field{"column6", &R::column6},
        Field{"column7", &R::column7},   Field{"column8", &R::column8},
        Field{"column9", &R::column9},   Field{"column10", &R::column10},
        Field{"column11", &R::column11},
    };
};

// A record with a list of fields.
template <typename T>
concept DescribedRecord = requires {
    RecordFields<std::remove_cvref_t<T>>::fields;
};

template <typename T>
concept TextField = std::same_as<std::remove_cvref_t<T>, std::string>;

template <typename T>
concept NumberField =
    std::same_as<std::remove_cvref_t<T>, int16_t> || std::same_as<std::remove_cvref_t<T>, int32_t>;

template <typename T>
concept TableField = requires(T& table) {
    std::tuple_size<std::remove_cvref_t<T>>::value;
    { table[0] } -> DescribedRecord;
};

template <typename Record>
inline constexpr std::size_t kFieldCount =
    std::tuple_size_v<std::remove_const_t<decltype(RecordFields<Record>::fields)>>;

template <DescribedRecord Record, typename Visit>
constexpr void ForEachField(Record& record, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, record.*field.member), ...); },
               RecordFields<std::remove_const_t<Record>>::fields);
}

template <DescribedRecord Record, typename Visit>
constexpr void ForEachFieldOfBoth(Record& a, Record& b, Visit&& visit) {
    std::apply(
        [&](const auto&... field) { (visit(field.name, a.*field.member, b.*field.member), ...); },
        RecordFields<std::remove_const_t<Record>>::fields);
}

// Every text emptied (keeping its memory, so that the next read allocates nothing for texts
// of the same length), every number 0, every slot of an inner table cleared the same way.
// An empty text is left alone: emptying it would write to the memory it points to, and most
// of the thousands of soldier slots are empty already.
template <DescribedRecord Record>
void ClearFields(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        if constexpr (TextField<decltype(field)>) {
            if (!field.empty()) field.clear();
        } else if constexpr (TableField<decltype(field)>) {
            for (auto& slot : field) ClearFields(slot);
        } else {
            static_assert(NumberField<decltype(field)>);
            field = 0;
        }
    });
}

}  // namespace skald
