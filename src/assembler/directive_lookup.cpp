/*
 * Fills a slot table from DirectiveTable on the first lookup of a non-empty word and only reads it
 * afterwards. Filling and searching step forward from the same hashed slot, so a stored word is
 * met before any empty slot.
 */
#include "assembler/directive_lookup.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// A power of two, well above twice the number of directive words, so that
// probe chains stay short and an empty slot always ends a search.
constexpr size_t SLOT_COUNT = 512;
constexpr size_t SLOT_MASK = SLOT_COUNT - 1;
static_assert(SLOT_COUNT > 2 * DIRECTIVE_TABLE_SIZE);

size_t slotOf(std::string_view word) {
    const size_t length = word.size();
    const auto byteAt = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(word[i])); };
    const size_t second = length > 1 ? byteAt(1) : 0;
    const size_t third = length > 2 ? byteAt(2) : 0;
    // For "ab" the sum is 122 + 3038 + 0 + 98 = 3258, and the mask leaves slot 186.
    return (length * 61 + second * 31 + third * 7 + byteAt(length - 1)) & SLOT_MASK;
}

class DirectiveIndex {
public:
    DirectiveIndex() {
        for (const DirectiveEntry& entry : DirectiveTable) {
            const std::string_view name(entry.name);
            if (name.empty()) continue;
            // A name listed twice takes a later slot, so searches return its first entry.
            size_t slot = slotOf(name);
            while (!names[slot].empty()) slot = (slot + 1) & SLOT_MASK;
            names[slot] = name;
            ids[slot] = entry.id;
        }
    }

    DirectiveId find(std::string_view word) const {
        for (size_t slot = slotOf(word);; slot = (slot + 1) & SLOT_MASK) {
            if (names[slot].empty()) return DIRECTIVE_NONE;
            if (names[slot] == word) return ids[slot];
        }
    }

private:
    std::array<std::string_view, SLOT_COUNT> names{};
    std::array<DirectiveId, SLOT_COUNT> ids{};
};

}  // namespace

DirectiveId findDirectiveWord(std::string_view word) {
    // The hash reads the last byte, which an empty word lacks.
    if (word.empty()) return DIRECTIVE_NONE;
    static const DirectiveIndex index;
    return index.find(word);
}
