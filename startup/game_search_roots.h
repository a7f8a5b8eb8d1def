// Where the start looks for the game's folder when the folder started in lacks the unit
// production table. On Windows: the Program Files folders, where the game's installer puts
// it, then the folder skald.exe was started in and the folder it stands in. Elsewhere: the
// Wine, Proton, Lutris and Bottles prefixes of `places` and the Steam libraries.
#pragma once

#include <filesystem>
#include <vector>

#include "host/wine_prefixes.h"

namespace skald::startup {

std::vector<std::filesystem::path> GameSearchRootsHere(const PrefixPlaces& places);

}  // namespace skald::startup
