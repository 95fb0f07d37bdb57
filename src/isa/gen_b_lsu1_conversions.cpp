// LSU1 converting loads and stores of generation B: the two-operand LD/LDI
// and ST/STI forms, the three-operand LDI/STI forms and the indexed LDX/STX
// forms. Every form of one suffix carries the same conversion code.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu1_rows.h"

using namespace lsu1_rows;

// Load suffixes: the destination is a whole vector register for the 128-bit
// suffixes and a whole integer register for the 32-bit ones. The 128-bit code
// is the 32-bit one + 16 but for U8.F16 (15 and 14).
namespace {
struct LoadConversion {
    const char* suffix;
    const char* destination;
    int code;
};
}  // namespace

static const LoadConversion LOAD_CONVERSIONS[] = {
    {"128.16.R", "VW", 28},      {"128.32.R", "VW", 27},      {"128.64.R", "VW", 26},
    {"128.8.R", "VW", 29},       {"128.F16.F32", "VW", 16},   {"128.I16.I32", "VW", 17},
    {"128.I4.I8", "VW", 24},     {"128.I8.I16", "VW", 20},    {"128.I8.I32", "VW", 19},
    {"128.RAW10.U32", "VW", 30}, {"128.RAW12.U32", "VW", 31}, {"128.U16.U32", "VW", 18},
    {"128.U4.U8", "VW", 25},     {"128.U8.F16", "VW", 14},    {"128.U8.U16", "VW", 22},
    {"128.U8.U32", "VW", 21},    {"128.U8F.F16", "VW", 23},
    {"32.16.R", "IW", 12},       {"32.8.R", "IW", 13},        {"32.F16.F32", "IW", 0},
    {"32.I16.I32", "IW", 1},     {"32.I4.I8", "IW", 8},       {"32.I8.I16", "IW", 4},
    {"32.I8.I32", "IW", 3},      {"32.U16.U32", "IW", 2},     {"32.U4.U8", "IW", 9},
    {"32.U8.F16", "IW", 15},     {"32.U8.U16", "IW", 6},      {"32.U8.U32", "IW", 5},
    {"32.U8F.F16", "IW", 7},
};

// Two operands: LD rows, then LDI rows, which differ in the top bit.
EncodingTable makeEncodingsLsu1LdConvert() {
    EncodingTable table;
    table.reserve(2 * std::size(LOAD_CONVERSIONS));
    for (int i = 0; i < 2; ++i)
        for (const LoadConversion& c : LOAD_CONVERSIONS)
            table.emplace_back(lsu1Mnemonic(i ? "LDI" : "LD", c.suffix),
                               std::initializer_list<EncodingField>{
                                   {"D", i, 1}, {"D", c.code, 5}, {"IR", 1, 5}, {c.destination, 0, 5}, {"D", 73, 12}});
    return table;
}

// Three operands, the second integer register above the address register.
static EncodingTable threeOperandLoads(const char* operation, int32_t opcode) {
    EncodingTable table;
    table.reserve(std::size(LOAD_CONVERSIONS));
    for (const LoadConversion& c : LOAD_CONVERSIONS)
        table.emplace_back(lsu1Mnemonic(operation, c.suffix),
                           std::initializer_list<EncodingField>{
                               {"D", c.code, 5}, {"IR", 2, 5}, {"IR", 1, 5}, {c.destination, 0, 5}, {"D", opcode, 12}});
    return table;
}

EncodingTable makeEncodingsLsu1LdiConvertReg() { return threeOperandLoads("LDI", 137); }
EncodingTable makeEncodingsLsu1LdxConvert() { return threeOperandLoads("LDX", 2185); }

// Store suffixes, in byte order of their texts: the register read (a whole
// integer register for 8 and 16 memory bits, a whole vector register for 32
// to 64), the code and the saturation flag of the suffixes ending in "S".
namespace {
struct StoreConversion {
    const char* suffix;
    int code;
    const char* datum;
    int saturate;
};
}  // namespace

