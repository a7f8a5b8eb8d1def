// The rows of a unit production table as JSON, to check a player's own table.
#pragma once

#include "json_report.h"
#include "read/unit_prod_table.h"

namespace skald::cli {

// An array of the stored rows, slot 1 first, each an object with the keys column1 to
// column11; texts decoded from Windows-1252, numbers as JSON numbers.
Json UnitProdJson(const UnitProdTable& table);

}  // namespace skald::cli
