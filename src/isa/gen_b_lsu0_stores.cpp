// The plain stores of the LSU0 unit, generation B. Operand 0 is the register
// whose contents are stored; the address is operand 1, an integer register
// or an element of a vector register, or an absolute address in a segment.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_row_helpers.h"

using namespace gen_b_rows;

// Two operands, 32 bits: D:i:1 D:va:1 asel D:vd:1 se addr src D:2434:12.
// STI writes its address register back and has no vector-element address.
EncodingTable makeEncodingsLsu0St() {
    EncodingTable rows;
    for (int32_t writesBack : {0, 1}) {
        const char* stem = writesBack ? "LSU0.STI" : "LSU0.ST";
        for (int32_t width : SIZED_ACCESS_WIDTHS) {
            for (const SizedAccess& access : sizedAccessesOf(width, !writesBack)) {
                RowFields row;
                row.add("D", writesBack, 1);
                appendSizedAccess(row, access, READ_REGISTER, false);
                row.add("D", 2434, 12);
                appendRow(rows, widthMnemonic(stem, width), row.take());
            }
        }
    }
    return rows;
}

// STX: the ST forms with an index register, operand 2; 40 bits:
// X:0:4 D:va:1 asel D:vd:1 se IR:2:5 addr src D:3266:12.
EncodingTable makeEncodingsLsu0Stx() {
    EncodingTable rows;
    for (int32_t width : SIZED_ACCESS_WIDTHS) {
        for (const SizedAccess& access : sizedAccessesOf(width, true)) {
            RowFields row;
            row.add("X", 0, 4);
            appendSizedAccess(row, access, READ_REGISTER, true);
            row.add("D", 3266, 12);
            appendRow(rows, widthMnemonic("LSU0.STX", width), row.take());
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

// STI with a third operand, 33 bits: se D:vd:1 IR:2:5 IR:1:5 src D:2498:12.
// A whole integer register's size-element code is one 5-bit field here.
static const WidthAndFile STI_REGISTER_FORMS[] = {
    {BITS_128, true}, {BITS_16, false}, {BITS_16, true}, {BITS_32, true}, {BITS_32, false},
    {BITS_64, true},  {BITS_64, false}, {BITS_8, false},  {BITS_8, true},
};

EncodingTable makeEncodingsLsu0StiReg() {
    EncodingTable rows;
    for (const WidthAndFile& form : STI_REGISTER_FORMS) {
        RowFields row;
        if (!form.vector && (form.width == BITS_32 || form.width == BITS_64)) {
            row.add("D", form.width == BITS_32 ? 4 : 2, 5);
        } else {
            appendSizeElement(row, form.width, form.vector);
        }
        row.add("D", form.vector ? 1 : 0, 1)
            .add("IR", 2, 5)
            .add("IR", 1, 5)
            .add(sizedOperandKind(READ_REGISTER, form.width, form.vector), 0, 5)
            .add("D", 2498, 12);
        appendRow(rows, widthMnemonic("LSU0.STI", form.width), row.take());
    }
    return rows;
}

// Three or four operands, 40 bits: D:0:1 D:i:1 D:sa:1 D:sd:1 D:c:4 body
// D:962:12. c holds the width code, then 1 for a vector address, then 1 for a
// vector source. sa is 1 when the vector address is written with a selector,
// sd when the source is; the body's last slot is always the source register.
namespace {
struct LongStore {
    int32_t width;
    int32_t writesBack;
    int32_t accessCode;
    int32_t addressSelector;  // sa
    int32_t sourceSelector;   // sd
};
}  // namespace

static const LongStore LONG_STORES[] = {
    {BITS_16, 0, 8, 0, 0},  {BITS_16, 0, 9, 0, 0},  {BITS_16, 0, 10, 0, 0}, {BITS_16, 0, 11, 0, 0},
    {BITS_16, 0, 10, 0, 1}, {BITS_16, 0, 11, 0, 1}, {BITS_16, 0, 10, 1, 0}, {BITS_16, 0, 11, 1, 0},
    {BITS_32, 0, 5, 0, 0},  {BITS_32, 0, 6, 0, 0},  {BITS_32, 0, 7, 0, 0},  {BITS_32, 0, 7, 0, 1},
    {BITS_32, 0, 7, 1, 0},  {BITS_64, 0, 1, 0, 0},  {BITS_64, 0, 2, 0, 0},  {BITS_64, 0, 3, 0, 0},
    {BITS_64, 0, 3, 0, 1},  {BITS_64, 0, 3, 1, 0},  {BITS_8, 0, 15, 0, 0},  {BITS_8, 0, 15, 0, 1},
    {BITS_8, 0, 15, 1, 0},  {BITS_8, 0, 14, 0, 0},  {BITS_8, 0, 14, 0, 1},  {BITS_8, 0, 14, 1, 0},
    {BITS_8, 0, 13, 0, 0},  {BITS_8, 0, 12, 0, 0},  {BITS_16, 1, 8, 0, 0},  {BITS_16, 1, 9, 0, 0},
    {BITS_32, 1, 5, 0, 0},  {BITS_64, 1, 1, 0, 0},  {BITS_8, 1, 12, 0, 0},  {BITS_8, 1, 13, 0, 0},
};

static void appendLongStoreBody(RowFields& row, const LongStore& store) {
    const bool vectorAddress = (store.accessCode & 2) != 0;
    const bool vectorSource = (store.accessCode & 1) != 0;
    const char* wholeSource = vectorSource ? "VR" : "IR";
    if (!vectorAddress) {
        row.add("X", 0, 5).add("IR", 2, 5).add("IR", 1, 5).add(wholeSource, 0, 5);
    } else if (store.addressSelector) {
        row.add("X", 0, 3).add("VE", 1, 2).add("IR", 2, 5).add("VRR", 1, 5).add(wholeSource, 0, 5);
    } else if (store.sourceSelector) {
        row.add("IR", 2, 5);
        appendSlotSelector(row, vectorSource, store.width, 0);
        row.add("VR", 1, 5).add(vectorSource ? "VRR" : "IRR", 0, 5);
    } else if (!vectorSource && (store.width == BITS_32 || store.width == BITS_64)) {
        row.add("IR", 2, 5).add("X", 0, 5).add("VR", 1, 5).add("IR", 0, 5);
    } else {
        row.add("IR", 3, 5).add("IR", 2, 5).add("VR", 1, 5).add(wholeSource, 0, 5);
    }
}

EncodingTable makeEncodingsLsu0StLong() {
    EncodingTable rows;
    for (const LongStore& store : LONG_STORES) {
        RowFields row;
        row.add("D", 0, 1)
            .add("D", store.writesBack, 1)
            .add("D", store.addressSelector, 1)
            .add("D", store.sourceSelector, 1)
            .add("D", store.accessCode, 4);
        appendLongStoreBody(row, store);
        row.add("D", 962, 12);
        appendRow(rows, widthMnemonic(store.writesBack ? "LSU0.STI" : "LSU0.ST", store.width), row.take());
    }
    return rows;
}

// The width code t of the absolute and offset stores, with the field of
// operand 0: an 8- or 16-bit integer source is written with the selector 0
// (IE:0:0 takes no bits), a 64-bit vector source names its half by the
// inverted element bit (1 for element 0).
namespace {
struct SourceCode {
    const char* mnemonic;
    EncodingField code;
    EncodingField element;  // NO_ELEMENT when the code stands alone
    const char* sourceKind;
};
}  // namespace

static constexpr EncodingField NO_ELEMENT = {"X", 0, 0};

static void appendCode(RowFields& row, const SourceCode& form) {
    row.add(form.code);
    if (form.element.kind[0] != 'X') row.add(form.element);
}

// Absolute address, 40 bits: 0x:2:17 seg t src D:1218:12, each form twice:
// the segment as a number, then as a segment name.
static const SourceCode STA_FORMS[] = {
    {"LSU0.STA.16", {"D", 6, 3}, {"IE", 0, 0}, "IRR"},
    {"LSU0.STA.32", {"D", 5, 3}, NO_ELEMENT, "IR"},
    {"LSU0.STA.64", {"D", 4, 3}, NO_ELEMENT, "IR"},
    {"LSU0.STA.64", {"X", 0, 2}, {"VEI", 0, 1}, "VRR"},
    {"LSU0.STA.8", {"D", 7, 3}, {"IE", 0, 0}, "IRR"},
};

EncodingTable makeEncodingsLsu0Sta() {
    EncodingTable rows;
    for (const SourceCode& form : STA_FORMS) {
        for (const char* segmentKind : {"0x", "E"}) {
            RowFields row;
            row.add("0x", 2, 17).add(segmentKind, 1, 3);
            appendCode(row, form);
            row.add(form.sourceKind, 0, 5).add("D", 1218, 12);
            appendRow(rows, form.mnemonic, row.take());
        }
    }
    return rows;
}

// Base register and signed 15-bit offset, 40 bits:
// 0X:2:15 t IR:1:5 src D:1730:12. STO.64.H and STO.64.L name the half of a
// whole vector register by the mnemonic.
static const SourceCode STO_FORMS[] = {
    {"LSU0.STO.16", {"D", 6, 3}, {"IE", 0, 0}, "IRR"},
    {"LSU0.STO.32", {"D", 5, 3}, NO_ELEMENT, "IR"},
    {"LSU0.STO.64", {"D", 4, 3}, NO_ELEMENT, "IR"},
    {"LSU0.STO.64", {"D", 0, 2}, {"VEI", 0, 1}, "VRR"},
    {"LSU0.STO.64.H", {"D", 0, 3}, NO_ELEMENT, "VR"},
    {"LSU0.STO.64.L", {"D", 1, 3}, NO_ELEMENT, "VR"},
    {"LSU0.STO.8", {"D", 7, 3}, {"IE", 0, 0}, "IRR"},
};

EncodingTable makeEncodingsLsu0Sto() {
    EncodingTable rows;
    for (const SourceCode& form : STO_FORMS) {
        RowFields row;
        row.add("0X", 2, 15);
        appendCode(row, form);
        row.add("IR", 1, 5).add(form.sourceKind, 0, 5).add("D", 1730, 12);
        appendRow(rows, form.mnemonic, row.take());
    }
    return rows;
}

EncodingTable makeEncodingsLsu0Stcv() {
    EncodingTable rows;
    appendRow(rows, "LSU0.STCV.X32", {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VR", 0, 5}, {"D", 1410, 12}});
    return rows;
}
