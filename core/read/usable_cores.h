// How many threads a batch of work on every core starts: one per CPU this process may run
// on (its affinity, as `taskset` or a container's CPU set leaves it), not one per CPU of the
// machine.
#pragma once

namespace skald {

// The CPUs the process may run on; at least 1.
int UsableCores();

// The threads `jobs` asks for: itself when above 0, else UsableCores().
int ThreadsFor(int jobs);

}  // namespace skald
