/*
 * Chooses or builds the table of analyzer rows that instruction look-ups read, and answers which
 * rows carry a given mnemonic. For a chip, the table is a view of constant rows, and a forced load
 * delay swaps it for a copied row list in which the load rows have usages of their own. Records
 * given by a caller are sorted, copied and grouped by mnemonic instead. Either way the look-ups
 * work through one span and rely on its sort order, so the sorting comparisons and the binary
 * search have to agree.
 */
#include "analyzer/instr_resource_table.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "analyzer/timeline.h"
#include "common/chip.h"

// The load cycles of the generation-B LSU rows that a forced load delay moves.
static constexpr int32_t LOAD_RESULT_CYCLE = 6;
static constexpr int32_t LOAD_RESULT_SECOND_CYCLE = 7;

// The latest toCycle of either generation's rows, and, in generation B, of
// the rows a forced load delay leaves in place: its load results (cycles 6
// and 7) move to the delay and the cycle after it.
static constexpr uint32_t LATEST_ROW_CYCLE = 14;

// Has to pick the generation by the same tests, in the same order, as the constructor. The second
// load result lands one cycle after the delay, hence the + 1: a delay of 20 gives 21, while a
// delay of 6 gives 7 and the 14 of the other rows wins.
uint32_t InstrResourceTable::maxLatencyOf(uint32_t chip, const ForceLoadDelay& loadDelay) {
    ChipDescriptor descriptor{chip, 0x7FFF};
    if (descriptor.matches(chipCV6x1x) || descriptor.matches(chipCV6x5x)) {
        return loadDelay.set ? std::max(LATEST_ROW_CYCLE, loadDelay.cycles + 1) : LATEST_ROW_CYCLE;
    }
    return descriptor.matches(chipCV6xxx) ? LATEST_ROW_CYCLE : 0;
}

// With a forced delay of 10, cycle 6 becomes 10 and cycle 7 becomes 11; other cycles pass through
// unchanged.
static int32_t movedLoadCycle(int32_t cycle, uint32_t forced) {
    if (cycle == LOAD_RESULT_CYCLE) {
        return static_cast<int32_t>(forced);
    }
    if (cycle == LOAD_RESULT_SECOND_CYCLE) {
        return static_cast<int32_t>(forced + 1);
    }
    return cycle;
}

// The starting cycle alone decides: a usage from 0 to 6 keeps both its ends, whereas one from 6 to
// 7 under a delay of 10 becomes 10 to 11.
static void moveLoadUsage(ResourceUsage& usage, uint32_t cycles) {
    if (usage.fromCycle != LOAD_RESULT_CYCLE && usage.fromCycle != LOAD_RESULT_SECOND_CYCLE) {
        return;
    }
    usage.fromCycle = movedLoadCycle(usage.fromCycle, cycles);
    usage.toCycle = movedLoadCycle(usage.toCycle, cycles);
}

// Without usages the answer is 0. The cast makes a negative toCycle a huge number, which would win
// the maximum.
static uint32_t latencyOf(std::span<const ResourceUsage> usages) {
    uint32_t largest = 0;
    for (const ResourceUsage& usage : usages) {
        largest = std::max(largest, static_cast<uint32_t>(usage.toCycle));
    }
    return largest;
}

// Judges a usage by its first id alone. A negative first is still relative to an operand and so
// counts for no unit.
static int32_t unitHoldOf(std::span<const ResourceUsage> usages) {
    int32_t longest = 0;
    for (const ResourceUsage& usage : usages) {
        if (usage.first >= 0 && usage.first <= 7) longest = std::max(longest, usage.toCycle);
    }
    return longest;
}

// Copies no rows: the spans refer to the constant tables, whose maxima come ready made.
void InstrResourceTable::useRows(const ResourceRowTable& rows) {
    table = rows.rows;
    rowsInBuildOrder = rows.buildOrder;
    largestToCycle = rows.maxLatency;
    unitHold = rows.longestUnitHold;
}

