// Ctrl+C, and a request to terminate, as a wish to stop that a long run looks at when it
// suits it, instead of the end of the process in the middle of a report.
#pragma once

namespace skald::cli {

// From now on SIGINT and SIGTERM are noted instead of ending the process.
void CatchInterrupt();

// Whether one of them came since CatchInterrupt.
bool Interrupted();

}  // namespace skald::cli
