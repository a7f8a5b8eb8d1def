// Memory that runs out on purpose, and memory counted: link failing_new.cpp into the test
// program.
//
// While a FailingLargeAllocations lives, every allocation through operator new of at least
// `size` bytes throws std::bad_alloc, once the first `allowed` of them went through.
//
// While a HeapPeak lives, it keeps the most heap bytes that were live at once above what was
// live when it began. Every allocation of the program is counted, Qt's too (a QString's
// characters come from malloc, not from operator new): through the sanitizer's allocator
// hooks in a build with AddressSanitizer, else through a malloc of the program's own that
// hands on to the C library's.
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

// How many times operator new was called since it was made: the work a step does, counted
// whatever the machine's speed.
class NewCount {
public:
    NewCount();
    long long Calls() const;

private:
    long long start_;
};

class HeapPeak {
public:
    HeapPeak();
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;

    // The most bytes live at once since the start, above those live at the start.
    std::size_t Bytes() const;
    // The bytes live now above those live at the start (negative when more were freed).
    long long Now() const;

private:
    long long start_;
};

}  // namespace skald::test
