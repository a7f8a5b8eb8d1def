/*
 * Picks the one command that serves the options and runs it. The first test that holds wins, so
 * their order settles which command runs when several options are set; the report of each log is
 * what remains.
 */
#include "report_run.h"

#include "follow_command.h"
#include "report_command.h"
#include "site_command.h"
#include "standings_command.h"

namespace skald::cli {

int RunReport(const ReportOptions& options, std::ostream& out, std::ostream& err,
              std::istream& in) {
    if (!options.followFolder.empty())
        return FollowCommand(options, out, err, InterruptibleHooks()).Run();
    if (options.mode == ReportMode::UnitProd) return ReportCommand(options, out, err, in).Run();
    if (!options.siteFolder.empty()) return SiteCommand(options, out, err).Run();
    if (options.standings || !options.versus.empty())
        return StandingsCommand(options, out, err, in).Run();
    return ReportCommand(options, out, err, in).Run();
}

}  // namespace skald::cli
