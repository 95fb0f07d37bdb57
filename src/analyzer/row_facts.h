#pragma once
// What operand resolution asks of each analyzer row, worked out once per
// row, when an instruction first uses it, rather than once per instruction.

#include <cstdint>
#include <vector>

#include "analyzer/instr_resource_table.h"

class ResourceTable;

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

RowFacts rowFactsOf(const ResourceRow& row, ResourceTable& resources);

// Splits the read-write usage at the position into a read in its first cycle
// and, after it, a write in its last.
void splitReadWriteUsage(std::vector<ResourceUsage>& usages, int32_t position);
