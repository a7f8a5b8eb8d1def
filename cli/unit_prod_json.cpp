/*
 * Turns the stored rows of a unit production table into a JSON array with one object per row, in
 * slot order.
 */
#include "unit_prod_json.h"

#include "read/windows_1252.h"

namespace skald::cli {

Json UnitProdJson(const UnitProdTable& table) {
    Json rows = Json::array();
    // Slots count from 1, and the second bound stops a rowCount above kMaxUnitProdRows from
    // indexing further.
    for (int slot = 1; slot <= table.rowCount && slot <= kMaxUnitProdRows; ++slot) {
        const UnitProdRecord& r = table.rows[slot];
        rows.push_back({
            {"column1", DecodeWindows1252(r.column1)},
            {"column2", DecodeWindows1252(r.column2)},
            {"column3", r.column3},
            {"column4", r.column4},
            {"column5", r.column5},
            {"column6", r.column6},
            {"column7", r.column7},
            {"column8", r.column8},
            {"column9", r.column9},
            {"column10", DecodeWindows1252(r.column10)},
            {"column11", DecodeWindows1252(r.column11)},
        });
    }
    return rows;
}

}  // namespace skald::cli
