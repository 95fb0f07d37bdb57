#pragma once
// The table under the name and position indexes: slots placed by linear
// probing from the home their key gives, never more than half full, so that
// a probe always meets a free slot. A Slot tells whether it is free
// (`isFree()`) and where its key's probe starts (`home()`); a default Slot
// is free.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/work_count.h"

template <class Slot>
class OpenSlots {
public:
    OpenSlots() : slots(FIRST_SLOTS) {}

    // The first slot from `home` on that is free or that `holds` takes.
    template <class Holds>
    size_t probe(size_t home, const Holds& holds) const {
        const size_t mask = slots.size() - 1;
        for (size_t at = home & mask;; at = (at + 1) & mask) {
            countWork(WorkKind::IndexProbes);
            const Slot& slot = slots[at];
            if (slot.isFree() || holds(slot)) return at;
        }
    }

    Slot& operator[](size_t at) { return slots[at]; }
    const Slot& operator[](size_t at) const { return slots[at]; }

    // A free slot was just filled. The table may grow: slots move.
    void filled() {
        if (++usedSlots * 2 > slots.size()) grow();
    }

    // Empties the slot. The slots after it that their probes could not
    // reach past a free slot move back into the gap, so no probe ends early
    // and no slot is left behind as a mark.
    void erase(size_t at) {
        const size_t mask = slots.size() - 1;
        size_t gap = at;
        for (size_t next = (gap + 1) & mask; !slots[next].isFree(); next = (next + 1) & mask) {
            const size_t home = slots[next].home() & mask;
            // Whether the probe for `next` starts after the gap (going round).
            const bool startsAfterGap = gap <= next ? (home > gap && home <= next) : (home > gap || home <= next);
            if (startsAfterGap) continue;
            slots[gap] = slots[next];
            gap = next;
        }
        slots[gap] = Slot{};
        --usedSlots;
    }

    // A table grown for an earlier list stays as large, emptied, unless
    // emptying it would cost more than growing it again: grown anew for
    // every file of a run, it left a chain of freed blocks behind each time.
    void clear() {
        if (slots.size() > KEPT_SLOTS) {
            std::vector<Slot>(FIRST_SLOTS).swap(slots);
        } else {
            std::fill(slots.begin(), slots.end(), Slot{});
        }
        usedSlots = 0;
    }

private:
    static constexpr size_t FIRST_SLOTS = 64;
    static constexpr size_t KEPT_SLOTS = 8192;

    void grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        const size_t mask = slots.size() - 1;
        countWork(WorkKind::IndexProbes, old.size());
        for (const Slot& slot : old) {
            if (slot.isFree()) continue;
            size_t at = slot.home() & mask;
            while (!slots[at].isFree()) at = (at + 1) & mask;
            slots[at] = slot;
        }
    }

    std::vector<Slot> slots;
    size_t usedSlots = 0;
};
