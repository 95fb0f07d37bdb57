// The integer arithmetic unit's rows of generation A.
//
// Outside the compare and increment rows the registers stand in fixed places:
// the destination (operand 0) in bits 22-18, the first source (operand 1) in
// bits 17-13, a register operand 2 in bits 27-23, the 13-bit opcode field in
// bits 12-0.

#include "isa/gen_a_builders.h"
#include "isa/gen_a_row_helpers.h"

static const char* const iauMnemonicOrder[] = {
    "IAU.ABS",    "IAU.ABSCI",   "IAU.ADD",    "IAU.ADDCI",  "IAU.ADDSI",  "IAU.ADDSU",  "IAU.ALIGN",
    "IAU.AND",    "IAU.AVG",     "IAU.BSF",    "IAU.BSFINV", "IAU.BSR",    "IAU.BSRINV", "IAU.CLAMP0",
    "IAU.CLAMP",  "IAU.CMPI",    "IAU.DECCMP", "IAU.FEXTI",  "IAU.FEXTJI", "IAU.FEXTJU", "IAU.FEXTU",
    "IAU.FINS",   "IAU.FINSJ",   "IAU.INCS",   "IAU.LMULH",  "IAU.LMULL",  "IAU.MAXI",   "IAU.MAXU",
    "IAU.MINI",   "IAU.MINU",    "IAU.MUL",    "IAU.MULSI",  "IAU.MULSU",  "IAU.NOT",    "IAU.ONES",
    "IAU.OR",     "IAU.ROL",     "IAU.RVRS",   "IAU.SHD",    "IAU.SHL",    "IAU.SHR.I32", "IAU.SHR.U32",
    "IAU.SUB",    "IAU.SUBCI",   "IAU.SUBSI",  "IAU.SUBSU",  "IAU.XOR",    "IAU.XORT",   "IAU.ZEROS",
};

struct IauOpcodeMember {
    const char* mnemonic;
    int32_t opcode;
};

// Three registers, 28 bits: {IR,2,5}{IW,0,5}{IR,1,5}{D,op,13}.
static const IauOpcodeMember threeRegisterMembers[] = {
    {"IAU.ADDCI", 1670}, {"IAU.AND", 4230},  {"IAU.AVG", 2182},  {"IAU.FEXTJI", 5254},
    {"IAU.FEXTJU", 5510}, {"IAU.FINSJ", 4998}, {"IAU.LMULH", 1414}, {"IAU.LMULL", 1158},
    {"IAU.MAXI", 390},   {"IAU.MAXU", 134},  {"IAU.MINI", 902},  {"IAU.MINU", 646},
    {"IAU.OR", 4486},    {"IAU.SUBCI", 1926}, {"IAU.XOR", 4742},
};

