#include "analyzer/tables/resource_row_template.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/text_hash.h"

namespace {

// The kept texts, in blocks that never move, found again through an open
// table of views into them: each text is hashed once per look-up, and no
// text costs a heap block of its own. Built once and never taken apart: the
// rows point into it until the process ends.
class RowTexts {
public:
    RowTexts() : slots(INITIAL_SLOTS) {}

    const char* intern(std::string_view text) {
        const uint64_t hash = text_hash::hashText(text);
        const size_t mask = slots.size() - 1;
        for (size_t at = hash & mask; slots[at].data() != nullptr; at = (at + 1) & mask) {
            if (slots[at] == text) return slots[at].data();
        }
        const size_t size = text.size() + 1;
        if (size > blockLeft) {
            const size_t blockSize = std::max(size, BLOCK_SIZE);
            blocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
            blockFree = blocks.back().get();
            blockLeft = blockSize;
        }
        char* kept = blockFree;
        std::memcpy(kept, text.data(), text.size());
        kept[text.size()] = '\0';
        blockFree += size;
        blockLeft -= size;
        // At most half full, so that a search soon meets an empty slot.
        if (2 * (held + 1) > slots.size()) grow();
        place(std::string_view(kept, text.size()), hash);
        ++held;
        return kept;
    }

private:
    // A slot whose view has no data is empty; a kept text, even an empty
    // one, points into a block.
    void place(std::string_view text, uint64_t hash) {
        const size_t mask = slots.size() - 1;
        size_t at = hash & mask;
        while (slots[at].data() != nullptr) at = (at + 1) & mask;
        slots[at] = text;
    }

    void grow() {
        const std::vector<std::string_view> previous = std::move(slots);
        slots.assign(2 * previous.size(), std::string_view());
        for (const std::string_view text : previous) {
            if (text.data() != nullptr) place(text, text_hash::hashText(text));
        }
    }

    static constexpr size_t BLOCK_SIZE = size_t{1} << 16;
    // More than twice the texts of the larger generation's tables.
    static constexpr size_t INITIAL_SLOTS = 4096;
    std::vector<std::string_view> slots;
    size_t held = 0;
    std::vector<std::unique_ptr<char[]>> blocks;
    char* blockFree = nullptr;
    size_t blockLeft = 0;
};

}  // namespace

const char* internRowText(std::string_view text) {
    static RowTexts& texts = *new RowTexts();
    return texts.intern(text);
}

std::vector<ResourceUsage> makeUsages(std::initializer_list<ResRowUsage> usages) {
    std::vector<ResourceUsage> result;
    result.reserve(usages.size());
    for (const ResRowUsage& usage : usages)
        result.emplace_back(usage.ids.first, usage.ids.last, usage.kind, usage.cycles.from,
                            usage.cycles.to);
    return result;
}

void appendTemplateRows(ResourceRecords& rows, std::span<const ResRowTemplate> templates) {
    for (const ResRowTemplate& rowTemplate : templates) {
        forEachBraceForm(rowTemplate.mnemonics, [&](std::string_view mnemonic) {
            rows.emplace_back(internRowText(mnemonic), rowTemplate.flags, rowTemplate.signature,
                              makeUsages(rowTemplate.usages));
        });
    }
}
