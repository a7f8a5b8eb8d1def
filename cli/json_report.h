// The JSON document of one battle log: the file, the summary, every player slot with its
// units and stored soldier rows, the army table of every shown slot, the War Belt list and
// clipboard text, and the read's warnings. Keys are the record field names; texts are
// decoded from Windows-1252 to UTF-8; numbers are JSON numbers.
#pragma once

#include <nlohmann/json.hpp>

#include "battle_report.h"

namespace skald::cli {

// Keys keep the order of the record fields.
using Json = nlohmann::ordered_json;

Json BattleReportJson(const BattleReport& report);

// The document on one line, as skald-report writes it. A path given in another encoding
// than UTF-8 has its stray bytes replaced by U+FFFD.
std::string CompactJson(const Json& document);

}  // namespace skald::cli
