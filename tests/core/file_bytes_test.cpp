#include "file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace skald {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed afterwards.
class ReadFileBytesTest : public testing::Test {
protected:
    // The test's name is part of the folder's, so tests run at the same time do not share one.
    // What a broken-off run left behind is removed first, or create_symlink and mkfifo would fail
    // on names that exist.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("skald_file_bytes_" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes `bytes` to the file `name` (UTF-8) in the folder; returns its path as UTF-8.
    std::string Write(const std::string& name, const std::string& bytes) {
        // Going through u8string makes the path take the bytes as UTF-8. From a plain string
        // Windows would read them in its own code page and create a file of another name.
        const fs::path path = folder_ / fs::path(std::u8string(name.begin(), name.end()));
        // Binary mode keeps Windows from turning LF into CR LF. The stream is a temporary, so it
        // is closed at the end of this statement and the bytes are in the file before the path is
        // used.
        std::ofstream(path, std::ios::binary) << bytes;
        const std::u8string utf8 = path.u8string();
        return std::string(utf8.begin(), utf8.end());
    }

    std::string Folder() const { return folder_.string(); }

    fs::path folder_;
};

TEST_F(ReadFileBytesTest, ReadsEveryByteAsItIs) {
    std::string bytes = "Player Name:: Bj\xF6rn\r\nlone cr\rlone lf\n";
    // The length is given so that the zero byte goes in; a reader that treats the content as a C
    // string would stop there.
    bytes += std::string("\0\x80\xFF", 3);
    bytes += std::string(200000, 'x');  // more than one chunk
    const FileBytes file = ReadFileBytes(Write("internet_1.log", bytes));
    EXPECT_EQ(file.status, FileStatus::Read);
    EXPECT_TRUE(file.reason.empty());
    EXPECT_EQ(file.bytes, bytes);
}

TEST_F(ReadFileBytesTest, AnEmptyFileIsRead) {
    const FileBytes file = ReadFileBytes(Write("internet_empty.log", ""));
    // No bytes with status Read means an empty file; status and not length tells a failure.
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
    EXPECT_FALSE(folder.reason.empty());
}

TEST_F(ReadFileBytesTest, AFileWithoutReadPermissionCannotBeRead) {
    const std::string path = Write("internet_locked.log", "Date:: x");
    fs::permissions(path, fs::perms::none);
    if (std::ifstream(path).good()) GTEST_SKIP() << "this user reads files without permission";
    const FileBytes file = ReadFileBytes(path);
    EXPECT_EQ(file.status, FileStatus::CannotRead);
    EXPECT_FALSE(file.reason.empty());
    EXPECT_TRUE(file.bytes.empty());
}

}  // namespace
}  // namespace skald
