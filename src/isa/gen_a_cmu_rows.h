#pragma once
// Pieces shared by the generation-A CMU row builders: the constants a
// type suffix fixes, the conversion codes of the register-to-register copies,
// the two register files a row can take, and the mnemonic helper.

#include <cstdint>
#include <string>
#include <string_view>

#include "isa/encoding_entry.h"
#include "isa/gen_a_row_helpers.h"

// F bit, I bit and size code of a CMU type suffix. The F bit marks the float
// types (U8F included), the I bit the signed integer types; the X suffixes
// carry a size code only.
struct CmuTypeCodes {
    std::string_view suffix;
    int32_t fBit;
    int32_t iBit;
    int32_t size;
};

inline constexpr CmuTypeCodes kCmuTypeCodes[] = {
    {"F16", 1, 0, 1}, {"F32", 1, 0, 0}, {"I16", 0, 1, 1}, {"I32", 0, 1, 0},
    {"I8", 0, 1, 2},  {"U16", 0, 0, 1}, {"U32", 0, 0, 0}, {"U8", 0, 0, 2},
    {"U8F", 1, 0, 2}, {"X16", 0, 0, 1}, {"X32", 0, 0, 0}, {"X8", 0, 0, 2},
};

const CmuTypeCodes& cmuTypeCodes(std::string_view suffix);

// The 5-bit code of the type pair of a register copy; CMU.CPII and CMU.CPVV
// carry the same suffixes with the same codes, in this order. The empty
// suffix is the plain copy.
struct CmuConversion {
    std::string_view suffix;
    int32_t code;
};

inline constexpr CmuConversion kCmuConversions[] = {
    {"", 0},           {"F16H.F32", 29},  {"F16.I16S", 4},   {"F16.I32S", 6},
    {"F16.I8S", 3},    {"F16L.F32", 30},  {"F16.U8FS", 1},   {"F32.F16", 31},
    {"F32.I16S", 5},   {"F32.I32S", 7},   {"F32.U8FS", 2},   {"I16.F16", 12},
    {"I16.F32", 13},   {"I16.I32", 20},   {"I16.I8S", 23},   {"I32.F16", 14},
    {"I32.F32", 15},   {"I32.I16S", 22},  {"I32.I8S", 24},   {"I8.F16", 11},
    {"I8.I16", 19},    {"I8.I32", 21},    {"U16.U8S", 26},   {"U32.U16S", 25},
    {"U32.U8S", 27},   {"U8F.F16", 9},    {"U8F.F32", 10},   {"U8.U16", 18},
};

// The suffixes of the families that only name an element size.
inline constexpr std::string_view kCmuXSuffixes[] = {"X16", "X32", "X8"};

// A mnemonic with an integer-register row and a vector-register row takes
// the integer registers first; the register-file bit tells the two apart.
struct CmuRegisterFile {
    int32_t fileBit;
    const char* read;
    const char* write;
};

inline constexpr CmuRegisterFile kCmuIntegerFile{0, "IR", "IW"};
inline constexpr CmuRegisterFile kCmuVectorFile{1, "VR", "VW"};
inline constexpr CmuRegisterFile kCmuBothFiles[] = {kCmuIntegerFile, kCmuVectorFile};

// "CMU." + operation, then "." + suffix when there is one.
std::string cmuMnemonic(std::string_view operation, std::string_view suffix = {});
