// Generation-B CMU copies between special forms: special registers named by
// an operand, lane groups, and runs of registers whose length the last operand
// gives. All write in the issue cycle.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

static const ResRowTemplate kCmuCopyToNamedRegisterRows[] = {
    {"CMU.CPIT", INSTR_NAMED_REGISTER_OPERAND | INSTR_LOOP_REGISTER_OPERAND, "mi",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}}},
};

static const ResRowTemplate kCmuSpecialFormCopyRows[] = {
    {"CMU.CPTI", INSTR_NAMED_REGISTER_OPERAND, "im",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}}},
    {"CMU.CPVCR, CMU.CPVCR.X32", 0, "vc",
     {{Rel(15), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
    {"CMU.CPVCR.X16", INSTR_LANE_PAIR_READ, "cc",
     {{Rel(7), W, 0}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
    {"CMU.CPVRC, CMU.CPVRC.X32", 0, "vc",
     {{Rel(15), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
    {"CMU.CPVRC.X16", INSTR_LANE_PAIR_MASK, "cc",
     {{Rel(7), W, 0}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0},
      {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
    {"CMU.CPZV", 0, "v0",
     {{Rel(15), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}}},
    {"CMU.CPZV", 0, "v1",
     {{Rel(31), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}}},
    {"CMU.CPZV", 0, "v2",
     {{Rel(47), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0}}},
    {"CMU.CPZV", 0, "v3",
     {{Rel(63), W, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0}, {VRFwp3, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m0",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m1",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m2",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
    {"CMU.CPZT", INSTR_REGISTER_SPAN_OPERAND, "m3",
     {{Rel(0), W, 0}, {CMU, O, 0}}},
    {"CMU.CPZI", 0, "i0",
     {{Rel(0), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}}},
    {"CMU.CPZI", 0, "i1",
     {{Rel(1), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0}}},
    {"CMU.CPZI", 0, "i2",
     {{Rel(2), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0}, {IRFwp4, O, 0}}},
    {"CMU.CPZI", 0, "i3",
     {{Rel(3), W, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0}, {IRFwp4, O, 0}, {IRFwp5, O, 0}}},
};

void appendCmuCopyToNamedRegisterRows(ResourceRecords& rows) {
    appendTemplateRows(rows, kCmuCopyToNamedRegisterRows);
}

void appendCmuSpecialFormCopyRows(ResourceRecords& rows) { appendTemplateRows(rows, kCmuSpecialFormCopyRows); }
