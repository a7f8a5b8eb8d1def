/*
 * Turns battle records into text by walking each record's field list, so the lines follow that
 * list's order. AddField picks the form by the field's type: texts in quotes, tables as one block
 * per slot, the rest as numbers. The slots of a table go back through FieldsText, so blocks nest
 * as deep as the records do.
 */
#include "record_text.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "read/record_fields.h"

namespace skald::test {

namespace {

// A quote and a backslash are escaped too, as \x22 and \x5C, so that a text can't be mistaken for
// its own escapes or its closing quote. The bytes C3 BA come out as \xC3\xBA.
void AddText(std::string& out, std::string_view name, std::string_view text) {
    out.append(name).append("=\"");
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative without the cast and reach
        // %02X sign-extended, too long for the buffer.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    out += "\"\n";
}

// Declared ahead because AddField and FieldsText call each other.
template <typename Record>
std::string FieldsText(const Record& record);

void AddBlock(std::string& out, std::string_view name, const std::string& text) {
    out.append(name).append(" {\n").append(text).append("}\n");
}

// One line per field; the slots of an inner table as blocks named after the table.
template <typename Field>
void AddField(std::string& out, std::string_view name, const Field& field) {
    if constexpr (TextField<Field>) {
        AddText(out, name, field);
    } else if constexpr (TableField<Field>) {
        for (std::size_t slot = 0; slot < field.size(); ++slot)
            AddBlock(out, std::string(name) + " " + std::to_string(slot), FieldsText(field[slot]));
    } else {
        out.append(name).append("=").append(std::to_string(field)).append("\n");
    }
}

template <typename Record>
std::string FieldsText(const Record& record) {
    std::string out;
    ForEachField(record,
                 [&](std::string_view name, const auto& field) { AddField(out, name, field); });
    return out;
}

// The fields named in `names` only.
template <typename Record>
std::string FieldsText(const Record& record, std::initializer_list<std::string_view> names) {
    std::string out;
    // The record's list sets the order, not `names`; a name the record lacks gives no line and no
    // error.
    ForEachField(record, [&](std::string_view name, const auto& field) {
        for (std::string_view wanted : names)
            if (name == wanted) AddField(out, name, field);
    });
    return out;
}

}  // namespace

std::string SummaryText(const BattleSummary& s) {
    return FieldsText(s);
}

std::string SoldierText(const SoldierRecord& s) {
    return FieldsText(s);
}

std::string UnitKeyText(const UnitRecord& u) {
    return FieldsText(u, {"unitType", "isGeneral", "kills", "losses", "initialCost"});
}

std::string UnitText(const UnitRecord& u) {
    return FieldsText(u);
}

std::string PlayerKeyText(const PlayerRecord& p) {
    return FieldsText(p, {"name", "playerType", "stance", "florinsAllocated", "florinsSpent",
                          "numberOfUnits", "totalTroopCount", "totalMenKilled", "totalMenCaptured",
                          "totalMenRouted", "totalEnemyKilled", "totalEnemyCaptured"});
}

std::string PlayerText(const PlayerRecord& p) {
    return FieldsText(p);
}

std::string RecordsText(const BattleRecords& r) {
    std::string out;
    AddBlock(out, "summary", SummaryText(r.summary));
    for (int p = 0; p < kPlayerSlots; ++p)
        AddBlock(out, "player " + std::to_string(p), PlayerText((*r.players)[p]));
    return out;
}

}  // namespace skald::test
