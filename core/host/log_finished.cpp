#include "host/log_finished.h"

#include "read/line_cursor.h"
#include "read/text_rules.h"

namespace skald {

namespace {

// Where the scan stands, block by block, as the player section reader walks the log.
enum class Place { Header, BetweenBlocks, PlayerKeys, UnitKeys, SoldierRows };

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

struct SectionScan {
    Place place = Place::Header;
    bool tableClosed = false;  // the last unit's soldier table ended with a short line
    bool afterTable = false;   // a line that is not blank follows that table
    int units = 0;             // unit blocks of the last player so far
    double announced = 0;      // the last player's "Number of Units::", 0 when not given

    void BeginPlayer() {
        place = Place::PlayerKeys;
        units = 0;
        announced = 0;
        tableClosed = false;
        afterTable = false;
    }

    void Take(std::string_view line, bool ended) {
        switch (place) {
            case Place::Header:
                if (StartsWithKey(line, "Battle Terminated How?::")) place = Place::BetweenBlocks;
                return;
            case Place::PlayerKeys:
                if (StartsWithKey(line, "Number of Units::"))
                    announced = LeadingNumber(ValueFrom(line, 18));
                if (StartsWithKey(line, "General's Rank::")) place = Place::BetweenBlocks;
                return;
            case Place::UnitKeys:
                if (StartsWithKey(line, "Soldier")) place = Place::SoldierRows;
                return;
            case Place::SoldierRows:
                if (line.size() < 2) {
                    // A short line at the very end, with no line break after it, may be the
                    // first byte of the next soldier row.
                    place = Place::BetweenBlocks;
                    tableClosed = ended;
                    afterTable = !ended;
                }
                return;
            case Place::BetweenBlocks:
                if (StartsWithKey(line, "Player Name::")) {
                    BeginPlayer();
                } else if (StartsWithKey(line, "Unit Type:")) {
                    ++units;
                    tableClosed = false;
                    afterTable = false;
                    place = Place::UnitKeys;
                } else if (!IsBlank(line)) {
                    afterTable = true;
                }
                return;
        }
    }

    bool Finished() const {
        return place == Place::BetweenBlocks && tableClosed && !afterTable && units >= announced;
    }
};

}  // namespace

bool IsLogFinished(std::string_view bytes) {
    LineCursor cursor(bytes);
    SectionScan scan;
    while (!cursor.AtEnd()) {
        const std::size_t start = cursor.offset();
        const std::string_view line = cursor.Next();
        scan.Take(line, cursor.offset() > start + line.size());
    }
    return scan.Finished();
}

}  // namespace skald
