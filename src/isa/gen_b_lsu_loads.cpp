// The plain loads of the load/store units, generation B. Operand 0 is the
// register the load writes; the address is operand 1, an integer register or
// an element of a vector register, or an absolute address in a segment.
// Both load/store units take their rows from the templates here; the opcode
// values named in the comments are those of LSU0.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu_rows.h"

using namespace gen_b_rows;

// Two operands, 32 bits, opcode D:3458:12. LDI writes its address register
// back.
static EncodingTable ldRows(const GenBLsuUnit& unit) {
    return sizedAccessRows(unit, "LD", "LDI", WRITTEN_REGISTER, 3458);
}

// LDX: the LD forms with an index register; opcode D:3010:12.
static EncodingTable ldxRows(const GenBLsuUnit& unit) { return indexedAccessRows(unit, "LDX", WRITTEN_REGISTER, 3010); }

// LDI with a third operand; opcode D:3522:12.
static const WidthAndFile LDI_REGISTER_FORMS[] = {
    {BITS_128, true}, {BITS_16, false}, {BITS_16, true}, {BITS_32, true}, {BITS_32, false},
    {BITS_64, false}, {BITS_64, true},  {BITS_8, false},  {BITS_8, true},
};

static EncodingTable ldiRegRows(const GenBLsuUnit& unit) {
    return registerIncrementRows(unit, "LDI", LDI_REGISTER_FORMS, WRITTEN_REGISTER, 3522);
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

static EncodingTable ldLongRows(const GenBLsuUnit& unit) {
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
        row.add(unit.opcode(2754, 12));
        appendRow(rows, widthMnemonic(unit.mnemonic(load.writesBack ? "LDI" : "LD"), load.width), row.take());
    }
    return rows;
}

// Absolute address, opcode D:194:12.
static const DatumCode LDA_FORMS[] = {
    {"LDA.16", {"D", 6, 3}, {"IE", 0, 0}, "IRW"},
    {"LDA.32", {"D", 5, 3}, NO_ELEMENT, "IW"},
    {"LDA.64", {"D", 4, 3}, NO_ELEMENT, "IW"},
    {"LDA.64", {"X", 0, 2}, {"VEI", 0, 1}, "VRW"},
    {"LDA.8", {"D", 7, 3}, {"IE", 0, 0}, "IRW"},
};

static EncodingTable ldaRows(const GenBLsuUnit& unit) { return absoluteAccessRows(unit, LDA_FORMS, 194); }

// Base register and offset, opcode D:706:12. LDO.64.H and LDO.64.L name the
// half of a whole vector register by the mnemonic.
static const DatumCode LDO_FORMS[] = {
    {"LDO.16", {"D", 6, 3}, {"IE", 0, 0}, "IRW"},
    {"LDO.32", {"D", 5, 3}, NO_ELEMENT, "IW"},
    {"LDO.64", {"D", 0, 2}, {"VEI", 0, 1}, "VRW"},
    {"LDO.64", {"D", 4, 3}, NO_ELEMENT, "IW"},
    {"LDO.64.H", {"D", 0, 3}, NO_ELEMENT, "VW"},
    {"LDO.64.L", {"D", 1, 3}, NO_ELEMENT, "VW"},
    {"LDO.8", {"D", 7, 3}, {"IE", 0, 0}, "IRW"},
};

static EncodingTable ldoRows(const GenBLsuUnit& unit) { return offsetAccessRows(unit, LDO_FORMS, 706); }

static EncodingTable ldcvRows(const GenBLsuUnit& unit) {
    return oneRow(unit.mnemonic("LDCV.X32"),
                  {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VW", 0, 5}, unit.opcode(386, 12)});
}

static EncodingTable ldihRows(const GenBLsuUnit& unit) {
    return oneRow(unit.mnemonic("LDIH"), {{"0x", 1, 16}, {"IW", 0, 5}, unit.opcode(898, 11)});
}

static EncodingTable ldilRows(const GenBLsuUnit& unit) {
    return oneRow(unit.mnemonic("LDIL"), {{"0x", 1, 16}, {"IW", 0, 5}, unit.opcode(642, 11)});
}

EncodingTable makeEncodingsLsu0Ld() { return ldRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Ld() { return ldRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Ldx() { return ldxRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Ldx() { return ldxRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0LdiReg() { return ldiRegRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1LdiReg() { return ldiRegRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0LdLong() { return ldLongRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1LdLong() { return ldLongRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Lda() { return ldaRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Lda() { return ldaRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Ldo() { return ldoRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Ldo() { return ldoRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Ldcv() { return ldcvRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Ldcv() { return ldcvRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Ldih() { return ldihRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Ldih() { return ldihRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Ldil() { return ldilRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Ldil() { return ldilRows(GEN_B_LSU1); }
