// The decimal separator of the system's locale, which the window writes its scores with too.
#pragma once

#include <string>

namespace skald::cli {

// Takes the locale from the environment (LC_ALL, LC_NUMERIC, LANG) for the whole program and
// returns its decimal separator: "." under the C locale or when the environment names a
// locale the system does not have.
std::string SystemDecimalSeparator();

}  // namespace skald::cli
