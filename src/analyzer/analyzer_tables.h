#pragma once
// What the code analyzer knows of a chip before it reads a line: the rows of
// its instructions (with the load delay of "-forceLoadDelay") and its
// resource model. They depend on nothing but the chip and the load delay, so
// one set serves every file of a run, and every run of the process with the
// same chip and delay. What they memoise as they are read (row facts, the ids
// of texts) are answers that never change: sharing them cannot change a
// result.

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

    // The tables of the options' chip and load delay, built when first asked
    // for and kept for the process: building them costs more than a short
    // file's assembly, and taking them apart row by row would only make every
    // run end later. Always inline: the pass asks with every new mnemonic.
    [[gnu::always_inline]] static AnalyzerTables& forOptions(const AsmOptions& options) {
        AnalyzerTables* const kept = keptTables;
        if (kept != nullptr && kept->builtFor(options)) [[likely]]
            return *kept;
        return buildFor(options);
    }

    bool builtFor(const AsmOptions& options) const {
        return builtForChip.value == options.chip.value && builtForChip.mask == options.chip.mask &&
               builtForLoadDelay.set == options.forceLoadDelay.set &&
               builtForLoadDelay.cycles == options.forceLoadDelay.cycles;
    }

    const ChipDescriptor builtForChip;
    const ForceLoadDelay builtForLoadDelay;
    InstrResourceTable instrTable;
    ResourceTable resourceModel;
    // Row facts worked out when a row of a table of given rows is first used.
    std::vector<RowFacts> rowFacts;

private:
    static AnalyzerTables& buildFor(const AsmOptions& options);
    // The cache of forOptions: the tables of the last chip and delay asked for.
    static inline constinit AnalyzerTables* keptTables = nullptr;
};
