#include "common/string_pool.h"

#include <new>
#include <ostream>
#include <utility>

// Every source line is hashed once when it is read, so the standard string
// hash (which takes eight bytes at a time) is used rather than a
// byte-at-a-time one.
size_t PooledTextHash::operator()(std::string_view text) const {
    return std::hash<std::string_view>()(text);
}

namespace string_pool_detail {
constinit PoolStorage storage;
}

StringPool::Entry* StringPool::find(std::string_view text, uint32_t hashBits, size_t& emptySlot) const noexcept {
    const size_t mask = slots.size() - 1;
    for (size_t at = hashBits & mask;; at = (at + 1) & mask) {
        const Slot slot = slots[at];
        if (slot.index == 0) {
            emptySlot = at;
            return nullptr;
        }
        if (slot.hashBits == hashBits) {
            Entry& candidate = entryAt(slot.index);
            if (candidate.text == text) return &candidate;
        }
    }
}

// The table is kept at most three quarters full, so probe runs stay short.
void StringPool::growIfFull() {
    if (slots.empty()) {
        rebuild(INITIAL_SLOTS);
    } else if ((liveEntries + 1) * 4 > slots.size() * 3) {
        rebuild(slots.size() * 2);
    }
}

// The slots keep the hash bits, so moving them into a larger table reads no
// entry and hashes no text.
void StringPool::rebuild(size_t slotCount) {
    std::vector<Slot> larger(slotCount, Slot{0, 0});
    const size_t mask = slotCount - 1;
    for (const Slot& slot : slots) {
        if (slot.index == 0) continue;
        size_t at = slot.hashBits & mask;
        while (larger[at].index != 0) at = (at + 1) & mask;
        larger[at] = slot;
    }
    slots = std::move(larger);
}

uint32_t StringPool::takeFreeEntry() {
    if (freeHead != 0) {
        const uint32_t index = freeHead;
        freeHead = entryAt(index).nextFree;
        return index;
    }
    if ((usedEntries & (CHUNK_ENTRIES - 1)) == 0 || chunks.empty()) {
        // Entry numbers are 32 bits wide and 0 means an empty slot.
        if (usedEntries > UINT32_MAX - CHUNK_ENTRIES) throw std::bad_alloc();
        chunks.push_back(std::make_unique<Entry[]>(CHUNK_ENTRIES));
    }
    return usedEntries++;
}

StringPool::Entry* StringPool::insertAt(size_t slot, uint32_t hashBits) {
    const uint32_t index = takeFreeEntry();
    Entry& entry = entryAt(index);
    entry.count = 1;
    entry.hashBits = hashBits;
    entry.index = index;
    entry.nextFree = 0;
    slots[slot] = Slot{hashBits, index};
    ++liveEntries;
    return &entry;
}

StringPool::Entry* StringPool::intern(std::string&& text) {
    if (text.empty())
        return &emptyEntry();
    growIfFull();
    const uint32_t hashBits = static_cast<uint32_t>(PooledTextHash()(std::string_view(text)));
    size_t emptySlot = 0;
    Entry* found = find(text, hashBits, emptySlot);
    if (found != nullptr) {
        ++found->count;
        text.clear();
        return found;
    }
    Entry* created = insertAt(emptySlot, hashBits);
    created->text = std::move(text);
    text.clear();
    return created;
}

StringPool::Entry* StringPool::intern(std::string_view text) {
    if (text.empty())
        return &emptyEntry();
    growIfFull();
    const uint32_t hashBits = static_cast<uint32_t>(PooledTextHash()(text));
    size_t emptySlot = 0;
    Entry* found = find(text, hashBits, emptySlot);
    if (found != nullptr) {
        ++found->count;
        return found;
    }
    // The text is copied before the entry is claimed, so a failed copy
    // leaves the table as it was.
    std::string copy(text);
    Entry* created = insertAt(emptySlot, hashBits);
    created->text = std::move(copy);
    return created;
}

// Linear probing with backward-shift removal: the entries after the freed
// slot that could sit closer to their home slot move back, so no tombstones
// build up and every probe run still ends at an empty slot.
void StringPool::remove(Entry* entry) noexcept {
    const size_t mask = slots.size() - 1;
    size_t hole = entry->hashBits & mask;
    while (slots[hole].index != entry->index) hole = (hole + 1) & mask;
    for (size_t next = (hole + 1) & mask;; next = (next + 1) & mask) {
        const Slot slot = slots[next];
        if (slot.index == 0) break;
        const size_t home = slot.hashBits & mask;
        // The slot may move back when the hole lies between its home and it.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots[hole] = slot;
            hole = next;
        }
    }
    slots[hole] = Slot{0, 0};
    --liveEntries;
    std::string().swap(entry->text);
    entry->nextFree = freeHead;
    freeHead = entry->index;
}

uint32_t StringPool::countOf(std::string_view text) const {
    if (text.empty() || slots.empty()) return 0;
    size_t emptySlot = 0;
    const Entry* found = find(text, static_cast<uint32_t>(PooledTextHash()(text)), emptySlot);
    return found == nullptr ? 0 : found->count;
}

PooledString::PooledString(std::string&& text) : entry(StringPool::instance().intern(std::move(text))) {}

PooledString::PooledString(const std::string& text)
    : entry(StringPool::instance().intern(std::string_view(text))) {}

PooledString::PooledString(std::string_view text) : entry(StringPool::instance().intern(text)) {}

PooledString::PooledString(const char* text)
    : entry(StringPool::instance().intern(std::string_view(text ? text : ""))) {}

PooledString& PooledString::operator=(const PooledString& other) noexcept {
    if (entry == other.entry)
        return *this;
    release();
    acquire(other);
    return *this;
}

PooledString& PooledString::operator=(PooledString&& other) noexcept {
    if (this == &other)
        return *this;
    release();
    entry = other.entry;
    other.entry = &StringPool::emptyEntry();
    return *this;
}

// The new text is interned before the old one is released, so assigning an
// equal text to the only handle keeps the entry instead of re-creating it.
PooledString& PooledString::operator=(std::string&& text) {
    StringPool::Entry* interned = StringPool::instance().intern(std::move(text));
    release();
    entry = interned;
    return *this;
}

PooledString& PooledString::operator=(const std::string& text) {
    StringPool::Entry* interned = StringPool::instance().intern(std::string_view(text));
    release();
    entry = interned;
    return *this;
}

void PooledString::acquire(const PooledString& pooled) noexcept {
    if (pooled.empty())
        return;
    release();
    entry = pooled.entry;
    ++entry->count;
}

std::ostream& operator<<(std::ostream& out, const PooledString& text) { return out << text.str(); }
