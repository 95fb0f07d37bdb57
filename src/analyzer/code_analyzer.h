#pragma once
// The code analyzer as the assembly pass sees it. This stand-in keeps the
// interface and holds an empty resource table: it records nothing and
// reports nothing, and instructions take their category bits from their
// mnemonics (see AsmInstruction) until the resource model lands.

#include <cstdint>
#include <string>

#include "analyzer/instr_resource_record.h"

class AsmInstruction;

inline constexpr uint32_t NO_ANALYZER_ROW = 0xFFFFFFFF;

class InstrResourceTable {
public:
    // Row of the mnemonic (exact text), or NO_ANALYZER_ROW.
    uint32_t indexOf(const std::string& mnemonic) const;
    InstrFlags flags(uint32_t row) const;
    int32_t latency(uint32_t row) const;
    int32_t maxLatency() const;
    size_t size() const { return 0; }
};

class CodeAnalyzer {
public:
    // Flag-word bit that turns the analysis off.
    static constexpr uint32_t ANALYSIS_OFF = 4;

    static CodeAnalyzer& instance();

    void runIfEnabled();
    void setFlags(uint32_t value) { flagWord |= value; }
    void addDirective(const std::string& text, const std::string& file, uint32_t line);
    void addInstruction(AsmInstruction& instruction, uint8_t inDelaySlots, uint64_t pipeFlags, uint32_t pipePortMask);
    void addSeparator(const std::string& file, uint32_t line);

    InstrResourceTable& resourceTable() { return table; }
    uint32_t flags() const { return flagWord; }

private:
    CodeAnalyzer() = default;

    InstrResourceTable table;
    uint32_t flagWord = 0;
};
