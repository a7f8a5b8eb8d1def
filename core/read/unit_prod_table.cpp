#include "read/unit_prod_table.h"

#include <limits>

#include "read/file_bytes.h"
#include "read/line_cursor.h"
#include "read/record_fields.h"
#include "read/text_rules.h"

namespace skald {

namespace {

constexpr std::string_view kDataStartKey = "DATA START";
constexpr std::string_view kTableEndKey = "KHorse";

// Cuts and stores columns 1 to 11 of a data row, one column per field of the record, in
// order; false when the row ends the load (a missing tab, or a number that does not fit 16
// bits). The columns cut before stay.
bool StoreDataRow(std::string_view line, UnitProdRecord& record) {
    int16_t position = 0;
    bool stored = true;
    ForEachField(record, [&](std::string_view, auto& column) {
        std::string_view field;
        if (!stored || !NextTabField(line, position, field)) {
            stored = false;
            return;
        }
        if constexpr (TextField<decltype(column)>) {
            column.assign(field);
        } else {
            const auto number = RoundHalfEven16(LeadingNumber(field));
            stored = !number.held;
            if (stored) column = number.value;
        }
    });
    return stored;
}

bool SkipPreamble(LineCursor& file) {
    while (!file.AtEnd())
        if (StartsWithKey(file.Next(), kDataStartKey)) return true;
    return false;
}

}  // namespace

bool NextTabField(std::string_view line, int16_t& position, std::string_view& field) {
    const std::size_t from = static_cast<std::size_t>(position);  // 0-based index of position + 1
    const std::size_t tab = from < line.size() ? line.find('\t', from) : std::string_view::npos;
    if (tab == std::string_view::npos || tab + 1 > std::numeric_limits<int16_t>::max())
        return false;
    field = line.substr(from, tab - from);
    position = static_cast<int16_t>(tab + 1);
    return true;
}

UnitProdLoad ReadUnitProdBytes(std::string_view bytes, UnitProdTable& table) {
    table = UnitProdTable{};
    LineCursor file(bytes);
    if (!SkipPreamble(file)) return UnitProdLoad::Stopped;
    for (;;) {
        if (file.AtEnd()) return UnitProdLoad::Stopped;
        const std::string_view dataRow = file.Next();
        if (StartsWithKey(dataRow, kTableEndKey)) return UnitProdLoad::Complete;
        // The line after a data row is read and ignored; a file that ends there ends the
        // load before the row is stored.
        if (file.AtEnd()) return UnitProdLoad::Stopped;
        file.Next();
        if (table.rowCount == kMaxUnitProdRows) return UnitProdLoad::Stopped;
        ++table.rowCount;
        if (!StoreDataRow(dataRow, table.rows[table.rowCount])) return UnitProdLoad::Stopped;
    }
}

UnitProdLoad ReadUnitProd(const std::string& path, UnitProdTable& table) {
    const FileBytes file = ReadFileBytes(path);
    if (file.status == FileStatus::NotFound) {
        table = UnitProdTable{};
        return UnitProdLoad::Missing;
    }
    if (file.status != FileStatus::Read) {
        table = UnitProdTable{};
        return UnitProdLoad::Stopped;
    }
    return ReadUnitProdBytes(file.bytes, table);
}

}  // namespace skald