static const StoreConversion STORE_CONVERSIONS[] = {
    {"16.F16.U8", 15, "IR", 0},    {"16.F16.U8FS", 7, "IR", 1},   {"16.F16.U8S", 15, "IR", 1},
    {"16.F32.F16", 0, "IR", 0},    {"16.I16.I8", 4, "IR", 0},     {"16.I16.I8S", 4, "IR", 1},
    {"16.I32.I16", 1, "IR", 0},    {"16.I32.I16S", 1, "IR", 1},   {"16.I8.I4", 8, "IR", 0},
    {"16.I8.I4S", 8, "IR", 1},     {"16.U16.U8", 6, "IR", 0},     {"16.U16.U8S", 6, "IR", 1},
    {"16.U32.U16", 2, "IR", 0},    {"16.U32.U16S", 2, "IR", 1},   {"16.U8.U4", 9, "IR", 0},
    {"16.U8.U4S", 9, "IR", 1},
    {"32.I32.I8", 19, "VR", 0},    {"32.I32.I8S", 19, "VR", 1},   {"32.U32.U8", 21, "VR", 0},
    {"32.U32.U8S", 21, "VR", 1},   {"40.U32.RAW10", 30, "VR", 0}, {"48.U32.RAW12", 31, "VR", 0},
    {"64.F16.U8", 14, "VR", 0},    {"64.F16.U8FS", 23, "VR", 1},  {"64.F16.U8S", 14, "VR", 1},
    {"64.F32.F16", 16, "VR", 0},   {"64.I16.I8", 20, "VR", 0},    {"64.I16.I8S", 20, "VR", 1},
    {"64.I32.I16", 17, "VR", 0},   {"64.I32.I16S", 17, "VR", 1},  {"64.I8.I4", 24, "VR", 0},
    {"64.I8.I4S", 24, "VR", 1},    {"64.U16.U8", 22, "VR", 0},    {"64.U16.U8S", 22, "VR", 1},
    {"64.U32.U16", 18, "VR", 0},   {"64.U32.U16S", 18, "VR", 1},  {"64.U8.U4", 25, "VR", 0},
    {"64.U8.U4S", 25, "VR", 1},
    {"8.I32.I8", 3, "IR", 0},      {"8.I32.I8S", 3, "IR", 1},     {"8.U32.U8", 5, "IR", 0},
    {"8.U32.U8S", 5, "IR", 1},
};

// Two operands: ST rows, then STI rows, which differ in the top bit.
EncodingTable makeEncodingsLsu1StConvert() {
    EncodingTable table;
    table.reserve(2 * std::size(STORE_CONVERSIONS));
    for (int i = 0; i < 2; ++i)
        for (const StoreConversion& c : STORE_CONVERSIONS)
            table.emplace_back(lsu1Mnemonic(i ? "STI" : "ST", c.suffix),
                               std::initializer_list<EncodingField>{{"D", i, 1}, {"D", c.code, 5}, {"IR", 1, 5},
                                                                    {c.datum, 0, 5}, {"D", c.saturate, 1},
                                                                    {"D", 1097, 11}});
    return table;
}

static EncodingTable threeOperandStores(const char* operation, int32_t opcode) {
    EncodingTable table;
    table.reserve(std::size(STORE_CONVERSIONS));
    for (const StoreConversion& c : STORE_CONVERSIONS)
        table.emplace_back(lsu1Mnemonic(operation, c.suffix),
                           std::initializer_list<EncodingField>{{"D", c.code, 5}, {"IR", 2, 5}, {"IR", 1, 5},
                                                                {c.datum, 0, 5}, {"D", c.saturate, 1},
                                                                {"D", opcode, 11}});
    return table;
}

EncodingTable makeEncodingsLsu1StiConvertReg() { return threeOperandStores("STI", 1161); }
EncodingTable makeEncodingsLsu1StxConvert() { return threeOperandStores("STX", 1673); }
