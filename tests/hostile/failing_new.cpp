// The program's operator new and delete, able to refuse large allocations on demand.
#include "failing_new.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> failFrom{SIZE_MAX};
std::atomic<int> allowedLeft{0};
std::atomic<int> refused{0};

void* Allocate(std::size_t size) {
    if (size >= failFrom.load(std::memory_order_relaxed) &&
        allowedLeft.fetch_sub(1, std::memory_order_relaxed) <= 0) {
        refused.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The forms that answer with a null pointer (std::stable_sort asks for its buffer so): they
// must come from the same malloc, since the deletes above free whatever they are given.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace skald::test {

FailingLargeAllocations::FailingLargeAllocations(std::size_t size, int allowed) {
    refused = 0;
    allowedLeft = allowed;
    failFrom = size;
}

FailingLargeAllocations::~FailingLargeAllocations() {
    failFrom = SIZE_MAX;
}

int FailingLargeAllocations::Refused() {
    return refused;
}

}  // namespace skald::test
