// Generation-A resource rows of the copy, compare and convert unit. All but
// CMU.ALIGNVEC form the last block of the table.

#include <utility>

#include "analyzer/tables/gen_a_blocks.h"
#include "analyzer/tables/gen_a_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

// Compares: operands read and condition codes written in the issue cycle,
// CCCMU0 for 32-bit elements, two codes for 16, four for 8. Integer operands
// use IRFrp7 and IRFrp6, vector operands VRFrp3 and VRFrp2.
static const ResRowTemplate kCmuCompareRows[] = {
    {"CMU.CMII.{F32,U32,I32}, CMU.CMIIABS.{F32,I32}", 0, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}, {CCCMU0, W, 0}}},
    {"CMU.CMII.{F16,U16,I16}, CMU.CMIIABS.{F16,I16}", 0, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0},
      {{CCCMU0, CCCMU1}, W, 0}}},
    {"CMU.CMII.{U8,U8F,I8}, CMU.CMIIABS.I8", 0, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0},
      {{CCCMU0, CCCMU3}, W, 0}}},
    {"CMU.CMVV.{F32,I32,U32}, CMU.CMVVABS.{F32,I32}", 0, "vv",
     {{Rel(3), R, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}, {CCCMU0, W, 0}}},
    {"CMU.CMVV.{F16,I16,U16}, CMU.CMVVABS.{F16,I16}", 0, "vv",
     {{Rel(3), R, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {{CCCMU0, CCCMU1}, W, 0}}},
    {"CMU.CMVV.{I8,U8,U8F}, CMU.CMVVABS.I8", 0, "vv",
     {{Rel(3), R, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {{CCCMU0, CCCMU3}, W, 0}}},
    {"CMU.CMZ.{I32,F32}", 0, "i",
     {{Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}, {CCCMU0, W, 0}}},
    {"CMU.CMZ.{I32,F32}", 0, "v",
     {{Rel(3), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}, {CCCMU0, W, 0}}},
    {"CMU.CMZ.I32", INSTR_NAMED_REGISTER_OPERAND, "m",
     {{Rel(0), R, 0}, {CMU, O, 0}, {CCCMU0, W, 0}}},
    {"CMU.CMZ.{I16,F16}", 0, "i",
     {{Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}, {{CCCMU0, CCCMU1}, W, 0}}},
    {"CMU.CMZ.{I16,F16}", 0, "v",
     {{Rel(3), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}, {{CCCMU0, CCCMU1}, W, 0}}},
    {"CMU.CMZ.{I8,U8F}", 0, "i",
     {{Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}, {{CCCMU0, CCCMU3}, W, 0}}},
    {"CMU.CMZ.{I8,U8F}", 0, "v",
     {{Rel(3), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}, {{CCCMU0, CCCMU3}, W, 0}}},
};

// Minimum, maximum and clamps: result and write port at cycle 1. CLAMPAB reads
// and writes its first operand and takes a third read port.
static const ResRowTemplate kCmuMinMaxRows[] = {
    {"CMU.{MAX,MIN}.{U32,I32,U16,I16,U8,I8,U8F,F32,F16}, CMU.{CLAMP,CLAMP0}.{F32,F16,I32,I16,I8,U8F}",
     0, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0},
      {IRFrp6, O, 0}}},
    {"CMU.{MAX,MIN}.{U32,I32,U16,I16,U8,I8,U8F,F32,F16}, CMU.{CLAMP,CLAMP0}.{F32,F16,I32,I16,I8,U8F}",
     0, "vvv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0},
      {VRFrp2, O, 0}}},
    {"CMU.CLAMPAB.{U32,I32,U16,I16,U8,I8,U8F,F32,F16}", 0, "iii",
     {{Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0},
      {IRFrp6, O, 0}, {IRFrp10, O, 0}}},
    {"CMU.CLAMPAB.{U32,I32,U16,I16,U8,I8,U8F,F32,F16}", 0, "vvv",
     {{Rel(3), RW, {0, 1}}, {Rel(3), R, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0},
      {VRFrp2, O, 0}, {VRFrp4, O, 0}}},
};

