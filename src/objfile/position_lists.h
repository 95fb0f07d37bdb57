#pragma once
// For each key, the positions in a list whose entries had that key when they
// were noted, in ascending order. Entries change in place (a section's type,
// a symbol's value), so a position is only a candidate: each look-up asks
// the list whether the entry still has the key, and drops it when not. An
// entry that takes a key must be noted again under it; one noted twice is
// kept once.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

// What a look-up learns of one candidate position.
enum class Candidate {
    Match,    // has the key and is the entry sought
    Skip,     // has the key, but is not sought
    Gone,     // no longer has the key
};

template <class Key, class Hash = std::hash<Key>>
class PositionLists {
public:
    static constexpr uint32_t NOT_FOUND = 0xFFFFFFFF;

    void note(const Key& key, uint32_t position) {
        std::vector<uint32_t>& positions = lists[key];
        if (positions.empty() || positions.back() < position) {
            positions.push_back(position);
            return;
        }
        const auto at = std::lower_bound(positions.begin(), positions.end(), position);
        if (*at != position) positions.insert(at, position);
    }

    // The lowest position of the key that `look` takes, or NOT_FOUND.
    template <class Look>
    uint32_t first(const Key& key, const Look& look) {
        std::vector<uint32_t>* positions = listOf(key);
        if (positions == nullptr) return NOT_FOUND;
        for (size_t i = 0; i < positions->size();) {
            const uint32_t position = (*positions)[i];
            const Candidate answer = look(position);
            if (answer == Candidate::Match) return position;
            if (answer == Candidate::Gone) positions->erase(positions->begin() + static_cast<std::ptrdiff_t>(i));
            else ++i;
        }
        return NOT_FOUND;
    }

    // The highest position of the key that `look` takes, or NOT_FOUND.
    template <class Look>
    uint32_t last(const Key& key, const Look& look) {
        std::vector<uint32_t>* positions = listOf(key);
        if (positions == nullptr) return NOT_FOUND;
        for (size_t i = positions->size(); i-- > 0;) {
            const uint32_t position = (*positions)[i];
            const Candidate answer = look(position);
            if (answer == Candidate::Match) return position;
            if (answer == Candidate::Gone) positions->erase(positions->begin() + static_cast<std::ptrdiff_t>(i));
        }
        return NOT_FOUND;
    }

    // The positions that still have the key, ascending; `has(position)`
    // tells whether one does. The list is copied first, so that `visit`
    // may note positions again.
    template <class Has, class Visit>
    void each(const Key& key, const Has& has, const Visit& visit) {
        std::vector<uint32_t>* positions = listOf(key);
        if (positions == nullptr) return;
        std::erase_if(*positions, [&](uint32_t position) { return !has(position); });
        const std::vector<uint32_t> current = *positions;
        for (uint32_t position : current) visit(position);
    }

    void clear() { lists.clear(); }

private:
    std::vector<uint32_t>* listOf(const Key& key) {
        const auto found = lists.find(key);
        return found == lists.end() ? nullptr : &found->second;
    }

    std::unordered_map<Key, std::vector<uint32_t>, Hash> lists;
};
