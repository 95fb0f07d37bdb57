// The predicate unit's rows of generation B.
//
// Most predicate mnemonics come as a pair of rows that differ only in how a
// condition is written: first as a number, then as a condition word. Each
// builder returns its rows in ascending byte order of the mnemonic, the
// number row of a pair first.

#include <cstdint>
#include <iterator>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_sau_vau_rows.h"

using namespace gen_b_rows;

// Number row first, condition-word row second.
static const char* const kConditionKinds[] = {"0x", "P"};

// Codes of the letters naming the predicate group: V 0, S 1, L0 2, L1 3, C 4.
struct PeuEnableMember {
    const char* mnemonic;
    int32_t b;  // 1 for BYTE, 0 for WORD
    int32_t q;
};

static const PeuEnableMember kEnableMembers[] = {
    {"PEU.PCEN4.BYTE", 1, 4},  {"PEU.PCEN4.WORD", 0, 4},  {"PEU.PL0EN4.BYTE", 1, 2}, {"PEU.PL0EN4.WORD", 0, 2},
    {"PEU.PL1EN4.BYTE", 1, 3}, {"PEU.PL1EN4.WORD", 0, 3}, {"PEU.PSEN4.BYTE", 1, 1},  {"PEU.PSEN4.WORD", 0, 1},
    {"PEU.PVEN4.BYTE", 1, 0},  {"PEU.PVEN4.WORD", 0, 0},
};

EncodingTable makeEncodingsPeuEn4() {
    EncodingTable rows;
    rows.reserve(std::size(kEnableMembers));
    for (const PeuEnableMember& m : kEnableMembers)
        appendRow(rows, m.mnemonic, {{"D", m.b, 1}, {"D", m.q, 3}, {"0x", 0, 4}, {"D", 3269, 12}});
    return rows;
}

// t codes the lane width (32 0, 16 1, 8 2), q the group as above.
struct PeuVectorMember {
    const char* mnemonic;
    int32_t t;
    int32_t q;
};

static const PeuVectorMember kVectorMembers[] = {
    {"PEU.PVC16", 1, 4},  {"PEU.PVC32", 0, 4},  {"PEU.PVC8", 2, 4},  {"PEU.PVL016", 1, 2}, {"PEU.PVL032", 0, 2},
    {"PEU.PVL08", 2, 2},  {"PEU.PVL116", 1, 3}, {"PEU.PVL132", 0, 3}, {"PEU.PVL18", 2, 3}, {"PEU.PVS16", 1, 1},
    {"PEU.PVS32", 0, 1},  {"PEU.PVS8", 2, 1},   {"PEU.PVV16", 1, 0}, {"PEU.PVV32", 0, 0},  {"PEU.PVV8", 2, 0},
};

EncodingTable makeEncodingsPeuPv() {
    EncodingTable rows;
    rows.reserve(2 * std::size(kVectorMembers));
    for (const PeuVectorMember& m : kVectorMembers)
        for (const char* k : kConditionKinds)
            appendRow(rows, m.mnemonic, {{"D", m.t, 2}, {"D", m.q, 3}, {k, 0, 3}, {"D", 3013, 12}});
    return rows;
}

struct PeuConstantMember {
    const char* mnemonic;
    int32_t constant;
};

static const PeuConstantMember kNoOperandMembers[] = {
    {"PEU.ANDACC", 581}, {"PEU.HOLD", 69}, {"PEU.ORACC", 837},
};

// Two lane-combining shapes: l is 0 for AND and 1 for OR, n codes the lane
// count (2 0, 4 1, 8 2, 16 3).
struct PeuCombiningMember {
    const char* mnemonic;
    int32_t l;
    int32_t n;
};