// Only the rows the delay moves get usages of their own; every other row
// keeps reading the constant table. One pass over a moved row's usages
// moves them and finds its latency and unit hold.
void InstrResourceTable::moveLoads(const ResourceRowTable& rows, uint32_t cycles) {
    // A shallow copy: each row's usages span still points at the constant usages until the loop
    // below replaces it.
    ownRows.assign(rows.rows.begin(), rows.rows.end());
    size_t movedUsages = 0;
    for (const uint32_t index : rows.loadDelayRows) movedUsages += rows.rows[index].usages.size();
    // Sized in full before any span is taken, because growing the vector later could move its
    // storage and leave earlier rows pointing at freed memory.
    ownUsages.resize(movedUsages);
    ResourceUsage* moved = ownUsages.data();
    // Both maxima restart from the rows that stay put, since the table-wide figures may stem from
    // a load's old cycles; the loop then raises them by the moved rows.
    largestToCycle = rows.maxLatencyElsewhere;
    unitHold = rows.longestUnitHoldElsewhere;
    for (const uint32_t index : rows.loadDelayRows) {
        ResourceRow& row = ownRows[index];
        const size_t count = row.usages.size();
        uint32_t latency = 0;
        for (size_t position = 0; position < count; ++position) {
            ResourceUsage usage = row.usages[position];
            moveLoadUsage(usage, cycles);
            moved[position] = usage;
            latency = std::max(latency, static_cast<uint32_t>(usage.toCycle));
            if (usage.first >= 0 && usage.first <= 7) unitHold = std::max(unitHold, usage.toCycle);
        }
        row.usages = std::span<const ResourceUsage>(moved, count);
        moved += count;
        row.latency = static_cast<int32_t>(latency);
        // Of the row's facts only its reach follows the cycles of its usages.
        row.facts.reach = usageReach(row.usages);
        if (count != 0) largestToCycle = std::max(largestToCycle, latency);
    }
    // The span refers to the vector's heap storage, which goes along when the table is moved. A
    // member-wise copy would still point into its source.
    table = ownRows;
}

InstrResourceTable::InstrResourceTable(uint32_t chip, const ForceLoadDelay& loadDelay) {
    ChipDescriptor descriptor{chip, 0x7FFF};
    if (descriptor.matches(chipCV6x1x) || descriptor.matches(chipCV6x5x)) {
        useRows(resourceRowsGenB);
        rowGeneration = RowGeneration::B;
        if (loadDelay.set) {
            // Runs after useRows(), whose build order it keeps: moving cycles changes neither
            // mnemonics nor signatures, so every row stays at its index.
            moveLoads(resourceRowsGenB, loadDelay.cycles);
            movedLoads = true;
        }
    } else if (descriptor.matches(chipCV6xxx)) {
        useRows(resourceRowsGenA);
        rowGeneration = RowGeneration::A;
    }
}

// Stable, so that rows equal in both keys keep their order, as in the
// tables the build writes.
InstrResourceTable::InstrResourceTable(ResourceRecords records) {
    // Indexes are sorted rather than the records, so that each row's original position remains
    // known for the build order.
    std::vector<uint32_t> order(records.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&records](uint32_t a, uint32_t b) { return less(records[a], records[b]); });
    size_t usageCount = 0;
    for (const InstrResourceRecord& row : records) usageCount += row.usages.size();
    // The rows keep spans into this vector while it is still being filled, so it must not
    // reallocate.
    ownUsages.reserve(usageCount);
    ownRows.reserve(records.size());
    ownBuildOrder.resize(records.size());
    for (size_t position = 0; position < order.size(); ++position) {
        const InstrResourceRecord& record = records[order[position]];
        // The inverse of the sort: if order is {2, 0, 1}, record 0 lies at row 1, record 1 at row
        // 2 and record 2 at row 0.
        ownBuildOrder[order[position]] = static_cast<uint32_t>(position);
        const size_t first = ownUsages.size();
        ownUsages.insert(ownUsages.end(), record.usages.begin(), record.usages.end());
        const std::span<const ResourceUsage> usages(ownUsages.data() + first, record.usages.size());
        const uint32_t latency = latencyOf(usages);
        // Only the pointers to the mnemonic and signature are taken over, so those texts must
        // outlive the table.
        ownRows.push_back(ResourceRow{record.mnemonic, record.flags, record.signature, usages,
                                      static_cast<uint32_t>(std::strlen(record.mnemonic)),
                                      static_cast<uint32_t>(std::strlen(record.signature)), 0, 0,
                                      static_cast<int32_t>(latency)});
        if (!usages.empty()) largestToCycle = std::max(largestToCycle, latency);
        unitHold = std::max(unitHold, unitHoldOf(usages));
    }
    // Sorting has made equal mnemonics neighbours. Each row stores its group's half-open range:
    // for mnemonics A, A, B the first two rows get 0 to 2 and the third 2 to 3.
    for (size_t first = 0; first < ownRows.size();) {
        size_t end = first + 1;
        while (end < ownRows.size() && std::strcmp(ownRows[end].mnemonic, ownRows[first].mnemonic) == 0) {
            ++end;
        }
        for (size_t index = first; index < end; ++index) {
            ownRows[index].groupFirst = static_cast<uint32_t>(first);
            ownRows[index].groupEnd = static_cast<uint32_t>(end);
        }
        first = end;
    }
    table = ownRows;
    rowsInBuildOrder = ownBuildOrder;
}

