// The texts of a log and of the standings cut past the most a page shows (kPageTextLimit),
// and the memory of the rest given back: a site's pages are made from records and rows
// that hold no copy of a huge value.
#pragma once

#include <string>
#include <vector>

#include "read/record_fields.h"
#include "season/player_battles.h"
#include "season/standings.h"
#include "site/html_text.h"

namespace skald {

// `text` cut past the most a page shows.
void CutForPage(std::string& text);

// Every text of `record` cut past the most a page shows. One byte of the log is one
// character, so the cut keeps all that a page shows.
template <DescribedRecord Record>
void CutForPages(Record& record) {
    ForEachField(record, [](std::string_view, auto& field) {
        if constexpr (TextField<decltype(field)>)
            CutForPage(field);
        else if constexpr (TableField<decltype(field)>)
            for (auto& slot : field) CutForPages(slot);
    });
}

// Every text of the players' table that the last read wrote (Players::written) cut as above:
// the slots it did not write are empty, so the two thousand soldier slots of a small log's
// table are not walked.
void CutWrittenForPages(Players& players);

// The battles and the units with their texts cut for a page.
std::vector<PlayerBattle> PageBattles(std::vector<PlayerBattle> battles);
std::vector<UnitStanding> PageUnits(std::vector<UnitStanding> units);

}  // namespace skald
