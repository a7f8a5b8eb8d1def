// Fuzz target: the JSON document skald-report --json writes of one battle log, through the
// tool's own report and writer: it must be well-formed JSON in valid UTF-8, whatever the
// log's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "battle_report.h"
#include "json_report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const skald::cli::BattleReport report =
        skald::cli::ReadBattleReportBytes("fuzz-input.log", bytes, ".");
    std::ostringstream json;
    skald::cli::WriteBattleReportJson(report, json);
    if (!skald::cli::Json::accept(json.str())) {
        std::fprintf(stderr, "fuzz_battle_json: not a well-formed document\n");
        std::abort();
    }
    return 0;
}