static const PeuCombiningMember kWideConditionMembers[] = {
    {"PEU.PC16C.AND", 0, 3}, {"PEU.PC16C.OR", 1, 3}, {"PEU.PC2C.AND", 0, 0}, {"PEU.PC2C.OR", 1, 0},
    {"PEU.PC4C.AND", 0, 1},  {"PEU.PC4C.OR", 1, 1},  {"PEU.PC8C.AND", 0, 2}, {"PEU.PC8C.OR", 1, 2},
};

static const PeuCombiningMember kNarrowConditionMembers[] = {
    {"PEU.PC2S.AND", 0, 0}, {"PEU.PC2S.OR", 1, 0}, {"PEU.PC4S.AND", 0, 1}, {"PEU.PC4S.OR", 1, 1},
};

// c is the digit after "PEU.PCC"; both conditions change kind together.
struct PeuTwoConditionMember {
    const char* mnemonic;
    int32_t l;
    int32_t c;
};

static const PeuTwoConditionMember kTwoConditionMembers[] = {
    {"PEU.PCC0I.AND", 0, 0}, {"PEU.PCC0I.OR", 1, 0}, {"PEU.PCC1I.AND", 0, 1}, {"PEU.PCC1I.OR", 1, 1},
};

static const PeuConstantMember kEnableByteMembers[] = {
    {"PEU.PVEN8", 4037}, {"PEU.PVEN8C", 3781},
};

EncodingTable makeEncodingsPeuPc() {
    EncodingTable rows;
    rows.reserve(51);
    for (const PeuConstantMember& m : kNoOperandMembers)
        appendRow(rows, m.mnemonic, {{"D", m.constant, 12}});
    for (const char* k : kConditionKinds) {
        appendRow(rows, "PEU.PC1C", {{k, 0, 4}, {"D", 2949, 12}});
        appendRow(rows, "PEU.PC1I", {{"X", 0, 1}, {k, 0, 3}, {"D", 2437, 12}});
        appendRow(rows, "PEU.PC1S", {{"X", 0, 1}, {k, 0, 3}, {"D", 2693, 12}});
    }
    for (const PeuCombiningMember& m : kWideConditionMembers)
        for (const char* k : kConditionKinds)
            appendRow(rows, m.mnemonic, {{"D", m.l, 1}, {"D", m.n, 2}, {"X", 0, 1}, {k, 0, 4}, {"D", 1733, 12}});
    for (const PeuCombiningMember& m : kNarrowConditionMembers)
        for (const char* k : kConditionKinds)
            appendRow(rows, m.mnemonic, {{"D", m.l, 1}, {"D", m.n, 2}, {"X", 0, 2}, {k, 0, 3}, {"D", 197, 12}});
    for (const PeuTwoConditionMember& m : kTwoConditionMembers)
        for (const char* k : kConditionKinds)
            appendRow(rows, m.mnemonic, {{"D", m.l, 1}, {"D", m.c, 1}, {k, 0, 3}, {k, 1, 3}, {"D", 1221, 12}});
    // The compare rows' final constant is two bits narrower, leaving room
    // for the 6-bit immediate above the condition.
    for (const char* k : kConditionKinds) {
        appendRow(rows, "PEU.PCCX", {{"0x", 1, 6}, {"D", 0, 1}, {k, 0, 3}, {"D", 453, 10}});
        appendRow(rows, "PEU.PCIX", {{"0x", 1, 6}, {"D", 1, 1}, {k, 0, 3}, {"D", 453, 10}});
        appendRow(rows, "PEU.PCXC", {{"0x", 1, 4}, {k, 0, 4}, {"D", 965, 12}});
        appendRow(rows, "PEU.PCXS", {{"X", 0, 2}, {"0x", 1, 2}, {"X", 0, 1}, {k, 0, 3}, {"D", 709, 12}});
    }
    for (const PeuConstantMember& m : kEnableByteMembers)
        appendRow(rows, m.mnemonic, {{"0x", 0, 8}, {"D", m.constant, 12}});
    sortRowsByMnemonic(rows);
    return rows;
}
