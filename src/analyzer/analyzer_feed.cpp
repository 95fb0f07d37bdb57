#include "analyzer/analyzer_feed.h"

#include "analyzer/code_analyzer.h"

namespace analyzer_feed {

void addInstruction(CodeAnalyzer& analyzer, const AnalyzedInstruction& instruction, uint8_t inDelaySlots, uint64_t pipeFlags,
                    uint32_t pipePortMask) {
    analyzer.addInstruction(instruction, inDelaySlots, pipeFlags, pipePortMask);
}

void addSeparator(CodeAnalyzer& analyzer, const PooledString& file, uint32_t line) { analyzer.addSeparator(file, line); }

void addNopCycles(CodeAnalyzer& analyzer, const AnalyzedInstruction& nop, uint32_t cycles) {
    analyzer.addNopCycles(nop, cycles);
}

void addDirective(CodeAnalyzer& analyzer, const std::string& word, const std::string& file, uint32_t line) {
    analyzer.addDirective(word, file, line);
}

RowsIdentity rowsIdentity() {
    const InstrResourceTable& table = AnalyzerTables::forOptions(asmOptions()).instrTable;
    return {&table, table.size()};
}

uint32_t rowOf(const std::string& mnemonic) { return AnalyzerTables::forOptions(asmOptions()).instrTable.indexOf(mnemonic); }

InstrFlags rowFlags(uint32_t row) { return AnalyzerTables::forOptions(asmOptions()).instrTable.flags(static_cast<int32_t>(row)); }

int32_t rowLatency(uint32_t row) { return AnalyzerTables::forOptions(asmOptions()).instrTable.latency(static_cast<int32_t>(row)); }

uint32_t maxLatency() {
    const AsmOptions& options = asmOptions();
    if (options.analyzerDisabled) return InstrResourceTable::maxLatencyOf(options.chip.value, options.forceLoadDelay);
    return AnalyzerTables::forOptions(options).instrTable.maxLatency();
}

}  // namespace analyzer_feed
