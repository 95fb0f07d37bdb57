#include "assembler/symbol_operands.h"

#include "assembler/asm_instruction.h"
#include "common/tokenizer.h"
#include "objfile/object_file.h"
#include "objfile/symbols.h"

uint32_t relocationKindFor(RelocatingMnemonic mnemonic, const std::string& symbol) {
    bool local = isLocalLabelName(symbol);
    switch (mnemonic) {
    case RelocatingMnemonic::LDIL: return local ? RELOC_LOCAL_LDIL : RELOC_LDIL;
    case RelocatingMnemonic::LDIH: return local ? RELOC_LOCAL_LDIH : RELOC_LDIH;
    case RelocatingMnemonic::LDA_STA: return local ? RELOC_LOCAL_LDA_STA : RELOC_LDA_STA;
    case RelocatingMnemonic::BRA: return local ? RELOC_LOCAL_BRA_TARGET : RELOC_BRA_TARGET;
    case RelocatingMnemonic::NONE: break;
    }
    return 0;
}

static constexpr uint32_t NO_SYMBOL_INDEX = 0xFFFFFFFF;

// Index of a known symbol, or of the undefined one declared for a new name
// (defined in place when its label arrives).
static uint32_t symbolIndexFor(ObjectFile& objectFile, const std::string& symbol, const std::string& file, uint32_t line) {
    int32_t elfIndex = findElfSymbol(objectFile, symbol);
    if (elfIndex >= 0) {
        return static_cast<uint32_t>(elfIndex);
    }
    uint32_t asmIndex = findAsmSymbol(objectFile, symbol);
    if (asmIndex != NO_SYMBOL_INDEX) {
        return asmIndex;
    }
    ObjectFile& object = objectFile;
    if (declareElfSymbol(objectFile, 0, symbol, file, line)) {
        return object.elfSymbols.empty() ? NO_SYMBOL_INDEX : static_cast<uint32_t>(object.elfSymbols.size() - 1);
    }
    return object.asmSymbols.size() == 0 ? NO_SYMBOL_INDEX : static_cast<uint32_t>(object.asmSymbols.size() - 1);
}

void stageSymbolRelocation(const AsmInstruction& instruction, EncodingAttempt& attempt, const std::string& symbol,
                           uint32_t kind, int32_t addend) {
    ObjectFile& objectFile = *attempt.relocationObject;
    uint32_t symbolIndex = symbolIndexFor(objectFile, symbol, instruction.file(), instruction.line());
    ObjectFile& object = objectFile;
    // Bit position and width are filled when the bundle is laid out.
    stageRelocation(objectFile, symbol, object.locationCounter, 0, 0, symbolIndex, static_cast<uint32_t>(object.currentSection),
                    object.currentSectionType, kind, instruction.line());
    object.stagedRelocations.back().fieldAddend = addend;
    attempt.relocationTags.push_back(static_cast<uint32_t>(instruction.unit()));
}
