// An alias file of 50,000 aliases in one chain ("Name0 = Name1", "Name1 = Name2", ...), each
// standing for the chain's last name: the whole parse, chains followed, as the standings and
// the site read a folder's skald-aliases.txt. Also at 5,000 and 500, to show the time grows
// with the number of aliases, not with its square.
//
// Usage: alias_chains_bench [Google Benchmark's options]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "season/aliases.h"

namespace {

// The lines in a shuffled order, so that no chain is followed in the order of the file.
std::string ChainedAliases(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("[Clan]Name" + std::to_string(i) + " = [Clan]Name" + std::to_string(i + 1) +
                        "\n");
    std::string text;
    for (std::size_t i = 0, step = 7919; i < lines.size(); ++i)
        text += lines[(i * step) % lines.size()];
    return text;
}

void ParseChain(benchmark::State& state) {
    const std::string text = ChainedAliases(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<skald::ReadWarning> warnings;
        const skald::Aliases aliases = skald::Aliases::Parse(text, warnings);
        benchmark::DoNotOptimize(aliases.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

BENCHMARK(ParseChain)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
