// Generation-B CMU vector permutes, shifts, interleaves and masks; all write
// in the issue cycle and no condition code. Immediate amounts, selectors and
// patterns take no usage; the element suffixes do not change the usages.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

static const CmuShape kAlignByImmediate = {
    0,
    {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
     {VRFrp2, O, 0}}};
// The integer amount's port follows both vector read ports, in operand order.
static const CmuShape kAlignByRegister = {
    0,
    {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
     {VRFrp2, O, 0}, {IRFrp7, O, 0}}};
static const CmuShape kShiftByRegister = {
    0,
    {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
     {IRFrp7, O, 0}}};
static const CmuShape kShiftByImmediate = {
    0, {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}};
static const CmuShape kMask = {0, {{Rel(15), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}};
// Operand 0 is read and written, operand 1 written, through one write port;
// the read port of operand 0 comes after that of the amount.
static const CmuShape kInsertingShift = {
    0,
    {{Rel(15), RW, 0}, {Rel(15), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {VRFrp3, O, 0}}};
// Four registers move although the usages name one destination and one
// source: every vector port of the unit is held.
static const CmuShape kFourRegisters = {
    0,
    {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0}, {VRFwp3, O, 0},
     {VRFrp3, O, 0}, {VRFrp2, O, 0}, {VRFrp4, O, 0}, {VRFrp5, O, 0}}};
static const CmuShape kInterleave = {
    0,
    {{Rel(15), W, 0}, {Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0},
     {VRFrp3, O, 0}, {VRFrp2, O, 0}}};
static const CmuShape kNonZero = {0, {{Rel(0), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}}};
// The source is a pair of consecutive vector registers.
static const CmuShape kNonZeroOfPair = {
    0, {{Rel(0), W, 0}, {Rel(31), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}}};
static const CmuShape kVectorSign = {0, {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}};
static const CmuShape kIntegerSign = {0, {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}};
// The lane mask of the instruction comes from the letters of operand 2.
static const CmuShape kVectorZeroMask = {
    INSTR_ELEMENT_MASK_VSZM, {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}};
static const CmuShape kIntegerZeroMask = {
    INSTR_ELEMENT_MASK_VSZM, {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}};

void appendCmuVectorShiftRows(ResourceRecords& rows) {
    appendCmuRows(rows, "CMU.ALIGNVEC", {{"vvvm", &kAlignByImmediate}, {"vvvi", &kAlignByRegister}});
    appendCmuRows(rows, "CMU.{SHLVEC,SHRVEC,ROTVEC}", {{"vvi", &kShiftByRegister}, {"vvm", &kShiftByImmediate}});
}

void appendCmuMaskRows(ResourceRecords& rows) { appendCmuRows(rows, "CMU.CMASK", {{"vim", &kMask}}); }

void appendCmuInsertShiftAndTransposeRows(ResourceRecords& rows) {
    appendCmuRows(rows, "CMU.{SHLIV,SHRIV}.{X32,X16,X8}", {{"vvi", &kInsertingShift}});
    appendCmuRows(rows, "CMU.{TP4R,TP4L,ROT4L,ROT4R}", {{"vv", &kFourRegisters}});
}

void appendCmuInterleaveAndSignRows(ResourceRecords& rows) {
    appendCmuRows(rows, "CMU.{VDILV,VILV}.{X32,X16,X8}", {{"vvvv", &kInterleave}});
    appendCmuRows(rows, "CMU.VNZ.{X32,X16,X8}", {{"ivm", &kNonZero}});
    appendCmuRows(rows, "CMU.VNZD.{X32,X16,X8}", {{"ivm", &kNonZeroOfPair}});
    appendCmuRows(rows, "CMU.{VSIGN,VSIGNF}.{F32,F16}", {{"vvm", &kVectorSign}, {"iim", &kIntegerSign}});
    appendCmuRows(rows, "CMU.VSZM.WORD", {{"vvm", &kVectorZeroMask}});
    appendCmuRows(rows, "CMU.VSZM.BYTE", {{"vvm", &kVectorZeroMask}, {"iim", &kIntegerZeroMask}});
}
