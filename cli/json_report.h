// The JSON document of one battle log: the file, the summary, every player slot with its
// units and stored soldier rows, the army table of every shown slot, the War Belt list and
// clipboard text, and the read's warnings. Keys are the record field names; texts are
// decoded from Windows-1252 to UTF-8; numbers are JSON numbers.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "battle_report.h"

namespace skald::cli {

// The document of `report` on one line, as skald-report writes it, written as it is
// produced (the largest log makes a document of more than a megabyte). Keys keep the order
// of the record fields. A path given in another encoding than UTF-8 has its stray bytes
// replaced by U+FFFD. No line end is written.
void WriteBattleReportJson(const BattleReport& report, std::ostream& out);

// The smaller documents (standings, unit production rows) are built as a tree first; keys
// keep the order they were added in.
using Json = nlohmann::ordered_json;

// A tree on one line, in the same form as the documents of WriteBattleReportJson.
std::string CompactJson(const Json& document);

// A score as the number its text shows (null without one); read back without the locale's
// help.
Json ScoreJson(const std::optional<double>& score);

}  // namespace skald::cli
