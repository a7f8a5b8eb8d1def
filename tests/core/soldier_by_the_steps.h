// A soldier row cut as the reading steps describe it, call after call of NextSoldierField,
// each column through LeadingNumber and RoundHalfEven: the reference that the soldier table
// reader's fast paths are held against, in the tests and in the fuzz target.
#pragma once

#include <cstddef>
#include <string_view>

#include "battle_records.h"
#include "log_reader.h"
#include "text_rules.h"

namespace skald::test {

inline SoldierRecord CutWithNextSoldierField(std::string_view regel) {
    std::size_t previous = 1, position = 1;
    auto column = [&](int calls) {
        std::string_view field;
        for (int i = 0; i < calls; ++i) field = NextSoldierField(regel, previous, position);
        return RoundHalfEven16(LeadingNumber(field)).value;
    };
    SoldierRecord s;
    s.honour = column(3);
    s.column5 = column(2);
    s.armour = column(2);
    s.weapon = column(2);
    s.column11 = column(2);
    s.column13 = column(2);
    position += 4;  // over the tab that ended column 13 and three more characters
    s.status.assign(NextSoldierField(regel, previous, position));
    return s;
}

}  // namespace skald::test
