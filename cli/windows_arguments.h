// The command line as Windows hands it over. cmd.exe and PowerShell leave "*.log" to the
// program, where the shells of Unix expand it before the program starts; and "/?" is how
// help is asked for there.
#pragma once

#include <string>
#include <vector>

namespace skald::cli {

// `args` with "/?" as "--help" and each argument holding * or ? expanded as a Unix shell
// expands it (ExpandWildcard). Applied by main() on Windows only, where no file name can hold
// either character.
std::vector<std::string> WithWindowsConventions(const std::vector<std::string>& args);

// The entries of the folder a pattern names whose names match its last part (* any run of
// characters, ? one character; letter case aside when `ignoreCase`), in name order, each as
// the pattern's folder part followed by the name; names beginning with "." only where the
// pattern's last part does. The pattern itself when nothing matches, as a shell leaves it.
std::vector<std::string> ExpandWildcard(const std::string& pattern, bool ignoreCase);

}  // namespace skald::cli
