// Generation-A resource rows of the vector arithmetic unit, with the one CMU
// row that the block holds (CMU.ALIGNVEC, between VAU.ALIGNBYTE and
// VAU.ALIGNWORD).

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "analyzer/tables/gen_a_blocks.h"
#include "analyzer/tables/gen_a_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

// Add-type arithmetic: result at cycle 2 for F32 and F16, 1 otherwise, and the
// adder that VAU and SAU share taken in the result cycle, as the last usage.
// Operand usages pair with the ports after the unit: VRFwp0 for the
// destination, VRFrp0 and VRFrp1 for the sources.
static const ResRowTemplate kVauAddRows[] = {
    {"VAU.{ADD,SUB,ADIFF}.{F32,F16}", INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 2}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 2}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}, {SHARED_ADDER, O, 2}}},
    {"VAU.{ADD,SUB}.{F32,F16}", INSTR_VAU_ARITHMETIC, "vvm",
     {{Rel(3), W, 2}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 2}, {VRFrp0, O, 0},
      {SHARED_ADDER, O, 2}}},
    {"VAU.{ADD,SUB}.I32", INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}, {V_STATE, W, 1}, {SHARED_ADDER, O, 1}}},
    {"VAU.{ADD,SUB}.I32", INSTR_VAU_ARITHMETIC, "vvm",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0}, {V_STATE, W, 1},
      {SHARED_ADDER, O, 1}}},
    {"VAU.{ADD,SUB}.{I16,I8} VAU.{IADDS,ISUBS}.{U32,I32,U16,I16,U8,I8} VAU.ADIFF.{I32,U32,I16,"
     "U16,I8,U8}",
     INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}, {SHARED_ADDER, O, 1}}},
    {"VAU.{ADD,SUB}.{I16,I8} VAU.{IADDS,ISUBS}.{U32,I32,U16,I16,U8,I8}", INSTR_VAU_ARITHMETIC, "vvm",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0},
      {SHARED_ADDER, O, 1}}},
    {"VAU.{ADDCI,SUBCI}", INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}, {V_STATE, R, 0}, {V_STATE, W, 1}, {SHARED_ADDER, O, 1}}},
};

// Multiplies, integer and float alike: result at cycle 2.
static const ResRowTemplate kVauMultiplyRows[] = {
    {"VAU.MUL.{F32,I32,F16,I16,I8,U8F} VAU.IMULS.{U32,I32,U16,I16,U8,I8} VAU.ILMULH.{I32,U32,"
     "I16,U16,I8,U8}",
     INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 2}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 2}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}}},
    {"VAU.MUL.{F32,I32,F16,I16,I8} VAU.IMULS.{U32,I32,U16,I16,U8,I8}", INSTR_VAU_ARITHMETIC, "vvm",
     {{Rel(3), W, 2}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 2}, {VRFrp0, O, 0}}},
};

