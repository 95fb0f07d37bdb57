// The plain loads of the LSU0 unit, generation B. Operand 0 is the register
// the load writes; the address is operand 1, an integer register or an
// element of a vector register, or an absolute address in a segment.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_row_helpers.h"

using namespace gen_b_rows;

// Two operands, 32 bits: D:i:1 D:va:1 asel D:vd:1 se addr dest D:3458:12.
// LDI writes its address register back and has no vector-element address.
EncodingTable makeEncodingsLsu0Ld() {
    EncodingTable rows;
    for (int32_t writesBack : {0, 1}) {
        const char* stem = writesBack ? "LSU0.LDI" : "LSU0.LD";
        for (int32_t width : SIZED_ACCESS_WIDTHS) {
            for (const SizedAccess& access : sizedAccessesOf(width, !writesBack)) {
                RowFields row;
                row.add("D", writesBack, 1);
                appendSizedAccess(row, access, WRITTEN_REGISTER, false);
                row.add("D", 3458, 12);
                appendRow(rows, widthMnemonic(stem, width), row.take());
            }
        }
    }
    return rows;
}

// LDX: the LD forms with an index register, operand 2; 40 bits:
// X:0:4 D:va:1 asel D:vd:1 se IR:2:5 addr dest D:3010:12.
EncodingTable makeEncodingsLsu0Ldx() {
    EncodingTable rows;
    for (int32_t width : SIZED_ACCESS_WIDTHS) {
        for (const SizedAccess& access : sizedAccessesOf(width, true)) {
            RowFields row;
            row.add("X", 0, 4);
            appendSizedAccess(row, access, WRITTEN_REGISTER, true);
            row.add("D", 3010, 12);
            appendRow(rows, widthMnemonic("LSU0.LDX", width), row.take());
        }
    }
    return rows;
}

namespace {
struct WidthAndFile {
    int32_t width;
    bool vector;  // operand 0 a vector register
};
}  // namespace

// LDI with a third operand, 33 bits: se D:vd:1 IR:2:5 IR:1:5 dest D:3522:12.
// A whole integer register's size-element code is one 5-bit field here.
static const WidthAndFile LDI_REGISTER_FORMS[] = {
    {BITS_128, true}, {BITS_16, false}, {BITS_16, true}, {BITS_32, true}, {BITS_32, false},
    {BITS_64, false}, {BITS_64, true},  {BITS_8, false},  {BITS_8, true},
};

EncodingTable makeEncodingsLsu0LdiReg() {
    EncodingTable rows;
    for (const WidthAndFile& form : LDI_REGISTER_FORMS) {
        RowFields row;
        if (!form.vector && (form.width == BITS_32 || form.width == BITS_64)) {
            row.add("D", form.width == BITS_32 ? 4 : 2, 5);
        } else {
            appendSizeElement(row, form.width, form.vector);
        }
        row.add("D", form.vector ? 1 : 0, 1)
            .add("IR", 2, 5)
            .add("IR", 1, 5)
            .add(sizedOperandKind(WRITTEN_REGISTER, form.width, form.vector), 0, 5)
            .add("D", 3522, 12);
        appendRow(rows, widthMnemonic("LSU0.LDI", form.width), row.take());
    }
    return rows;
}

// Three or four operands, 40 bits, integer registers standing in the slots of
// the element selectors: D:0:1 D:i:1 D:ka:1 D:kd:1 D:c:4 slota slotb addr dest
// D:2754:12. c holds the width code, then 1 for a vector address, then 1 for
// a vector destination. ka (kd) is 1 when slota (slotb) holds no register:
// zeros for an integer address (a whole 32/64-bit integer destination), or
// the selector of the address (destination).
namespace {
struct LongLoad {
    int32_t width;
    int32_t writesBack;
    int32_t accessCode;
    int32_t addressSlotFree;  // ka
    int32_t destSlotFree;     // kd
};
}  // namespace

static const LongLoad LONG_LOADS[] = {
    {BITS_16, 0, 8, 1, 0},  {BITS_16, 0, 9, 1, 0},  {BITS_16, 0, 10, 0, 0}, {BITS_16, 0, 10, 0, 1},
    {BITS_16, 0, 10, 1, 0}, {BITS_16, 0, 11, 0, 0}, {BITS_16, 0, 11, 0, 1}, {BITS_16, 0, 11, 1, 0},
    {BITS_32, 0, 5, 1, 0},  {BITS_32, 0, 6, 0, 1},  {BITS_32, 0, 7, 0, 0},  {BITS_32, 0, 7, 0, 1},
    {BITS_32, 0, 7, 1, 0},  {BITS_64, 0, 1, 1, 0},  {BITS_64, 0, 2, 0, 1},  {BITS_64, 0, 3, 0, 0},
    {BITS_64, 0, 3, 0, 1},  {BITS_64, 0, 3, 1, 0},  {BITS_8, 0, 12, 1, 0},  {BITS_8, 0, 13, 1, 0},
    {BITS_8, 0, 14, 0, 0},  {BITS_8, 0, 14, 0, 1},  {BITS_8, 0, 14, 1, 0},  {BITS_8, 0, 15, 0, 0},
    {BITS_8, 0, 15, 0, 1},  {BITS_8, 0, 15, 1, 0},  {BITS_16, 1, 8, 1, 0},  {BITS_16, 1, 9, 1, 0},
    {BITS_32, 1, 5, 1, 0},  {BITS_64, 1, 1, 1, 0},  {BITS_8, 1, 12, 1, 0},  {BITS_8, 1, 13, 1, 0},
};

