#include "read/battle_records.h"

#include "read/record_fields.h"

namespace skald {

void ClearPlayers(Players& players) {
    for (PlayerRecord& p : players) ClearFields(p);
}

}  // namespace skald
