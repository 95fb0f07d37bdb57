#include "analyzer/row_facts.h"

#include <algorithm>

#include "analyzer/element_lanes.h"
#include "analyzer/resource_table.h"
#include "analyzer/timeline.h"

// A usage resolution places on a register never lands on a unit, as long as
// every register lies above the units; a named or counted register operand
// may name any id, so such rows are placed as they come.
static void placementFactsOf(const ResourceRow& row, const ResourceTable& resources, RowFacts& facts) {
    facts.reach = usageReach(row.usages);
    const int32_t firstRegister = std::min(resources.intRegisters().first(), resources.vectorLanes().first());
    const bool registersAboveUnits = firstRegister >= 0 && !resources.isUnit(firstRegister);
    facts.unitPositionKnown =
        registersAboveUnits && (row.flags & (INSTR_NAMED_REGISTER_OPERAND | INSTR_REGISTER_SPAN_OPERAND)) == 0;
    const auto unit = std::find_if(row.usages.begin(), row.usages.end(), isUnitUsage);
    size_t position = static_cast<size_t>(unit - row.usages.begin());
    // The read that splitting inserts at the read-write usage moves the
    // usages from there on one place further; when the unit usage is the
    // read-write one, the inserted read comes first and is a unit usage too.
    const size_t count = row.usages.size() + (facts.readWritePosition >= 0 ? 1 : 0);
    if (unit == row.usages.end()) {
        position = count;
    } else if (facts.readWritePosition >= 0 && position > static_cast<size_t>(facts.readWritePosition)) {
        ++position;
    }
    facts.unitPosition = static_cast<uint32_t>(position);
}

RowFacts rowFactsOf(const ResourceRow& row, ResourceTable& resources) {
    RowFacts facts;
    for (size_t position = 0; position < row.usages.size(); ++position) {
        if (row.usages[position].kind == READ_WRITE) {
            facts.readWritePosition = static_cast<int32_t>(position);
            break;
        }
    }
    facts.halvedOperands = resources.halvedElementOperands(row.mnemonic);
    facts.elementWidth = elementWidthOf(row.mnemonic);
    placementFactsOf(row, resources, facts);
    facts.known = true;
    return facts;
}

void splitReadWriteUsage(std::vector<ResourceUsage>& usages, int32_t position) {
    auto readWrite = usages.begin() + position;
    ResourceUsage read = *readWrite;
    read.kind = READ;
    read.toCycle = read.fromCycle;
    readWrite->kind = WRITE;
    readWrite->fromCycle = readWrite->toCycle;
    usages.insert(readWrite, read);
}
