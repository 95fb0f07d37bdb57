#pragma once
// The analyzer rows of the chip's instruction-set generation, sorted by
// mnemonic and then by signature length, with the look-ups the assembly pass
// and operand resolution make. The rows of a chip are the constant tables
// the build wrote (analyzer/resource_row_table.h); only a forced load delay
// rewrites a copy of the few rows it moves.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyzer/resource_row_table.h"
#include "common/asm_options.h"
#include "common/instr_resource_record.h"

class InstrResourceTable {
public:
    // Generation B for "cv6x1x" and "cv6x5x" (their LSU rows moved by a
    // forced load delay), generation A for the rest of "cv6xxx", no rows for
    // any other chip.
    InstrResourceTable(uint32_t chip, const ForceLoadDelay& loadDelay);
    // Takes the given rows as they are and sorts them, as the build sorts
    // the builders' rows.
    explicit InstrResourceTable(ResourceRecords records);
    // The rows refer to storage of their own when a table holds any.
    InstrResourceTable(InstrResourceTable&&) = default;
    InstrResourceTable& operator=(InstrResourceTable&&) = default;
    InstrResourceTable(const InstrResourceTable&) = delete;
    InstrResourceTable& operator=(const InstrResourceTable&) = delete;

    // Mnemonic in byte order, then the shorter signature first.
    static bool less(const InstrResourceRecord& a, const InstrResourceRecord& b);
    static bool less(const ResourceRow& a, const ResourceRow& b);

    // The first row of the mnemonic (exact, case-sensitive), or NO_ANALYZER_ROW.
    uint32_t indexOf(const std::string& mnemonic) const;
    // Every row of the mnemonic, ascending; hint is a row index of it, if known.
    std::vector<uint32_t> variants(const std::string& mnemonic, int64_t hint) const;
    // The same rows as a half-open index range.
    std::pair<uint32_t, uint32_t> variantRange(std::string_view mnemonic, int64_t hint) const;

    // Row queries; an index outside the table answers 0.
    InstrFlags flags(int32_t index) const { return contains(index) ? table[static_cast<size_t>(index)].flags : 0; }
    // The largest toCycle of the row's usages (read as unsigned).
    int32_t latency(int32_t index) const { return contains(index) ? table[static_cast<size_t>(index)].latency : 0; }
    // The largest toCycle of the whole table; 0 when empty.
    uint32_t maxLatency() const { return largestToCycle; }
    // The same figure for the table that InstrResourceTable(chip, loadDelay)
    // would choose, known without choosing it.
    static uint32_t maxLatencyOf(uint32_t chip, const ForceLoadDelay& loadDelay);
    // The largest toCycle of a usage of a unit (ids 0 to 7); 0 when none.
    int32_t longestUnitHold() const { return unitHold; }

    std::span<const ResourceRow> rows() const { return table; }
    // The rows in the order their builder made them.
    std::span<const uint32_t> buildOrder() const { return rowsInBuildOrder; }
    // The operand signature of a row inside the table.
    std::string_view signatureOf(uint32_t index) const {
        return {table[index].signature, table[index].signatureLength};
    }
    // The mnemonic of a row inside the table.
    std::string_view mnemonicOf(uint32_t index) const { return {table[index].mnemonic, table[index].mnemonicLength}; }
    size_t size() const { return table.size(); }
    bool contains(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < table.size(); }
    // Which constant rows the table holds, in their order (GIVEN for rows a
    // caller gave, and for the empty table of a chip without rows).
    RowGeneration generation() const { return rowGeneration; }
    // Whether a forced load delay moved the latencies of some of them.
    bool loadsMoved() const { return movedLoads; }

private:
    void useRows(const ResourceRowTable& rows);
    void moveLoads(const ResourceRowTable& rows, uint32_t cycles);
    // The first row whose mnemonic does not sort before this one.
    uint32_t firstRowAtOrAfter(std::string_view mnemonic) const;

    std::span<const ResourceRow> table;
    std::span<const uint32_t> rowsInBuildOrder;
    RowGeneration rowGeneration = RowGeneration::GIVEN;
    bool movedLoads = false;
    uint32_t largestToCycle = 0;
    int32_t unitHold = 0;
    // The rows and usages of a table that is not one of the constant tables
    // as they stand: rows given by a caller, or rows a load delay moved.
    std::vector<ResourceRow> ownRows;
    std::vector<ResourceUsage> ownUsages;
    std::vector<uint32_t> ownBuildOrder;
};
