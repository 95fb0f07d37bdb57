// The loads and stores of the load/store units that convert the elements
// they move, generation B. A suffix names the register width (loads) or the bits written to memory
// (stores), then the two element types; each suffix has one conversion code,
// the same in the two-operand, write-back and indexed forms. Operand 0 is the
// register loaded or stored, operand 1 the address register, operand 2 (in
// the three-operand forms) an integer register read.
// Both load/store units take their rows from the templates here; the opcode
// values named in the comments are those of LSU0.

#include <string_view>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu_rows.h"

using namespace gen_b_rows;

namespace {
struct LoadConversion {
    const char* suffix;
    int32_t code;
};
}  // namespace

// In byte order of the suffix. A load into a 32-bit integer register has a
// code from 0 to 9 and the same load into a vector register that code plus
// 16, but for U8 to F16 (15 and 14); the R forms are 12, 13 and 26 to 29.
static const LoadConversion LOAD_CONVERSIONS[] = {
    {"128.16.R", 28},     {"128.32.R", 27},    {"128.64.R", 26},      {"128.8.R", 29},
    {"128.F16.F32", 16},  {"128.I16.I32", 17}, {"128.I4.I8", 24},     {"128.I8.I16", 20},
    {"128.I8.I32", 19},   {"128.RAW10.U32", 30}, {"128.RAW12.U32", 31}, {"128.U16.U32", 18},
    {"128.U4.U8", 25},    {"128.U8.F16", 14},  {"128.U8.U16", 22},    {"128.U8.U32", 21},
    {"128.U8F.F16", 23},  {"32.16.R", 12},     {"32.8.R", 13},        {"32.F16.F32", 0},
    {"32.I16.I32", 1},    {"32.I4.I8", 8},     {"32.I8.I16", 4},      {"32.I8.I32", 3},
    {"32.U16.U32", 2},    {"32.U4.U8", 9},     {"32.U8.F16", 15},     {"32.U8.U16", 6},
    {"32.U8.U32", 5},     {"32.U8F.F16", 7},
};

static const char* loadDestinationKind(const LoadConversion& conversion) {
    return std::string_view(conversion.suffix).starts_with("128.") ? "VW" : "IW";
}

static std::string convertingMnemonic(const std::string& stem, const char* suffix) {
    return stem + '.' + suffix;
}

// 28 bits: D:i:1 D:t:5 IR:1:5 dest D:66:12, LD with i 0 and then LDI with i 1.
static EncodingTable ldConvertRows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (int32_t writesBack : {0, 1}) {
        for (const LoadConversion& conversion : LOAD_CONVERSIONS) {
            appendRow(rows, convertingMnemonic(unit.mnemonic(writesBack ? "LDI" : "LD"), conversion.suffix),
                      {{"D", writesBack, 1},
                       {"D", conversion.code, 5},
                       {"IR", 1, 5},
                       {loadDestinationKind(conversion), 0, 5},
                       unit.opcode(66, 12)});
        }
    }
    return rows;
}

// The three-operand forms, 32 bits: D:t:5 IR:2:5 IR:1:5 dest D:op:12.
static EncodingTable threeOperandLoads(const GenBLsuUnit& unit, const char* operation, int32_t opcode) {
    EncodingTable rows;
    for (const LoadConversion& conversion : LOAD_CONVERSIONS) {
        appendRow(rows, convertingMnemonic(unit.mnemonic(operation), conversion.suffix),
                  {{"D", conversion.code, 5},
                   {"IR", 2, 5},
                   {"IR", 1, 5},
                   {loadDestinationKind(conversion), 0, 5},
                   unit.opcode(opcode, 12)});
    }
    return rows;
}

static EncodingTable ldiConvertRegRows(const GenBLsuUnit& unit) { return threeOperandLoads(unit, "LDI", 130); }

static EncodingTable ldxConvertRows(const GenBLsuUnit& unit) { return threeOperandLoads(unit, "LDX", 2178); }

namespace {
struct StoreConversion {
    const char* suffix;
    int32_t code;
    int32_t saturates;  // the S forms: the memory type ends in S
};
}  // namespace

