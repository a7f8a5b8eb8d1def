// The unit production table read at start-up from "VIKINGS_UNIT_PROD.txt": one record per
// data row, held for the whole run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace skald {

inline constexpr std::string_view kUnitProdFileName = "VIKINGS_UNIT_PROD.txt";
inline constexpr int kUnitProdSlots = 151;  // slots 0 to 150; rows are stored from 1
inline constexpr int kMaxUnitProdRows = 150;

// What the user is told when the file is missing.
inline constexpr std::string_view kUnitProdMissingMessage =
    "Its most likely that you miss a file, named: VIKINGS_UNIT_PROD.txt Please put it in the "
    "same folder as this tool!";

// One data row; its fields are listed in record_fields.h too, in the order of the columns.
struct UnitProdRecord {
    std::string column1;
    std::string column2;
    int16_t column3 = 0;
    int16_t column4 = 0;
    int16_t column5 = 0;
    int16_t column6 = 0;
    int16_t column7 = 0;
    int16_t column8 = 0;
    int16_t column9 = 0;
    std::string column10;
    std::string column11;

    bool operator==(const UnitProdRecord&) const = default;
};

struct UnitProdTable {
    std::array<UnitProdRecord, kUnitProdSlots> rows;
    int rowCount = 0;  // rows stored, in slots 1 to rowCount
};

enum class UnitProdLoad {
    Complete,  // ended at a "KHorse" row
    Missing,   // the file was not found; the caller tells kUnitProdMissingMessage
    Stopped,   // ended quietly: unreadable, cut short, malformed or full
};

// Loads the table from the bytes of a unit production file. Failures end the load quietly;
// everything stored so far stays, a row cut short keeping the columns already cut.
UnitProdLoad ReadUnitProdBytes(std::string_view bytes, UnitProdTable& table);

// Loads the table from `path`. A missing file leaves an empty table and gives Missing; telling
// the user (kUnitProdMissingMessage) is the caller's part, in a message box or on stderr.
UnitProdLoad ReadUnitProd(const std::string& path, UnitProdTable& table);

// Cuts the next column of a data row. `position` is the 1-based position of the tab that
// ended the previous column (0 at the start of a row); the column runs from position + 1 to
// the character before the next tab, whose position `position` becomes. False, and nothing
// cut, when no further tab exists or its position does not fit 16 bits.
bool NextTabField(std::string_view line, int16_t& position, std::string_view& field);

}  // namespace skald
