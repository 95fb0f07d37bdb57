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

private:
    struct Entry {
        std::string text;
        uint64_t hash = 0;
        int32_t id = 0;
        bool used = false;
    };

    static uint64_t hashOf(std::string_view text);
    // The entry of the text, or the free entry where it would go.
    size_t positionOf(std::string_view text, uint64_t hash) const;
    void grow();

    std::vector<Entry> entries;
    size_t usedCount = 0;
};
