// A full read scans the lines once. Its records must be those of the two passes a click
// describes: every line through ReadDataOverall, then ClearPlayers and ReadLogfile. The
// demo logs and many damaged variants of them are read both ways and compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "battle/battle_log.h"
#include "read/file_bytes.h"
#include "read/utf8_path.h"
#include "reference_read.h"

namespace skald {
namespace {

std::vector<std::string> DemoLogs() {
    std::vector<std::string> logs;
    for (const auto& entry : std::filesystem::directory_iterator(SKALD_DEMO))
        if (entry.path().extension() == ".log")
            logs.push_back(ReadFileBytes(Utf8Of(entry.path())).bytes);
    std::sort(logs.begin(), logs.end());
    return logs;
}

// A summary that the log's keys overwrite, so that keys missing from a log show.
BattleRecords RecordsWithAnEarlierSummary() {
    BattleRecords records;
    records.summary.season = "earlier season";
    records.summary.host = "earlier host";
    records.summary.unitSize = 77;
    return records;
}

struct TwoPasses {
    BattleRecords records = RecordsWithAnEarlierSummary();
    std::vector<std::pair<int, std::string>> warnings;

    explicit TwoPasses(std::string_view bytes) {
        ReadWarnings first, second;
        reference::ReadInTwoPasses(bytes, records, &first, &second);
        for (const ReadWarnings* list : {&first, &second})
            for (const ReadWarning& w : list->items) warnings.emplace_back(w.line, w.message);
        std::sort(warnings.begin(), warnings.end());
        warnings.erase(std::unique(warnings.begin(), warnings.end()), warnings.end());
    }
};

void ExpectSameAsTwoPasses(std::string_view bytes, const std::string& what) {
    SCOPED_TRACE(what);
    const TwoPasses expected(bytes);
    BattleRecords records = RecordsWithAnEarlierSummary();
    CoreHost host;
    std::vector<std::pair<int, std::string>> warnings;
    for (const ReadWarning& w : ReadBattleLogBytes(bytes, records, host))
        warnings.emplace_back(w.line, w.message);
    std::sort(warnings.begin(), warnings.end());
    EXPECT_TRUE(records.summary == expected.records.summary);
    for (int p = 0; p < kPlayerSlots; ++p)
        EXPECT_TRUE((*records.players)[p] == (*expected.records.players)[p]) << "player " << p;
    EXPECT_EQ(warnings, expected.warnings);
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, std::string_view eol) {
    std::string text;
    for (const std::string& line : lines) text += line + std::string(eol);
    return text;
}

// One random damage of the kind real files show: a line lost, doubled, moved, cut or
// garbled, a header key after the header, a row of odd columns, other line ends.
std::string Damaged(const std::string& log, std::mt19937& random) {
    std::vector<std::string> lines = Lines(log);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    static const std::vector<std::string> kInserts = {
        "Season:: Late winter",
        "Unit Size:: 99999",
        "Host:: another host",
        "Player Name:: Intruder",
        "General's Rank:: Jarl",
        "Unit Type: Stray",
        "Soldier",
        "",
        "x",
        "\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\tDEAD",
        "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t\t\t\tROUTED\textra\tmore",
        "1\t2\t3\t4\t5",
        "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20\t21\t22\t23\t24\t25"
        "\t26\t27",
        "1\t2\t 3 4\t4\t-5.5\t6\t7e1\t8\t99999\t10\t11\t12\t13\t\t\t\tVICTORIOUS",
        "Battle Terminated How?:: again",
    };
    for (int edits = 1 + static_cast<int>(pick(4)); edits > 0 && !lines.empty(); --edits) {
        const std::size_t at = pick(lines.size());
        switch (pick(5)) {
            case 0:
                lines.erase(lines.begin() + at);
                break;
            case 1:
                lines.insert(lines.begin() + at, lines[pick(lines.size())]);
                break;
            case 2:
                lines.insert(lines.begin() + at, kInserts[pick(kInserts.size())]);
                break;
            case 3:
                lines[at].resize(pick(lines[at].size() + 1));
                break;
            case 4:
                lines.resize(at + 1);
                break;
        }
    }
    static const char* kEnds[] = {"\r\n", "\n", "\r"};
    return Joined(lines, kEnds[pick(3)]);
}

TEST(OneScanRead, DemoLogsGiveTheRecordsOfTheTwoPasses) {
    const std::vector<std::string> logs = DemoLogs();
    ASSERT_FALSE(logs.empty());
    for (std::size_t i = 0; i < logs.size(); ++i)
        ExpectSameAsTwoPasses(logs[i], "demo log " + std::to_string(i));
}

TEST(OneScanRead, DamagedLogsGiveTheRecordsOfTheTwoPasses) {
    const std::vector<std::string> logs = DemoLogs();
    std::mt19937 random(20261221);
    for (int n = 0; n < 150; ++n) {
        const std::string& log = logs[n % logs.size()];
        ExpectSameAsTwoPasses(Damaged(log, random), "damaged variant " + std::to_string(n));
        if (HasFailure()) return;
    }
}

// A read clears only the slots the read before wrote: one set of records read over and again,
// large logs after small ones, damaged ones, logs cut inside a soldier table, holds after
// each read exactly what fresh records hold after it, every slot of the table included.
TEST(OneScanRead, RecordsReadOverAndAgainHoldWhatFreshOnesHold) {
    const std::vector<std::string> demo = DemoLogs();
    std::vector<std::string> logs = demo;
    std::mt19937 random(20270102);
    for (int n = 0; n < 60; ++n) logs.push_back(Damaged(demo[n % demo.size()], random));
    for (const std::string& log : demo) logs.push_back(log.substr(0, log.size() / 2));
    std::shuffle(logs.begin(), logs.end(), random);
    BattleRecords reused;
    CoreHost host;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        BattleRecords fresh;
        ReadBattleLogBytes(logs[i], fresh, host);
        reused.summary = {};
        ReadBattleLogBytes(logs[i], reused, host);
        ASSERT_TRUE(*reused.players == *fresh.players) << "log " << i;
        EXPECT_TRUE(reused.summary == fresh.summary) << "log " << i;
    }
}

TEST(OneScanRead, ALogWithoutItsHeaderEndGivesTheRecordsOfTheTwoPasses) {
    ExpectSameAsTwoPasses("Season:: Summer\r\nPlayer Name:: Ulf\r\nSeason:: Winter\r\n", "no end");
    ExpectSameAsTwoPasses("", "empty");
    ExpectSameAsTwoPasses(std::string(100, '\t'), "tabs only");
}

}  // namespace
}  // namespace skald
