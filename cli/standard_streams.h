// The process's own end of the command line: its arguments as UTF-8 and its standard streams
// as bytes, the same on every system.
#pragma once

#include <string>
#include <vector>

namespace skald::cli {

// The arguments after the program's name, in UTF-8. On Windows they are taken from the wide
// command line, since `argv` there is in the ANSI code page and loses what it cannot hold.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// On Windows: standard input and output in binary mode (no LF to CR LF, no stop at Ctrl+Z),
// and the console shown UTF-8. Nothing to do elsewhere.
void UseBinaryStandardStreams();

}  // namespace skald::cli
