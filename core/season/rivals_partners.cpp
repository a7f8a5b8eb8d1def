/*
 * Walks the meetings, tallying one record per other player in a map keyed by name, then ranks the
 * records and cuts the list to length. Battles where either player was not on exactly one side are
 * passed over, which lets Meet take "not the same side" to mean opposite sides.
 */
#include "season/rivals_partners.h"

#include <algorithm>
#include <map>

namespace skald {

namespace {

void Meet(Acquaintance& other, const Participant& self, const Participant& them) {
    if (self.SameSide(them)) {
        ++other.together;
        if (self.won) ++other.wonTogether;
    } else {
        // A battle neither side won adds to `against` alone, so wonAgainst plus lostAgainst may
        // fall short of it.
        ++other.against;
        if (self.won) ++other.wonAgainst;
        if (them.won) ++other.lostAgainst;
    }
}

}  // namespace

std::vector<Acquaintance> RivalsAndPartnersOf(const std::vector<Meeting>& meetings,
                                              const std::string& name, std::size_t most) {
    std::map<std::string, Acquaintance> met;
    for (const Meeting& m : meetings) {
        const Participant* self = m.Find(name);
        if (!self || !self->OnOneSide()) continue;
        for (const Participant& them : m.players) {
            if (them.name == name || !them.OnOneSide()) continue;
            Acquaintance& other = met[them.name];
            other.name = them.name;
            Meet(other, *self, them);
        }
    }
    std::vector<Acquaintance> list;
    list.reserve(met.size());
    for (auto& [key, other] : met) list.push_back(std::move(other));
    std::stable_sort(list.begin(), list.end(), [](const Acquaintance& a, const Acquaintance& b) {
        return a.Met() > b.Met();  // by name already within a count
    });
    if (list.size() > most) list.resize(most);
    return list;
}

}  // namespace skald
