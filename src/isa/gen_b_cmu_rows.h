#pragma once
// Pieces shared by the generation-B CMU row builders: the constants that an
// element-type suffix fixes and the mnemonic helper. Every CMU row ends in a
// 12-bit opcode field whose low six bits are 000001 and whose bits 6-7 hold
// the size class of the unit word.

#include <cstdint>
#include <string>
#include <string_view>

#include "isa/encoding_entry.h"
#include "isa/gen_a_row_helpers.h"

// f marks the float types (U8F included), s is the size in the type's name
// (0 for 32, 1 for 16, 2 for 8; U8F counts as 8), i marks the signed
// integer types.
struct GenBCmuType {
    std::string_view suffix;
    int32_t f;
    int32_t s;
    int32_t i;
};

// The nine element types in the order in which the families list them.
inline constexpr GenBCmuType GEN_B_CMU_TYPES[] = {
    {"F16", 1, 1, 0}, {"F32", 1, 0, 0}, {"I16", 0, 1, 1}, {"I32", 0, 0, 1}, {"I8", 0, 2, 1},
    {"U16", 0, 1, 0}, {"U32", 0, 0, 0}, {"U8", 0, 2, 0},  {"U8F", 1, 2, 0},
};

inline const GenBCmuType& genBCmuType(std::string_view suffix) {
    for (const GenBCmuType& type : GEN_B_CMU_TYPES)
        if (type.suffix == suffix) return type;
    return GEN_B_CMU_TYPES[0];  // unreachable with the suffixes the builders name
}

// "CMU." + operation, then "." + suffix when there is one.
inline std::string genBCmuMnemonic(std::string_view operation, std::string_view suffix = {}) {
    std::string mnemonic = "CMU.";
    mnemonic += operation;
    if (!suffix.empty()) {
        mnemonic += '.';
        mnemonic += suffix;
    }
    return mnemonic;
}
