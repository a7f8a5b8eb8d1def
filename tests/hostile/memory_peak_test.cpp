// No path holds more than two copies of a log's bytes at once: skald-report, in every format
// it writes, from the read to the last byte written.
//
// A copy of the file's bytes is the file's bytes as read, or any text derived from them of
// comparable length: a record's text, a decoded, escaped or padded value, a line or a cell
// that holds it, by its size in bytes (a QString of N characters counts 2N). The logs below
// each hold one value that fills most of the file; the most heap bytes live at once during a
// path may then be twice the file's size, and a fixed allowance for what a small log costs
// (the records of 8 players of 17 units of 121 soldiers, the tables, the streams), but not a
// third copy. The values are a few megabytes, not the 16 MB the reader allows: the rule is a
// ratio, and the test stays fast under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "failing_new.h"
#include "memory_peak_logs.h"
#include "report_options.h"
#include "report_run.h"
#include "test_files.h"

namespace skald::test {
namespace {

// Takes what is written and keeps none of it.
class Discarding : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class MemoryPeakTest : public ::testing::TestWithParam<HugeValue> {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("skald-peak-" + std::string(GetParam().name) +
                                                      "-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        log_ = (folder_ / "internet_huge.log").string();
        WriteAll(log_, LogWithHugeValue(GetParam()));
        size_ = std::filesystem::file_size(log_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The most heap bytes live at once while skald-report runs with `options`.
    std::size_t PeakOfReport(const std::vector<std::string>& options) {
        std::vector<std::string> args{"skald-report"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(log_);
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        Discarding sink;
        std::ostream out(&sink), err(&sink);
        const cli::CommandLine line =
            cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
        EXPECT_FALSE(line.exitCode);
        const HeapPeak peak;
        EXPECT_EQ(cli::RunReport(line.options, out, err), cli::kExitSuccess);
        return peak.Bytes();
    }

    std::filesystem::path folder_;
    std::string log_;
    std::size_t size_ = 0;
};

// Each run's options; every peak is printed as well.
struct ReportRun {
    std::vector<std::string> options;
};

TEST_P(MemoryPeakTest, SkaldReportHoldsAtMostTwoCopies) {
    const std::string site = (folder_ / "site").string();
    const ReportRun runs[] = {
        {{"--format", "text"}},
        {{"--format", "json"}},
        {{"--format", "csv"}},
        {{"--format", "bbcode"}},
        {{"--format", "markdown"}},
        {{"--standings"}},
        {{"--standings", "--json"}},
        {{"--standings", "--format", "csv"}},
        {{"--standings", "--by", "unit"}},
        {{"--standings", "--by", "clan"}},
        {{"--html", site}},
    };
    for (const ReportRun& run : runs) {
        std::string shown;
        for (const std::string& a : run.options) shown += a + ' ';
        const std::size_t peak = PeakOfReport(run.options);
        PrintPeak(GetParam().name, shown, peak, size_);
        EXPECT_LE(peak, 2 * size_ + kPeakAllowance) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(HugeValues, MemoryPeakTest, ::testing::ValuesIn(kHugeValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skald::test
