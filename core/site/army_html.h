// One army on a battle's page: its table with a picture above each unit's name, and the
// chart of the fates of its soldiers.
#pragma once

#include <string>

#include "read/battle_records.h"
#include "site/unit_pictures.h"

namespace skald {

std::string ArmyHtml(const Players& players, int slot, UnitPictures& pictures);

}  // namespace skald
