#pragma once
// Fills the analyzer's view of an assembled instruction. The view points into
// the instruction, so it is good until the instruction changes.

#include "analyzer/analyzer_feed.h"

class AsmInstruction;

class AnalyzerView {
public:
    AnalyzerView() = default;
    explicit AnalyzerView(const AsmInstruction& instruction) { fill(instruction); }

    const AnalyzedInstruction& fill(const AsmInstruction& instruction);
    const AnalyzedInstruction& view() const { return filled; }
    // The same instruction as if written at another line: one instruction
    // fed again and again.
    AnalyzerView& atLine(uint32_t line) {
        filled.line = line;
        return *this;
    }
    operator const AnalyzedInstruction&() const { return filled; }

private:
    AnalyzedInstruction filled;
};