// In byte order of the suffix. Each code names the reverse of the load of
// the same code; an S form shares the code of its plain form.
static const StoreConversion STORE_CONVERSIONS[] = {
    {"16.F16.U8", 15, 0},    {"16.F16.U8FS", 7, 1},   {"16.F16.U8S", 15, 1},   {"16.F32.F16", 0, 0},
    {"16.I16.I8", 4, 0},     {"16.I16.I8S", 4, 1},    {"16.I32.I16", 1, 0},    {"16.I32.I16S", 1, 1},
    {"16.I8.I4", 8, 0},      {"16.I8.I4S", 8, 1},     {"16.U16.U8", 6, 0},     {"16.U16.U8S", 6, 1},
    {"16.U32.U16", 2, 0},    {"16.U32.U16S", 2, 1},   {"16.U8.U4", 9, 0},      {"16.U8.U4S", 9, 1},
    {"32.I32.I8", 19, 0},    {"32.I32.I8S", 19, 1},   {"32.U32.U8", 21, 0},    {"32.U32.U8S", 21, 1},
    {"40.U32.RAW10", 30, 0}, {"48.U32.RAW12", 31, 0}, {"64.F16.U8", 14, 0},    {"64.F16.U8FS", 23, 1},
    {"64.F16.U8S", 14, 1},   {"64.F32.F16", 16, 0},   {"64.I16.I8", 20, 0},    {"64.I16.I8S", 20, 1},
    {"64.I32.I16", 17, 0},   {"64.I32.I16S", 17, 1},  {"64.I8.I4", 24, 0},     {"64.I8.I4S", 24, 1},
    {"64.U16.U8", 22, 0},    {"64.U16.U8S", 22, 1},   {"64.U32.U16", 18, 0},   {"64.U32.U16S", 18, 1},
    {"64.U8.U4", 25, 0},     {"64.U8.U4S", 25, 1},    {"8.I32.I8", 3, 0},      {"8.I32.I8S", 3, 1},
    {"8.U32.U8", 5, 0},      {"8.U32.U8S", 5, 1},
};

// 8 or 16 bits written come from an integer register, more from a vector
// register.
static const char* storeSourceKind(const StoreConversion& conversion) {
    const std::string_view suffix(conversion.suffix);
    return suffix.starts_with("8.") || suffix.starts_with("16.") ? "IR" : "VR";
}

// 28 bits: D:i:1 D:t:5 IR:1:5 src D:s:1 D:1090:11, ST with i 0 and then STI
// with i 1.
static EncodingTable stConvertRows(const GenBLsuUnit& unit) {
    EncodingTable rows;
    for (int32_t writesBack : {0, 1}) {
        for (const StoreConversion& conversion : STORE_CONVERSIONS) {
            appendRow(rows, convertingMnemonic(unit.mnemonic(writesBack ? "STI" : "ST"), conversion.suffix),
                      {{"D", writesBack, 1},
                       {"D", conversion.code, 5},
                       {"IR", 1, 5},
                       {storeSourceKind(conversion), 0, 5},
                       {"D", conversion.saturates, 1},
                       unit.opcode(1090, 11)});
        }
    }
    return rows;
}

// The three-operand forms, 32 bits: D:t:5 IR:2:5 IR:1:5 src D:s:1 D:op:11.
static EncodingTable threeOperandStores(const GenBLsuUnit& unit, const char* operation, int32_t opcode) {
    EncodingTable rows;
    for (const StoreConversion& conversion : STORE_CONVERSIONS) {
        appendRow(rows, convertingMnemonic(unit.mnemonic(operation), conversion.suffix),
                  {{"D", conversion.code, 5},
                   {"IR", 2, 5},
                   {"IR", 1, 5},
                   {storeSourceKind(conversion), 0, 5},
                   {"D", conversion.saturates, 1},
                   unit.opcode(opcode, 11)});
    }
    return rows;
}

static EncodingTable stiConvertRegRows(const GenBLsuUnit& unit) { return threeOperandStores(unit, "STI", 1154); }

static EncodingTable stxConvertRows(const GenBLsuUnit& unit) { return threeOperandStores(unit, "STX", 1666); }

EncodingTable makeEncodingsLsu0LdConvert() { return ldConvertRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1LdConvert() { return ldConvertRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0LdiConvertReg() { return ldiConvertRegRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1LdiConvertReg() { return ldiConvertRegRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0LdxConvert() { return ldxConvertRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1LdxConvert() { return ldxConvertRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0StConvert() { return stConvertRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1StConvert() { return stConvertRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0StiConvertReg() { return stiConvertRegRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1StiConvertReg() { return stiConvertRegRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0StxConvert() { return stxConvertRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1StxConvert() { return stxConvertRows(GEN_B_LSU1); }
