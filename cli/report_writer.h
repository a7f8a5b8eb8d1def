// What every mode of skald-report shares: a battle's report written onto standard output in
// the format asked for, and on standard error what could not be read, the warnings of what
// could, and how many logs were read.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "battle_report.h"
#include "exit_status.h"
#include "read/read_warnings.h"
#include "report_options.h"
#include "season/log_counts.h"

namespace skald::cli {

class ReportWriter {
public:
    ReportWriter(const ReportOptions& options, std::ostream& out, std::ostream& err);

    // The decimal separator of the scores in the reports' texts.
    std::string_view ReportSeparator() const;
    // Whether the reports write the records alone, without the army tables and the War Belt
    // report (the CSV rows).
    bool WritesRecordsOnly() const { return mode_ == ReportMode::Csv; }
    // Writes the report, flushed; `first` for the first of the run.
    void WriteReport(const BattleReport& report, bool first);
    // The report alone, onto `to`, without what stands between two reports (the empty line
    // between two forum reports) and unflushed: for a report made ahead on another thread.
    void WriteReportTo(const BattleReport& report, std::ostream& to) const;
    // The same added to `text`.
    void AppendReportTo(const BattleReport& report, std::string& text) const;
    // What stands before a report but the first of the run.
    std::string_view BetweenReports() const;

    // "cannot read PATH: REASON", after the reports before it.
    void TellFailure(const std::string& path, const std::string& reason);
    // "PATH: not a battle log", for a file that holds none of a log's keys.
    void TellNotABattleLog(const std::string& path);
    void TellWarnings(const std::string& path, const std::vector<ReadWarning>& warnings);
    // The last line of a run over more than one log, when one of them warned or failed, or
    // with --verbose: a run that went well says nothing on standard error.
    void TellCounts(const LogCounts& counts);

    // The status, or a failure when the reports could not be written out in full.
    int Finished(int status);
    // Tells that the reports could not be written, and returns the status of such a run.
    int WriteFailed();

private:
    ReportMode mode_;
    std::size_t width_;
    bool verbose_;
    std::string decimalSeparator_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace skald::cli
