#pragma once
// The table under the name and position indexes: slots placed by linear
// probing from their key's home, never more than half full, so that a probe
// always meets a free slot. A Slot tells whether it is free (`isFree()`) and
// the key its home is taken from (`homeKey()`); a default Slot is free.
//
// The home is the top bits of a product, as many as the table has slots to
// tell apart. Keys come in even steps (the string-table offsets of names of
// one length, places of labels); the bits of their products by one odd
// number fall into lattices that pile such keys into long runs of slots at
// some steps and sizes, whichever bits are taken. So the key is multiplied,
// the high half of the product is folded into the low, and the top bits of
// that times the number again place it: every bit of the key reaches every
// bit of the home, and steps spread like random keys.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/work_count.h"

template <class Slot>
class OpenSlots {
public:
    OpenSlots() : slots(FIRST_SLOTS) {}

    // The first slot from the key's home on that is free or that `holds`
    // takes.
    template <class Holds>
    size_t probe(uint64_t key, const Holds& holds) const {
        const size_t mask = slots.size() - 1;
        for (size_t at = homeOf(key);; at = (at + 1) & mask) {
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
            const size_t home = homeOf(slots[next].homeKey());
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
            homeShift = shiftFor(FIRST_SLOTS);
        } else {
            std::fill(slots.begin(), slots.end(), Slot{});
        }
        usedSlots = 0;
    }

private:
    static constexpr size_t FIRST_SLOTS = 64;
    static constexpr size_t KEPT_SLOTS = 8192;
    static constexpr uint64_t SPREAD = 0x9E3779B97F4A7C15ull;

    // The shift that leaves the top log2(count) bits of a product.
    static unsigned shiftFor(size_t count) { return 64 - static_cast<unsigned>(std::countr_zero(count)); }

    size_t homeOf(uint64_t key) const {
        const uint64_t product = key * SPREAD;
        return static_cast<size_t>(((product ^ (product >> 32)) * SPREAD) >> homeShift);
    }

    void grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        homeShift = shiftFor(slots.size());
        const size_t mask = slots.size() - 1;
        countWork(WorkKind::IndexProbes, old.size());
        for (const Slot& slot : old) {
            if (slot.isFree()) continue;
            size_t at = homeOf(slot.homeKey());
            while (!slots[at].isFree()) at = (at + 1) & mask;
            slots[at] = slot;
        }
    }

    std::vector<Slot> slots;
    unsigned homeShift = shiftFor(FIRST_SLOTS);
    size_t usedSlots = 0;
};
