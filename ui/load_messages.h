// The texts the loading of a log tells the user: a log that could not be read, and the
// warnings of a damaged one.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "read/read_warnings.h"

namespace skald::ui {

inline constexpr int kWarningsListed = 10;

// Names the file and says why it could not be read.
QString ReadFailureText(const QString& path, const std::string& reason);

// The first kWarningsListed warnings, one "line N: message" a line, then "and N more"
// when there are others.
QString WarningsText(const QString& path, const std::vector<ReadWarning>& warnings);

}  // namespace skald::ui
