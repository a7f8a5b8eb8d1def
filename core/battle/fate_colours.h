// The colour of each fate, by kFateNames, that the fates chart of the window and the site's
// fate bars both draw in: Withdrew well apart from Victorious, Captured light enough to stand
// out on the windows' dark background as on the site's light one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/unit_outcome.h"

namespace skald {

// 0xRRGGBB.
inline constexpr std::array<std::uint32_t, kFates> kFateColours = {
    0x43a047,  // Victorious: green
    0x29b6f6,  // Withdrew: sky blue
    0xffb300,  // Routed: amber
    0xba68c8,  // Captured: orchid
    0xe53935,  // Dead: red
};

// The same as "#rrggbb", for style sheets and pictures that name colours in text.
inline constexpr std::array<std::string_view, kFates> kFateColourNames = {
    "#43a047", "#29b6f6", "#ffb300", "#ba68c8", "#e53935"};

}  // namespace skald
