#include "analyzer/code_analyzer.h"

uint32_t InstrResourceTable::indexOf(const std::string&) const { return NO_ANALYZER_ROW; }

InstrFlags InstrResourceTable::flags(uint32_t) const { return 0; }

int32_t InstrResourceTable::latency(uint32_t) const { return 0; }

int32_t InstrResourceTable::maxLatency() const { return 0; }

CodeAnalyzer& CodeAnalyzer::instance() {
    static CodeAnalyzer analyzer;
    return analyzer;
}

void CodeAnalyzer::runIfEnabled() {}

void CodeAnalyzer::addDirective(const std::string&, const std::string&, uint32_t) {}

void CodeAnalyzer::addInstruction(AsmInstruction&, uint8_t, uint64_t, uint32_t) {}

void CodeAnalyzer::addSeparator(const std::string&, uint32_t) {}
