// Generation-B CMU copies between special forms: special registers named by
// an operand, lane groups, and runs of registers whose length the last operand
// gives (the count itself takes no usage). All write in the issue cycle.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

// Operand 0 names the register written; a loop register moves the write one
// cycle later, a loop bound ends the analysis.
static const CmuShape kIntegerToNamedRegister = {
    INSTR_NAMED_REGISTER_OPERAND | INSTR_LOOP_REGISTER_OPERAND,
    {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}}};
static const CmuShape kNamedRegisterToInteger = {
    INSTR_NAMED_REGISTER_OPERAND, {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}}};
// Four lanes of the source are read through all four vector read ports.
static const CmuShape kLanesToVector = {
    0,
    {{Rel(15), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}, {VRFrp4, O, 0},
     {VRFrp5, O, 0}}};
static const CmuShape kLanePairToLanes = {
    INSTR_LANE_PAIR_READ,
    {{Rel(7), W, 0}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}, {VRFrp4, O, 0},
     {VRFrp5, O, 0}}};
// The same, with the instruction's lane mask narrowed to operand 0's pair.
static const CmuShape kLanePairToMaskedLanes = {
    INSTR_LANE_PAIR_MASK,
    {{Rel(7), W, 0}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}, {VRFrp4, O, 0},
     {VRFrp5, O, 0}}};
static const CmuShape kZeroOneVector = {0, {{Rel(15), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}}};
static const CmuShape kZeroTwoVectors = {0, {{Rel(31), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}}};
static const CmuShape kZeroThreeVectors = {
    0, {{Rel(47), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0}}};
static const CmuShape kZeroFourVectors = {
    0, {{Rel(63), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0}, {VRFwp3, O, 0}}};
// Usage 0 spans the named registers from operand 0 on, as many as operand 1
// says; no port.
static const CmuShape kZeroNamedSpan = {INSTR_REGISTER_SPAN_OPERAND, {{Rel(0), W, 0}, {CMU, O, 0}}};
static const CmuShape kZeroOneInteger = {0, {{Rel(0), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}}};
static const CmuShape kZeroTwoIntegers = {0, {{Rel(1), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0}}};
static const CmuShape kZeroThreeIntegers = {
    0, {{Rel(2), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0}, {IRFwp4, O, 0}}};
static const CmuShape kZeroFourIntegers = {
    0, {{Rel(3), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0}, {IRFwp4, O, 0}, {IRFwp5, O, 0}}};

void appendCmuCopyToNamedRegisterRows(ResourceRecords& rows) {
    appendCmuRows(rows, "CMU.CPIT", {{"mi", &kIntegerToNamedRegister}});
}

void appendCmuSpecialFormCopyRows(ResourceRecords& rows) {
    appendCmuRows(rows, "CMU.CPTI", {{"im", &kNamedRegisterToInteger}});
    appendCmuRows(rows, "CMU.CPVCR CMU.CPVCR.X32", {{"vc", &kLanesToVector}});
    appendCmuRows(rows, "CMU.CPVCR.X16", {{"cc", &kLanePairToLanes}});
    appendCmuRows(rows, "CMU.CPVRC CMU.CPVRC.X32", {{"vc", &kLanesToVector}});
    appendCmuRows(rows, "CMU.CPVRC.X16", {{"cc", &kLanePairToMaskedLanes}});
    appendCmuRows(rows, "CMU.CPZV",
                  {{"v0", &kZeroOneVector}, {"v1", &kZeroTwoVectors}, {"v2", &kZeroThreeVectors},
                   {"v3", &kZeroFourVectors}});
    appendCmuRows(rows, "CMU.CPZT",
                  {{"m0", &kZeroNamedSpan}, {"m1", &kZeroNamedSpan}, {"m2", &kZeroNamedSpan}, {"m3", &kZeroNamedSpan}});
    appendCmuRows(rows, "CMU.CPZI",
                  {{"i0", &kZeroOneInteger}, {"i1", &kZeroTwoIntegers}, {"i2", &kZeroThreeIntegers},
                   {"i3", &kZeroFourIntegers}});
}
