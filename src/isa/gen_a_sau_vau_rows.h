#pragma once
// Pieces shared by the generation-A SAU and VAU row builders. The two units
// have the same families laid out alike: a VAU row is its SAU twin with
// vector registers where the SAU row has integer registers and an opcode
// field 9 lower (unit code 3 instead of 12, same major opcode and size class).
// The families are written once, for a unit given as a `SauVauUnit`.

#include <cstdint>
#include <string>
#include <string_view>

#include "isa/encoding_entry.h"
#include "isa/gen_a_row_helpers.h"

struct SauVauUnit {
    std::string_view name;
    const char* read;   // register kind of a source operand
    const char* write;  // register kind of the destination
    int32_t opcodeOffset;

    int32_t opcode(int32_t sauOpcode) const { return sauOpcode + opcodeOffset; }
    bool isSau() const { return opcodeOffset == 0; }
};

inline constexpr SauVauUnit kSauUnit{"SAU", "IR", "IW", 0};
inline constexpr SauVauUnit kVauUnit{"VAU", "VR", "VW", -9};

// Size code, F bit and I bit of a type suffix. The X suffixes carry the size
// code only.
struct SauVauTypeCodes {
    std::string_view suffix;
    int32_t size;
    int32_t fBit;
    int32_t iBit;
};

inline constexpr SauVauTypeCodes kSauVauTypeCodes[] = {
    {"F16", 1, 1, 0}, {"F32", 0, 1, 0}, {"I16", 1, 0, 1}, {"I32", 0, 0, 1},
    {"I8", 2, 0, 1},  {"U16", 1, 0, 0}, {"U32", 0, 0, 0}, {"U8", 2, 0, 0},
    {"U8F", 2, 1, 0}, {"X16", 1, 0, 0}, {"X32", 0, 0, 0}, {"X8", 2, 0, 0},
};

const SauVauTypeCodes& sauVauTypeCodes(std::string_view suffix);

// unit + "." + family, then "." + suffix when there is one.
std::string sauVauMnemonic(const SauVauUnit& unit, std::string_view family, std::string_view suffix = {});

// Each group appends all rows of one family on the given unit, in the order
// its rows are tried, and returns false when the family is not one of the
// group's (or the group has no such family on that unit).
bool appendSauVauAccumulateFamily(EncodingTable& table, const SauVauUnit& unit, std::string_view family);
bool appendSauVauArithmeticFamily(EncodingTable& table, const SauVauUnit& unit, std::string_view family);
bool appendSauVauShiftOrScalarFamily(EncodingTable& table, const SauVauUnit& unit, std::string_view family);
