/*
 * Turns a symbol operand, or a difference of two symbols, into a relocation record staged on the
 * attempt's object file. Both stage functions choose the kind with relocationKindFor, build the
 * record and hand it to stageFieldRecord, which stores it together with its unit tag. Only the
 * single-symbol path looks the name up, and it may add a symbol to the object while doing so. Both
 * need attempt.relocationObject to be set, since they dereference it.
 */
#include "assembler/symbol_operands.h"

#include "assembler/asm_instruction.h"
#include "common/symbol_expression.h"
#include "common/tokenizer.h"
#include "objfile/object_file.h"
#include "objfile/symbols.h"

uint32_t relocationKindFor(RelocatingMnemonic mnemonic, bool internal) {
    switch (mnemonic) {
    case RelocatingMnemonic::LDIL: return internal ? RELOC_LOCAL_LDIL : RELOC_LDIL;
    case RelocatingMnemonic::LDIH: return internal ? RELOC_LOCAL_LDIH : RELOC_LDIH;
    case RelocatingMnemonic::LDA_STA: return internal ? RELOC_LOCAL_LDA_STA : RELOC_LDA_STA;
    case RelocatingMnemonic::BRA: return internal ? RELOC_LOCAL_BRA_TARGET : RELOC_BRA_TARGET;
    // NONE ends in 0, a kind that no relocating mnemonic gets.
    case RelocatingMnemonic::NONE: break;
    }
    return 0;
}

static constexpr uint32_t NO_SYMBOL_INDEX = 0xFFFFFFFF;

// Index of a known symbol, or of the undefined one declared for a new name
// (defined in place when its label arrives).
static uint32_t symbolIndexFor(ObjectFile& objectFile, const std::string& symbol, const std::string& file, uint32_t line) {
    // The ELF table is asked first, so a name found in both tables resolves there.
    int32_t elfIndex = findElfSymbol(objectFile, symbol);
    if (elfIndex >= 0) {
        return static_cast<uint32_t>(elfIndex);
    }
    uint32_t asmIndex = findAsmSymbol(objectFile, symbol);
    if (asmIndex != NO_SYMBOL_INDEX) {
        return asmIndex;
    }
    ObjectFile& object = objectFile;
    // The result tells which table took the new symbol. Its index is read as the last one there,
    // so nothing may be added in between.
    if (declareElfSymbol(objectFile, 0, symbol, file, line)) {
        return object.elfSymbols.empty() ? NO_SYMBOL_INDEX : static_cast<uint32_t>(object.elfSymbols.size() - 1);
    }
    return object.asmSymbols.size() == 0 ? NO_SYMBOL_INDEX : static_cast<uint32_t>(object.asmSymbols.size() - 1);
}

// Bit position and width are filled when the bundle is laid out.
static void stageFieldRecord(const AsmInstruction& instruction, EncodingAttempt& attempt, RelocationRecord record) {
    attempt.relocationObject->stagedRelocations.push_back(std::move(record));
    attempt.relocationTags.push_back(static_cast<uint32_t>(instruction.unit()));
}

void stageSymbolRelocation(const AsmInstruction& instruction, EncodingAttempt& attempt, const std::string& symbol,
                           RelocatingMnemonic mnemonic, int32_t addend) {
    ObjectFile& object = *attempt.relocationObject;
    const uint32_t symbolIndex = symbolIndexFor(object, symbol, instruction.file(), instruction.line());
    // The name alone picks the kind: LDIL gives 11 for a local label and 1 for another symbol.
    RelocationRecord record =
        makeRelocation(symbol, object.locationCounter, 0, 0, symbolIndex, static_cast<uint32_t>(object.currentSection),
                       object.currentSectionType, relocationKindFor(mnemonic, isLocalLabelName(symbol)), instruction.line());
    record.fieldAddend = addend;
    stageFieldRecord(instruction, attempt, std::move(record));
}

void stageDifferenceRelocation(const AsmInstruction& instruction, EncodingAttempt& attempt,
                               const SymbolExpression& expression, std::string_view written,
                               RelocatingMnemonic mnemonic) {
    // A difference is passed as internal whatever its names are, so LDIL gives kind 11 here.
    stageFieldRecord(instruction, attempt,
                     makeDifferenceRelocation(*attempt.relocationObject, expression.name, expression.subtrahend,
                                              expression.addend, written, 0, relocationKindFor(mnemonic, true),
                                              instruction.line()));
}
