// Whether the game has finished writing a battle log, told from the log's bytes alone.
#pragma once

#include <string_view>

namespace skald {

// True when `bytes` end where a battle log's player section ends: the header is complete,
// at least one player was written, the last unit's soldier table is closed by its short
// line (itself ended by a line break), every unit the last player announced under
// "Number of Units::" was written, and nothing but blank lines follows.
//
// A log the game is still writing fails this at almost every byte it can stop at; the one
// place it passes early, between two players, is left to the caller's wait for the size to
// stay unchanged.
bool IsLogFinished(std::string_view bytes);

}  // namespace skald
