#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/ScopeExit.h"

namespace engine {

/// The members of an engine system, in the order they joined. Components join when enabled and leave when disabled,
/// so that inactive ones cost nothing. Joining and leaving take constant time and are allowed during ForEach.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (places.contains(&member)) return;
        Compact();
        places.emplace(&member, members.size());
        members.push_back(&member);
    }

    void Remove(T& member) {
        const auto place = places.find(&member);
        if (place == places.end()) return;
        members[place->second] = nullptr;
        places.erase(place);
    }

    std::size_t Size() const { return places.size(); }

    /// Members that join meanwhile are not visited.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        ++walks;
        const ScopeExit done{[this] { --walks; }};
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i]) visit(*member);
        }
    }

private:
    void Compact() {
        if (walks > 0 || members.size() <= 2 * places.size()) return;
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) places[members[i]] = i;
    }

    std::vector<T*> members;
    std::unordered_map<T*, std::size_t> places;
    int walks = 0;
};

} // namespace engine
