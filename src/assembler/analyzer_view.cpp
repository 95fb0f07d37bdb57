/*
 * Gathers an instruction's text, readings and classification into the one record the analyzer
 * takes; filled after encode(), which settles the respelled operands and the encoded word.
 */
#include "assembler/analyzer_view.h"

#include "assembler/asm_instruction.h"

const AnalyzedInstruction& AnalyzerView::fill(const AsmInstruction& instruction) {
    filled.mnemonic = instruction.mnemonic();
    filled.operandCount = instruction.operandCount();
    // What the encoder read: the analyzer resolves the registers and numbers
    // the instruction stored.
    filled.operandSpans = instruction.analyzedOperandSpans();
    // The spans are offsets into this text, so both must be taken in the same state of the
    // instruction.
    filled.operandSource = instruction.analyzedOperandSource();
    // An operand that is no whole register keeps its place as an empty token.
    filled.plainRegisters = instruction.plainRegisterReadings().data();
    filled.plainRegisterCount = instruction.plainRegisterReadings().size();
    filled.unit = static_cast<uint32_t>(instruction.unit());
    filled.file = instruction.file();
    filled.pooledFile = &instruction.pooledFile();
    filled.line = instruction.line();
    filled.row = instruction.analyzerId();
    filled.flags = instruction.categoryFlags();
    filled.portMask = instruction.portMask();
    return filled;
}
