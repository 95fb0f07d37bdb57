#pragma once
// The names of .strtab. Every added text gets its own entry (texts are not
// shared); a leading ".I" (the mark of a local symbol) is dropped from a text
// before it is added or searched, so ".Ifoo" and "foo" find one entry.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objfile/first_position_index.h"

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
    std::string_view textAt(uint32_t position) const { return entryList[position].text; }

    std::vector<StringEntry> entryList;
    // The first entry of every text; the seed entry is never indexed.
    FirstPositionIndex firstByText;
};