EncodingTable makeEncodingsLsu0LdLong() {
    EncodingTable rows;
    for (const LongLoad& load : LONG_LOADS) {
        const bool vectorAddress = (load.accessCode & 2) != 0;
        const bool vectorDest = (load.accessCode & 1) != 0;
        const bool wholeIntegerDest = !vectorDest && (load.width == BITS_32 || load.width == BITS_64);
        RowFields row;
        row.add("D", 0, 1)
            .add("D", load.writesBack, 1)
            .add("D", load.addressSlotFree, 1)
            .add("D", load.destSlotFree, 1)
            .add("D", load.accessCode, 4);
        if (!load.addressSlotFree) {
            row.add("IR", load.destSlotFree ? 2 : 3, 5);
        } else if (vectorAddress) {
            row.add("X", 0, 3).add("VE", 1, 2);
        } else {
            row.add("X", 0, 5);
        }
        if (!load.destSlotFree) {
            row.add("IR", 2, 5);
        } else if (wholeIntegerDest) {
            row.add("X", 0, 5);
        } else {
            appendSlotSelector(row, vectorDest, load.width, 0);
        }
        row.add(!vectorAddress ? "IR" : load.addressSlotFree ? "VRR" : "VR", 1, 5);
        const bool destSelector = load.destSlotFree && !wholeIntegerDest;
        row.add(vectorDest ? (destSelector ? "VRW" : "VW") : (destSelector ? "IRW" : "IW"), 0, 5);
        row.add("D", 2754, 12);
        appendRow(rows, widthMnemonic(load.writesBack ? "LSU0.LDI" : "LSU0.LD", load.width), row.take());
    }
    return rows;
}

// The destination code t of the absolute and offset loads, with the field of
// operand 0: an 8- or 16-bit integer destination is written with the
// selector 0 (IE:0:0 takes no bits), a 64-bit vector destination names its
// half by the inverted element bit (1 for element 0).
namespace {
struct DestinationCode {
    const char* mnemonic;
    EncodingField code;
    EncodingField element;  // NO_ELEMENT when the code stands alone
    const char* destKind;
};
}  // namespace

static constexpr EncodingField NO_ELEMENT = {"X", 0, 0};

// Absolute address, 40 bits: 0x:2:17 seg t dest D:194:12, each form twice:
// the segment as a number, then as a segment name.
static const DestinationCode LDA_FORMS[] = {
    {"LSU0.LDA.16", {"D", 6, 3}, {"IE", 0, 0}, "IRW"},
    {"LSU0.LDA.32", {"D", 5, 3}, NO_ELEMENT, "IW"},
    {"LSU0.LDA.64", {"D", 4, 3}, NO_ELEMENT, "IW"},
    {"LSU0.LDA.64", {"X", 0, 2}, {"VEI", 0, 1}, "VRW"},
    {"LSU0.LDA.8", {"D", 7, 3}, {"IE", 0, 0}, "IRW"},
};

static void appendCode(RowFields& row, const DestinationCode& form) {
    row.add(form.code);
    if (form.element.kind[0] != 'X') row.add(form.element);
}

EncodingTable makeEncodingsLsu0Lda() {
    EncodingTable rows;
    for (const DestinationCode& form : LDA_FORMS) {
        for (const char* segmentKind : {"0x", "E"}) {
            RowFields row;
            row.add("0x", 2, 17).add(segmentKind, 1, 3);
            appendCode(row, form);
            row.add(form.destKind, 0, 5).add("D", 194, 12);
            appendRow(rows, form.mnemonic, row.take());
        }
    }
    return rows;
}

// Base register and signed 15-bit offset, 40 bits:
// 0X:2:15 t IR:1:5 dest D:706:12. LDO.64.H and LDO.64.L name the half of a
// whole vector register by the mnemonic.
static const DestinationCode LDO_FORMS[] = {
    {"LSU0.LDO.16", {"D", 6, 3}, {"IE", 0, 0}, "IRW"},
    {"LSU0.LDO.32", {"D", 5, 3}, NO_ELEMENT, "IW"},
    {"LSU0.LDO.64", {"D", 0, 2}, {"VEI", 0, 1}, "VRW"},
    {"LSU0.LDO.64", {"D", 4, 3}, NO_ELEMENT, "IW"},
    {"LSU0.LDO.64.H", {"D", 0, 3}, NO_ELEMENT, "VW"},
    {"LSU0.LDO.64.L", {"D", 1, 3}, NO_ELEMENT, "VW"},
    {"LSU0.LDO.8", {"D", 7, 3}, {"IE", 0, 0}, "IRW"},
};

EncodingTable makeEncodingsLsu0Ldo() {
    EncodingTable rows;
    for (const DestinationCode& form : LDO_FORMS) {
        RowFields row;
        row.add("0X", 2, 15);
        appendCode(row, form);
        row.add("IR", 1, 5).add(form.destKind, 0, 5).add("D", 706, 12);
        appendRow(rows, form.mnemonic, row.take());
    }
    return rows;
}

EncodingTable makeEncodingsLsu0Ldcv() {
    EncodingTable rows;
    appendRow(rows, "LSU0.LDCV.X32", {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VW", 0, 5}, {"D", 386, 12}});
    return rows;
}

EncodingTable makeEncodingsLsu0Ldih() {
    EncodingTable rows;
    appendRow(rows, "LSU0.LDIH", {{"0x", 1, 16}, {"IW", 0, 5}, {"D", 898, 11}});
    return rows;
}

EncodingTable makeEncodingsLsu0Ldil() {
    EncodingTable rows;
    appendRow(rows, "LSU0.LDIL", {{"0x", 1, 16}, {"IW", 0, 5}, {"D", 642, 11}});
    return rows;
}
