#pragma once
// The names of .strtab or .shstrtab. Every added text gets its own entry
// (texts are not shared). In .strtab a leading ".I" (the mark of a local
// symbol) is dropped from a text before it is added or searched, so ".Ifoo"
// and "foo" find one entry; section names are kept as written.
//
// The table is kept as the section's own bytes, each text followed by its
// zero: an object may hold tens of thousands of names, and a string and an
// offset apart for each cost several times the bytes of the name itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objfile/first_position_index.h"

class StringTable {
public:
    static constexpr uint32_t NOT_FOUND = FirstPositionIndex::NOT_FOUND;

    enum class LocalMark { Dropped, Kept };

    explicit StringTable(LocalMark localMark = LocalMark::Dropped);
    // The index refers to this table's own entries.
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    // The text may be a view into this table's own bytes.
    void add(std::string_view text);
    // The offset of the first added entry with that text; NOT_FOUND when
    // there is none. The seed entry (the empty text at offset 0) is never
    // found.
    uint32_t find(std::string_view text) const;
    // Total bytes: the offset the next added text will get.
    uint32_t size() const { return static_cast<uint32_t>(textBytes.size()); }
    // Entries, the seed entry included.
    size_t count() const { return starts.size(); }
    // Back to the single empty entry at offset 0.
    void reset();

    // The section's contents.
    const std::string& bytes() const { return textBytes; }

private:
    std::string_view textAt(uint32_t position) const;
    std::string_view withoutLocalMark(std::string_view text) const;

    LocalMark localMark;

    std::string textBytes;
    // Offset of every entry, in the order added.
    std::vector<uint32_t> starts;
    // The first entry of every text; the seed entry is never indexed.
    FirstPositionIndex firstByText;
};
