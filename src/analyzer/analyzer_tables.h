#pragma once
// What the code analyzer knows of a chip before it reads a line: the rows of
// its instructions (with the load delay of "-forceLoadDelay") and its
// resource model. They depend on nothing but the chip and the load delay, so
// the run makes one set for its options and every file's analyzer reads it.
// What they memoise as they are read (row facts, the ids of texts) are
// answers that never change: sharing them cannot change a result.

#include <vector>

#include "analyzer/instr_resource_table.h"
#include "analyzer/resource_table.h"
#include "analyzer/row_facts.h"
#include "common/asm_options.h"
#include "common/chip.h"

class AnalyzerTables {
public:
    AnalyzerTables(const ChipDescriptor& chip, const ForceLoadDelay& loadDelay);
    // Tables over the given rows, with the resource model of the chip.
    AnalyzerTables(InstrResourceTable rows, const ChipDescriptor& chip);
    AnalyzerTables(const AnalyzerTables&) = delete;
    AnalyzerTables& operator=(const AnalyzerTables&) = delete;

    InstrResourceTable instrTable;
    ResourceTable resourceModel;
    // Row facts worked out when a row of a table of given rows is first used.
    std::vector<RowFacts> rowFacts;
};
