#pragma once
// The assembly pass's one way into the analyzer: it hands over each
// assembled unit instruction as an AnalyzedInstruction (a view of its own
// texts), the pipe separators, NOP cycles and directives, and asks the
// file analyzer's rows for the row, category bits and latency of a mnemonic.
// Nothing of the assembler is known here; the pass fills the view.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/instr_resource_record.h"
#include "common/register_token.h"
#include "common/text_span.h"

class CodeAnalyzer;
class PooledString;

// An assembled unit instruction as the analyzer reads it. The texts belong
// to the caller and are read only while the instruction is handed over.
struct AnalyzedInstruction {
    std::string_view mnemonic;
    // The operands, as the owner keeps them: in one text, each where its
    // span says.
    size_t operandCount = 0;
    const char* operandSource = nullptr;
    const TextSpan* operandSpans = nullptr;
    // What the pass read the first operands as, when they are whole
    // registers (parseRegisterToken; for other operands no letter): the
    // analyzer then takes a register operand's id from the reading instead
    // of reading its text again. Null, or the readings of the first
    // plainRegisterCount operands.
    const RegisterToken* plainRegisters = nullptr;
    size_t plainRegisterCount = 0;
    uint32_t unit = 8;  // the unit the mnemonic names; 8 for none
    std::string_view file;
    // The string pool's entry of file, when the caller holds one: the
    // analyzer then keeps the entry rather than a copy of the name.
    const PooledString* pooledFile = nullptr;
    uint32_t line = 0;
    uint32_t row = NO_ANALYZER_ROW;  // the analyzer row the pass classified it by
    InstrFlags flags = 0;            // the row's category bits
    uint32_t portMask = 0xFFFF;      // the port-enable bits its operands claim

    // The operand at that position, below operandCount.
    std::string_view operand(size_t position) const {
        return std::string_view(operandSource + operandSpans[position].begin, operandSpans[position].size);
    }
};

namespace analyzer_feed {

// The instruction issues in the next cycle, or, after a separator, in the
// cycle of the instruction before; pipeFlags and pipePortMask are the OR of
// the pipe's category bits and the AND of its port masks.
void addInstruction(CodeAnalyzer& analyzer, const AnalyzedInstruction& instruction, uint8_t inDelaySlots, uint64_t pipeFlags,
                    uint32_t pipePortMask);
void addSeparator(CodeAnalyzer& analyzer, const PooledString& file, uint32_t line);
// The same as `cycles` NOP instructions outside any pipe.
void addNopCycles(CodeAnalyzer& analyzer, const AnalyzedInstruction& nop, uint32_t cycles);
// A directive's word; the views are read, if at all, only during the call.
void addDirective(CodeAnalyzer& analyzer, std::string_view word, std::string_view file, uint32_t line);

// What the pass needs to know of an analyzer's rows to take a mnemonic's
// row from what the build wrote beside the encoding table: which constant
// rows they are, whether a forced load delay moved some latencies, and how
// many rows there are.
struct AnalyzerRows {
    RowGeneration generation = RowGeneration::GIVEN;
    bool loadsMoved = false;
    size_t count = 0;
};
AnalyzerRows rowsOf(const CodeAnalyzer& analyzer);
// The first row of the mnemonic in the analyzer's rows, or NO_ANALYZER_ROW.
uint32_t rowOf(const CodeAnalyzer& analyzer, const std::string& mnemonic);
// A row's category bits and latency; 0 for a row outside the rows.
InstrFlags rowFlags(const CodeAnalyzer& analyzer, uint32_t row);
uint32_t rowLatency(const CodeAnalyzer& analyzer, uint32_t row);
// The largest latency of the analyzer's rows; without an analyzer ("-a"),
// that of the rows the options' chip and load delay give.
uint32_t maxLatency(const CodeAnalyzer* analyzer);

}  // namespace analyzer_feed
