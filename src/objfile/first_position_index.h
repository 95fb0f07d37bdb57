#pragma once
// The position of the first entry of every distinct name in a list that
// only grows (or is emptied as a whole): one open-addressing table of
// (hash, position) slots. The list keeps the names; the index only compares
// against them, so it holds no copy of any text.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/text_hash.h"

class FirstPositionIndex {
public:
    static constexpr uint32_t NOT_FOUND = 0xFFFFFFFF;

    FirstPositionIndex() : slots(FIRST_SLOTS) {}

    // The position stored for the name, or NOT_FOUND. `nameAt(position)`
    // gives the name of an entry of the list.
    template <class NameAt>
    uint32_t find(std::string_view name, const NameAt& nameAt) const {
        const Slot& slot = slots[slotFor(name, hashName(name), nameAt)];
        return slot.positionPlusOne == 0 ? NOT_FOUND : slot.positionPlusOne - 1;
    }

    // Stores the position for the name unless the name has one already: the
    // first entry of a name stays the one found.
    template <class NameAt>
    void addIfAbsent(std::string_view name, uint32_t position, const NameAt& nameAt) {
        const uint32_t hash = hashName(name);
        Slot& slot = slots[slotFor(name, hash, nameAt)];
        if (slot.positionPlusOne != 0) return;
        slot = Slot{hash, position + 1};
        if (++usedSlots * 2 > slots.size()) grow();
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

    struct Slot {
        uint32_t hash = 0;
        uint32_t positionPlusOne = 0;  // 0: a free slot
    };

    // The hash only places names in the table and nothing is ever listed in
    // table order, so any well-mixed hash serves; the low half is the half
    // the slot mask reads.
    static uint32_t hashName(std::string_view name) { return static_cast<uint32_t>(text_hash::hashText(name)); }

    // The slot holding the name, or the free slot where it would go; the
    // table is never more than half full, so a free slot is always met.
    template <class NameAt>
    size_t slotFor(std::string_view name, uint32_t hash, const NameAt& nameAt) const {
        const size_t mask = slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.positionPlusOne == 0) return at;
            if (slot.hash == hash && std::string_view(nameAt(slot.positionPlusOne - 1)) == name) return at;
        }
    }

    void grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        const size_t mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.positionPlusOne == 0) continue;
            size_t at = slot.hash & mask;
            while (slots[at].positionPlusOne != 0) at = (at + 1) & mask;
            slots[at] = slot;
        }
    }

    std::vector<Slot> slots;
    size_t usedSlots = 0;
};
