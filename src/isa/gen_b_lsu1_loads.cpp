// LSU1 loads of generation B that take no conversion and no index register:
// through an address register (short, 33-bit and long forms), from an
// absolute address, the vector load, the immediate loads and the offset loads.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu1_rows.h"

using namespace lsu1_rows;

// The five-bit size code of the short and 33-bit forms: a single 1 whose
// place gives the size, then the destination's element selector; the kind of
// operand 0 goes with it. A whole integer destination has zero bits in place
// of the selector; the 128-bit loads have no integer form.
namespace {
struct LoadDestination {
    FieldGroup sizeCode;
    const char* destination;
};
}  // namespace

static LoadDestination loadDestination(int size, bool vector) {
    switch (size) {
    case 8: return vector ? LoadDestination{{{"D", 1, 1}, {"VE", 0, 4}}, "VRW"}
                          : LoadDestination{{{"D", 1, 1}, {"IE", 0, 4}}, "IRW"};
    case 16: return vector ? LoadDestination{{{"D", 1, 2}, {"VE", 0, 3}}, "VRW"}
                           : LoadDestination{{{"D", 1, 2}, {"IE", 0, 3}}, "IRW"};
    case 32: return vector ? LoadDestination{{{"D", 1, 3}, {"VE", 0, 2}}, "VRW"}
                           : LoadDestination{{{"D", 1, 3}, {"X", 0, 2}}, "IW"};
    case 64: return vector ? LoadDestination{{{"D", 1, 4}, {"VE", 0, 1}}, "VRW"}
                           : LoadDestination{{{"D", 1, 4}, {"X", 0, 1}}, "IW"};
    default: return {{{"D", 0, 5}}, "VW"};
    }
}

// Short form: l (LDI), a (address in a vector element), v (vector destination).
namespace {
struct ShortLoad {
    const char* operation;
    int size;
    int l, a, v;
};
}  // namespace

static const ShortLoad SHORT_LOADS[] = {
    {"LD", 128, 0, 0, 1}, {"LD", 128, 0, 1, 1},
    {"LD", 16, 0, 0, 0},  {"LD", 16, 0, 0, 1},  {"LD", 16, 0, 1, 0},  {"LD", 16, 0, 1, 1},
    {"LD", 32, 0, 0, 0},  {"LD", 32, 0, 0, 1},  {"LD", 32, 0, 1, 0},  {"LD", 32, 0, 1, 1},
    {"LD", 64, 0, 0, 0},  {"LD", 64, 0, 0, 1},  {"LD", 64, 0, 1, 0},  {"LD", 64, 0, 1, 1},
    {"LD", 8, 0, 0, 0},   {"LD", 8, 0, 0, 1},   {"LD", 8, 0, 1, 0},   {"LD", 8, 0, 1, 1},
    {"LDI", 128, 1, 0, 1},
    {"LDI", 16, 1, 0, 0}, {"LDI", 16, 1, 0, 1},
    {"LDI", 32, 1, 0, 0}, {"LDI", 32, 1, 0, 1},
    {"LDI", 64, 1, 0, 0}, {"LDI", 64, 1, 0, 1},
    {"LDI", 8, 1, 0, 0},  {"LDI", 8, 1, 0, 1},
};

EncodingTable makeEncodingsLsu1Ld() {
    EncodingTable table;
    table.reserve(std::size(SHORT_LOADS));
    for (const ShortLoad& r : SHORT_LOADS) {
        const LoadDestination destination = loadDestination(r.size, r.v != 0);
        const FieldGroup addressElement = r.a ? FieldGroup{{"VE", 1, 2}} : FieldGroup{{"X", 0, 2}};
        const char* address = r.a ? "VRR" : "IR";
        table.emplace_back(lsu1Mnemonic(r.operation, std::to_string(r.size)),
                           joinFields({{{"D", r.l, 1}, {"D", r.a, 1}}, addressElement, {{"D", r.v, 1}},
                                       destination.sizeCode,
                                       {{address, 1, 5}, {destination.destination, 0, 5}, {"D", 3465, 12}}}));
    }
    return table;
}

