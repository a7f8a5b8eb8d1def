// Files a user may click that are not battle logs as the game writes them: empty, holding
// NUL bytes, saved as UTF-16, a folder, gone by the time of the click, or unreadable.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define SKALD_POSIX 1
#endif

#include "battle/army_table.h"
#include "battle/battle_log.h"
#include "battle/core_host.h"
#include "battle/war_belt_report.h"
#include "read/battle_records.h"
#include "read/file_bytes.h"
#include "read/windows_1252.h"
#include "record_text.h"
#include "recording_host.h"
#include "test_files.h"

namespace skald::test {
namespace {

bool MentionsHeaderEnd(const std::vector<ReadWarning>& warnings) {
    for (const ReadWarning& w : warnings)
        if (w.message.find("Battle Terminated How?::") != std::string::npos) return true;
    return false;
}

class HostileFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("skald-hostile-") + info->name() + "-" +
                   std::to_string(std::hash<std::string>{}(SKALD_FIXTURES) % 100000));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(folder_, ec);
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const auto path = folder_ / name;
        WriteAll(path, bytes);
        return path.string();
    }

    // Records holding a battle read before, as the window holds them when the user clicks.
    void ReadSmallBattle(BattleRecords& records) {
        CoreHost host;
        const auto read = ReadBattleLog(HostileFixture("small_battle.log").string(), records, host);
        ASSERT_EQ(read.status, FileStatus::Read);
        ASSERT_TRUE((*records.players)[0].InUse());
    }

    // A failed read leaves the records as they were and tells the window nothing.
    void ExpectUntouched(const std::string& path, FileStatus expected) {
        BattleRecords records;
        ReadSmallBattle(records);
        const std::string before = RecordsText(records);
        RecordingHost host;
        const BattleLogRead read = ReadBattleLog(path, records, host);
        EXPECT_EQ(read.status, expected);
        EXPECT_FALSE(read.reason.empty());
        EXPECT_TRUE(read.warnings.empty());
        EXPECT_TRUE(host.calls.empty());
        EXPECT_EQ(RecordsText(records), before);
    }

    std::filesystem::path folder_;
};

TEST_F(HostileFileTest, EmptyFileReadsAsALogWithoutHeaderEnd) {
    BattleRecords records;
    RecordingHost host;
    const BattleLogRead read = ReadBattleLog(Write("internet_empty.log", ""), records, host);
    ASSERT_EQ(read.status, FileStatus::Read);
    EXPECT_EQ(RecordsText(records), RecordsText(BattleRecords{}));
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(read.warnings[0].line, 1);
    EXPECT_TRUE(MentionsHeaderEnd(read.warnings));
    // The War Belt report of no players: the heading and the two side totals.
    ASSERT_EQ(host.warBeltLines.size(), 14u);
    EXPECT_EQ(host.warBeltLines[0], kWarBeltHeading);
}

TEST_F(HostileFileTest, NulBytesStayInTheTextsAndBreakOnlyWhatTheyTouch) {
    std::string log = ReadAll(HostileFixture("small_battle.log"));
    auto replace = [&log](std::string_view from, std::string_view to) {
        const auto at = log.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        log.replace(at, from.size(), to);
    };
    using namespace std::string_view_literals;
    replace("Date::", "\0Date::"sv);                            // no longer a key
    replace("Season::", "\0\0\0\r\nSeason::"sv);                // a line of NULs
    replace("Player Name:: Ulf", "Player Name:: U\0lf"sv);      // inside a name
    replace("Unit Type: Huscarls", "Unit Type: Hus\0carls"sv);  // inside a unit type
    replace("Inital Cost of Unit: 900",
            "Inital Cost of Unit: 9\0"
            "00"sv);
    replace("2\t\t\t\tVICTORIOUS", "2\t\t\t\tVICTOR\0IOUS"sv);  // the first soldier's fate

    BattleRecords records;
    RecordingHost host;
    const BattleLogRead read = ReadBattleLog(Write("internet_nul.log", log), records, host);
    ASSERT_EQ(read.status, FileStatus::Read);
    EXPECT_EQ(records.summary.date, "");
    EXPECT_EQ(records.summary.season, "Winter");
    const PlayerRecord& ulf = (*records.players)[0];
    EXPECT_EQ(ulf.name, "U\0lf"sv);
    const UnitRecord& huscarls = ulf.units[0];
    EXPECT_EQ(huscarls.unitType, "Hus\0carls"sv);
    EXPECT_EQ(huscarls.initialCost, 0);  // "9\0" "00" is not a number
    EXPECT_EQ(huscarls.soldierCount, 3);
    EXPECT_EQ(huscarls.soldiers[1].status, "VICTOR\0IOUS"sv);
    EXPECT_EQ(huscarls.victoriousCount, 0);
    EXPECT_EQ(huscarls.routedCount, 1);
    EXPECT_EQ(huscarls.deadCount, 1);
    EXPECT_EQ((*records.players)[1].name, "Brand");  // what follows is read as before

    // The window shows the NUL, and never takes the unit type for a picture file name.
    const ArmyTable table = BuildArmyTable(*records.players, 0);
    EXPECT_EQ(table.cells[kUnitNameRow][1], "Hus\0carls"sv);
    EXPECT_FALSE(UnitPicturePath(table.pictures[0].unitType));
    EXPECT_EQ(host.warBeltLines.at(2), "Attacker: U\0lf"sv);

    bool toldNotANumber = false;
    for (const ReadWarning& w : read.warnings)
        toldNotANumber |= w.message.find("Inital Cost of Unit:") != std::string::npos;
    EXPECT_TRUE(toldNotANumber);
}

