// The plain stores of the load/store units, generation B. Operand 0 is the
// register whose contents are stored; the address is operand 1, an integer
// register or an element of a vector register, or an absolute address in a
// segment.
// Both load/store units take their rows from the templates here; the opcode
// values named in the comments are those of LSU0.

#include <span>
#include <string>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu_rows.h"

using namespace gen_b_rows;

// Two operands, 32 bits, opcode D:2434:12. STI writes its address register
// back.
static EncodingTable stRows(const GenBLsuUnit& unit) {
    return sizedAccessRows(unit, "ST", "STI", READ_REGISTER, 2434);
}

// STX: the ST forms with an index register; opcode D:3266:12.
static EncodingTable stxRows(const GenBLsuUnit& unit) { return indexedAccessRows(unit, "STX", READ_REGISTER, 3266); }

// STI with a third operand; opcode D:2498:12.
static const WidthAndFile STI_REGISTER_FORMS[] = {
    {BITS_128, true}, {BITS_16, false}, {BITS_16, true}, {BITS_32, true}, {BITS_32, false},
    {BITS_64, true},  {BITS_64, false}, {BITS_8, false},  {BITS_8, true},
};

static EncodingTable stiRegRows(const GenBLsuUnit& unit) {
    return registerIncrementRows(unit, "STI", STI_REGISTER_FORMS, READ_REGISTER, 2498);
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

// The LSU0 rows of one width by (sa, sd) group and then by c, but the 8-bit
// rows, which stand by c descending.
static const LongStore LSU0_LONG_STORES[] = {
    {BITS_16, 0, 8, 0, 0},  {BITS_16, 0, 9, 0, 0},  {BITS_16, 0, 10, 0, 0}, {BITS_16, 0, 11, 0, 0},
    {BITS_16, 0, 10, 0, 1}, {BITS_16, 0, 11, 0, 1}, {BITS_16, 0, 10, 1, 0}, {BITS_16, 0, 11, 1, 0},
    {BITS_32, 0, 5, 0, 0},  {BITS_32, 0, 6, 0, 0},  {BITS_32, 0, 7, 0, 0},  {BITS_32, 0, 7, 0, 1},
    {BITS_32, 0, 7, 1, 0},  {BITS_64, 0, 1, 0, 0},  {BITS_64, 0, 2, 0, 0},  {BITS_64, 0, 3, 0, 0},
    {BITS_64, 0, 3, 0, 1},  {BITS_64, 0, 3, 1, 0},  {BITS_8, 0, 15, 0, 0},  {BITS_8, 0, 15, 0, 1},
    {BITS_8, 0, 15, 1, 0},  {BITS_8, 0, 14, 0, 0},  {BITS_8, 0, 14, 0, 1},  {BITS_8, 0, 14, 1, 0},
    {BITS_8, 0, 13, 0, 0},  {BITS_8, 0, 12, 0, 0},  {BITS_16, 1, 8, 0, 0},  {BITS_16, 1, 9, 0, 0},
    {BITS_32, 1, 5, 0, 0},  {BITS_64, 1, 1, 0, 0},  {BITS_8, 1, 12, 0, 0},  {BITS_8, 1, 13, 0, 0},
};

// The LSU1 rows keep that group order at 8 bits too.
static const LongStore LSU1_LONG_STORES[] = {
    {BITS_16, 0, 8, 0, 0},  {BITS_16, 0, 9, 0, 0},  {BITS_16, 0, 10, 0, 0}, {BITS_16, 0, 11, 0, 0},
    {BITS_16, 0, 10, 0, 1}, {BITS_16, 0, 11, 0, 1}, {BITS_16, 0, 10, 1, 0}, {BITS_16, 0, 11, 1, 0},
    {BITS_32, 0, 5, 0, 0},  {BITS_32, 0, 6, 0, 0},  {BITS_32, 0, 7, 0, 0},  {BITS_32, 0, 7, 0, 1},
    {BITS_32, 0, 7, 1, 0},  {BITS_64, 0, 1, 0, 0},  {BITS_64, 0, 2, 0, 0},  {BITS_64, 0, 3, 0, 0},
    {BITS_64, 0, 3, 0, 1},  {BITS_64, 0, 3, 1, 0},  {BITS_8, 0, 12, 0, 0},  {BITS_8, 0, 13, 0, 0},
    {BITS_8, 0, 14, 0, 0},  {BITS_8, 0, 15, 0, 0},  {BITS_8, 0, 14, 0, 1},  {BITS_8, 0, 15, 0, 1},
    {BITS_8, 0, 14, 1, 0},  {BITS_8, 0, 15, 1, 0},  {BITS_16, 1, 8, 0, 0},  {BITS_16, 1, 9, 0, 0},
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

static EncodingTable stLongRows(const GenBLsuUnit& unit, std::span<const LongStore> stores) {
    EncodingTable rows;
    for (const LongStore& store : stores) {
        RowFields row;
        row.add("D", 0, 1)
            .add("D", store.writesBack, 1)
            .add("D", store.addressSelector, 1)
            .add("D", store.sourceSelector, 1)
            .add("D", store.accessCode, 4);
        appendLongStoreBody(row, store);
        row.add(unit.opcode(962, 12));
        appendRow(rows, widthMnemonic(unit.mnemonic(store.writesBack ? "STI" : "ST"), store.width), row.take());
    }
    return rows;
}

// Absolute address, opcode D:1218:12.
static const DatumCode STA_FORMS[] = {
    {"STA.16", {"D", 6, 3}, {"IE", 0, 0}, "IRR"},
    {"STA.32", {"D", 5, 3}, NO_ELEMENT, "IR"},
    {"STA.64", {"D", 4, 3}, NO_ELEMENT, "IR"},
    {"STA.64", {"X", 0, 2}, {"VEI", 0, 1}, "VRR"},
    {"STA.8", {"D", 7, 3}, {"IE", 0, 0}, "IRR"},
};

static EncodingTable staRows(const GenBLsuUnit& unit) { return absoluteAccessRows(unit, STA_FORMS, 1218); }

// Base register and offset, opcode D:1730:12. STO.64.H and STO.64.L name the
// half of a whole vector register by the mnemonic.
static const DatumCode LSU0_STO_FORMS[] = {
    {"STO.16", {"D", 6, 3}, {"IE", 0, 0}, "IRR"},
    {"STO.32", {"D", 5, 3}, NO_ELEMENT, "IR"},
    {"STO.64", {"D", 4, 3}, NO_ELEMENT, "IR"},
    {"STO.64", {"D", 0, 2}, {"VEI", 0, 1}, "VRR"},
    {"STO.64.H", {"D", 0, 3}, NO_ELEMENT, "VR"},
    {"STO.64.L", {"D", 1, 3}, NO_ELEMENT, "VR"},
    {"STO.8", {"D", 7, 3}, {"IE", 0, 0}, "IRR"},
};

// The same forms; LSU1 lists the vector-element row of STO.64 first.
static const DatumCode LSU1_STO_FORMS[] = {
    {"STO.16", {"D", 6, 3}, {"IE", 0, 0}, "IRR"},
    {"STO.32", {"D", 5, 3}, NO_ELEMENT, "IR"},
    {"STO.64", {"D", 0, 2}, {"VEI", 0, 1}, "VRR"},
    {"STO.64", {"D", 4, 3}, NO_ELEMENT, "IR"},
    {"STO.64.H", {"D", 0, 3}, NO_ELEMENT, "VR"},
    {"STO.64.L", {"D", 1, 3}, NO_ELEMENT, "VR"},
    {"STO.8", {"D", 7, 3}, {"IE", 0, 0}, "IRR"},
};

static EncodingTable stoRows(const GenBLsuUnit& unit, std::span<const DatumCode> forms) {
    return offsetAccessRows(unit, forms, 1730);
}

static EncodingTable stcvRows(const GenBLsuUnit& unit) {
    return oneRow(unit.mnemonic("STCV.X32"),
                  {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VR", 0, 5}, unit.opcode(1410, 12)});
}

EncodingTable makeEncodingsLsu0St() { return stRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1St() { return stRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Stx() { return stxRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Stx() { return stxRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0StiReg() { return stiRegRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1StiReg() { return stiRegRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0StLong() { return stLongRows(GEN_B_LSU0, LSU0_LONG_STORES); }
EncodingTable makeEncodingsLsu1StLong() { return stLongRows(GEN_B_LSU1, LSU1_LONG_STORES); }
EncodingTable makeEncodingsLsu0Sta() { return staRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Sta() { return staRows(GEN_B_LSU1); }
EncodingTable makeEncodingsLsu0Sto() { return stoRows(GEN_B_LSU0, LSU0_STO_FORMS); }
EncodingTable makeEncodingsLsu1Sto() { return stoRows(GEN_B_LSU1, LSU1_STO_FORMS); }
EncodingTable makeEncodingsLsu0Stcv() { return stcvRows(GEN_B_LSU0); }
EncodingTable makeEncodingsLsu1Stcv() { return stcvRows(GEN_B_LSU1); }
