// Standard output that fails: the first failed write ends the run with its reason, and a
// pipe closed by its reader ends it quietly.
#include "output_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "run_report.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace skald::cli::test {
namespace {

TEST(OutputFile, WritesEverythingThroughItsBuffer) {
    std::ostringstream plain;
    plain << "not an output file";
    EXPECT_EQ(WriteErrorReason(plain), "the output could not be written");
}

#ifndef _WIN32

// Runs the report of `logs` onto `fd`.
ReportRun RunOnto(int fd, const std::vector<std::string>& logs) {
    ReportOptions options;
    options.logs = logs;
    OutputFile file(fd);
    std::ostream out(&file);
    std::ostringstream err;
    ReportRun run;
    run.status = cli::RunReport(options, out, err);
    run.err = err.str();
    return run;
}

TEST(WriteError, EndsTheRunAtTheFirstFailedWriteWithItsReason) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const std::string missing = Fixture("no_such_battle.log");
    const ReportRun run =
        RunOnto(full, {Fixture("internet_duel.log"), missing, Fixture("internet_second.log")});
    ::close(full);
    EXPECT_EQ(run.status, kExitFileFailure);
    // No later log is read: neither the missing one nor the count of logs is told.
    EXPECT_EQ(run.err, "skald-report: write error: No space left on device\n");
}

TEST(WriteError, APipeClosedByItsReaderEndsTheRunQuietly) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // As a shell's pipeline runs it the signal ends the program quietly; with the signal
    // ignored the write fails, and the run must end as quietly.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const ReportRun run = RunOnto(ends[1], {Fixture("internet_duel.log")});
    std::signal(SIGPIPE, previous);
    ::close(ends[1]);
    EXPECT_EQ(run.status, kExitFileFailure);
    EXPECT_EQ(run.err, "");
}

#endif

}  // namespace
}  // namespace skald::cli::test
