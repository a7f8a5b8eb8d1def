/*
 * Searches one by one and returns a pointer into the meeting's own vector.
 */
#include "season/meetings.h"

namespace skald {

const Participant* Meeting::Find(const std::string& name) const {
    for (const Participant& p : players)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace skald
