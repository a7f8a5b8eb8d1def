// Memory that runs out on purpose: while a FailingLargeAllocations lives, every allocation
// through operator new of at least `size` bytes throws std::bad_alloc, once the first
// `allowed` of them went through. Link failing_new.cpp into the test program.
#pragma once

#include <cstddef>

namespace skald::test {

class FailingLargeAllocations {
public:
    FailingLargeAllocations(std::size_t size, int allowed);
    ~FailingLargeAllocations();
    FailingLargeAllocations(const FailingLargeAllocations&) = delete;
    FailingLargeAllocations& operator=(const FailingLargeAllocations&) = delete;

    // How many allocations were refused so far.
    static int Refused();
};

}  // namespace skald::test