static void appendThreeRegisterRows(EncodingTable& rows) {
    for (const IauOpcodeMember& m : threeRegisterMembers)
        appendRow(rows, m.mnemonic, {{"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
}

// Two registers, 24 bits: bit 23 tells apart two mnemonics of one opcode
// field, or is a zero field where the opcode field has one mnemonic.
struct TwoRegisterMember {
    const char* mnemonic;
    EncodingField bit23;
    int32_t opcode;
};

static const TwoRegisterMember twoRegisterMembers[] = {
    {"IAU.ABS", {"D", 0, 1}, 1094},   {"IAU.ABSCI", {"D", 1, 1}, 1094},
    {"IAU.BSF", {"D", 0, 1}, 2374},   {"IAU.BSFINV", {"D", 1, 1}, 2374},
    {"IAU.BSR", {"D", 0, 1}, 2118},   {"IAU.BSRINV", {"D", 1, 1}, 2118},
    {"IAU.NOT", {"X", 0, 1}, 4166},   {"IAU.ONES", {"D", 0, 1}, 838},
    {"IAU.RVRS", {"X", 0, 1}, 4678},  {"IAU.XORT", {"X", 0, 1}, 4422},
    {"IAU.ZEROS", {"D", 1, 1}, 838},
};

static void appendTwoRegisterRows(EncodingTable& rows) {
    for (const TwoRegisterMember& m : twoRegisterMembers)
        appendRow(rows, m.mnemonic, {m.bit23, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
}

// Register row first, then the 8-bit immediate row; bit 31 is the immediate bit.
struct RegisterOrImmediateMember {
    const char* mnemonic;
    int32_t opcode;
    const char* immediateKind;  // only the multiplications take signed immediates
};

static const RegisterOrImmediateMember registerOrImmediateMembers[] = {
    {"IAU.ADD", 198, "0x"},    {"IAU.ADDSI", 2502, "0x"}, {"IAU.ADDSU", 2246, "0x"},
    {"IAU.MUL", 710, "0X"},    {"IAU.MULSI", 1990, "0X"}, {"IAU.MULSU", 1734, "0x"},
    {"IAU.SUB", 454, "0x"},    {"IAU.SUBSI", 3014, "0x"}, {"IAU.SUBSU", 2758, "0x"},
};

static void appendRegisterOrImmediateRows(EncodingTable& rows) {
    for (const RegisterOrImmediateMember& m : registerOrImmediateMembers) {
        appendRow(rows, m.mnemonic,
                  {{"D", 0, 1}, {"X", 0, 3}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        appendRow(rows, m.mnemonic,
                  {{"D", 1, 1}, {m.immediateKind, 2, 8}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
    }
}

// Rotate and shift left: the shift count is a register or a number 0 to 31.
static const IauOpcodeMember shiftLeftMembers[] = {
    {"IAU.ROL", 1478}, {"IAU.SHL", 3270},
};

static void appendShiftLeftRows(EncodingTable& rows) {
    for (const IauOpcodeMember& m : shiftLeftMembers) {
        appendRow(rows, m.mnemonic,
                  {{"D", 0, 1}, {"X", 0, 3}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        appendRow(rows, m.mnemonic,
                  {{"D", 1, 1}, {"X", 0, 3}, {"0x", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
    }
}

// SHD and both right shifts share one opcode field: bit 30 selects the
// arithmetic fill, bit 28 the double shift.
struct ShiftRightMember {
    const char* mnemonic;
    int32_t arithmetic;
    int32_t doubleShift;
};

static const ShiftRightMember shiftRightMembers[] = {
    {"IAU.SHD", 1, 1}, {"IAU.SHR.I32", 1, 0}, {"IAU.SHR.U32", 0, 0},
};

static void appendShiftRightRows(EncodingTable& rows) {
    for (const ShiftRightMember& m : shiftRightMembers) {
        appendRow(rows, m.mnemonic,
                  {{"D", 0, 1}, {"D", m.arithmetic, 1}, {"X", 0, 1}, {"D", m.doubleShift, 1},
                   {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 3782, 13}});
        appendRow(rows, m.mnemonic,
                  {{"D", 1, 1}, {"D", m.arithmetic, 1}, {"X", 0, 1}, {"D", m.doubleShift, 1},
                   {"0x", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 3782, 13}});
    }
}

// Bit-field extract and insert: operand 2 the position, operand 3 the length.
static const IauOpcodeMember bitFieldMembers[] = {
    {"IAU.FEXTI", 5318}, {"IAU.FEXTU", 5574}, {"IAU.FINS", 4806},
};

static void appendRowsOfTheirOwnShape(EncodingTable& rows) {
    appendRow(rows, "IAU.ALIGN",
              {{"0x", 3, 2}, {"X", 0, 2}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 4550, 13}});
    appendRow(rows, "IAU.CLAMP0",
              {{"X", 0, 3}, {"D", 0, 1}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 4294, 13}});
    appendRow(rows, "IAU.CLAMP",
              {{"X", 0, 3}, {"D", 1, 1}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 4294, 13}});
    appendRow(rows, "IAU.CMPI", {{"D", 0, 1}, {"0x", 1, 5}, {"IW", 0, 5}, {"D", 1606, 13}});
    appendRow(rows, "IAU.DECCMP", {{"D", 1, 1}, {"0x", 1, 5}, {"IW", 0, 5}, {"D", 1606, 13}});
    for (const IauOpcodeMember& m : bitFieldMembers)
        appendRow(rows, m.mnemonic,
                  {{"0x", 3, 4}, {"0x", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
    appendRow(rows, "IAU.INCS", {{"0X", 1, 14}, {"IW", 0, 5}, {"D", 966, 13}});
}

void appendGenAIauRows(EncodingTable& table) {
    EncodingTable rows;
    appendThreeRegisterRows(rows);
    appendTwoRegisterRows(rows);
    appendRegisterOrImmediateRows(rows);
    appendShiftLeftRows(rows);
    appendShiftRightRows(rows);
    appendRowsOfTheirOwnShape(rows);
    appendInMnemonicOrder(table, std::move(rows), iauMnemonicOrder);
}
