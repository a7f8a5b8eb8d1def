// Fuzz target: the alias file's parse, with checks that every alias stands for the end of its
// chain (a name that is no alias itself), that each alias of the file applies at most once,
// and that a second parse gives the same. The timeout of the runs holds the parse to the
// linear time its chains take.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "season/aliases.h"

namespace {

using namespace skald;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_alias_file: broken invariant: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<ReadWarning> warnings;
    const Aliases aliases = Aliases::Parse(bytes, warnings);
    const auto entries = aliases.Entries();
    Require(entries.size() == aliases.Count(), "Count is the number of entries");
    for (const auto& [alias, name] : entries) {
        Require(!alias.empty() && !name.empty(), "no empty alias or name");
        Require(aliases.NameOf(alias) == name, "NameOf follows the entry");
        Require(aliases.NameOf(name) == name, "an alias stands for the end of its chain");
    }
    for (std::size_t i = 1; i < warnings.size(); ++i)
        Require(warnings[i - 1].line <= warnings[i].line, "warnings by line");

    std::vector<ReadWarning> again;
    Require(Aliases::Parse(bytes, again).Entries() == entries && again.size() == warnings.size(),
            "a parse does not depend on anything but the bytes");
    return 0;
}
