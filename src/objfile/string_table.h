#pragma once
// The names of .strtab. Every added text gets its own entry (texts are not
// shared); a leading ".I" (the mark of a local symbol) is dropped from a text
// before it is added or searched, so ".Ifoo" and "foo" find one entry.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StringEntry {
    std::string text;
    uint32_t offset = 0;
};

class StringTable {
public:
    StringTable();
    // The index refers to this table's own entries.
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    void add(std::string_view text);
    // The first added entry with that text; nullptr when there is none. The
    // seed entry (the empty text at offset 0) is never found.
    const StringEntry* find(std::string_view text) const;
    // Total bytes: last entry's offset + its length + 1; 0 without entries.
    uint32_t size() const;
    // Back to the single empty entry at offset 0.
    void reset();

    const std::vector<StringEntry>& entries() const { return entryList; }

private:
    // One slot per distinct text: the hash and the position of the text's
    // first entry. Position 0 (the seed, never indexed) marks a free slot.
    struct Slot {
        uint32_t hash = 0;
        uint32_t position = 0;
    };

    // The slot holding the text, or the free slot where it would go.
    size_t slotFor(std::string_view text, uint32_t hash) const;
    void growIndex();

    std::vector<StringEntry> entryList;
    std::vector<Slot> slots;  // a power of two long, at most half full
    size_t indexedTexts = 0;
};
