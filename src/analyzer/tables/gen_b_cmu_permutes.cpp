// Generation-B CMU vector permutes, shifts, interleaves and masks; all write
// in the issue cycle. The four-register transposes and rotations hold every
// vector port of the unit although their rows name one register each.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

static const ResRowTemplate kCmuVectorShiftRows[] = {
    {"CMU.ALIGNVEC", 0, "vvvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
      {VRFrp2, O, 0}}},
    {"CMU.ALIGNVEC", 0, "vvvi",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {VRFrp3, O, 0}, {VRFrp2, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.SHLVEC", 0, "vvi",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
      {IRFrp7, O, 0}}},
    {"CMU.SHLVEC", 0, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.SHRVEC", 0, "vvi",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
      {IRFrp7, O, 0}}},
    {"CMU.SHRVEC", 0, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.ROTVEC", 0, "vvi",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0},
      {IRFrp7, O, 0}}},
    {"CMU.ROTVEC", 0, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
};

static const ResRowTemplate kCmuMaskRows[] = {
    {"CMU.CMASK", 0, "vim",
     {{Rel(15), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
};

static const ResRowTemplate kCmuInsertShiftAndTransposeRows[] = {
    {"CMU.SHLIV.X32, CMU.SHLIV.X16, CMU.SHLIV.X8, CMU.SHRIV.X32, CMU.SHRIV.X16, CMU.SHRIV.X8", 0, "vvi",
     {{Rel(15), RW, 0}, {Rel(15), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0},
      {VRFrp3, O, 0}}},
    {"CMU.{TP4R,TP4L,ROT4L,ROT4R}", 0, "vv",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFwp4, O, 0}, {VRFwp5, O, 0},
      {VRFwp3, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}, {VRFrp4, O, 0}, {VRFrp5, O, 0}}},
};

static const ResRowTemplate kCmuInterleaveAndSignRows[] = {
    {"CMU.VDILV.X32, CMU.VDILV.X16, CMU.VDILV.X8, CMU.VILV.X32, CMU.VILV.X16, CMU.VILV.X8", 0, "vvvv",
     {{Rel(15), W, 0}, {Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {VRFwp4, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}}},
    {"CMU.VNZ.{X32,X16,X8}", 0, "ivm",
     {{Rel(0), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VNZD.{X32,X16,X8}", 0, "ivm",
     {{Rel(0), W, 0}, {Rel(31), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}}},
    {"CMU.VSIGN.F32", 0, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VSIGN.F32", 0, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.VSIGN.F16", 0, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VSIGN.F16", 0, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.VSIGNF.F32", 0, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VSIGNF.F32", 0, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.VSIGNF.F16", 0, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VSIGNF.F16", 0, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.VSZM.{WORD,BYTE}", INSTR_ELEMENT_MASK_VSZM, "vvm",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.VSZM.BYTE", INSTR_ELEMENT_MASK_VSZM, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
};

void appendCmuVectorShiftRows(ResourceRecords& rows) { appendTemplateRows(rows, kCmuVectorShiftRows); }

void appendCmuMaskRows(ResourceRecords& rows) { appendTemplateRows(rows, kCmuMaskRows); }

void appendCmuInsertShiftAndTransposeRows(ResourceRecords& rows) {
    appendTemplateRows(rows, kCmuInsertShiftAndTransposeRows);
}

void appendCmuInterleaveAndSignRows(ResourceRecords& rows) { appendTemplateRows(rows, kCmuInterleaveAndSignRows); }