TEST_F(HostileFileTest, Utf16LogMatchesNoKeyAndLeavesFreshRecordsEmpty) {
    const std::string log = ReadAll(HostileFixture("small_battle.log"));
    std::string utf16 = "\xFF\xFE";
    for (const char c : log) {
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);
        utf16 += c;
        utf16 += '\0';
    }
    BattleRecords records;
    RecordingHost host;
    const BattleLogRead read = ReadBattleLog(Write("internet_utf16.log", utf16), records, host);
    ASSERT_EQ(read.status, FileStatus::Read);
    EXPECT_EQ(RecordsText(records), RecordsText(BattleRecords{}));
    EXPECT_TRUE(MentionsHeaderEnd(read.warnings));
    EXPECT_EQ(host.warBeltLines.size(), 14u);
}

TEST_F(HostileFileTest, FolderNamedLikeALogCannotBeRead) {
    const auto folder = folder_ / "internet_2003-06-14_2130.log";
    std::filesystem::create_directory(folder);
    ExpectUntouched(folder.string(), FileStatus::CannotRead);
}

TEST_F(HostileFileTest, FileGoneBetweenListingAndClickIsNotFound) {
    Write("internet_2003-06-14_2130.log", ReadAll(HostileFixture("small_battle.log")));
    std::vector<std::filesystem::path> listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        listed.push_back(entry.path());
    ASSERT_EQ(listed.size(), 1u);
    std::filesystem::remove(listed[0]);
    ExpectUntouched(listed[0].string(), FileStatus::NotFound);
}

TEST_F(HostileFileTest, FileWithoutReadPermissionCannotBeRead) {
#ifdef SKALD_POSIX
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const std::string path =
        Write("internet_2003-06-14_2130.log", ReadAll(HostileFixture("small_battle.log")));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    ExpectUntouched(path, FileStatus::CannotRead);
#else
    GTEST_SKIP() << "read permission cannot be taken away here";
#endif
}

TEST_F(HostileFileTest, PipeNamedLikeALogCannotBeRead) {
#ifdef SKALD_POSIX
    const auto path = folder_ / "internet_2003-06-14_2130.log";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // A read that opens the pipe waits for a writer for ever. This writer turns up for any
    // reader, so that such a read ends (and the test fails) instead of hanging.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        while (!done) {
            const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    ExpectUntouched(path.string(), FileStatus::CannotRead);
    done = true;
    writer.join();
#else
    GTEST_SKIP() << "no named pipes here";
#endif
}

TEST_F(HostileFileTest, FileLargerThanTheLimitIsRefusedUnread) {
    // Sparse: as large as that to the file system, with nothing written.
    const std::string path = Write("internet_huge.log", "Battle Name:: x");
    std::filesystem::resize_file(path, kMaxFileBytes + 1);
    ExpectUntouched(path, FileStatus::TooLarge);
    BattleRecords records;
    CoreHost host;
    const std::string reason = ReadBattleLog(path, records, host).reason;
    EXPECT_NE(reason.find(std::to_string(kMaxFileBytes + 1) + " bytes"), std::string::npos);
    EXPECT_NE(reason.find(std::to_string(kMaxFileBytes) + " bytes"), std::string::npos);

    std::filesystem::resize_file(path, kMaxFileBytes);
    EXPECT_EQ(ReadBattleLog(path, records, host).status, FileStatus::Read);
}

#ifdef SKALD_POSIX
// A log swapped for a named pipe after the folder was listed: the read opens whatever stands
// under the name by then, and must neither wait for a writer nor read the pipe.
TEST_F(HostileFileTest, LogSwappedForAPipeAfterListingIsRefusedAndNeverWaits) {
    const std::string log = ReadAll(HostileFixture("small_battle.log"));
    const auto path = folder_ / "internet_2003-06-14_2130.log";
    const auto pipe = folder_ / "pipe";
    BattleRecords records;
    for (int run = 0; run < 200; ++run) {
        WriteAll(path, log);
        std::vector<std::filesystem::path> listed;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            listed.push_back(entry.path());
        ASSERT_EQ(listed.size(), 1u);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        std::filesystem::rename(pipe, path);
        RecordingHost host;
        const BattleLogRead read = ReadBattleLog(listed[0].string(), records, host);
        EXPECT_EQ(read.status, FileStatus::CannotRead);
        EXPECT_EQ(read.reason, "It is not a regular file");
        EXPECT_TRUE(host.calls.empty());
        std::filesystem::remove(path);
    }
}

// The same swap racing the reads: each read gets the log or refuses the pipe, and none waits.
TEST_F(HostileFileTest, LogAndPipeSwappedWhileReadingNeverHangs) {
    const std::string log = ReadAll(HostileFixture("small_battle.log"));
    const auto path = folder_ / "internet_2003-06-14_2130.log";
    const auto spareLog = folder_ / "log";
    const auto sparePipe = folder_ / "pipe";
    WriteAll(path, log);
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (int swap = 0; !done; ++swap) {
            if (swap % 2 == 0) {
                if (mkfifo(sparePipe.c_str(), 0600) == 0)
                    std::rename(sparePipe.c_str(), path.c_str());
            } else {
                WriteAll(spareLog, log);
                std::rename(spareLog.c_str(), path.c_str());
            }
        }
    });
    BattleRecords records;
    for (int run = 0; run < 1000; ++run) {
        CoreHost host;
        const BattleLogRead read = ReadBattleLog(path.string(), records, host);
        if (read.status == FileStatus::Read)
            EXPECT_EQ((*records.players)[0].name, "Ulf");
        else
            EXPECT_EQ(read.status, FileStatus::CannotRead) << read.reason;
    }
    done = true;
    swapper.join();
}
#endif

}  // namespace
}  // namespace skald::test
