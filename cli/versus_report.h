// skald-report --versus: the record of two players across the logs, as text for a terminal
// or as one JSON document.
#pragma once

#include <ostream>
#include <string_view>

#include "json_report.h"
#include "season/versus_record.h"

namespace skald::cli {

// "Ulf against Bjorn: 3 battles, 1 won by Ulf's side, 1 by Bjorn's", "Ulf beside Bjorn:
// 2 battles, 1 won", then a table of the battles (date, time, battle, each player's side,
// who won, each player's War Belt score, the log), scores with `decimalSeparator`.
void WriteVersusText(const VersusRecord& record, std::string_view decimalSeparator,
                     std::ostream& out);

// {"players": [NAME1, NAME2], "against": {"battles": N, "won": [by NAME1's side, by
// NAME2's]}, "together": {"battles": M, "won": W}, "battles": [...]}; scores as numbers
// rounded to one decimal, null without a cost.
Json VersusJson(const VersusRecord& record);

}  // namespace skald::cli
