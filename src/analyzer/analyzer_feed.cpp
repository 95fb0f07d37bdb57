#include "analyzer/analyzer_feed.h"

#include "analyzer/code_analyzer.h"

namespace analyzer_feed {

void addInstruction(const AnalyzedInstruction& instruction, uint8_t inDelaySlots, uint64_t pipeFlags,
                    uint32_t pipePortMask) {
    CodeAnalyzer::instance().addInstruction(instruction, inDelaySlots, pipeFlags, pipePortMask);
}

void addSeparator(const PooledString& file, uint32_t line) { CodeAnalyzer::instance().addSeparator(file, line); }

void addNopCycles(const AnalyzedInstruction& nop, uint32_t cycles) {
    CodeAnalyzer::instance().addNopCycles(nop, cycles);
}

void addDirective(const std::string& word, const std::string& file, uint32_t line) {
    CodeAnalyzer::instance().addDirective(word, file, line);
}

RowsIdentity rowsIdentity() {
    const InstrResourceTable& table = CodeAnalyzer::instance().table();
    return {&table, table.size()};
}

uint32_t rowOf(const std::string& mnemonic) { return CodeAnalyzer::instance().table().indexOf(mnemonic); }

InstrFlags rowFlags(uint32_t row) { return CodeAnalyzer::instance().table().flags(static_cast<int32_t>(row)); }

int32_t rowLatency(uint32_t row) { return CodeAnalyzer::instance().table().latency(static_cast<int32_t>(row)); }

uint32_t maxLatency() {
    const AsmOptions& options = asmOptions();
    if (options.analyzerDisabled) return InstrResourceTable::maxLatencyOf(options.chip.value, options.forceLoadDelay);
    return CodeAnalyzer::instance().table().maxLatency();
}

}  // namespace analyzer_feed
