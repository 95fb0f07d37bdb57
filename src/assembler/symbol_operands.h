#pragma once
// Symbol operands of the relocating mnemonics: the immediate of LDIL, LDIH,
// LDA, STA and BRA may name a symbol, which becomes a relocation record of
// the mnemonic's kind (the ".L" forms for local labels), or hold the
// difference of two symbols, which the object writer computes into the
// field.

#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/mnemonic_traits.h"

class AsmInstruction;
struct EncodingAttempt;
struct SymbolExpression;

// Kinds 1 (LDIL), 2 (LDIH), 4 (LDA/STA), 3 (BRA); 11, 12, 14, 13 for a
// symbol of the assembler's own (a local label name, or a difference).
uint32_t relocationKindFor(RelocatingMnemonic mnemonic, bool internal);

// Finds the symbol (declaring it undefined when it is new), stages its
// relocation record, with the addend, at the current location and tags it
// with the instruction's unit.
void stageSymbolRelocation(const AsmInstruction& instruction, EncodingAttempt& attempt, const std::string& symbol,
                           RelocatingMnemonic mnemonic, int32_t addend = 0);

// Stages the record of a difference of two symbols and its number
// (expression.kind is DIFFERENCE, read from `written`, which messages
// quote) at the current location, tagged with the instruction's unit.
void stageDifferenceRelocation(const AsmInstruction& instruction, EncodingAttempt& attempt,
                               const SymbolExpression& expression, std::string_view written,
                               RelocatingMnemonic mnemonic);
