// The integer arithmetic unit's rows of generation B, in byte order of the
// mnemonic. The opcode field D:op:13 (12 bits in the bit-field rows) has the
// low byte 0x46, 0x86 or 0xC6 for the 24-, 28- and 32-bit words.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_row_helpers.h"

using namespace gen_b_rows;

namespace {

enum class IauForm : uint8_t {
    UNARY,             // f IW:0:5 IR:1:5 D:op:13
    COMPARE,           // D:b:1 0x:1:5 IR:0:5 D:1606:13
    THREE_REGISTER,    // IR:2:5 IW:0:5 IR:1:5 D:op:13
    REGISTER_OR_IMM,   // register row, then immediate row
    SHIFT,             // register row, then immediate row
    CLAMP,             // X:0:3 D:c:1 IR:2:5 IW:0:5 IR:1:5 D:4294:13
    ALIGN,             // 0x:3:2 X:0:2 IR:2:5 IW:0:5 IR:1:5 D:op:13
    INCREMENT,         // 0X:1:14 IW:0:5 D:966:13
    BIT_FIELD,         // 0xi:3:5 0x:2:5 IW:0:5 IR:1:5 D:op:12
};

struct IauMember {
    const char* mnemonic;
    IauForm form;
    int32_t opcode;
    // UNARY, COMPARE, CLAMP: the bit that tells two mnemonics of one opcode
    // apart (-1: a zero bit). SHIFT: -1 for the three zero bits of ROL and
    // SHL, else the bits s (2) and d (1) of SHD and SHR. REGISTER_OR_IMM:
    // 1 for a signed immediate.
    int32_t variant;
};

constexpr int32_t ZERO_BIT = -1;

const IauMember IAU_MEMBERS[] = {
    {"IAU.ABS", IauForm::UNARY, 1094, 0},
    {"IAU.ABSCI", IauForm::UNARY, 1094, 1},
    {"IAU.ADD", IauForm::REGISTER_OR_IMM, 198, 0},
    {"IAU.ADDCI", IauForm::THREE_REGISTER, 1670, 0},
    {"IAU.ADDSI", IauForm::REGISTER_OR_IMM, 2502, 0},
    {"IAU.ADDSU", IauForm::REGISTER_OR_IMM, 2246, 0},
    {"IAU.ALIGN", IauForm::ALIGN, 4550, 0},
    {"IAU.AND", IauForm::THREE_REGISTER, 4230, 0},
    {"IAU.AVG", IauForm::THREE_REGISTER, 2182, 0},
    {"IAU.BSF", IauForm::UNARY, 2374, 0},
    {"IAU.BSFINV", IauForm::UNARY, 2374, 1},
    {"IAU.BSR", IauForm::UNARY, 2118, 0},
    {"IAU.BSRINV", IauForm::UNARY, 2118, 1},
    {"IAU.CLAMP", IauForm::CLAMP, 4294, 1},
    {"IAU.CLAMP0", IauForm::CLAMP, 4294, 0},
    {"IAU.CMPI", IauForm::COMPARE, 1606, 0},
    {"IAU.DECCMP", IauForm::COMPARE, 1606, 1},
    {"IAU.FEXTI", IauForm::BIT_FIELD, 1222, 0},
    {"IAU.FEXTJI", IauForm::THREE_REGISTER, 5254, 0},
    {"IAU.FEXTJU", IauForm::THREE_REGISTER, 5510, 0},
    {"IAU.FEXTU", IauForm::BIT_FIELD, 3526, 0},
    {"IAU.FINS", IauForm::BIT_FIELD, 4038, 0},
    {"IAU.FINSJ", IauForm::THREE_REGISTER, 4998, 0},
    {"IAU.INCS", IauForm::INCREMENT, 966, 0},
    {"IAU.LMULH", IauForm::THREE_REGISTER, 1414, 0},
    {"IAU.LMULL", IauForm::THREE_REGISTER, 1158, 0},
    {"IAU.MAXI", IauForm::THREE_REGISTER, 390, 0},
    {"IAU.MAXU", IauForm::THREE_REGISTER, 134, 0},
    {"IAU.MINI", IauForm::THREE_REGISTER, 902, 0},
    {"IAU.MINU", IauForm::THREE_REGISTER, 646, 0},
    {"IAU.MUL", IauForm::REGISTER_OR_IMM, 710, 1},
    {"IAU.MULSI", IauForm::REGISTER_OR_IMM, 1990, 1},
    {"IAU.MULSU", IauForm::REGISTER_OR_IMM, 1734, 0},
    {"IAU.NOT", IauForm::UNARY, 4166, ZERO_BIT},
    {"IAU.ONES", IauForm::UNARY, 838, 0},
    {"IAU.OR", IauForm::THREE_REGISTER, 4486, 0},
    {"IAU.ROL", IauForm::SHIFT, 1478, ZERO_BIT},
    {"IAU.RVRS", IauForm::UNARY, 4678, ZERO_BIT},
    {"IAU.SHD", IauForm::SHIFT, 3782, 0b11},
    {"IAU.SHL", IauForm::SHIFT, 3270, ZERO_BIT},
    {"IAU.SHR.I32", IauForm::SHIFT, 3782, 0b10},
    {"IAU.SHR.U32", IauForm::SHIFT, 3782, 0b00},
    {"IAU.SUB", IauForm::REGISTER_OR_IMM, 454, 0},
    {"IAU.SUBCI", IauForm::THREE_REGISTER, 1926, 0},
    {"IAU.SUBSI", IauForm::REGISTER_OR_IMM, 3014, 0},
    {"IAU.SUBSU", IauForm::REGISTER_OR_IMM, 2758, 0},
    {"IAU.XOR", IauForm::THREE_REGISTER, 4742, 0},
    {"IAU.XORT", IauForm::UNARY, 4422, ZERO_BIT},
    {"IAU.ZEROS", IauForm::UNARY, 838, 1},
};

EncodingField selectorBit(int32_t variant) {
    return variant == ZERO_BIT ? EncodingField{"X", 0, 1} : EncodingField{"D", variant, 1};
}

void appendShiftRow(EncodingTable& rows, const IauMember& m, bool immediate) {
    RowFields row;
    row.add("D", immediate ? 1 : 0, 1);
    if (m.variant == ZERO_BIT) {
        row.add("X", 0, 3);
    } else {
        row.add("D", (m.variant >> 1) & 1, 1).add("X", 0, 1).add("D", m.variant & 1, 1);
    }
    row.add(immediate ? "0x" : "IR", 2, 5).add("IW", 0, 5).add("IR", 1, 5).add("D", m.opcode, 13);
    appendRow(rows, m.mnemonic, row.take());
}

void appendIauRows(EncodingTable& rows, const IauMember& m) {
    switch (m.form) {
    case IauForm::UNARY:
        appendRow(rows, m.mnemonic, {selectorBit(m.variant), {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        break;
    case IauForm::COMPARE:
        appendRow(rows, m.mnemonic, {{"D", m.variant, 1}, {"0x", 1, 5}, {"IR", 0, 5}, {"D", m.opcode, 13}});
        break;
    case IauForm::THREE_REGISTER:
        appendRow(rows, m.mnemonic, {{"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        break;
    case IauForm::REGISTER_OR_IMM:
        appendRow(rows, m.mnemonic,
                  {{"D", 0, 1}, {"X", 0, 3}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        appendRow(rows, m.mnemonic,
                  {{"D", 1, 1}, {m.variant ? "0X" : "0x", 2, 8}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        break;
    case IauForm::SHIFT:
        appendShiftRow(rows, m, false);
        appendShiftRow(rows, m, true);
        break;
    case IauForm::CLAMP:
        appendRow(rows, m.mnemonic,
                  {{"X", 0, 3}, {"D", m.variant, 1}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        break;
    case IauForm::ALIGN:
        appendRow(rows, m.mnemonic,
                  {{"0x", 3, 2}, {"X", 0, 2}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 13}});
        break;
    case IauForm::INCREMENT:
        appendRow(rows, m.mnemonic, {{"0X", 1, 14}, {"IW", 0, 5}, {"D", m.opcode, 13}});
        break;
    case IauForm::BIT_FIELD:
        appendRow(rows, m.mnemonic, {{"0xi", 3, 5}, {"0x", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", m.opcode, 12}});
        break;
    }
}

}  // namespace

EncodingTable makeEncodingsIau() {
    EncodingTable rows;
    for (const IauMember& m : IAU_MEMBERS) appendIauRows(rows, m);
    return rows;
}
