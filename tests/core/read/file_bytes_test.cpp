#include "read/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

namespace skald {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed afterwards.
class ReadFileBytesTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("skald_file_bytes_" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "_" + std::to_string(std::random_device{}()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes `bytes` to the file `name` (UTF-8) in the folder; returns its path as UTF-8.
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / fs::path(std::u8string(name.begin(), name.end()));
        std::ofstream(path, std::ios::binary) << bytes;
        const std::u8string utf8 = path.u8string();
        return std::string(utf8.begin(), utf8.end());
    }

    std::string Folder() const { return folder_.string(); }

    fs::path folder_;
};

TEST_F(ReadFileBytesTest, ReadsEveryByteAsItIs) {
    std::string bytes = "Player Name:: Bj\xF6rn\r\nlone cr\rlone lf\n";
    bytes += std::string("\0\x80\xFF", 3);
    bytes += std::string(200000, 'x');  // more than one chunk
    const FileBytes file = ReadFileBytes(Write("internet_1.log", bytes));
    EXPECT_EQ(file.status, FileStatus::Read);
    EXPECT_TRUE(file.reason.empty());
    EXPECT_EQ(file.bytes, bytes);
}

TEST_F(ReadFileBytesTest, AnEmptyFileIsRead) {
    const FileBytes file = ReadFileBytes(Write("internet_empty.log", ""));
    EXPECT_EQ(file.status, FileStatus::Read);
    EXPECT_EQ(file.bytes, "");
}

TEST_F(ReadFileBytesTest, ANameOutsideAsciiIsFound) {
    const FileBytes file = ReadFileBytes(Write("internet_Bj\u00F8rn \u00E6.log", "Date:: x"));
    EXPECT_EQ(file.status, FileStatus::Read);
    EXPECT_EQ(file.bytes, "Date:: x");
}

TEST_F(ReadFileBytesTest, MissingIsToldApartFromUnreadable) {
    const FileBytes missing = ReadFileBytes(Folder() + "/internet_none.log");
    EXPECT_EQ(missing.status, FileStatus::NotFound);
    EXPECT_FALSE(missing.reason.empty());
    EXPECT_TRUE(missing.bytes.empty());

    fs::create_directories(folder_ / "internet_folder.log");
    const FileBytes folder = ReadFileBytes(Folder() + "/internet_folder.log");
    EXPECT_EQ(folder.status, FileStatus::CannotRead);
    EXPECT_EQ(folder.reason, "It is a folder");
}

// The check is made on what was opened: a device opens like a file, and is refused.
TEST_F(ReadFileBytesTest, ADeviceIsNotARegularFile) {
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = "/dev/null";
#endif
    const FileBytes file = ReadFileBytes(device);
    EXPECT_EQ(file.status, FileStatus::CannotRead);
    EXPECT_EQ(file.reason, "It is not a regular file");
}

TEST_F(ReadFileBytesTest, AFileWithoutReadPermissionCannotBeRead) {
#ifdef _WIN32
    // There the mode only makes the file read-only, which then cannot be removed either.
    GTEST_SKIP() << "Windows has no file mode that keeps a file from being read";
#endif
    const std::string path = Write("internet_locked.log", "Date:: x");
    fs::permissions(path, fs::perms::none);
    if (std::ifstream(path).good()) GTEST_SKIP() << "this user reads files without permission";
    const FileBytes file = ReadFileBytes(path);
    EXPECT_EQ(file.status, FileStatus::CannotRead);
    EXPECT_FALSE(file.reason.empty());
    EXPECT_TRUE(file.bytes.empty());
}

TEST_F(ReadFileBytesTest, AFileOverTheLimitIsRefusedWithItsSizeAndTheLimit) {
    const std::string path = Write("internet_10.log", "0123456789");
    EXPECT_EQ(ReadFileBytes(path, 10).bytes, "0123456789");
    const FileBytes refused = ReadFileBytes(path, 9);
    EXPECT_EQ(refused.status, FileStatus::TooLarge);
    EXPECT_EQ(refused.reason, "It is 10 bytes, over the limit of 9 bytes");
    EXPECT_TRUE(refused.bytes.empty());
    EXPECT_EQ(TooLargeReason(kMaxFileBytes + 1, kMaxFileBytes),
              "It is 16777217 bytes, over the limit of 16777216 bytes (16 MB)");
}

TEST_F(ReadFileBytesTest, AStreamIsReadUpToTheLimit) {
    std::istringstream small("Date:: x");
    const FileBytes read = ReadStreamBytes(small, 8);
    EXPECT_EQ(read.status, FileStatus::Read);
    EXPECT_EQ(read.bytes, "Date:: x");

    std::istringstream large(std::string(200000, 'x'));
    const FileBytes refused = ReadStreamBytes(large, 199999);
    EXPECT_EQ(refused.status, FileStatus::TooLarge);
    EXPECT_NE(refused.reason.find("199999 bytes"), std::string::npos);
    EXPECT_TRUE(refused.bytes.empty());
}

// Every byte of a stream whatever its length, about the small read that looks for the end
// and the chunks after it; a file read as it was measured, and one that is told as empty but
// holds bytes, as the system's own files do.
TEST_F(ReadFileBytesTest, EveryLengthIsReadWhole) {
    for (const std::size_t length :
         {0, 1, 511, 512, 513, 1024, 65535, 65536, 65537, 66048, 66049, 131584, 200000}) {
        std::string text(length, '\0');
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 23);
        std::istringstream in(text);
        const FileBytes read = ReadStreamBytes(in, 1 << 20);
        EXPECT_EQ(read.status, FileStatus::Read) << length;
        EXPECT_TRUE(read.bytes == text) << length;
        EXPECT_EQ(ReadFileBytes(Write("internet_" + std::to_string(length) + ".log", text)).bytes,
                  text)
            << length;
    }
#if defined(__linux__)
    const FileBytes told = ReadFileBytes("/proc/self/status");
    EXPECT_EQ(told.status, FileStatus::Read);
    EXPECT_NE(told.bytes.find("Name:"), std::string::npos);
    EXPECT_EQ(told.bytes.back(), '\n');
#endif
}

