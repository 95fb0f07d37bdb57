#pragma once
// What the pass takes from a mnemonic's text alone: its unit, whether its
// immediate may name a symbol, its branch kind, whether it is a swizzle,
// whether the first cv6322 silicon lacks it, and its category bits without
// the analyzer (the NOP is the one with INSTR_NOP). The build works them out
// once for every mnemonic of the four encoding tables and writes them beside
// the mnemonic index; a table given at run time has them worked out when it
// is given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/encoding_row_table.h"

enum class RelocatingMnemonic : uint8_t { NONE, LDIL, LDIH, LDA_STA, BRA };

// Decided by the first of "LDIL", "LDIH", "LDA", "STA", "BRA" that the
// mnemonic contains.
RelocatingMnemonic relocatingMnemonicOf(const std::string& mnemonic);

// Unit whose name begins the mnemonic (NOP is BRU's), or 8 for none.
uint32_t unitOfMnemonic(const std::string& mnemonic);

// "LSU0.SWZ" / "LSU1.SWZ": the swizzle mnemonics name their consumer unit
// by the letter after this prefix.
inline constexpr size_t SWIZZLE_PREFIX_LENGTH = 8;
bool isSwizzleMnemonic(std::string_view mnemonic);

// Every trait of a mnemonic of the table (upper case, as the table holds it).
MnemonicTraits traitsOfMnemonic(std::string_view mnemonic);
