#pragma once
// Symbol operands of the relocating mnemonics: the immediate of LDIL, LDIH,
// LDA, STA and BRA may name a symbol, which becomes a relocation record of
// the mnemonic's kind (the ".L" forms for local labels).

#include <cstdint>
#include <string>

#include "assembler/mnemonic_traits.h"

class AsmInstruction;
struct EncodingAttempt;

// Kinds 1 (LDIL), 2 (LDIH), 4 (LDA/STA), 3 (BRA); 11, 12, 14, 13 for a
// local label name.
uint32_t relocationKindFor(RelocatingMnemonic mnemonic, const std::string& symbol);

// Finds the symbol (declaring it undefined when it is new), stages its
// relocation record, with the addend, at the current location and tags it
// with the instruction's unit.
void stageSymbolRelocation(const AsmInstruction& instruction, EncodingAttempt& attempt, const std::string& symbol,
                           uint32_t kind,
                           int32_t addend = 0);
