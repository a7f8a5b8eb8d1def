#include "interrupt.h"

#include <atomic>
#include <csignal>

namespace skald::cli {

namespace {

// Lock-free, so that the handler may set it.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void NoteInterrupt(int) {
    interrupted.store(true);
}

}  // namespace

void CatchInterrupt() {
    std::signal(SIGINT, NoteInterrupt);
    std::signal(SIGTERM, NoteInterrupt);
}

bool Interrupted() {
    return interrupted.load();
}

}  // namespace skald::cli
