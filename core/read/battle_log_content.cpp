/*
 * Goes through the bytes line by line and stops at the first known key, so only a file without one
 * is scanned to its end; empty bytes give false.
 */
#include "read/battle_log_content.h"

#include "read/line_cursor.h"
#include "read/log_header.h"
#include "read/log_reader.h"
#include "read/text_rules.h"

namespace skald {

bool HoldsBattleLog(std::string_view bytes) {
    LineCursor lines(bytes);
    while (!lines.AtEnd()) {
        const std::string_view regel = lines.Next();
        if (StartsWithHeaderKey(regel) || StartsWithKey(regel, kPlayerNameKey)) return true;
    }
    return false;
}

}  // namespace skald
