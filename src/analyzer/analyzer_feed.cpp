/*
 * Passes the assembly pass's calls on to a CodeAnalyzer or its resource table, so that callers
 * need only a forward declaration of the class; no state is kept here between calls.
 */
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

void addDirective(CodeAnalyzer& analyzer, std::string_view word, std::string_view file, uint32_t line) {
    analyzer.addDirective(word, file, line);
}

AnalyzerRows rowsOf(const CodeAnalyzer& analyzer) {
    const InstrResourceTable& table = analyzer.table();
    // Filled by position, so the order must stay that of the AnalyzerRows fields.
    return {table.generation(), table.loadsMoved(), table.size()};
}

uint32_t rowOf(const CodeAnalyzer& analyzer, const std::string& mnemonic) { return analyzer.table().indexOf(mnemonic); }

InstrFlags rowFlags(const CodeAnalyzer& analyzer, uint32_t row) {
    // The table takes a signed index: a row of 0xFFFFFFFF reaches it as -1.
    return analyzer.table().flags(static_cast<int32_t>(row));
}

uint32_t rowLatency(const CodeAnalyzer& analyzer, uint32_t row) {
    return static_cast<uint32_t>(analyzer.table().latency(static_cast<int32_t>(row)));
}

uint32_t maxLatency(const CodeAnalyzer* analyzer) {
    if (analyzer != nullptr) return analyzer->table().maxLatency();
    // Without a table to ask, the answer follows the options as they stand at this call, so chip
    // and load delay must be settled before it.
    const AsmOptions& options = asmOptions();
    return InstrResourceTable::maxLatencyOf(options.chip.value, options.forceLoadDelay);
}

}  // namespace analyzer_feed
