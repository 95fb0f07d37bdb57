#include "common/string_pool.h"

#include <new>
#include <ostream>
#include <utility>

#include "common/address_poisoning.h"

namespace string_pool_detail {
PoolStorage storage __attribute__((init_priority(101)));
}

namespace {

// The room a string keeps for its characters, inline or on the heap, and
// its terminator. A released entry's room is poisoned until the entry takes
// another text; the string's own operations may touch the room, so it is
// unpoisoned before any of them.
void poisonTextRoom(const std::string& text) noexcept {
    address_poisoning::poison(text.data(), text.capacity() + 1);
}
void unpoisonTextRoom(const std::string& text) noexcept {
    address_poisoning::unpoison(text.data(), text.capacity() + 1);
}

}  // namespace

StringPool::Entry* StringPool::find(std::string_view text, uint32_t hashBits, Place& place) const noexcept {
    const size_t mask = slots.size() - 1;
    place.reusesDeadEntry = false;
    for (size_t at = hashBits & mask;; at = (at + 1) & mask) {
        const Slot slot = slots[at];
        if (slot.index == 0) {
            if (!place.reusesDeadEntry) place.slot = at;
            return nullptr;
        }
        if (slot.hashBits != hashBits) continue;
        // A dead entry keeps its slot until the next sweep and matches
        // nothing; its slot and entry take the text if it is not found
        // further on. A text that is released and interned again and again
        // (an expanded macro line, once substituted) then keeps one slot
        // instead of lengthening its probe run with a dead entry each time.
        if (isDead(slot.index)) {
            if (!place.reusesDeadEntry) place = Place{at, true};
            continue;
        }
        Entry& candidate = entryAt(slot.index);
        if (candidate.text == text) return &candidate;
    }
}

// Live and dead entries together fill at most three quarters of the table,
// so probe runs stay short. A full table is rebuilt without its dead entries,
// twice as large when the live ones alone fill half of it.
void StringPool::grow() {
    if (slots.empty()) {
        rebuild(INITIAL_SLOTS);
    } else {
        rebuild((liveEntries + 1) * 2 > slots.size() ? slots.size() * 2 : slots.size());
    }
}

// The buffers dead entries keep for their next text suit the next line of
// the same file; across files they would only grow, each to the longest
// text it ever held. A sweep between files gives them back.
void StringPool::releaseDeadTexts() noexcept {
    for (const Slot& slot : slots) {
        if (slot.index == 0 || !isDead(slot.index)) continue;
        std::string& text = entryAt(slot.index).text;
        unpoisonTextRoom(text);
        std::string().swap(text);
        poisonTextRoom(text);
    }
}

// Sized as the growth above would leave the table once the entries are in,
// so reserving changes no later growth step, only when it happens.
//
// A file that follows another finds the earlier file's texts dead in the
// table. Left there they count against the room, and the new file's texts
// take new entries while the dead ones keep theirs: a run of many files
// would grow with every file. So when dead entries hold more than a small
// part of the table they are swept out first (a rebuild drops them onto the
// free list, where the new texts reuse them and their buffers). A sweep
// frees at least one entry per sixteen slots it visits, so its cost is paid
// by the entries it frees, however many small files are included.
void StringPool::reserve(size_t moreEntries) {
    const bool sweepDead = deadEntries * 16 > slots.size();
    const size_t wanted = liveEntries + (sweepDead ? 0 : deadEntries) + moreEntries;
    size_t slotCount = slots.empty() ? INITIAL_SLOTS : slots.size();
    while (wanted * 4 > slotCount * 3) slotCount *= 2;
    if (sweepDead) releaseDeadTexts();
    if (slotCount != slots.size() || sweepDead) rebuild(slotCount);
}

