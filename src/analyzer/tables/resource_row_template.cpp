#include "analyzer/tables/resource_row_template.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>

std::vector<std::string> expandBraceForms(std::string_view forms) {
    std::vector<std::string> texts;
    forEachBraceForm(forms, [&texts](std::string_view text) { texts.emplace_back(text); });
    return texts;
}

namespace {

// The kept texts, in blocks that never move, found again through a set of
// views into them. Built once and never taken apart: the rows point into it
// until the process ends.
class RowTexts {
public:
    RowTexts() { index.reserve(EXPECTED_TEXTS); }

    const char* intern(std::string_view text) {
        const auto found = index.find(text);
        if (found != index.end()) return found->data();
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
        index.insert(std::string_view(kept, text.size()));
        return kept;
    }

private:
    static constexpr size_t BLOCK_SIZE = size_t{1} << 16;
    static constexpr size_t EXPECTED_TEXTS = 4096;
    std::unordered_set<std::string_view> index;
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
