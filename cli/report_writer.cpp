#include "report_writer.h"

#include <ostream>
#include <streambuf>

#include "battle/unit_csv.h"
#include "forum_report.h"
#include "json_report.h"
#include "output_file.h"
#include "text_report.h"

namespace skald::cli {

namespace {

// A stream buffer that appends what is written to a string, so that a report made through a
// stream lands where it goes without a string stream's growing copies and a last copy out.
class AppendingBuffer : public std::streambuf {
public:
    explicit AppendingBuffer(std::string& text) : text_(text) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) text_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        text_.append(bytes, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string& text_;
};

}  // namespace

ReportWriter::ReportWriter(const ReportOptions& options, std::ostream& out, std::ostream& err)
    : mode_(options.mode),
      width_(options.width),
      verbose_(options.verbose),
      decimalSeparator_(options.decimalSeparator),
      out_(out),
      err_(err) {}

// JSON is read by programs: its texts write scores with the point whatever the locale; the
// outputs for people keep the locale's separator.
std::string_view ReportWriter::ReportSeparator() const {
    return mode_ == ReportMode::Json ? std::string_view(".") : decimalSeparator_;
}

void ReportWriter::WriteReport(const BattleReport& report, bool first) {
    if (!first) out_ << BetweenReports();
    WriteReportTo(report, out_);
    out_.flush();
}

std::string_view ReportWriter::BetweenReports() const {
    return mode_ == ReportMode::BBCode || mode_ == ReportMode::Markdown ? "\n" : "";
}

void ReportWriter::WriteReportTo(const BattleReport& report, std::ostream& to) const {
    switch (mode_) {
        case ReportMode::Json:
            WriteBattleReportJson(report, to);
            to << '\n';
            break;
        case ReportMode::BBCode:
        case ReportMode::Markdown:
            WriteForumReport(
                report, mode_ == ReportMode::BBCode ? ForumFormat::BBCode : ForumFormat::Markdown,
                to);
            break;
        case ReportMode::Csv:
            WriteUnitCsvLines(report.file, report.records, to);
            break;
        default:
            WriteTextReport(report, width_, to);
    }
}

void ReportWriter::AppendReportTo(const BattleReport& report, std::string& text) const {
    // The text report, the most common, is made where it goes; the others through a stream
    // that appends to it.
    if (mode_ == ReportMode::Text) {
        AppendTextReport(report, width_, text);
        return;
    }
    AppendingBuffer appending(text);
    std::ostream made(&appending);
    WriteReportTo(report, made);
}

void ReportWriter::TellFailure(const std::string& path, const std::string& reason) {
    out_.flush();
    err_ << kProgramName << ": cannot read " << path << ": " << reason << '\n';
}

void ReportWriter::TellNotABattleLog(const std::string& path) {
    out_.flush();
    err_ << kProgramName << ": " << path << ": not a battle log\n";
}

void ReportWriter::TellWarnings(const std::string& path, const std::vector<ReadWarning>& warnings) {
    for (const ReadWarning& w : warnings)
        err_ << path << ':' << w.line << ": " << w.message << '\n';
}

void ReportWriter::TellCounts(const LogCounts& counts) {
    const bool told = counts.withWarnings > 0 || counts.failed > 0 || verbose_;
    if (told && counts.read + counts.failed > 1)
        err_ << kProgramName << ": " << LogCountsText(counts) << '\n';
}

int ReportWriter::Finished(int status) {
    return FinishOutput(out_, err_, status);
}

int ReportWriter::WriteFailed() {
    return TellWriteError(out_, err_);
}

}  // namespace skald::cli
