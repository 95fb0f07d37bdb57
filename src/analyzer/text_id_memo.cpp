#include "analyzer/text_id_memo.h"

static constexpr size_t FIRST_CAPACITY = 256;

uint64_t TextIdMemo::hashOf(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash ^ (hash >> 29);
}

size_t TextIdMemo::positionOf(std::string_view text, uint64_t hash) const {
    size_t mask = entries.size() - 1;
    for (size_t position = static_cast<size_t>(hash) & mask;; position = (position + 1) & mask) {
        const Entry& entry = entries[position];
        if (!entry.used || (entry.hash == hash && entry.text == text)) {
            return position;
        }
    }
}

const int32_t* TextIdMemo::find(std::string_view text) const {
    if (entries.empty()) {
        return nullptr;
    }
    const Entry& entry = entries[positionOf(text, hashOf(text))];
    return entry.used ? &entry.id : nullptr;
}

void TextIdMemo::insert(std::string_view text, int32_t id) {
    // At most half full, so that a free entry always ends a probe soon.
    if (2 * (usedCount + 1) > entries.size()) {
        grow();
    }
    uint64_t hash = hashOf(text);
    Entry& entry = entries[positionOf(text, hash)];
    if (entry.used) {
        entry.id = id;
        return;
    }
    entry.text.assign(text);
    entry.hash = hash;
    entry.id = id;
    entry.used = true;
    ++usedCount;
}

void TextIdMemo::grow() {
    std::vector<Entry> old = std::move(entries);
    entries = std::vector<Entry>(old.empty() ? FIRST_CAPACITY : 2 * old.size());
    for (Entry& entry : old) {
        if (entry.used) {
            entries[positionOf(entry.text, entry.hash)] = std::move(entry);
        }
    }
}
