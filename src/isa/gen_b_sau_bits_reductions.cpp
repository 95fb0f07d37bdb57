// Generation-B SAU rows of the bit searches, the reductions over an integer
// or a vector register, and the vector sum. A reduction of 8- or 16-bit
// elements reads an integer register (first row) or a vector register
// (second row); a 32-bit reduction exists for a vector source only.

#include <cstdint>
#include <string_view>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_sau_vau_rows.h"

using namespace gen_b_rows;

// n is 1 for the INV forms.
struct BitSearchMember {
    std::string_view operation;
    std::string_view suffix;
    int32_t s;
    int32_t n;
};

static const BitSearchMember kBitSearchMembers[] = {
    {"", "X16", 1, 0},    {"", "X32", 0, 0},    {"", "X8", 2, 0},
    {"INV", "X16", 1, 1}, {"INV", "X32", 0, 1}, {"INV", "X8", 2, 1},
};

static EncodingTable bitSearchRows(std::string_view operation, int32_t constant) {
    EncodingTable rows;
    for (const BitSearchMember& m : kBitSearchMembers)
        appendRow(rows, genBMnemonic("SAU", std::string(operation) + std::string(m.operation), m.suffix),
                  {{"D", m.s, 2}, {"D", m.n, 1}, {"X", 0, 2}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", constant, 13}});
    return rows;
}

EncodingTable makeEncodingsSauBsf() { return bitSearchRows("BSF", 5676); }
EncodingTable makeEncodingsSauBsr() { return bitSearchRows("BSR", 4908); }

// v is 1 in a vector-source row, whose operand 1 is a "VR" field.
struct ReductionMember {
    std::string_view suffix;
    int32_t s;
    int32_t v;
};

static const ReductionMember kLogicReductionMembers[] = {
    {"X16", 1, 0}, {"X16", 1, 1}, {"X32", 0, 1}, {"X8", 2, 0}, {"X8", 2, 1},
};

static const char* sourceKind(int32_t v) { return v != 0 ? "VR" : "IR"; }

static EncodingTable logicReductionRows(std::string_view operation, int32_t constant) {
    EncodingTable rows;
    for (const ReductionMember& m : kLogicReductionMembers)
        appendRow(rows, genBMnemonic("SAU", operation, m.suffix),
                  {{"D", m.s, 2}, {"X", 0, 2}, {"D", m.v, 1}, {"IW", 0, 5}, {sourceKind(m.v), 1, 5},
                   {"D", constant, 13}});
    return rows;
}

EncodingTable makeEncodingsSauAndx() { return logicReductionRows("ANDX", 7212); }
EncodingTable makeEncodingsSauOrx() { return logicReductionRows("ORX", 7468); }
EncodingTable makeEncodingsSauXorx() { return logicReductionRows("XORX", 7724); }

// f marks the float sums, g the signed ones.
struct SumMember {
    std::string_view suffix;
    int32_t s;
    int32_t f;
    int32_t g;
    int32_t v;
};

static const SumMember kSumMembers[] = {
    {"F16", 1, 1, 0, 0}, {"F16", 1, 1, 0, 1}, {"F32", 0, 1, 0, 1}, {"I16", 1, 0, 1, 0}, {"I16", 1, 0, 1, 1},
    {"I32", 0, 0, 1, 1}, {"I8", 2, 0, 1, 0},  {"I8", 2, 0, 1, 1},  {"U16", 1, 0, 0, 0}, {"U16", 1, 0, 0, 1},
    {"U32", 0, 0, 0, 1}, {"U8", 2, 0, 0, 0},  {"U8", 2, 0, 0, 1},
};

EncodingTable makeEncodingsSauSumx() {
    EncodingTable rows;
    for (const SumMember& m : kSumMembers)
        appendRow(rows, genBMnemonic("SAU", "SUMX", m.suffix),
                  {{"D", m.s, 2}, {"D", m.f, 1}, {"D", m.g, 1}, {"D", m.v, 1}, {"IW", 0, 5}, {sourceKind(m.v), 1, 5},
                   {"D", 7980, 13}});
    return rows;
}

EncodingTable makeEncodingsSauSumc() {
    return oneRow("SAU.SUMC", {{"X", 0, 1}, {"IW", 0, 5}, {"VR", 1, 5}, {"D", 540, 13}});
}
