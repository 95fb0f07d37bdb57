#pragma once
// Pieces shared by the generation-B SAU and VAU row builders.
//
// The two arithmetic units lay many families out alike: where they do, a VAU
// row is its SAU twin with vector register and accumulator kinds and a final
// constant 9 lower (unit tag 3 in place of 12, same operation and size-class
// bits). Families that differ between the units keep their own member tables.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "isa/encoding_entry.h"
#include "isa/gen_b_row_helpers.h"

struct GenBArithmeticUnit {
    std::string_view name;  // "SAU" or "VAU"
    const char* read;       // kind of a register the instruction reads
    const char* write;      // kind of the register it writes
    const char* accumulator;
    int32_t tagOffset;      // added to a SAU final constant

    int32_t constant(int32_t sauConstant) const { return sauConstant + tagOffset; }
};

inline constexpr GenBArithmeticUnit kGenBSau{"SAU", "IR", "IW", "As", 0};
inline constexpr GenBArithmeticUnit kGenBVau{"VAU", "VR", "VW", "Av", -9};

// The suffix sets of the accumulate families: N operations take the first
// five, P operations all nine.
inline constexpr std::string_view kGenBAllSuffixes[] = {"F16", "F32", "I16", "I32", "I8",
                                                        "U16", "U32", "U8",  "U8F"};
inline constexpr size_t kGenBSignedAndFloatCount = 5;

// Puts rows into ascending byte order of their mnemonics; rows of one
// mnemonic keep the order in which they were made.
inline void sortRowsByMnemonic(EncodingTable& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EncodingEntry& a, const EncodingEntry& b) { return a.mnemonic < b.mnemonic; });
}

// The table of a SAU builder: its families appended to an empty table.
template <typename Append>
EncodingTable sauRows(Append append) {
    EncodingTable rows;
    append(rows);
    return rows;
}

// The rows of the VAU families, each appended to the one VAU table.
void appendGenBAccumulateRows(EncodingTable& rows, const GenBArithmeticUnit& unit);
void appendGenBVauArithmeticRows(EncodingTable& rows);
void appendGenBVauLogicShiftRows(EncodingTable& rows);
