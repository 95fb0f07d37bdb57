/*
 * Fills the rows from the chip and load delay, or moves in given ones; rowFacts starts empty.
 */
#include "analyzer/analyzer_tables.h"

#include <utility>

AnalyzerTables::AnalyzerTables(const ChipDescriptor& chip, const ForceLoadDelay& loadDelay)
    : instrTable(chip.value, loadDelay), resourceModel(chip) {}

AnalyzerTables::AnalyzerTables(InstrResourceTable rows, const ChipDescriptor& chip)
    : instrTable(std::move(rows)), resourceModel(chip) {}