// Copies and conversions within one register file; the conversions between
// integer and float types write at cycle 1. The plain CPII alone carries the
// conflict bit.
static const ResRowTemplate kCmuCopyRows[] = {
    {"CMU.CPII", INSTR_CONFLICT_GROUP_A, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CPII.{U8.U16,I8.I16,I16.I32,I8.I32,I32.I16S,I16.I8S,I32.I8S,U32.U16S,U16.U8S,U32.U8S,"
     "F16H.F32,F16L.F32,F32.F16}",
     0, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CPII.{U8F.F16,U8F.F32,I8.F16,I16.F16,I16.F32,I32.F16,I32.F32,F16.U8FS,F32.U8FS,"
     "F16.I8S,F16.I16S,F32.I16S,F16.I32S,F32.I32S}",
     0, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CPVV, CMU.CPVV.{U8.U16,I8.I16,I16.I32,I8.I32,I32.I16S,I16.I8S,I32.I8S,U32.U16S,"
     "U16.U8S,U32.U8S,F16H.F32,F16L.F32,F32.F16}",
     0, "vv",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CPVV.{U8F.F16,U8F.F32,I8.F16,I16.F16,I16.F32,I32.F16,I32.F32,F16.U8FS,F32.U8FS,"
     "F16.I8S,F16.I16S,F32.I16S,F16.I32S,F32.I32S}",
     0, "vv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0}}},
};

// Transfers between integer registers and vector lanes; a lane operand covers
// the one lane id it resolves to.
static const ResRowTemplate kCmuLaneTransferRows[] = {
    {"CMU.CPIV, CMU.CPIV.X32", 0, "vi",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CPIV.X16", INSTR_LANE_PAIR_MASK, "vi",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CPIVD", 0, "vi",
     {{Rel(0), RW, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}},
    {"CMU.CPVI, CMU.CPVI.X32", 0, "iv",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CPVI.X16", INSTR_LANE_PAIR_READ, "iv",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CPVID", 0, "iv",
     {{Rel(0), W, 0}, {Rel(0), RW, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CPIVR.{X32,X16,X8}", 0, "vi",
     {{Rel(3), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CPIVR.{U8F.F16,U8F.F32,I8.F16,I16.F16,I16.F32,I32.F16,I32.F32}", 0, "vi",
     {{Rel(3), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.{SHLIV,SHRIV}.{X32,X16,X8}", 0, "vvi",
     {{Rel(3), RW, 0}, {Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0},
      {VRFrp3, O, 0}}},
};

// Zeroing: CPZV clears one to four registers through as many write ports;
// CPZT clears the span of special registers its operands give.
static const ResRowTemplate kCmuZeroRows[] = {
    {"CMU.CPZV", 0, "v0",
     {{Rel(3), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}}},
    {"CMU.CPZV", 0, "v1",
     {{Rel(7), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}}},
    {"CMU.CPZV", 0, "v2",
     {{Rel(11), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0}}},
    {"CMU.CPZV", 0, "v3",
     {{Rel(15), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0}, {VRFwp3, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m0",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m1",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m2",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m3",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
};

// Transfers with a special register named by an "m" operand.
static const ResRowTemplate kCmuSpecialRegisterRows[] = {
    {"CMU.CMTI, CMU.CMTI.{BITP,BITN,C16}", INSTR_NAMED_REGISTER_OPERAND, "im",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CPIT", INSTR_LOOP_REGISTER_OPERAND | INSTR_NAMED_REGISTER_OPERAND, "mi",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CPTI", INSTR_NAMED_REGISTER_OPERAND, "im",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}}},
};

// Multi-register moves; the port counts need not match the operand extents.
static const ResRowTemplate kCmuMultiRegisterRows[] = {
    {"CMU.{TP4L,TP4R,ROT4L,ROT4R}", 0, "vv",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0},
      {VRFwp3, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}, {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
    {"CMU.CPVRC, CMU.CPVRC.X32", 0, "vv",
     {{Rel(0), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0},
      {VRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CPVRC.X16", INSTR_LANE_PAIR_MASK, "vv",
     {{Rel(0), W, 0}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0},
      {VRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CPVCR, CMU.CPVCR.X32", 0, "vv",
     {{Rel(3), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
    {"CMU.CPVCR.X16", INSTR_LANE_PAIR_READ, "vv",
     {{Rel(1), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
    {"CMU.{VDILV,VILV}.{X32,X16,X8}", 0, "vvvv",
     {{Rel(3), W, 0}, {Rel(3), W, 0}, {Rel(3), R, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {VRFwp4, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}}},
};

// The align row, built among the VAU rows.
static const ResRowTemplate kCmuAlignVecRow[] = {
    {"CMU.ALIGNVEC", 0, "vvvm",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
      {VRFrp2, O, 0}}},
};

// Forms whose last operand has no usage. VNZD reads nine lane ids.
static const ResRowTemplate kCmuMaskedRows[] = {
    {"CMU.{VSIGN,VSIGNF}.{F32,F16}", 0, "vvm",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.{VSIGN,VSIGNF}.{F32,F16}", 0, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.VSZM.{BYTE,WORD}", INSTR_ELEMENT_MASK_VSZM, "vvm",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VSZM.BYTE", INSTR_ELEMENT_MASK_VSZM, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CMASK", 0, "vim",
     {{Rel(3), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.VNZ.{X32,X16,X8}", 0, "ivm",
     {{Rel(0), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VNZD.{X32,X16,X8}", 0, "ivm",
     {{Rel(0), W, 0}, {Rel(8), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}}},
};

// Table lookups; the four rows of one mnemonic differ in their digit alone.
static const ResRowTemplate kCmuLookupRows[] = {
    {"CMU.LUT.{I32,I16,I8,U32,U16,U8}", 0, "ii0",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.LUT.{I32,I16,I8,U32,U16,U8}", 0, "ii1",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.LUT.{I32,I16,I8,U32,U16,U8}", 0, "ii2",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.LUT.{I32,I16,I8,U32,U16,U8}", 0, "ii3",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.LUTR.{X32,X16,X8}", 0, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.LUTW.{X32,X16,X8}", 0, "ii0",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}},
    {"CMU.LUTW.{X32,X16,X8}", 0, "ii1",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}},
    {"CMU.LUTW.{X32,X16,X8}", 0, "ii2",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}},
    {"CMU.LUTW.{X32,X16,X8}", 0, "ii3",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}},
};

// Builds the align row in a list of its own and returns it by value, so that the VAU block can
// place it between its own rows while the template stays here with the other CMU ones. Nothing is
// added to the table by this call. appendCmuResourceRowsGenA leaves the row out on purpose:
// appending kCmuAlignVecRow there as well would put the row in the table twice.
InstrResourceRecord makeCmuAlignVecResourceRowGenA() {
    ResourceRecords alignRow;
    // The array holds one template with a single plain mnemonic. Keep it that way: front() below
    // needs a list that is not empty, and a second row would be dropped with the list without any
    // sign.
    appendTemplateRows(alignRow, kCmuAlignVecRow);
    // The list ends with this function, so its row can be moved out instead of copied. The
    // std::move is needed because front() yields a reference to an element, which a return
    // statement would otherwise copy.
    return std::move(alignRow.front());
}

// The order of the calls, and of the templates inside each array, sets where the CMU rows stand in
// the table. The signatures of any one mnemonic come from a single array, as the "i", "v" and "m"
// forms of CMU.CMZ.I32 do, so moving a whole call shifts mnemonics but does not reorder the forms
// of one. A new form of an existing mnemonic belongs in the array that already holds it.
void appendCmuResourceRowsGenA(ResourceRecords& rows) {
    // In these templates the Rel usages come first and follow the signature: usage i belongs to
    // operand i. CMII "ii" therefore has its unit usage at position 2, and CMZ "i" at position 1.
    // The codes written are those the predicate rows read: a 32-bit compare writes the CCCMU0 that
    // PEU.PC1C reads, an 8-bit one CCCMU0 to CCCMU3 as read by PEU.PC4C. The "m" form of CMZ.I32
    // takes no read port, and its named-register flag keeps unitPositionKnown false.
    appendTemplateRows(rows, kCmuCompareRows);
    // The result and its write port share cycle 1, so a change to one has to be made to the other.
    // CLAMPAB gives its first operand the cycles {0, 1} as a read-write usage, which
    // splitReadWriteUsage turns into a read in cycle 0 and a write in cycle 1. Its eight usages
    // become nine, and the unit usage moves from position 3 to 4, the place placementFactsOf works
    // out in advance.
    appendTemplateRows(rows, kCmuMinMaxRows);
    // The plain CPII has the same usages as the template after it and stands apart only for its
    // flag, since the flags apply to a whole template: merging the two would spread the conflict
    // bit to the conversions or lose it. CPVV carries no flag and so shares a template with its
    // cycle 0 conversions. What decides the cycle is a change between integer and float: F32.F16
    // writes in cycle 0, F32.I16S in cycle 1.
    appendTemplateRows(rows, kCmuCopyRows);
    // The extent tells a lane from a whole register under the same letter "v": CPIV writes Rel(0),
    // one id, while CPIVR writes Rel(3), four. The X16 forms have the usages of the plain ones and
    // need templates of their own for the lane-pair flags, the mask flag where the lane is written
    // and the read flag where it is read. In CPVID the read-write usage is the second, so
    // splitting it leaves the first in place and moves the unit usage from position 2 to 3.
    appendTemplateRows(rows, kCmuLaneTransferRows);
    // The number in Rel is the offset of the last id, so a CPZV form with digit n covers 4 * (n +
    // 1) ids and ends at 4 * (n + 1) - 1. For "v2" that is Rel(11), twelve ids through three write
    // ports. The CPZT rows differ in their digit alone and keep Rel(0) throughout, because their
    // span comes from the operands; the span flag also keeps unitPositionKnown false for them.
    appendTemplateRows(rows, kCmuZeroRows);
    // Only the integer side of these transfers takes a register file port: CPIT holds a read port,
    // CPTI a write port. The special register is usage 1 in the "im" forms but usage 0 in the "mi"
    // form of CPIT, so the order of the Rel usages has to change with the signature.
    appendTemplateRows(rows, kCmuSpecialRegisterRows);
    // VDILV and VILV have two results, so usages 0 and 1 are writes and the sources follow as
    // usages 2 and 3. The X16 forms of CPVRC and CPVCR halve the extent on the whole-register
    // side, Rel(1) or two ids against the four of X32, yet hold the same ports.
    appendTemplateRows(rows, kCmuMultiRegisterRows);
    // The signature here is one letter longer than the list of Rel usages. For "vvm" usages 0 and
    // 1 belong to the operands, and usage 2 is already the unit, so usage i matches operand i only
    // for the first two.
    appendTemplateRows(rows, kCmuMaskedRows);
    // LUT and LUTW need separate templates because operand 0 changes its role: LUT writes it in
    // cycle 1, while LUTW reads it in cycle 0 together with operand 1. A LUT row therefore reaches
    // cycle 1 and a LUTW row ends in cycle 0. The digit rows repeat the same usages, so a timing
    // change to one of them has to be made in all four.
    appendTemplateRows(rows, kCmuLookupRows);
}
