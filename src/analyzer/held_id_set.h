#pragma once
// The resource ids that a timeline slot holds for anything but reading, as
// bits: a placement asks of every cycle of every usage whether the slot holds
// one of the usage's ids, and nearly always the answer is no. A yes only says
// that the slot's reservations must be looked at one by one.

#include <array>
#include <cstddef>
#include <cstdint>

// The ids of a range that lies inside one word of a HeldIdSet, so that a set
// is asked about them, or given them, with one AND or one OR.
struct HeldIdWord {
    size_t word = 0;
    uint64_t bits = 0;  // 0: the range is empty or not inside one word
};

class HeldIdSet {
public:
    // Every name id of both generations lies below this; an id beyond makes
    // the set answer yes to every question.
    static constexpr int32_t CAPACITY = 1024;

    // Sixteen plain stores: a loop here becomes a string fill, slower to start.
    void clear() {
        static_assert(CAPACITY / WORD_BITS == 16, "clear() writes sixteen words");
        words[0] = 0, words[1] = 0, words[2] = 0, words[3] = 0;
        words[4] = 0, words[5] = 0, words[6] = 0, words[7] = 0;
        words[8] = 0, words[9] = 0, words[10] = 0, words[11] = 0;
        words[12] = 0, words[13] = 0, words[14] = 0, words[15] = 0;
    }

    void add(int32_t id) {
        if (id < 0 || id >= CAPACITY) {
            holdEverything();
            return;
        }
        words[static_cast<size_t>(id) / WORD_BITS] |= uint64_t{1} << (static_cast<uint32_t>(id) % WORD_BITS);
    }

    // Adds every id from first to last, both included; an empty range adds
    // nothing.
    void addRange(int64_t first, int64_t last) {
        if (last < first) {
            return;
        }
        if (first < 0 || last >= CAPACITY) {
            holdEverything();
            return;
        }
        size_t firstWord = static_cast<size_t>(first) / WORD_BITS;
        size_t lastWord = static_cast<size_t>(last) / WORD_BITS;
        uint64_t lowMask = ~uint64_t{0} << (static_cast<uint32_t>(first) % WORD_BITS);
        uint64_t highMask = ~uint64_t{0} >> (WORD_BITS - 1 - static_cast<uint32_t>(last) % WORD_BITS);
        if (firstWord == lastWord) {
            words[firstWord] |= lowMask & highMask;
            return;
        }
        words[firstWord] |= lowMask;
        for (size_t word = firstWord + 1; word < lastWord; ++word) {
            words[word] = ~uint64_t{0};
        }
        words[lastWord] |= highMask;
    }

    void add(const HeldIdWord& ids) { words[ids.word] |= ids.bits; }

    // Whether an id from first to last, both included, may be held. An empty
    // range holds nothing.
    bool mayHoldAnyOf(int32_t first, int32_t last) const {
        if (last < first) {
            return false;
        }
        if (first < 0 || last >= CAPACITY) {
            return true;
        }
        size_t firstWord = static_cast<size_t>(first) / WORD_BITS;
        size_t lastWord = static_cast<size_t>(last) / WORD_BITS;
        uint64_t lowMask = ~uint64_t{0} << (static_cast<uint32_t>(first) % WORD_BITS);
        uint64_t highMask = ~uint64_t{0} >> (WORD_BITS - 1 - static_cast<uint32_t>(last) % WORD_BITS);
        if (firstWord == lastWord) {
            return (words[firstWord] & lowMask & highMask) != 0;
        }
        if ((words[firstWord] & lowMask) != 0 || (words[lastWord] & highMask) != 0) {
            return true;
        }
        for (size_t word = firstWord + 1; word < lastWord; ++word) {
            if (words[word] != 0) {
                return true;
            }
        }
        return false;
    }

    bool mayHoldAnyOf(const HeldIdWord& ids) const { return heldOf(ids) != 0; }
    // Those of the word's bits that the set holds.
    uint64_t heldOf(const HeldIdWord& ids) const { return words[ids.word] & ids.bits; }

    // The ids first to last as one word's bits; bits 0 when the range is
    // empty, reaches outside the set or spans more than one word.
    static HeldIdWord wordOf(int64_t first, int64_t last) {
        HeldIdWord ids;
        if (first < 0 || last < first || last >= CAPACITY ||
            static_cast<uint64_t>(first) / WORD_BITS != static_cast<uint64_t>(last) / WORD_BITS) {
            return ids;
        }
        ids.word = static_cast<size_t>(first) / WORD_BITS;
        ids.bits = (~uint64_t{0} << (static_cast<uint32_t>(first) % WORD_BITS)) &
                   (~uint64_t{0} >> (WORD_BITS - 1 - static_cast<uint32_t>(last) % WORD_BITS));
        return ids;
    }

    // wordOf() for a range already known to lie inside one word.
    // The bits below last's and last's own, less those below first's: when
    // last is the word's top bit, the shift leaves 0 and the subtraction wraps.
    static HeldIdWord wordOfOneWordRange(uint32_t first, uint32_t last) {
        return HeldIdWord{first / WORD_BITS, (uint64_t{2} << (last % WORD_BITS)) - (uint64_t{1} << (first % WORD_BITS))};
    }

private:
    static constexpr uint32_t WORD_BITS = 64;

    // An id outside the words cannot be told apart from any other: with
    // every bit set, every range inside the set is suspect too, and ranges
    // outside it always are.
    void holdEverything() { words.fill(~uint64_t{0}); }

    std::array<uint64_t, CAPACITY / WORD_BITS> words{};
};
