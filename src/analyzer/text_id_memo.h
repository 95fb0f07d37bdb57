#pragma once
// The resource ids of operand texts already looked up. Every operand of every
// instruction asks, and the texts are short and few, so an open-addressing
// table with a cheap hash answers in a handful of steps.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextIdMemo {
public:
    // The id kept for the text, or null when there is none.
    const int32_t* find(std::string_view text) const;
    // Keeps the id of a text that find() did not know.
    void insert(std::string_view text, int32_t id);

    size_t size() const { return usedCount; }
    // Forgets every text and keeps the room: a run of many files holds one
    // file's texts at a time.
    void clear();

private:
    // A file names a few thousand distinct texts: each entry is 16 bytes,
    // its text kept in one buffer with the others.
    struct Entry {
        static constexpr uint32_t FREE = UINT32_MAX;
        uint32_t textStart = 0;
        uint32_t textSize = FREE;
        uint32_t hash = 0;  // the low bits of hashOf
        int32_t id = 0;
        bool used() const { return textSize != FREE; }
    };

    static uint64_t hashOf(std::string_view text);
    std::string_view textOf(const Entry& entry) const {
        return std::string_view(texts).substr(entry.textStart, entry.textSize);
    }
    // The entry of the text, or the free entry where it would go.
    size_t positionOf(std::string_view text, uint32_t hash) const;
    void grow();

    std::vector<Entry> entries;
    std::string texts;  // the texts of the entries one after the other
    size_t usedCount = 0;
};
