#include "analyzer/row_facts.h"

#include <algorithm>

#include "analyzer/element_lanes.h"
#include "analyzer/register_groups.h"
#include "analyzer/resource_table.h"
#include "analyzer/timeline.h"

// A usage resolution places on a register never lands on a unit, as long as
// every register lies above the units; a named or counted register operand
// may name any id, so such rows are placed as they come.
static void placementFactsOf(std::span<const ResourceUsage> usages, InstrFlags flags, bool generationB,
                             RowFacts& facts) {
    facts.reach = usageReach(usages);
    const RegisterGroupBounds& groups = registerGroupsOf(generationB);
    const int32_t firstRegister = std::min(groups.intFirst, groups.laneFirst);
    const bool registersAboveUnits = firstRegister > 7;
    facts.unitPositionKnown =
        registersAboveUnits && (flags & (INSTR_NAMED_REGISTER_OPERAND | INSTR_REGISTER_SPAN_OPERAND)) == 0;
    const auto unit = std::find_if(usages.begin(), usages.end(), occupiesUnit);
    size_t position = static_cast<size_t>(unit - usages.begin());
    // The read that splitting inserts at the read-write usage moves the
    // usages from there on one place further; when the unit usage is the
    // read-write one, the inserted read comes first and is a unit usage too.
    const size_t count = usages.size() + (facts.readWritePosition >= 0 ? 1 : 0);
    if (unit == usages.end()) {
        position = count;
    } else if (facts.readWritePosition >= 0 && position > static_cast<size_t>(facts.readWritePosition)) {
        ++position;
    }
    facts.unitPosition = static_cast<uint32_t>(position);
}

RowFacts rowFactsOf(std::string_view mnemonic, InstrFlags flags, std::span<const ResourceUsage> usages,
                    bool generationB) {
    RowFacts facts;
    for (size_t position = 0; position < usages.size(); ++position) {
        if (usages[position].kind == READ_WRITE) {
            facts.readWritePosition = static_cast<int32_t>(position);
            break;
        }
    }
    facts.halvedOperands = halvedOperandsOf(mnemonic, generationB);
    facts.elementWidth = elementWidthOf(mnemonic);
    placementFactsOf(usages, flags, generationB, facts);
    facts.known = true;
    return facts;
}

RowFacts rowFactsOf(const ResourceRow& row, ResourceTable& resources) {
    if (row.facts.known) {
        return row.facts;
    }
    return rowFactsOf(std::string_view(row.mnemonic, row.mnemonicLength), row.flags, row.usages,
                      resources.isGenerationB());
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