// Three-operand LDI: size code, register file of the destination, then the
// second integer register, the address register and the destination.
static const WrittenRow LDI_REGISTER_ROWS[] = {
    {"LSU1.LDI.128", {{"D", 0, 5}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.16", {{"D", 1, 2}, {"IE", 0, 3}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IRW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.16", {{"D", 1, 2}, {"VE", 0, 3}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.32", {{"D", 1, 3}, {"VE", 0, 2}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.32", {{"D", 4, 5}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.64", {{"D", 2, 5}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.64", {{"D", 1, 4}, {"VE", 0, 1}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.8", {{"D", 1, 1}, {"IE", 0, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IRW", 0, 5}, {"D", 3529, 12}}},
    {"LSU1.LDI.8", {{"D", 1, 1}, {"VE", 0, 4}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRW", 0, 5}, {"D", 3529, 12}}},
};

EncodingTable makeEncodingsLsu1LdiReg() { return rowsAsWritten(LDI_REGISTER_ROWS); }

// Long form: {D,0,1} {D,i,1} {D,p,1} {D,q,1} {D,c,4}, ten bits of operand
// fields, operand 1, operand 0. The load code c is base (12, 8, 4, 0 for 8,
// 16, 32, 64 bits) + 2 for a vector address + 1 for a vector destination.
namespace {
enum class LongLoadShape {
    ADDRESS_REGISTER,  // A: operand 1 a whole integer register (p = 1)
    ADDRESS_ELEMENT,   // B: operand 1 a vector element (p = 1)
    FOUR_OPERANDS,     // C: operand 1 a whole vector register, operands 2 and 3
    VECTOR_ADDRESS,    // D: operand 1 a whole vector register (q = 1)
};
}  // namespace

namespace {
struct LongLoad {
    int position;
    const char* operation;
    const char* size;
    int code;
    LongLoadShape shape;
    const char* destination;
    const char* element = nullptr;  // shape D: the destination's selector, if any
    int elementWidth = 0;
};
}  // namespace

using enum LongLoadShape;

static const LongLoad LONG_LOADS[] = {
    {1, "LD", "16", 8, ADDRESS_REGISTER, "IW"},     {2, "LD", "16", 9, ADDRESS_REGISTER, "VW"},
    {9, "LD", "32", 5, ADDRESS_REGISTER, "VW"},     {14, "LD", "64", 1, ADDRESS_REGISTER, "VW"},
    {19, "LD", "8", 12, ADDRESS_REGISTER, "IW"},    {20, "LD", "8", 13, ADDRESS_REGISTER, "VW"},
    {27, "LDI", "16", 8, ADDRESS_REGISTER, "IW"},   {28, "LDI", "16", 9, ADDRESS_REGISTER, "VW"},
    {29, "LDI", "32", 5, ADDRESS_REGISTER, "VW"},   {30, "LDI", "64", 1, ADDRESS_REGISTER, "VW"},
    {31, "LDI", "8", 12, ADDRESS_REGISTER, "IW"},   {32, "LDI", "8", 13, ADDRESS_REGISTER, "VW"},

    {5, "LD", "16", 10, ADDRESS_ELEMENT, "IW"},     {8, "LD", "16", 11, ADDRESS_ELEMENT, "VW"},
    {13, "LD", "32", 7, ADDRESS_ELEMENT, "VW"},     {18, "LD", "64", 3, ADDRESS_ELEMENT, "VW"},
    {23, "LD", "8", 14, ADDRESS_ELEMENT, "IW"},     {26, "LD", "8", 15, ADDRESS_ELEMENT, "VW"},

    {3, "LD", "16", 10, FOUR_OPERANDS, "IW"},       {6, "LD", "16", 11, FOUR_OPERANDS, "VW"},
    {11, "LD", "32", 7, FOUR_OPERANDS, "VW"},       {16, "LD", "64", 3, FOUR_OPERANDS, "VW"},
    {21, "LD", "8", 14, FOUR_OPERANDS, "IW"},       {24, "LD", "8", 15, FOUR_OPERANDS, "VW"},

    {4, "LD", "16", 10, VECTOR_ADDRESS, "IRW", "IE", 1},   {7, "LD", "16", 11, VECTOR_ADDRESS, "VRW", "VE", 3},
    {10, "LD", "32", 6, VECTOR_ADDRESS, "IW", nullptr, 0}, {12, "LD", "32", 7, VECTOR_ADDRESS, "VRW", "VE", 2},
    {15, "LD", "64", 2, VECTOR_ADDRESS, "IW", nullptr, 0}, {17, "LD", "64", 3, VECTOR_ADDRESS, "VRW", "VE", 1},
    {22, "LD", "8", 14, VECTOR_ADDRESS, "IRW", "IE", 2},   {25, "LD", "8", 15, VECTOR_ADDRESS, "VRW", "VE", 4},
};

EncodingTable makeEncodingsLsu1LdLong() {
    PlacedRows rows;
    for (const LongLoad& r : LONG_LOADS) {
        const int i = std::string_view(r.operation) == "LDI" ? 1 : 0;
        int p = 0, q = 0;
        FieldGroup operands;
        const char* address = "VR";
        switch (r.shape) {
        case ADDRESS_REGISTER:
            p = 1;
            operands = {{"X", 0, 5}, {"IR", 2, 5}};
            address = "IR";
            break;
        case ADDRESS_ELEMENT:
            p = 1;
            operands = {{"X", 0, 3}, {"VE", 1, 2}, {"IR", 2, 5}};
            address = "VRR";
            break;
        case FOUR_OPERANDS:
            operands = {{"IR", 3, 5}, {"IR", 2, 5}};
            break;
        case VECTOR_ADDRESS:
            q = 1;
            operands = r.element ? FieldGroup{{"IR", 2, 5}, {"X", 0, 5 - r.elementWidth}, {r.element, 0, r.elementWidth}}
                                 : FieldGroup{{"IR", 2, 5}, {"X", 0, 5}};
            break;
        }
        rows.emplace_back(r.position,
                          EncodingEntry(lsu1Mnemonic(r.operation, r.size),
                                        joinFields({{{"D", 0, 1}, {"D", i, 1}, {"D", p, 1}, {"D", q, 1}, {"D", r.code, 4}},
                                                    operands,
                                                    {{address, 1, 5}, {r.destination, 0, 5}, {"D", 2761, 12}}})));
    }
    return inPositionOrder(std::move(rows));
}

// Absolute loads: address (17 bits), segment as a number or by name, a datum
// code of size and destination, the destination register.
static const WrittenRow ABSOLUTE_LOAD_ROWS[] = {
    {"LSU1.LDA.16", {{"0x", 2, 17}, {"0x", 1, 3}, {"D", 6, 3}, {"IE", 0, 0}, {"IRW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.16", {{"0x", 2, 17}, {"E", 1, 3}, {"D", 6, 3}, {"IE", 0, 0}, {"IRW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.32", {{"0x", 2, 17}, {"0x", 1, 3}, {"D", 5, 3}, {"IW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.32", {{"0x", 2, 17}, {"E", 1, 3}, {"D", 5, 3}, {"IW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.64", {{"0x", 2, 17}, {"0x", 1, 3}, {"D", 4, 3}, {"IW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.64", {{"0x", 2, 17}, {"E", 1, 3}, {"D", 4, 3}, {"IW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.64", {{"0x", 2, 17}, {"0x", 1, 3}, {"X", 0, 2}, {"VEI", 0, 1}, {"VRW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.64", {{"0x", 2, 17}, {"E", 1, 3}, {"X", 0, 2}, {"VEI", 0, 1}, {"VRW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.8", {{"0x", 2, 17}, {"0x", 1, 3}, {"D", 7, 3}, {"IE", 0, 0}, {"IRW", 0, 5}, {"D", 201, 12}}},
    {"LSU1.LDA.8", {{"0x", 2, 17}, {"E", 1, 3}, {"D", 7, 3}, {"IE", 0, 0}, {"IRW", 0, 5}, {"D", 201, 12}}},
};

EncodingTable makeEncodingsLsu1Lda() { return rowsAsWritten(ABSOLUTE_LOAD_ROWS); }

static const WrittenRow VECTOR_LOAD_ROWS[] = {
    {"LSU1.LDCV.X32", {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VW", 0, 5}, {"D", 393, 12}}},
};

EncodingTable makeEncodingsLsu1Ldcv() { return rowsAsWritten(VECTOR_LOAD_ROWS); }

// The immediate loads differ only in bit 8 of the opcode field.
static const WrittenRow LOAD_HIGH_IMMEDIATE_ROWS[] = {
    {"LSU1.LDIH", {{"0x", 1, 16}, {"IW", 0, 5}, {"D", 905, 11}}},
};
static const WrittenRow LOAD_LOW_IMMEDIATE_ROWS[] = {
    {"LSU1.LDIL", {{"0x", 1, 16}, {"IW", 0, 5}, {"D", 649, 11}}},
};

EncodingTable makeEncodingsLsu1Ldih() { return rowsAsWritten(LOAD_HIGH_IMMEDIATE_ROWS); }
EncodingTable makeEncodingsLsu1Ldil() { return rowsAsWritten(LOAD_LOW_IMMEDIATE_ROWS); }

// Offset loads: offset (15 bits), datum code, address register, destination.
// The vector-element row of LDO.64 puts the inverted element number in the
// low bit of the datum code, so V4.0 loads as LDO.64.L and V4.1 as LDO.64.H.
static const WrittenRow OFFSET_LOAD_ROWS[] = {
    {"LSU1.LDO.16", {{"0X", 2, 15}, {"D", 6, 3}, {"IE", 0, 0}, {"IR", 1, 5}, {"IRW", 0, 5}, {"D", 713, 12}}},
    {"LSU1.LDO.32", {{"0X", 2, 15}, {"D", 5, 3}, {"IR", 1, 5}, {"IW", 0, 5}, {"D", 713, 12}}},
    {"LSU1.LDO.64", {{"0X", 2, 15}, {"D", 0, 2}, {"VEI", 0, 1}, {"IR", 1, 5}, {"VRW", 0, 5}, {"D", 713, 12}}},
    {"LSU1.LDO.64", {{"0X", 2, 15}, {"D", 4, 3}, {"IR", 1, 5}, {"IW", 0, 5}, {"D", 713, 12}}},
    {"LSU1.LDO.64.H", {{"0X", 2, 15}, {"D", 0, 3}, {"IR", 1, 5}, {"VW", 0, 5}, {"D", 713, 12}}},
    {"LSU1.LDO.64.L", {{"0X", 2, 15}, {"D", 1, 3}, {"IR", 1, 5}, {"VW", 0, 5}, {"D", 713, 12}}},
    {"LSU1.LDO.8", {{"0X", 2, 15}, {"D", 7, 3}, {"IE", 0, 0}, {"IR", 1, 5}, {"IRW", 0, 5}, {"D", 713, 12}}},
};

EncodingTable makeEncodingsLsu1Ldo() { return rowsAsWritten(OFFSET_LOAD_ROWS); }
