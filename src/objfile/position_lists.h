#pragma once
// For each key, the positions in a list whose entries had that key when they
// were noted, in ascending order. Entries change in place (a section's type,
// a symbol's value), so a position is only a candidate: each look-up asks
// the list whether the entry still has the key, and drops it when not. An
// entry that takes a key must be noted again under it; one noted twice is
// kept once.
//
// Keys are 64-bit numbers: a place, or the hash of a name (the list tells a
// candidate of another name apart). Nearly every key has one position, held
// in its slot of one open-addressed table; a key of more positions keeps
// them in a list of its own. A file of tens of thousands of sections or
// labels thus costs one table, not a node and a list allocated apart for
// each, whose look-ups would each miss the caches twice.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/open_slots.h"
#include "common/work_count.h"

// What a look-up learns of one candidate position.
enum class Candidate {
    Match,    // has the key and is the entry sought
    Skip,     // has the key, but is not sought
    Gone,     // no longer has the key
};

class PositionLists {
public:
    static constexpr uint32_t NOT_FOUND = 0xFFFFFFFF;

    void note(uint64_t key, uint32_t position) {
        Slot& slot = slots[slotFor(key)];
        if (slot.state == FREE) {
            slot = Slot{key, position, ONE};
            slots.filled();
            return;
        }
        if (slot.state == NONE) {
            slot.position = position;
            slot.state = ONE;
            return;
        }
        if (slot.state == ONE) {
            if (slot.position == position) return;
            slot.state = LIST_BASE + static_cast<uint32_t>(lists.size());
            lists.push_back({std::min(slot.position, position), std::max(slot.position, position)});
            return;
        }
        std::vector<uint32_t>& positions = lists[slot.state - LIST_BASE];
        if (positions.empty() || positions.back() < position) {
            positions.push_back(position);
            return;
        }
        const auto at = std::lower_bound(positions.begin(), positions.end(), position);
        if (*at != position) positions.insert(at, position);
    }

    // The lowest position of the key that `look` takes, or NOT_FOUND.
    template <class Look>
    uint32_t first(uint64_t key, const Look& look) {
        Slot* slot = slotOf(key);
        if (slot == nullptr) return NOT_FOUND;
        if (slot->state == ONE) return lookAtOne(*slot, look);
        std::vector<uint32_t>& positions = lists[slot->state - LIST_BASE];
        for (size_t i = 0; i < positions.size();) {
            const uint32_t position = positions[i];
            countWork(WorkKind::IndexProbes);
            const Candidate answer = look(position);
            if (answer == Candidate::Match) return position;
            if (answer == Candidate::Gone) positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(i));
            else ++i;
        }
        return NOT_FOUND;
    }

    // The highest position of the key that `look` takes, or NOT_FOUND.
    template <class Look>
    uint32_t last(uint64_t key, const Look& look) {
        Slot* slot = slotOf(key);
        if (slot == nullptr) return NOT_FOUND;
        if (slot->state == ONE) return lookAtOne(*slot, look);
        std::vector<uint32_t>& positions = lists[slot->state - LIST_BASE];
        for (size_t i = positions.size(); i-- > 0;) {
            const uint32_t position = positions[i];
            countWork(WorkKind::IndexProbes);
            const Candidate answer = look(position);
            if (answer == Candidate::Match) return position;
            if (answer == Candidate::Gone) positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return NOT_FOUND;
    }

    // The positions that still have the key, ascending; `has(position)`
    // tells whether one does. The positions are copied first, so that
    // `visit` may note positions again.
    template <class Has, class Visit>
    void each(uint64_t key, const Has& has, const Visit& visit) {
        Slot* slot = slotOf(key);
        if (slot == nullptr) return;
        if (slot->state == ONE) {
            const uint32_t position = slot->position;
            if (!has(position)) {
                slot->state = NONE;
                return;
            }
            visit(position);
            return;
        }
        std::vector<uint32_t>& positions = lists[slot->state - LIST_BASE];
        countWork(WorkKind::IndexProbes, positions.size());
        std::erase_if(positions, [&](uint32_t position) { return !has(position); });
        const std::vector<uint32_t> current = positions;
        for (uint32_t position : current) visit(position);
    }

    void clear() {
        slots.clear();
        lists.clear();
    }

private:
    // Slot::state: a free slot, a key whose positions are all gone, a key of
    // one position (in the slot), or LIST_BASE + the number of its list.
    static constexpr uint32_t FREE = 0;
    static constexpr uint32_t NONE = 1;
    static constexpr uint32_t ONE = 2;
    static constexpr uint32_t LIST_BASE = 3;

    struct Slot {
        uint64_t key = 0;
        uint32_t position = 0;
        uint32_t state = FREE;

        bool isFree() const { return state == FREE; }
        uint64_t homeKey() const { return key; }
    };

    // The slot holding the key, or the free slot where it would go.
    size_t slotFor(uint64_t key) const {
        return slots.probe(key, [key](const Slot& slot) { return slot.key == key; });
    }

    Slot* slotOf(uint64_t key) {
        Slot& slot = slots[slotFor(key)];
        return slot.state == FREE || slot.state == NONE ? nullptr : &slot;
    }

    template <class Look>
    static uint32_t lookAtOne(Slot& slot, const Look& look) {
        countWork(WorkKind::IndexProbes);
        const Candidate answer = look(slot.position);
        if (answer == Candidate::Match) return slot.position;
        if (answer == Candidate::Gone) slot.state = NONE;
        return NOT_FOUND;
    }

    OpenSlots<Slot> slots;
    std::vector<std::vector<uint32_t>> lists;
};
