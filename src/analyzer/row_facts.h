#pragma once
// What operand resolution asks of each analyzer row, worked out once for the
// whole table rather than once per instruction.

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
};

std::vector<RowFacts> rowFactsOf(const InstrResourceTable& table, ResourceTable& resources);