bool InstrResourceTable::less(const InstrResourceRecord& a, const InstrResourceRecord& b) {
    int order = std::string_view(a.mnemonic).compare(b.mnemonic);
    if (order != 0) {
        return order < 0;
    }
    // Shorter signatures come first because CInstruction::chooseRow takes the first row that
    // begins with the operands' letters, so the shortest fitting form wins.
    return std::strlen(a.signature) < std::strlen(b.signature);
}

// The same order as for records, using the stored lengths instead of measuring the texts again.
bool InstrResourceTable::less(const ResourceRow& a, const ResourceRow& b) {
    int order = std::string_view(a.mnemonic, a.mnemonicLength).compare(std::string_view(b.mnemonic, b.mnemonicLength));
    if (order != 0) {
        return order < 0;
    }
    return a.signatureLength < b.signatureLength;
}

// The rows are sorted by mnemonic: the first row not before it is the
// mnemonic's first, when it has rows.
uint32_t InstrResourceTable::firstRowAtOrAfter(std::string_view mnemonic) const {
    return static_cast<uint32_t>(
        std::lower_bound(table.begin(), table.end(), mnemonic,
                         [](const ResourceRow& row, std::string_view text) {
                             return std::string_view(row.mnemonic, row.mnemonicLength) < text;
                         }) -
        table.begin());
}

// The search may end past the last row or on a different mnemonic, so both are checked, the bound
// first because mnemonicOf() does not check its index.
uint32_t InstrResourceTable::indexOf(const std::string& mnemonic) const {
    const uint32_t first = firstRowAtOrAfter(mnemonic);
    return first < table.size() && mnemonicOf(first) == mnemonic ? first : NO_ANALYZER_ROW;
}

std::pair<uint32_t, uint32_t> InstrResourceTable::variantRange(std::string_view mnemonic, int64_t hint) const {
    // A hint that is negative, too large or of another mnemonic merely costs the binary search.
    // Its size is compared in 64 bits before it is narrowed, so a large value cannot wrap onto a
    // valid row. Any row of the group will do, as all of them store the same range.
    if (hint >= 0 && static_cast<uint64_t>(hint) < table.size() && mnemonicOf(static_cast<uint32_t>(hint)) == mnemonic) {
        const ResourceRow& row = table[static_cast<size_t>(hint)];
        return {row.groupFirst, row.groupEnd};
    }
    const uint32_t first = firstRowAtOrAfter(mnemonic);
    if (first == table.size() || mnemonicOf(first) != mnemonic) {
        // No rows: the empty range where the mnemonic would sort in.
        return {first, first};
    }
    return {table[first].groupFirst, table[first].groupEnd};
}

std::vector<uint32_t> InstrResourceTable::variants(const std::string& mnemonic, int64_t hint) const {
    auto [first, end] = variantRange(mnemonic, hint);
    std::vector<uint32_t> indexes;
    for (uint32_t index = first; index < end; ++index) {
        indexes.push_back(index);
    }
    return indexes;
}
