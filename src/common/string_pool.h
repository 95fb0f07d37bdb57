#pragma once
// Interned, reference-counted texts. Source lines, file names and macro bodies
// hold their texts as PooledString handles so that equal texts are stored once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_hash.h"

// The hash of every text that enters the pool.
struct PooledTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return text_hash::hashText(text); }
    size_t operator()(const std::string& text) const { return (*this)(std::string_view(text)); }
};

struct PooledTextEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

// The process-wide pool: one entry per distinct non-empty text, with the
// number of live handles that refer to it. Never cleared between files.
//
// Entries live in chunks that never move, so a handle is a plain pointer to
// its entry. The look-up table is open-addressed with linear probing and
// holds, per slot, the entry's number and the low bits of its hash: probing
// compares texts only when those bits agree, and the table grows by doubling
// without reading any entry.
//
// The last release empties the text but does not touch the table: the
// entry is only marked dead (a bit in a small bitmap), which costs no cache
// miss for a table far larger than the caches. Dead entries are swept out,
// and go to the free list, when the table is next rebuilt. Probing skips a
// dead entry without reading its text: under the address sanitizer the room
// a released text keeps is poisoned until its entry takes another text, so
// that a view kept past the last handle is reported where it reads.
class StringPool {
public:
    struct Entry {
        std::string text;
        // While the entry is on the free list (no slot names it, no handle
        // refers to it) this holds the number of the next free entry.
        uint32_t count = 0;
        uint32_t index = 0;  // the entry's number; 0 only for the shared empty text
    };
    // Live entries only; dead ones awaiting the next sweep are not counted.

    static StringPool& instance() noexcept;

    // The shared empty text: never entered into the table, never counted.
    static Entry& emptyEntry() noexcept;

    // Moves a non-empty text into the pool (or counts an equal entry once more).
    Entry* intern(std::string&& text);
    Entry* intern(std::string_view text);
    // The same with the text's hash (PooledTextHash) already computed.
    Entry* intern(std::string_view text, size_t hash);
    // Gives one reference back; the last one removes the entry.
    void release(Entry* entry) noexcept {
        if (entry != &emptyEntry() && --entry->count == 0) retire(entry);
    }

    // Makes room for this many more entries at once, so that a large file
    // does not make the table grow (and be rebuilt) step by step.
    void reserve(size_t moreEntries);

    uint32_t countOf(std::string_view text) const;
    size_t size() const { return liveEntries; }
    // Entries ever taken, live, dead or free: what the entries' memory grows with.
    size_t entriesTaken() const { return usedEntries - 1; }

    constexpr StringPool() = default;
    StringPool(const StringPool&) = delete;
    StringPool& operator=(const StringPool&) = delete;

private:
    struct Slot {
        uint32_t hashBits;
        uint32_t index;  // 0: the slot is empty
    };
    static constexpr uint32_t CHUNK_SHIFT = 10;
    static constexpr uint32_t CHUNK_ENTRIES = uint32_t{1} << CHUNK_SHIFT;
    static constexpr size_t INITIAL_SLOTS = 1024;
    // A released entry keeps room for a text up to this long; a longer one
    // (a long string or data line) gives its characters back.
    static constexpr size_t KEPT_TEXT_CAPACITY = 128;

    static uint32_t& nextFreeOf(Entry& entry) noexcept { return entry.count; }
    Entry& entryAt(uint32_t index) const noexcept {
        return chunks[index >> CHUNK_SHIFT][index & (CHUNK_ENTRIES - 1)];
    }
    // Where a text that is not in the table goes: an empty slot, or the slot
    // of a dead entry with the same hash bits, whose entry is then reused.
    struct Place {
        size_t slot = 0;
        bool reusesDeadEntry = false;
    };
    // The entry whose text equals `text` (hashBits being its hash), or the
    // place where it belongs. Inlined: every statement read makes one such
    // look-up, and the call costs more than the usual probe of one slot.
    [[gnu::always_inline]] inline Entry* find(std::string_view text, uint32_t hashBits, Place& place) const noexcept;
    Entry* insertAt(const Place& place, uint32_t hashBits, std::string_view text);
    bool isFull(size_t entries) const noexcept { return entries * 4 > slots.size() * 3; }
    uint32_t takeFreeEntry() {
        if (freeHead != 0) return takeFromFreeList();
        // Most new entries come from the chunk in use.
        if ((usedEntries & (CHUNK_ENTRIES - 1)) != 0 && !chunks.empty()) return usedEntries++;
        return takeEntryFromNewChunk();
    }
    uint32_t takeFromFreeList() noexcept;
    uint32_t takeEntryFromNewChunk();
    void growIfFull() {
        if (slots.empty() || isFull(liveEntries + deadEntries + 1)) grow();
    }
    void grow();
    void rebuild(size_t slotCount);
    void releaseDeadTexts() noexcept;
    void retire(Entry* entry) noexcept;
    bool isDead(uint32_t index) const noexcept { return (deadBits[index >> 6] >> (index & 63)) & 1u; }

