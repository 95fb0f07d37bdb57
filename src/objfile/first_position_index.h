#pragma once
// The position of the first entry of every distinct key in a list that only
// grows (or is emptied as a whole): one open-addressing table of (tag,
// position) slots. FirstPositionIndex keys by name: the list keeps the
// names, the tag is a name's hash and the index only compares against the
// list, so it holds no copy of any text. FirstIndexByKey keys by a 32-bit
// number, which is its own tag: a look-up reads one slot, where a node-based
// map reads a bucket and then a node allocated elsewhere.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/text_hash.h"
#include "common/open_slots.h"

// The slots both indexes share.
class FirstPositionSlots {
public:
    static constexpr uint32_t NOT_FOUND = 0xFFFFFFFF;

    // `matches(position)` tells, for a slot of the same tag, whether the
    // entry at that position has the key sought.
    template <class Matches>
    uint32_t find(uint32_t tag, const Matches& matches) const {
        const Slot& slot = slots[slotFor(tag, matches)];
        return slot.isFree() ? NOT_FOUND : slot.positionPlusOne - 1;
    }

    // Stores the position unless the key has one already: the first entry
    // of a key stays the one found.
    template <class Matches>
    void addIfAbsent(uint32_t tag, uint32_t position, const Matches& matches) {
        Slot& slot = slots[slotFor(tag, matches)];
        if (!slot.isFree()) return;
        slot = Slot{tag, position + 1};
        slots.filled();
    }

    void clear() { slots.clear(); }

private:
    struct Slot {
        uint32_t tag = 0;
        uint32_t positionPlusOne = 0;  // 0: a free slot

        bool isFree() const { return positionPlusOne == 0; }
        uint64_t homeKey() const { return tag; }
    };

    // The slot holding the key, or the free slot where it would go.
    template <class Matches>
    size_t slotFor(uint32_t tag, const Matches& matches) const {
        return slots.probe(tag, [&](const Slot& slot) { return slot.tag == tag && matches(slot.positionPlusOne - 1); });
    }

    OpenSlots<Slot> slots;
};

class FirstPositionIndex {
public:
    static constexpr uint32_t NOT_FOUND = FirstPositionSlots::NOT_FOUND;

    // The position stored for the name, or NOT_FOUND. `nameAt(position)`
    // gives the name of an entry of the list.
    template <class NameAt>
    uint32_t find(std::string_view name, const NameAt& nameAt) const {
        return slots.find(hashName(name), sameName(name, nameAt));
    }

    // Stores the position for the name unless the name has one already.
    template <class NameAt>
    void addIfAbsent(std::string_view name, uint32_t position, const NameAt& nameAt) {
        slots.addIfAbsent(hashName(name), position, sameName(name, nameAt));
    }

    void clear() { slots.clear(); }

private:
    // The hash only places names in the table and nothing is ever listed in
    // table order, so any well-mixed hash serves, and half of it as well.
    static uint32_t hashName(std::string_view name) { return static_cast<uint32_t>(text_hash::hashText(name)); }

    template <class NameAt>
    static auto sameName(std::string_view name, const NameAt& nameAt) {
        return [name, &nameAt](uint32_t position) { return std::string_view(nameAt(position)) == name; };
    }

    FirstPositionSlots slots;
};

class FirstIndexByKey {
public:
    static constexpr uint32_t NOT_FOUND = FirstPositionSlots::NOT_FOUND;

    uint32_t find(uint32_t key) const { return slots.find(key, keyIsTag); }
    // Stores the index for the key unless the key has one already.
    void addIfAbsent(uint32_t key, uint32_t index) { slots.addIfAbsent(key, index, keyIsTag); }
    void clear() { slots.clear(); }

private:
    // The tag is the key itself: a slot of the same tag holds it.
    static constexpr auto keyIsTag = [](uint32_t) { return true; };

    FirstPositionSlots slots;
};
