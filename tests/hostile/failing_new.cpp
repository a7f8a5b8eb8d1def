// The program's operator new and delete, able to refuse large allocations on demand, and
// the count of the heap bytes live.
#include "failing_new.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator interface (its header is not installed with every compiler).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                              void (*released)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Counted(long long bytes) {
    const long long now = liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer owns malloc; it tells every allocation and every release to these hooks.
namespace {

void CountAllocation(const volatile void*, std::size_t size) {
    Counted(static_cast<long long>(size));
}

void CountRelease(const volatile void* p) {
    Counted(-static_cast<long long>(__sanitizer_get_allocated_size(p)));
}

const bool hooked = [] {
    __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &CountRelease);
    return true;
}();

}  // namespace

#else

// The C library's allocator under the program's own malloc: what every library of the
// program allocates comes through here, and is counted by the size the allocator gave.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

namespace {

void* CountedBlock(void* p) {
    if (p) Counted(static_cast<long long>(malloc_usable_size(p)));
    return p;
}

void Released(void* p) {
    if (p) Counted(-static_cast<long long>(malloc_usable_size(p)));
}

}  // namespace

void* malloc(std::size_t size) noexcept {
    return CountedBlock(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    return CountedBlock(__libc_calloc(count, size));
}
void* realloc(void* p, std::size_t size) noexcept {
    if (!p) return malloc(size);
    if (size == 0) {
        free(p);
        return nullptr;
    }
    const long long before = static_cast<long long>(malloc_usable_size(p));
    void* moved = __libc_realloc(p, size);
    if (moved) Counted(static_cast<long long>(malloc_usable_size(moved)) - before);
    return moved;
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return CountedBlock(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) noexcept {
    return memalign(4096, size);
}
void* pvalloc(std::size_t size) noexcept {
    return memalign(4096, (size + 4095) & ~std::size_t{4095});
}
void free(void* p) noexcept {
    Released(p);
    __libc_free(p);
}
}

#endif

namespace {

std::atomic<std::size_t> failFrom{SIZE_MAX};
std::atomic<int> allowedLeft{0};
std::atomic<int> refused{0};
std::atomic<long long> newCalls{0};

void* Allocate(std::size_t size) {
    newCalls.fetch_add(1, std::memory_order_relaxed);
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

NewCount::NewCount() : start_(newCalls.load()) {}

long long NewCount::Calls() const {
    return newCalls.load() - start_;
}

HeapPeak::HeapPeak() : start_(liveBytes.load()) {
    peakBytes = start_;
}

std::size_t HeapPeak::Bytes() const {
    return static_cast<std::size_t>(std::max(0LL, peakBytes.load() - start_));
}

long long HeapPeak::Now() const {
    return liveBytes.load() - start_;
}

}  // namespace skald::test