    std::vector<Slot> slots;
    std::vector<std::unique_ptr<Entry[]>> chunks;
    // One bit per entry number: released, but still named by a slot.
    std::vector<uint64_t> deadBits;
    size_t liveEntries = 0;
    size_t deadEntries = 0;
    // Entries handed out so far, counting entry 0 which is never used.
    uint32_t usedEntries = 1;
    uint32_t freeHead = 0;
};

namespace string_pool_detail {
// Initialised before every other static object of the program (the highest
// initialisation priority) and never destroyed, so that handles built or
// released during static initialisation or destruction of any file find both
// ready. Not constinit: not every compiler can evaluate an empty std::string
// inside a union as a constant.
struct PoolStorage {
    union {
        StringPool pool;
    };
    union {
        StringPool::Entry empty;
    };
    PoolStorage() : pool(), empty() {}
    ~PoolStorage() {}
};
extern PoolStorage storage;
}  // namespace string_pool_detail

inline StringPool& StringPool::instance() noexcept { return string_pool_detail::storage.pool; }
inline StringPool::Entry& StringPool::emptyEntry() noexcept { return string_pool_detail::storage.empty; }

// A handle of one pointer to an interned text (or to the shared empty text).
class PooledString {
public:
    PooledString() noexcept : entry(&StringPool::emptyEntry()) {}
    PooledString(std::string&& text);  // takes the text over; the caller's string is left empty
    PooledString(const std::string& text);
    explicit PooledString(std::string_view text);
    // Interns a text whose PooledTextHash is already known.
    PooledString(std::string_view text, size_t hash) : entry(StringPool::instance().intern(text, hash)) {}
    PooledString(const char* text);
    PooledString(const PooledString& other) noexcept : entry(other.entry) {
        if (!other.empty()) ++entry->count;
    }
    PooledString(PooledString&& other) noexcept : entry(other.entry) {
        other.entry = &StringPool::emptyEntry();
    }
    ~PooledString() { StringPool::instance().release(entry); }

    PooledString& operator=(const PooledString& other) noexcept;
    PooledString& operator=(PooledString&& other) noexcept;
    PooledString& operator=(std::string&& text);
    PooledString& operator=(const std::string& text);

    // Points this empty handle at an already pooled text and counts it once more.
    void acquire(const PooledString& pooled) noexcept;

    const std::string& str() const noexcept { return entry->text; }
    operator const std::string&() const noexcept { return entry->text; }
    const char* c_str() const noexcept { return entry->text.c_str(); }
    size_t size() const noexcept { return entry->text.size(); }
    bool empty() const noexcept { return entry == &StringPool::emptyEntry(); }

    // Equal texts share one entry, so handles compare by address.
    bool operator==(const PooledString& other) const noexcept { return entry == other.entry; }
    bool operator==(const std::string& text) const noexcept { return entry->text == text; }
    bool operator==(std::string_view text) const noexcept { return entry->text == text; }
    bool operator==(const char* text) const noexcept { return entry->text == text; }

private:
    void release() noexcept {
        StringPool::instance().release(entry);
        entry = &StringPool::emptyEntry();
    }
    StringPool::Entry* entry;
};

std::ostream& operator<<(std::ostream& out, const PooledString& text);

template <>
struct std::hash<PooledString> {
    size_t operator()(const PooledString& text) const noexcept { return std::hash<const void*>()(text.c_str()); }
};