#if defined(_WIN32)
// A named pipe whose server waits for a client opens at once, and is refused as what it is,
// without a byte of it read.
TEST_F(ReadFileBytesTest, ANamedPipeIsRefusedWithoutWaiting) {
    const wchar_t* name = L"\\\\.\\pipe\\skald_file_bytes_test";
    const HANDLE server = CreateNamedPipeW(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                           1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const FileBytes pipe = ReadFileBytes("\\\\.\\pipe\\skald_file_bytes_test");
    CloseHandle(server);
    EXPECT_EQ(pipe.status, FileStatus::CannotRead);
    EXPECT_EQ(pipe.reason, "It is not a regular file");
    EXPECT_TRUE(pipe.bytes.empty());
}
#endif

#if defined(__unix__) || defined(__APPLE__)
// A link is followed to a regular file only; a link to a pipe is refused without opening it
// (an open would wait for a writer).
TEST_F(ReadFileBytesTest, SymbolicLinksAreFollowedOnlyToRegularFiles) {
    const std::string log = Write("internet_real.log", "Date:: x");
    fs::create_symlink(log, folder_ / "internet_link.log");
    EXPECT_EQ(ReadFileBytes(Folder() + "/internet_link.log").bytes, "Date:: x");

    fs::create_symlink(folder_ / "gone", folder_ / "internet_dangling.log");
    EXPECT_EQ(ReadFileBytes(Folder() + "/internet_dangling.log").status, FileStatus::NotFound);

    ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder_ / "pipe", folder_ / "internet_pipe.log");
    const FileBytes pipe = ReadFileBytes(Folder() + "/internet_pipe.log");
    EXPECT_EQ(pipe.status, FileStatus::CannotRead);
    EXPECT_EQ(pipe.reason, "It is not a regular file");
    const FileBytes direct = ReadFileBytes((folder_ / "pipe").string());
    EXPECT_EQ(direct.status, FileStatus::CannotRead);
    EXPECT_EQ(direct.reason, "It is not a regular file");
}
#endif

}  // namespace
}  // namespace skald