// The slots keep the hash bits, so moving them into the new table reads no
// entry and hashes no text; the dead bitmap tells which slots to drop.
void StringPool::rebuild(size_t slotCount) {
    std::vector<Slot> rebuilt(slotCount, Slot{0, 0});
    const size_t mask = slotCount - 1;
    for (const Slot& slot : slots) {
        if (slot.index == 0) continue;
        if (isDead(slot.index)) {
            deadBits[slot.index >> 6] &= ~(uint64_t{1} << (slot.index & 63));
            nextFreeOf(entryAt(slot.index)) = freeHead;
            freeHead = slot.index;
            continue;
        }
        size_t at = slot.hashBits & mask;
        while (rebuilt[at].index != 0) at = (at + 1) & mask;
        rebuilt[at] = slot;
    }
    slots = std::move(rebuilt);
    deadEntries = 0;
}

uint32_t StringPool::takeFromFreeList() noexcept {
    const uint32_t index = freeHead;
    freeHead = nextFreeOf(entryAt(index));
    return index;
}

uint32_t StringPool::takeEntryFromNewChunk() {
    // Entry numbers are 32 bits wide and 0 means an empty slot.
    if (usedEntries > UINT32_MAX - CHUNK_ENTRIES) throw std::bad_alloc();
    deadBits.resize((chunks.size() + 1) * (CHUNK_ENTRIES / 64), 0);
    chunks.push_back(std::make_unique<Entry[]>(CHUNK_ENTRIES));
    return usedEntries++;
}

// The text is stored before the slot is claimed, so a failed allocation
// leaves the table as it was (a new entry goes back to the free list, a dead
// one stays dead).
StringPool::Entry* StringPool::insertAt(const Place& place, uint32_t hashBits, std::string_view text) {
    const uint32_t index = place.reusesDeadEntry ? slots[place.slot].index : takeFreeEntry();
    Entry& entry = entryAt(index);
    unpoisonTextRoom(entry.text);
    try {
        entry.text.assign(text.data(), text.size());
    } catch (...) {
        poisonTextRoom(entry.text);
        if (!place.reusesDeadEntry) {
            nextFreeOf(entry) = freeHead;
            freeHead = index;
        }
        throw;
    }
    if (place.reusesDeadEntry) {
        deadBits[index >> 6] &= ~(uint64_t{1} << (index & 63));
        --deadEntries;
    }
    entry.count = 1;
    entry.index = index;
    slots[place.slot] = Slot{hashBits, index};
    ++liveEntries;
    return &entry;
}

StringPool::Entry* StringPool::intern(std::string&& text) {
    if (text.empty())
        return &emptyEntry();
    growIfFull();
    const uint32_t hashBits = static_cast<uint32_t>(PooledTextHash()(std::string_view(text)));
    Place place;
    Entry* found = find(text, hashBits, place);
    if (found != nullptr) {
        ++found->count;
        text.clear();
        return found;
    }
    Entry* created = insertAt(place, hashBits, std::string_view());
    created->text = std::move(text);
    text.clear();
    return created;
}

StringPool::Entry* StringPool::intern(std::string_view text) {
    if (text.empty())
        return &emptyEntry();
    return intern(text, PooledTextHash()(text));
}

StringPool::Entry* StringPool::intern(std::string_view text, size_t hash) {
    if (text.empty())
        return &emptyEntry();
    growIfFull();
    const uint32_t hashBits = static_cast<uint32_t>(hash);
    Place place;
    Entry* found = find(text, hashBits, place);
    if (found != nullptr) {
        ++found->count;
        return found;
    }
    return insertAt(place, hashBits, text);
}

// The slot stays until the next rebuild sweeps it. The characters of a
// statement-sized text stay allocated for the next text the entry takes: a
// large file releases its statements one by one, and freeing each of them
// costs about as much as the statement's other pool work together.
void StringPool::retire(Entry* entry) noexcept {
    if (entry->text.capacity() > KEPT_TEXT_CAPACITY) {
        std::string().swap(entry->text);
    } else {
        entry->text.clear();
    }
    poisonTextRoom(entry->text);
    deadBits[entry->index >> 6] |= uint64_t{1} << (entry->index & 63);
    --liveEntries;
    ++deadEntries;
}

uint32_t StringPool::countOf(std::string_view text) const {
    if (text.empty() || slots.empty()) return 0;
    Place place;
    const Entry* found = find(text, static_cast<uint32_t>(PooledTextHash()(text)), place);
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
