#include "analyzer/instr_resource_table.h"

#include <algorithm>
#include <cstring>

#include "common/chip.h"
#include "common/heap_policy.h"
#include "common/stable_text_order.h"

// The load cycles of the generation-B LSU rows that a forced load delay moves.
static constexpr int32_t LOAD_RESULT_CYCLE = 6;
static constexpr int32_t LOAD_RESULT_SECOND_CYCLE = 7;

// A little less than what the analyzer's tables of each generation keep on
// the heap once built on a run (rows, usages, indexes, row facts and the row
// texts kept for good): brought in before the first row is made, their pages
// cost one request instead of a fault each, and none is brought in that the
// tables leave unused.
size_t InstrResourceTable::heapBroughtInFor(uint32_t chip) {
    ChipDescriptor descriptor{chip, 0x7FFF};
    if (descriptor.matches(chipCV6x1x) || descriptor.matches(chipCV6x5x)) return size_t{1088} << 10;
    return descriptor.matches(chipCV6xxx) ? size_t{560} << 10 : 0;
}

static ResourceRecords rowsForChip(uint32_t chip, const ForceLoadDelay& loadDelay) {
    if (const size_t ahead = InstrResourceTable::heapBroughtInFor(chip); ahead != 0) bringInHeap(ahead);
    ChipDescriptor descriptor{chip, 0x7FFF};
    if (descriptor.matches(chipCV6x1x) || descriptor.matches(chipCV6x5x)) {
        ResourceRecords rows = makeResourceRecordsGenB();
        if (loadDelay.set) {
            applyForcedLoadDelay(rows, loadDelay.cycles);
        }
        return rows;
    }
    if (descriptor.matches(chipCV6xxx)) {
        return makeResourceRecordsGenA();
    }
    return {};
}

// The latest toCycle of either generation's rows, and, in generation B, of
// the rows a forced load delay leaves in place: its load results (cycles 6
// and 7) move to the delay and the cycle after it.
static constexpr uint32_t LATEST_ROW_CYCLE = 14;

uint32_t InstrResourceTable::maxLatencyOf(uint32_t chip, const ForceLoadDelay& loadDelay) {
    ChipDescriptor descriptor{chip, 0x7FFF};
    if (descriptor.matches(chipCV6x1x) || descriptor.matches(chipCV6x5x)) {
        return loadDelay.set ? std::max(LATEST_ROW_CYCLE, loadDelay.cycles + 1) : LATEST_ROW_CYCLE;
    }
    return descriptor.matches(chipCV6xxx) ? LATEST_ROW_CYCLE : 0;
}

static int32_t movedLoadCycle(int32_t cycle, uint32_t forced) {
    if (cycle == LOAD_RESULT_CYCLE) {
        return static_cast<int32_t>(forced);
    }
    if (cycle == LOAD_RESULT_SECOND_CYCLE) {
        return static_cast<int32_t>(forced + 1);
    }
    return cycle;
}

void applyForcedLoadDelay(ResourceRecords& rows, uint32_t cycles) {
    for (InstrResourceRecord& row : rows) {
        if (std::strncmp(row.mnemonic, "LSU", 3) != 0) {
            continue;
        }
        for (ResourceUsage& usage : row.usages) {
            if (usage.fromCycle != LOAD_RESULT_CYCLE && usage.fromCycle != LOAD_RESULT_SECOND_CYCLE) {
                continue;
            }
            usage.fromCycle = movedLoadCycle(usage.fromCycle, cycles);
            usage.toCycle = movedLoadCycle(usage.toCycle, cycles);
        }
    }
}

InstrResourceTable::InstrResourceTable(uint32_t chip, const ForceLoadDelay& loadDelay)
    : records(rowsForChip(chip, loadDelay)) {
    sortRows();
}

InstrResourceTable::InstrResourceTable(ResourceRecords rows) : records(std::move(rows)) { sortRows(); }

