// The exit statuses of skald-report (2, for bad arguments, is the command line's own).
#pragma once

namespace skald::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileFailure = 1;  // a file could not be read, or the report written

}  // namespace skald::cli
