#pragma once
// The position of the first entry of every distinct key in a list: one
// open-addressing table of (tag, position) slots. FirstPositionIndex keys by
// name: the list keeps the names, the tag is a name's hash and the index
// only compares against the list, so it holds no copy of any text; entries
// may take another name in place. FirstIndexByKey keys by a 32-bit number,
// which is its own tag, in a list that only grows (or is emptied as a
// whole): a look-up reads one slot, where a node-based map reads a bucket
// and then a node allocated elsewhere.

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
    // of a key stays the one found. Returns the position the key has now.
    template <class Matches>
    uint32_t addIfAbsent(uint32_t tag, uint32_t position, const Matches& matches) {
        Slot& slot = slots[slotFor(tag, matches)];
        if (!slot.isFree()) return slot.positionPlusOne - 1;
        slot = Slot{tag, position + 1};
        slots.filled();
        return position;
    }

    // If the key has the position `from`, it takes `to` instead, or leaves
    // the table when `to` is NOT_FOUND. The entry at `from` has the key
    // still.
    template <class Matches>
    void passOn(uint32_t tag, uint32_t from, uint32_t to, const Matches& matches) {
        const size_t at = slotFor(tag, matches);
        if (slots[at].isFree() || slots[at].positionPlusOne - 1 != from) return;
        if (to == NOT_FOUND) slots.erase(at);
        else slots[at].positionPlusOne = to + 1;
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

// The entries that share a name, in the order they took it: for each name
// held by more than one entry, a ring through their positions. A position
// alone in its name has no link and is its own neighbour; most names have
// one entry, and the rings cost nothing until a name is shared.
class NameHolderRings {
public:
    static constexpr uint32_t NONE = FirstPositionSlots::NOT_FOUND;

    // Puts `position` last in the ring of `first`, the name's first holder.
    void append(uint32_t first, uint32_t position) {
        const Neighbours ofFirst = neighboursOf(first);
        const uint32_t last = ofFirst.previous;
        link(position, {last, first});
        if (last == first) {
            link(first, {position, position});
            return;
        }
        link(last, {neighboursOf(last).previous, position});
        link(first, {position, ofFirst.next});
    }

    // Takes `position` out of its ring; returns the holder after it, or NONE
    // (the slots' NOT_FOUND) when it held its name alone.
    uint32_t unlink(uint32_t position) {
        const Neighbours around = neighboursOf(position);
        if (around.next == position) return NONE;
        drop(position);
        if (around.previous == around.next) {
            drop(around.next);  // left alone
        } else {
            link(around.previous, {neighboursOf(around.previous).previous, around.next});
            link(around.next, {around.previous, neighboursOf(around.next).next});
        }
        return around.next;
    }

    void clear() { links.clear(); }

private:
    struct Neighbours {
        uint32_t previous;
        uint32_t next;
    };
    struct Link {
        uint32_t positionPlusOne = 0;  // 0: a free slot
        Neighbours neighbours{};

        bool isFree() const { return positionPlusOne == 0; }
        uint64_t homeKey() const { return positionPlusOne; }
    };

    size_t slotOf(uint32_t position) const {
        return links.probe(position + 1, [position](const Link& link) { return link.positionPlusOne == position + 1; });
    }
    Neighbours neighboursOf(uint32_t position) const {
        const Link& found = links[slotOf(position)];
        return found.isFree() ? Neighbours{position, position} : found.neighbours;
    }
    void link(uint32_t position, Neighbours neighbours) {
        Link& slot = links[slotOf(position)];
        const bool added = slot.isFree();
        slot = Link{position + 1, neighbours};
        if (added) links.filled();
    }
    void drop(uint32_t position) {
        const size_t at = slotOf(position);
        if (!links[at].isFree()) links.erase(at);
    }

    OpenSlots<Link> links;
};

// Names of a list whose entries may be renamed in place: the index is told
// of every name an entry takes (add) and leaves (remove). A name is found at
// the entry that has held it longest, so the entry found stays the one
// found for as long as it keeps the name, whatever others take or leave it.
class FirstPositionIndex {
public:
    static constexpr uint32_t NOT_FOUND = FirstPositionSlots::NOT_FOUND;

    // The position found for the name, or NOT_FOUND. `nameAt(position)`
    // gives the name of an entry of the list.
    template <class NameAt>
    uint32_t find(std::string_view name, const NameAt& nameAt) const {
        return slots.find(hashName(name), sameName(name, nameAt));
    }

    // The entry at the position has just taken the name: added to the list
    // or renamed. It is found by the name once every entry that took the
    // name before it has left it.
    template <class NameAt>
    void add(std::string_view name, uint32_t position, const NameAt& nameAt) {
        const uint32_t first = slots.addIfAbsent(hashName(name), position, sameName(name, nameAt));
        if (first != position) holders.append(first, position);
    }

    // The entry at the position, which has the name still, is about to take
    // another.
    template <class NameAt>
    void remove(std::string_view name, uint32_t position, const NameAt& nameAt) {
        const uint32_t next = holders.unlink(position);
        slots.passOn(hashName(name), position, next, sameName(name, nameAt));
    }

    void clear() {
        slots.clear();
        holders.clear();
    }

private:
    // The hash only places names in the table and nothing is ever listed in
    // table order, so any well-mixed hash serves, and half of it as well.
    static uint32_t hashName(std::string_view name) { return static_cast<uint32_t>(text_hash::hashText(name)); }

    template <class NameAt>
    static auto sameName(std::string_view name, const NameAt& nameAt) {
        return [name, &nameAt](uint32_t position) { return std::string_view(nameAt(position)) == name; };
    }

    FirstPositionSlots slots;
    NameHolderRings holders;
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