// Stable, so that rows equal in both keys keep their build order and every
// run picks the same first row of a mnemonic.
void InstrResourceTable::sortRows() {
    stableSortByText(
        records, [](const InstrResourceRecord& row) { return std::string_view(row.mnemonic); },
        [](const InstrResourceRecord& row) { return std::strlen(row.signature); });
    indexMnemonics();
}

static int32_t latencyOf(const InstrResourceRecord& row) {
    uint32_t largest = 0;
    for (const ResourceUsage& usage : row.usages) {
        largest = std::max(largest, static_cast<uint32_t>(usage.toCycle));
    }
    return static_cast<int32_t>(largest);
}

// Operand resolution asks for a mnemonic's rows once per instruction: answer
// from tables built once rather than by comparing texts.
void InstrResourceTable::indexMnemonics() {
    rowMnemonics.clear();
    rowSignatures.clear();
    rowGroups.clear();
    rowLatencies.clear();
    rowMnemonics.reserve(records.size());
    rowSignatures.reserve(records.size());
    rowLatencies.reserve(records.size());
    rowGroups.reserve(records.size());
    for (const InstrResourceRecord& row : records) {
        rowMnemonics.emplace_back(row.mnemonic);
        rowSignatures.emplace_back(row.signature);
        rowLatencies.push_back(latencyOf(row));
    }
    for (size_t first = 0; first < records.size();) {
        size_t end = first + 1;
        while (end < records.size() && rowMnemonics[end] == rowMnemonics[first]) {
            ++end;
        }
        for (size_t index = first; index < end; ++index) {
            rowGroups.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(end));
        }
        first = end;
    }
}

bool InstrResourceTable::less(const InstrResourceRecord& a, const InstrResourceRecord& b) {
    int order = std::string_view(a.mnemonic).compare(b.mnemonic);
    if (order != 0) {
        return order < 0;
    }
    return std::strlen(a.signature) < std::strlen(b.signature);
}

// The rows are sorted by mnemonic: the first row not before it is the
// mnemonic's first, when it has rows. Asked once per mnemonic, so a search
// costs less than building a map at every start.
uint32_t InstrResourceTable::firstRowAtOrAfter(std::string_view mnemonic) const {
    return static_cast<uint32_t>(std::lower_bound(rowMnemonics.begin(), rowMnemonics.end(), mnemonic) -
                                 rowMnemonics.begin());
}

uint32_t InstrResourceTable::indexOf(const std::string& mnemonic) const {
    const uint32_t first = firstRowAtOrAfter(mnemonic);
    return first < rowMnemonics.size() && rowMnemonics[first] == mnemonic ? first : NO_ANALYZER_ROW;
}

std::pair<uint32_t, uint32_t> InstrResourceTable::variantRange(std::string_view mnemonic, int64_t hint) const {
    if (hint >= 0 && static_cast<uint64_t>(hint) < records.size() && rowMnemonics[static_cast<size_t>(hint)] == mnemonic) {
        return rowGroups[static_cast<size_t>(hint)];
    }
    const uint32_t first = firstRowAtOrAfter(mnemonic);
    if (first == rowMnemonics.size() || rowMnemonics[first] != mnemonic) {
        // No rows: the empty range where the mnemonic would sort in.
        return {first, first};
    }
    return rowGroups[first];
}

std::vector<uint32_t> InstrResourceTable::variants(const std::string& mnemonic, int64_t hint) const {
    auto [first, end] = variantRange(mnemonic, hint);
    std::vector<uint32_t> indexes;
    for (uint32_t index = first; index < end; ++index) {
        indexes.push_back(index);
    }
    return indexes;
}

uint32_t InstrResourceTable::maxLatency() const {
    if (cachedMaxLatency) {
        return *cachedMaxLatency;
    }
    std::optional<uint32_t> largest;
    for (const InstrResourceRecord& row : records) {
        for (const ResourceUsage& usage : row.usages) {
            uint32_t toCycle = static_cast<uint32_t>(usage.toCycle);
            if (!largest || toCycle > *largest) {
                largest = toCycle;
            }
        }
    }
    cachedMaxLatency = largest;
    return largest.value_or(0);
}
