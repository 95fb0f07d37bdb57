#pragma once
// The names of .strtab. Every added text gets its own entry (texts are not
// shared); a leading ".I" (the mark of a local symbol) is dropped from a text
// before it is added or searched, so ".Ifoo" and "foo" find one entry.

#include <cstdint>
#include <set>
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

    void add(std::string text);
    // The first added entry with that text; nullptr when there is none. The
    // seed entry (the empty text at offset 0) is never found.
    const StringEntry* find(std::string text) const;
    // Total bytes: last entry's offset + its length + 1; 0 without entries.
    uint32_t size() const;
    // Back to the single empty entry at offset 0.
    void reset();

    const std::vector<StringEntry>& entries() const { return entryList; }

private:
    struct TextOrder {
        using is_transparent = void;
        const std::vector<StringEntry>* entries;
        std::string_view textOf(uint32_t position) const { return (*entries)[position].text; }
        bool operator()(uint32_t a, uint32_t b) const { return textOf(a) < textOf(b); }
        bool operator()(uint32_t a, std::string_view b) const { return textOf(a) < b; }
        bool operator()(std::string_view a, uint32_t b) const { return a < textOf(b); }
    };

    std::vector<StringEntry> entryList;
    // Positions sorted by text; equal texts in the order they were added.
    std::multiset<uint32_t, TextOrder> index;
};

// The text without a leading ".I".
std::string withoutInternalPrefix(std::string text);
