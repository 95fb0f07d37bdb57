#pragma once
// The analyzer rows of the chip's instruction-set generation, sorted by
// mnemonic and then by signature length, with the look-ups the assembly pass
// and operand resolution make.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/asm_options.h"
#include "common/instr_resource_record.h"

// Row builders of the instruction-set generations, in build order.
ResourceRecords makeResourceRecordsGenA();
ResourceRecords makeResourceRecordsGenB();

class InstrResourceTable {
public:
    // Generation B for "cv6x1x" and "cv6x5x" (their LSU rows moved by a
    // forced load delay), generation A for the rest of "cv6xxx", no rows for
    // any other chip.
    InstrResourceTable(uint32_t chip, const ForceLoadDelay& loadDelay);
    // Takes the given rows as they are and sorts them.
    explicit InstrResourceTable(ResourceRecords records);

    // Mnemonic in byte order, then the shorter signature first.
    static bool less(const InstrResourceRecord& a, const InstrResourceRecord& b);

    // The first row of the mnemonic (exact, case-sensitive), or NO_ANALYZER_ROW.
    uint32_t indexOf(const std::string& mnemonic) const;
    // Every row of the mnemonic, ascending; hint is a row index of it, if known.
    std::vector<uint32_t> variants(const std::string& mnemonic, int64_t hint) const;
    // The same rows as a half-open index range.
    std::pair<uint32_t, uint32_t> variantRange(std::string_view mnemonic, int64_t hint) const;

    // Row queries; an index outside the table answers 0.
    InstrFlags flags(int32_t index) const { return contains(index) ? records[static_cast<size_t>(index)].flags : 0; }
    // The largest toCycle of the row's usages (read as unsigned), worked out
    // once per row: the pass asks for every instruction it emits.
    int32_t latency(int32_t index) const {
        return contains(index) ? rowLatencies[static_cast<size_t>(index)] : 0;
    }
    // The largest toCycle of the whole table, kept once known; 0 when empty.
    uint32_t maxLatency() const;
    // The same figure for the table that InstrResourceTable(chip, loadDelay)
    // would build, known without building it: with the analyzer off only
    // this figure is needed, and the rows cost more to build than a small
    // file costs to assemble.
    static uint32_t maxLatencyOf(uint32_t chip, const ForceLoadDelay& loadDelay);
    // The heap brought in with one request before the chip's tables are
    // built: a little less than they keep there.
    static size_t heapBroughtInFor(uint32_t chip);

    const ResourceRecords& rows() const { return records; }
    // The operand signature of a row inside the table.
    std::string_view signatureOf(uint32_t index) const { return rowSignatures[index]; }
    // The mnemonic of a row inside the table.
    std::string_view mnemonicOf(uint32_t index) const { return rowMnemonics[index]; }
    size_t size() const { return records.size(); }
    bool contains(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < records.size(); }

private:
    void sortRows();
    void indexMnemonics();
    // The first row whose mnemonic does not sort before this one.
    uint32_t firstRowAtOrAfter(std::string_view mnemonic) const;

    ResourceRecords records;
    // Per row: its mnemonic, and the half-open row range of that mnemonic.
    std::vector<std::string_view> rowMnemonics;
    std::vector<std::string_view> rowSignatures;
    std::vector<std::pair<uint32_t, uint32_t>> rowGroups;
    std::vector<int32_t> rowLatencies;
    mutable std::optional<uint32_t> cachedMaxLatency;
};

// Moves the load results of the generation-B LSU rows from cycle 6 (6-7) to
// n (n to n + 1).
void applyForcedLoadDelay(ResourceRecords& rows, uint32_t cycles);
