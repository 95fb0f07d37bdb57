#pragma once
// The analyzer rows of one instruction-set generation in the form the
// analyzer reads them: sorted by mnemonic and then by signature length, each
// row with its usages, its latency, the range of its mnemonic's rows and the
// facts operand resolution asks of it. The build writes them as constant
// data (tools/resource_table_emission.cpp), so a run neither builds, sorts,
// indexes nor works out anything of them.

#include <cstdint>
#include <span>

#include "common/instr_resource_record.h"

// What operand resolution asks of each analyzer row, which follows from the
// row and its generation alone (analyzer/row_facts.h works it out).
struct RowFacts {
    // The row's first read-write usage, which resolution splits into a read
    // and a write; -1 when it has none.
    int32_t readWritePosition = -1;
    // Which of operands 0 and 1 name a 16-bit element (bit 0, bit 1).
    uint32_t halvedOperands = 0;
    // The element width its mnemonic names (elementWidthOf).
    uint32_t elementWidth = 0;
    // How a timeline places an instruction of the row once its usages are
    // resolved (read-write usage split): the largest last cycle of its
    // usages (usageReach), and the position of its first unit usage. Both
    // hold unless resolution moves a usage in time; the unit position holds
    // for every row whose operands only place usages on registers
    // (unitPositionKnown).
    int32_t reach = 0;
    uint32_t unitPosition = 0;
    bool unitPositionKnown = false;
    // Whether the facts above have been worked out.
    bool known = false;
};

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
    // Known in the tables the build writes; a table made of given rows
    // leaves them to be worked out when asked for (rowFactsOf).
    RowFacts facts{};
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
