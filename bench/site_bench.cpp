// The battle archive (PublishSite, as skald-report --html and the window run it) of 1,000,
// 10,000 and 100,000 generated logs (bench/generated_logs.h): its cost per log should stay
// flat as the logs grow, whatever pages list every battle (the index, the players who fight
// in many). The logs are generated once into a temporary folder (TMPDIR; a tmpfs keeps the
// disk out of it) and the site is written beside them, removed after each run.
//
//   site_bench [--largest N] [--jobs J]
//       makes the site of the first 1,000, 10,000 and 100,000 logs (none past N) and prints,
//       for each, the milliseconds per log with the pages thrown away, on one thread, and
//       up to 10,000 logs also with the pages written, on J threads (1 unless set; 0 for
//       every core), and the bytes of the pages per log (100,000 logs make 5 GB of them)
//   site_bench --generate DIR N
//       writes N generated logs into DIR (made if need be) and keeps them
//   site_bench --publish DIR N [--jobs J]
//       publishes the first N logs of DIR once, on J threads (1 unless set), and prints
//       nothing: for an instruction counter, with its collection limited to the site
//       (callgrind --toggle-collect='skald::PublishSite*'); the count over N is the cost per
//       log
//   site_bench --discard DIR N
//       the same on one thread, with every page made and thrown away instead of written, and
//       prints the bytes of the pages
//       (--toggle-collect='*MakeDiscardedSite*'): what the pages cost without the files, so
//       that 100,000 logs need no room for their 5 GB of pages; bench/site_cost.sh counts
//       it for each size
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "generated_logs.h"
#include "read/battle_log_folder.h"
#include "site/battle_site.h"
#include "site/publish_site.h"
#include "site/site_writer.h"

namespace {

using namespace skald;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A folder of its own under TMPDIR, removed when it goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& stem) {
        const auto now = Clock::now().time_since_epoch().count();
        path_ = fs::temp_directory_path() / (stem + std::to_string(now));
        fs::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void Generate(const fs::path& folder, int logs) {
    fs::create_directories(folder);
    for (int i = 0; i < logs; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "internet_%06d.log", i);
        std::ofstream(folder / name, std::ios::binary) << bench::GeneratedLog(i);
    }
}

std::vector<std::string> FirstLogs(const fs::path& folder, std::size_t count) {
    std::vector<std::string> paths = BattleLogsInFolder(folder.string()).paths;
    paths.resize(std::min(count, paths.size()));
    return paths;
}

void Publish(const std::vector<std::string>& logs, const fs::path& site, int jobs) {
    SiteRequest request;
    request.inputs = logs;
    request.outdir = site.string();
    request.jobs = jobs;
    const PublishedSite published = PublishSite(request);
    if (published.failure != SiteFailure::None)
        throw std::runtime_error("the site failed: " + published.FailureSentence());
}

// A site's files counted and thrown away.
class Discard : public SiteWriter {
public:
    bool Write(const std::string&, std::string_view bytes) override {
        bytes_ += bytes.size();
        return true;
    }
    std::uintmax_t Bytes() const { return bytes_; }

private:
    std::uintmax_t bytes_ = 0;
};

// The site as PublishSite makes it on one thread, every log read and added in turn, then the
// pages of the players and clans and the index; its files thrown away. Returns their bytes.
[[gnu::noinline]] std::uintmax_t MakeDiscardedSite(const std::vector<std::string>& logs) {
    Discard nowhere;
    BattleSite site(nowhere, Aliases(), ".");
    std::unique_ptr<BattleRecords> scratch;
    for (const std::string& log : logs) site.Add(site.Prepare(log, scratch));
    if (!site.Finish(1)) throw std::runtime_error("the site failed");
    return nowhere.Bytes();
}

double MillisecondsOf(const std::function<void()>& run) {
    const Clock::time_point start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each size's milliseconds per log, with the pages thrown away and, up to kWrittenLogs logs,
// written into a folder as well.
constexpr int kWrittenLogs = 10000;

int Measure(int largest, int jobs) {
    const TemporaryFolder logs("skald-site-logs-");
    Generate(logs.Path(), largest);
    std::printf(
        "logs\tms per log, pages thrown away (1 thread)\tms per log, written (%d)"
        "\tsite bytes per log\n",
        jobs);
    for (const int count : {1000, 10000, 100000}) {
        if (count > largest) break;
        const std::vector<std::string> paths =
            FirstLogs(logs.Path(), static_cast<std::size_t>(count));
        std::uintmax_t bytes = 0;
        const double discarded = MillisecondsOf([&] { bytes = MakeDiscardedSite(paths); });
        std::printf("%d\t%.4f", count, discarded / count);
        if (count <= kWrittenLogs) {
            const TemporaryFolder site("skald-site-");
            const double written =
                MillisecondsOf([&] { Publish(paths, site.Path() / "site", jobs); });
            std::printf("\t%.4f", written / count);
        } else {
            std::printf("\t-");
        }
        std::printf("\t%.0f\n", static_cast<double>(bytes) / count);
    }
    return 0;
}

int IntArgument(const char* text) {
    const int value = std::atoi(text);
    if (value < 0) throw std::runtime_error("a negative number");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        int jobs = 1, largest = 100000;
        for (std::size_t i = 0; i + 1 < args.size(); ++i) {
            if (args[i] == "--jobs") jobs = IntArgument(args[i + 1].c_str());
            if (args[i] == "--largest") largest = IntArgument(args[i + 1].c_str());
        }
        if (args.size() >= 3 && args[0] == "--generate") {
            Generate(args[1], IntArgument(args[2].c_str()));
            return 0;
        }
        if (args.size() >= 3 && args[0] == "--publish") {
            const std::vector<std::string> paths =
                FirstLogs(args[1], static_cast<std::size_t>(IntArgument(args[2].c_str())));
            const TemporaryFolder site("skald-site-");
            Publish(paths, site.Path() / "site", jobs);
            return 0;
        }
        if (args.size() >= 3 && args[0] == "--discard") {
            const std::vector<std::string> paths =
                FirstLogs(args[1], static_cast<std::size_t>(IntArgument(args[2].c_str())));
            std::printf("%ju bytes\n", MakeDiscardedSite(paths));
            return 0;
        }
        return Measure(largest, jobs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "site_bench: %s\n", e.what());
        return 1;
    }
}
