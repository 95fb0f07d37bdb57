#include "analyzer/analyzer_tables.h"

#include <utility>

AnalyzerTables::AnalyzerTables(const ChipDescriptor& chip, const ForceLoadDelay& loadDelay)
    : builtForChip(chip), builtForLoadDelay(loadDelay), instrTable(chip.value, loadDelay), resourceModel(chip) {}

AnalyzerTables::AnalyzerTables(InstrResourceTable rows, const ChipDescriptor& chip)
    : builtForChip(chip), builtForLoadDelay{}, instrTable(std::move(rows)), resourceModel(chip) {}

AnalyzerTables& AnalyzerTables::buildFor(const AsmOptions& options) {
    AnalyzerTables* const previous = keptTables;
    keptTables = new AnalyzerTables(options.chip, options.forceLoadDelay);
    delete previous;
    return *keptTables;
}
