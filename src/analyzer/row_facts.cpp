#include "analyzer/row_facts.h"

#include "analyzer/element_lanes.h"
#include "analyzer/resource_table.h"

std::vector<RowFacts> rowFactsOf(const InstrResourceTable& table, ResourceTable& resources) {
    std::vector<RowFacts> facts(table.size());
    for (size_t index = 0; index < table.size(); ++index) {
        const InstrResourceRecord& row = table.rows()[index];
        for (size_t position = 0; position < row.usages.size(); ++position) {
            if (row.usages[position].kind == READ_WRITE) {
                facts[index].readWritePosition = static_cast<int32_t>(position);
                break;
            }
        }
        facts[index].halvedOperands = resources.halvedElementOperands(row.mnemonic);
        facts[index].elementWidth = elementWidthOf(row.mnemonic);
    }
    return facts;
}
