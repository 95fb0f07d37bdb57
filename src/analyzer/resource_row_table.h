#pragma once
// The analyzer rows of one instruction-set generation in the form the
// analyzer reads them: sorted by mnemonic and then by signature length, each
// row with its usages, its latency and the range of its mnemonic's rows. The
// build writes them as constant data (tools/table_generator.cpp), so a
// run neither builds, sorts nor indexes them.

#include <cstdint>
#include <span>

#include "common/instr_resource_record.h"

struct ResourceRow {
    const char* mnemonic;
    InstrFlags flags;
    const char* signature;
    std::span<const ResourceUsage> usages;
    uint32_t mnemonicLength;
    uint32_t signatureLength;
    // The rows of the mnemonic: [groupFirst, groupEnd).
    uint32_t groupFirst;
    uint32_t groupEnd;
    // The largest toCycle of the usages, compared unsigned.
    int32_t latency;
};

struct ResourceRowTable {
    std::span<const ResourceRow> rows;
    // For each row in the order its builder made it, its position in `rows`.
    std::span<const uint32_t> buildOrder;
    // The rows a forced load delay moves (generation B: LSU rows with a
    // usage from cycle 6 or 7), ascending.
    std::span<const uint32_t> loadDelayRows;
    // The largest toCycle, and the largest toCycle of a unit usage (ids 0 to
    // 7), over the rows outside loadDelayRows; 0 when there are none.
    uint32_t maxLatencyElsewhere;
    int32_t longestUnitHoldElsewhere;
    // The same over all rows.
    uint32_t maxLatency;
    int32_t longestUnitHold;
};

extern const ResourceRowTable resourceRowsGenA;
extern const ResourceRowTable resourceRowsGenB;
