/*
 * Maps texts to ids by linear probing over a power-of-two table, with the characters stored end to
 * end in one shared buffer.
 */
#include "analyzer/text_id_memo.h"

#include <algorithm>

static constexpr size_t FIRST_CAPACITY = 256;

uint64_t TextIdMemo::hashOf(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : text) {
        // The cast keeps bytes above 127 from being sign-extended into the upper hash bits.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash ^ (hash >> 29);
}

size_t TextIdMemo::positionOf(std::string_view text, uint32_t hash) const {
    size_t mask = entries.size() - 1;
    // Needs a non-empty table with a free entry, or the probe would not end.
    for (size_t position = static_cast<size_t>(hash) & mask;; position = (position + 1) & mask) {
        const Entry& entry = entries[position];
        if (!entry.used() || (entry.hash == hash && textOf(entry) == text)) {
            return position;
        }
    }
}

const int32_t* TextIdMemo::find(std::string_view text) const {
    if (entries.empty()) {
        return nullptr;
    }
    // The returned pointer leads into the table, so a later insert that grows it invalidates the
    // pointer.
    const Entry& entry = entries[positionOf(text, static_cast<uint32_t>(hashOf(text)))];
    return entry.used() ? &entry.id : nullptr;
}

void TextIdMemo::insert(std::string_view text, int32_t id) {
    // At most half full, so that a free entry always ends a probe soon.
    if (2 * (usedCount + 1) > entries.size()) {
        // Must precede the search, since growing moves the entries. With 256 entries, the 129th
        // text triggers it: 258 > 256.
        grow();
    }
    const auto hash = static_cast<uint32_t>(hashOf(text));
    Entry& entry = entries[positionOf(text, hash)];
    if (entry.used()) {
        entry.id = id;
        return;
    }
    // An offset stays valid when the buffer reallocates.
    entry.textStart = static_cast<uint32_t>(texts.size());
    entry.textSize = static_cast<uint32_t>(text.size());
    texts.append(text);
    entry.hash = hash;
    entry.id = id;
    ++usedCount;
}

void TextIdMemo::clear() {
    std::fill(entries.begin(), entries.end(), Entry{});
    texts.clear();
    usedCount = 0;
}

void TextIdMemo::grow() {
    std::vector<Entry> old = std::move(entries);
    entries = std::vector<Entry>(old.empty() ? FIRST_CAPACITY : 2 * old.size());
    for (const Entry& entry : old) {
        if (entry.used()) {
            // The stored hash suffices to place the entry again.
            entries[positionOf(textOf(entry), entry.hash)] = entry;
        }
    }
}