// Multiply-accumulate and accumulate. The forms without W have no destination;
// the W forms write one. The usage order of the delayed F32 and F16 W forms is
// relied on when an accumulating instruction in the cycle before moves them.
static const ResRowTemplate kVauAccumulatorRows[] = {
    {"VAU.{MACP,MACN,MACPZ,MACNZ}.{F32,F16}", INSTR_VAU_ARITHMETIC | INSTR_ACCUMULATE, "vv",
     {{Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFrp0, O, 0}, {VRFrp1, O, 0},
      {{V_ACC0, V_ACC3}, W, 4}}},
    {"VAU.{MACP,MACN,MACPZ,MACNZ}.{I32,I16,I8,U32,U16,U8}",
     INSTR_VAU_ARITHMETIC | INSTR_ACCUMULATE, "vv",
     {{Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFrp0, O, 0}, {VRFrp1, O, 0},
      {{V_ACC0, V_ACC3}, W, 2}}},
    {"VAU.{MACPW,MACNW}.{F32,F16}",
     INSTR_VAU_ARITHMETIC | INSTR_ACC_WRITE_DELAY | INSTR_ACC_WRITE_FORM, "vvv",
     {{Rel(3), W, 4}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 4}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}, {{V_ACC0, V_ACC3}, W, 4}}},
    {"VAU.{MACPW,MACNW}.{I32,I16,I8,U32,U16,U8}", INSTR_VAU_ARITHMETIC | INSTR_ACC_WRITE_FORM, "vvv",
     {{Rel(3), W, 3}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 3}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}, {{V_ACC0, V_ACC3}, W, 2}}},
    {"VAU.{ACCP,ACCN,ACCPZ,ACCNZ}.{F32,F16}", INSTR_VAU_ARITHMETIC | INSTR_ACCUMULATE, "v",
     {{Rel(3), R, 0}, {VAU, O, 0}, {VRFrp0, O, 0}, {{V_ACC0, V_ACC3}, W, 2}}},
    {"VAU.{ACCP,ACCN,ACCPZ,ACCNZ}.{I32,I16,I8,U32,U16,U8}",
     INSTR_VAU_ARITHMETIC | INSTR_ACCUMULATE, "v",
     {{Rel(3), R, 0}, {VAU, O, 0}, {VRFrp0, O, 0}, {{V_ACC0, V_ACC3}, W, 0}}},
    {"VAU.{ACCPW,ACCNW}.{F32,F16}",
     INSTR_VAU_ARITHMETIC | INSTR_ACC_WRITE_DELAY | INSTR_ACC_WRITE_FORM, "vv",
     {{Rel(3), W, 2}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 2}, {VRFrp0, O, 0},
      {{V_ACC0, V_ACC3}, W, 2}}},
    {"VAU.{ACCPW,ACCNW}.{I32,I16,I8,U32,U16,U8}", INSTR_VAU_ARITHMETIC | INSTR_ACC_WRITE_FORM, "vv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0},
      {{V_ACC0, V_ACC3}, W, 0}}},
};

// Single-cycle forms with two sources or a lane mask. The align pair ends this
// part of the block: the CMU align row joins the block between its two rows.
static const ResRowTemplate kVauBitwiseRows[] = {
    {"VAU.{AND,OR,XOR}", INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 0}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}}},
    {"VAU.CMB.{WORD,BYTE}", INSTR_ELEMENT_MASK_CMB, "vvm",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 0}, {VRFrp0, O, 0}}},
    {"VAU.{ALIGNBYTE,ALIGNWORD}", INSTR_VAU_ARITHMETIC, "vvvm",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 0}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}}},
};

// Averages, rotates and shifts: result at cycle 1, no shared adder.
static const ResRowTemplate kVauShiftRows[] = {
    {"VAU.AVG.{X32,X16,X8} VAU.{ROL,SHL}.{X32,X16,X8} VAU.SHR.{U16,I16,U8,I8} VAU.SHD.{I16,I8}",
     INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}}},
    {"VAU.{ROL,SHL}.{X32,X16,X8} VAU.SHR.{U16,I16,U8,I8} VAU.SHD.{I16,I8}", INSTR_VAU_ARITHMETIC, "vvm",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0}}},
    {"VAU.SHR.{U32,I32} VAU.SHD.I32", INSTR_VAU_ARITHMETIC, "vvv",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0},
      {VRFrp1, O, 0}, {V_STATE, W, 1}}},
    {"VAU.SHR.{U32,I32} VAU.SHD.I32", INSTR_VAU_ARITHMETIC, "vvm",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 1}, {VRFrp0, O, 0}, {V_STATE, W, 1}}},
};

// Single-cycle forms with one source.
static const ResRowTemplate kVauUnaryRows[] = {
    {"VAU.ABS.{F32,F16,I32,I16,I8} VAU.NOT", INSTR_VAU_ARITHMETIC, "vv",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {VAU, O, 0}, {VRFwp0, O, 0}, {VRFrp0, O, 0}}},
};

void appendVauResourceRowsGenA(ResourceRecords& rows) {
    const std::size_t blockStart = rows.size();
    appendTemplateRows(rows, kVauAddRows);
    appendTemplateRows(rows, kVauMultiplyRows);
    appendTemplateRows(rows, kVauAccumulatorRows);
    appendTemplateRows(rows, kVauBitwiseRows);
    appendTemplateRows(rows, kVauShiftRows);
    appendTemplateRows(rows, kVauUnaryRows);
    auto alignByte = std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(blockStart), rows.end(),
                                  [](const InstrResourceRecord& row) {
                                      return std::string_view(row.mnemonic) == "VAU.ALIGNBYTE";
                                  });
    if (alignByte != rows.end()) ++alignByte;
    rows.insert(alignByte, makeCmuAlignVecResourceRowGenA());
}
