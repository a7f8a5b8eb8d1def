// Fuzz target: the unit production table reader, with checks that the rows stored stay in
// their slots.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "read/unit_prod_table.h"

namespace {

using namespace skald;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_unit_prod: broken invariant: %s\n", what);
    std::abort();
}

bool IsEmpty(const UnitProdRecord& r) {
    static const UnitProdRecord empty;
    return r == empty;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto table = std::make_unique<UnitProdTable>();
    const UnitProdLoad load = ReadUnitProdBytes(bytes, *table);
    Require(load == UnitProdLoad::Complete || load == UnitProdLoad::Stopped,
            "bytes are never a missing file");
    Require(table->rowCount >= 0 && table->rowCount <= kMaxUnitProdRows, "rowCount in range");
    Require(IsEmpty(table->rows[0]), "slot 0 stays empty");
    for (int r = table->rowCount + 1; r < kUnitProdSlots; ++r)
        Require(IsEmpty(table->rows[r]), "no row stored beyond rowCount");

    // A second load into the same table starts from empty.
    auto again = std::make_unique<UnitProdTable>(*table);
    Require(ReadUnitProdBytes(bytes, *again) == load && again->rowCount == table->rowCount,
            "a load does not depend on what the table held");
    return 0;
}
