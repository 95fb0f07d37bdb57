// The predicate unit's rows of generation A.
//
// Most predicate mnemonics come as a pair of rows that differ only in how
// the condition is written: first as a number 0 to 7, then as a condition
// word, whose number is cut to the 3-bit field.

#include "isa/gen_a_builders.h"
#include "isa/gen_a_row_helpers.h"

static const char* const peuMnemonicOrder[] = {
    "PEU.ANDACC",     "PEU.HOLD",       "PEU.ORACC",      "PEU.PC16C.AND",  "PEU.PC16C.OR",
    "PEU.PC1C",       "PEU.PC1I",       "PEU.PC1S",       "PEU.PC2C.AND",   "PEU.PC2C.OR",
    "PEU.PC2S.AND",   "PEU.PC2S.OR",    "PEU.PC4C.AND",   "PEU.PC4C.OR",    "PEU.PC4S.AND",
    "PEU.PC4S.OR",    "PEU.PC8C.AND",   "PEU.PC8C.OR",    "PEU.PCC0I.AND",  "PEU.PCC0I.OR",
    "PEU.PCC1I.AND",  "PEU.PCC1I.OR",   "PEU.PCCX.EQ",    "PEU.PCCX.NEQ",   "PEU.PCIX.EQ",
    "PEU.PCIX.NEQ",   "PEU.PCXC",       "PEU.PCXS",       "PEU.PL0EN4.BYTE", "PEU.PL0EN4.WORD",
    "PEU.PL1EN4.BYTE", "PEU.PL1EN4.WORD", "PEU.PSEN4.BYTE", "PEU.PSEN4.WORD", "PEU.PVEN4.BYTE",
    "PEU.PVEN4.WORD", "PEU.PVEN8",      "PEU.PVEN8C",     "PEU.PVL016",     "PEU.PVL032",
    "PEU.PVL08",      "PEU.PVL116",     "PEU.PVL132",     "PEU.PVL18",      "PEU.PVS16",
    "PEU.PVS32",      "PEU.PVS8",       "PEU.PVV16",      "PEU.PVV32",      "PEU.PVV8",
};

// Number row first, condition-word row second.
static const char* const conditionKinds[] = {"0x", "P"};

struct PeuOpcodeMember {
    const char* mnemonic;
    int32_t opcode;
};

// No operand: the payload is the 4-bit major opcode alone.
static const PeuOpcodeMember noOperandMembers[] = {
    {"PEU.ANDACC", 581}, {"PEU.HOLD", 69}, {"PEU.ORACC", 837},
};

static void appendNoOperandRows(EncodingTable& rows) {
    for (const PeuOpcodeMember& m : noOperandMembers) appendRow(rows, m.mnemonic, {{"D", m.opcode, 12}});
}

static const PeuOpcodeMember singleConditionMembers[] = {
    {"PEU.PC1C", 2949}, {"PEU.PC1I", 2437}, {"PEU.PC1S", 2693},
};

static void appendSingleConditionRows(EncodingTable& rows) {
    for (const PeuOpcodeMember& m : singleConditionMembers)
        for (const char* c : conditionKinds)
            appendRow(rows, m.mnemonic, {{"X", 0, 1}, {c, 0, 3}, {"D", m.opcode, 12}});
}

// Combining conditions over 2, 4, 8 or 16 lanes.
struct CombiningMember {
    const char* mnemonic;
    int32_t orCombine;  // 0 for the suffix AND, 1 for OR
    int32_t countCode;  // 2 -> 0, 4 -> 1, 8 -> 2, 16 -> 3
    int32_t opcode;     // 453 for the C mnemonics, 197 for the S mnemonics
};

static const CombiningMember combiningMembers[] = {
    {"PEU.PC16C.AND", 0, 3, 453}, {"PEU.PC16C.OR", 1, 3, 453}, {"PEU.PC2C.AND", 0, 0, 453},
    {"PEU.PC2C.OR", 1, 0, 453},   {"PEU.PC2S.AND", 0, 0, 197}, {"PEU.PC2S.OR", 1, 0, 197},
    {"PEU.PC4C.AND", 0, 1, 453},  {"PEU.PC4C.OR", 1, 1, 453},  {"PEU.PC4S.AND", 0, 1, 197},
    {"PEU.PC4S.OR", 1, 1, 197},   {"PEU.PC8C.AND", 0, 2, 453}, {"PEU.PC8C.OR", 1, 2, 453},
};

static void appendCombiningRows(EncodingTable& rows) {
    for (const CombiningMember& m : combiningMembers)
        for (const char* c : conditionKinds)
            appendRow(rows, m.mnemonic,
                      {{"D", m.orCombine, 1}, {"D", m.countCode, 2}, {"X", 0, 2}, {c, 0, 3}, {"D", m.opcode, 12}});
}

// Two conditions, both numbers or both words.
struct TwoConditionMember {
    const char* mnemonic;
    int32_t orCombine;
    int32_t second;  // 0 for PCC0I, 1 for PCC1I
};

