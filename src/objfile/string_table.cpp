#include "objfile/string_table.h"

namespace {

constexpr size_t FIRST_INDEX_SLOTS = 64;

std::string_view withoutInternalPrefixView(std::string_view text) {
    if (text.size() >= 2 && text[0] == '.' && text[1] == 'I') text.remove_prefix(2);
    return text;
}

uint32_t hashText(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

}  // namespace

StringTable::StringTable() { reset(); }

void StringTable::reset() {
    entryList.clear();
    entryList.push_back(StringEntry{"", 0});
    slots.assign(FIRST_INDEX_SLOTS, Slot{});
    indexedTexts = 0;
}

size_t StringTable::slotFor(std::string_view text, uint32_t hash) const {
    const size_t mask = slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots[at];
        if (slot.position == 0) return at;
        if (slot.hash == hash && entryList[slot.position].text == text) return at;
    }
}

void StringTable::growIndex() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const size_t mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == 0) continue;
        size_t at = slot.hash & mask;
        while (slots[at].position != 0) at = (at + 1) & mask;
        slots[at] = slot;
    }
}

void StringTable::add(std::string_view text) {
    text = withoutInternalPrefixView(text);
    const uint32_t offset = size();
    entryList.push_back(StringEntry{std::string(text), offset});
    // The caller's text may have lived in an entry that just moved.
    const std::string_view stored = entryList.back().text;
    const uint32_t hash = hashText(stored);
    Slot& slot = slots[slotFor(stored, hash)];
    // A text added again keeps its first entry as the one found.
    if (slot.position != 0) return;
    slot = Slot{hash, static_cast<uint32_t>(entryList.size() - 1)};
    if (++indexedTexts * 2 > slots.size()) growIndex();
}

const StringEntry* StringTable::find(std::string_view text) const {
    text = withoutInternalPrefixView(text);
    const Slot& slot = slots[slotFor(text, hashText(text))];
    return slot.position == 0 ? nullptr : &entryList[slot.position];
}

uint32_t StringTable::size() const {
    if (entryList.empty()) return 0;
    const StringEntry& last = entryList.back();
    return last.offset + static_cast<uint32_t>(last.text.size()) + 1;
}
