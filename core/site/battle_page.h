// The page of one battle in a battle archive: its summary, every army with its unit
// pictures and the fates of its soldiers, the War Belt report and the warnings of its log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "read/battle_records.h"
#include "read/read_warnings.h"
#include "season/aliases.h"
#include "site/unit_pictures.h"

namespace skald {

// The page of the log at `path`, read into `records`; its players link to their pages by
// the names `aliases` count them under.
std::string BattlePageHtml(const BattleRecords& records, std::string_view path,
                           const std::vector<ReadWarning>& warnings, const Aliases& aliases,
                           UnitPictures& pictures);

}  // namespace skald