static const TwoConditionMember twoConditionMembers[] = {
    {"PEU.PCC0I.AND", 0, 0}, {"PEU.PCC0I.OR", 1, 0}, {"PEU.PCC1I.AND", 0, 1}, {"PEU.PCC1I.OR", 1, 1},
};

static void appendTwoConditionRows(EncodingTable& rows) {
    for (const TwoConditionMember& m : twoConditionMembers)
        for (const char* c : conditionKinds)
            appendRow(rows, m.mnemonic,
                      {{"D", m.orCombine, 1}, {"D", m.second, 1}, {c, 0, 3}, {c, 1, 3}, {"D", 1221, 12}});
}

struct CompareMember {
    const char* mnemonic;
    int32_t integerCompare;  // 0 for PCCX, 1 for PCIX
    int32_t equal;           // 1 for EQ, 0 for NEQ
};

static const CompareMember compareMembers[] = {
    {"PEU.PCCX.EQ", 0, 1}, {"PEU.PCCX.NEQ", 0, 0}, {"PEU.PCIX.EQ", 1, 1}, {"PEU.PCIX.NEQ", 1, 0},
};

static void appendCompareRows(EncodingTable& rows) {
    for (const CompareMember& m : compareMembers)
        appendRow(rows, m.mnemonic,
                  {{"0x", 0, 6}, {"D", m.integerCompare, 1}, {"D", m.equal, 1}, {"D", 1477, 12}});
}

static void appendNumberAndConditionRows(EncodingTable& rows) {
    for (const char* c : conditionKinds)
        appendRow(rows, "PEU.PCXC", {{"0x", 1, 4}, {"X", 0, 1}, {c, 0, 3}, {"D", 965, 12}});
    for (const char* c : conditionKinds)
        appendRow(rows, "PEU.PCXS", {{"X", 0, 2}, {"0x", 1, 2}, {"X", 0, 1}, {c, 0, 3}, {"D", 709, 12}});
}

// Target codes of the lane-group prefixes: PV 0, PS 1, PL0 2, PL1 3.
struct EnableMember {
    const char* mnemonic;
    int32_t byteLanes;  // 1 for the suffix BYTE, 0 for WORD
    int32_t target;
};

static const EnableMember enableMembers[] = {
    {"PEU.PL0EN4.BYTE", 1, 2}, {"PEU.PL0EN4.WORD", 0, 2}, {"PEU.PL1EN4.BYTE", 1, 3},
    {"PEU.PL1EN4.WORD", 0, 3}, {"PEU.PSEN4.BYTE", 1, 1},  {"PEU.PSEN4.WORD", 0, 1},
    {"PEU.PVEN4.BYTE", 1, 0},  {"PEU.PVEN4.WORD", 0, 0},
};

static void appendEnableRows(EncodingTable& rows) {
    for (const EnableMember& m : enableMembers)
        appendRow(rows, m.mnemonic,
                  {{"D", m.byteLanes, 1}, {"X", 0, 1}, {"D", m.target, 2}, {"0x", 0, 4}, {"D", 3269, 12}});
}

static const PeuOpcodeMember byteMaskMembers[] = {
    {"PEU.PVEN8", 3525}, {"PEU.PVEN8C", 3781},
};

static void appendByteMaskRows(EncodingTable& rows) {
    for (const PeuOpcodeMember& m : byteMaskMembers)
        appendRow(rows, m.mnemonic, {{"0x", 0, 8}, {"D", m.opcode, 12}});
}

// Element size code (32 -> 0, 16 -> 1, 8 -> 2) and the target code of the
// letters after PV (V 0, S 1, L0 2, L1 3).
struct LaneConditionMember {
    const char* mnemonic;
    int32_t sizeCode;
    int32_t target;
};

static const LaneConditionMember laneConditionMembers[] = {
    {"PEU.PVL016", 1, 2}, {"PEU.PVL032", 0, 2}, {"PEU.PVL08", 2, 2}, {"PEU.PVL116", 1, 3},
    {"PEU.PVL132", 0, 3}, {"PEU.PVL18", 2, 3},  {"PEU.PVS16", 1, 1}, {"PEU.PVS32", 0, 1},
    {"PEU.PVS8", 2, 1},   {"PEU.PVV16", 1, 0},  {"PEU.PVV32", 0, 0}, {"PEU.PVV8", 2, 0},
};

static void appendLaneConditionRows(EncodingTable& rows) {
    for (const LaneConditionMember& m : laneConditionMembers)
        for (const char* c : conditionKinds)
            appendRow(rows, m.mnemonic,
                      {{"D", m.sizeCode, 2}, {"D", m.target, 2}, {"X", 0, 1}, {c, 0, 3}, {"D", 3013, 12}});
}

void appendGenAPeuRows(EncodingTable& table) {
    EncodingTable rows;
    appendNoOperandRows(rows);
    appendSingleConditionRows(rows);
    appendCombiningRows(rows);
    appendTwoConditionRows(rows);
    appendCompareRows(rows);
    appendNumberAndConditionRows(rows);
    appendEnableRows(rows);
    appendByteMaskRows(rows);
    appendLaneConditionRows(rows);
    appendInMnemonicOrder(table, std::move(rows), peuMnemonicOrder);
}
