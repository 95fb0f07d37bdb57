// Generation-A resource rows of the scalar arithmetic unit.

#include "analyzer/tables/gen_a_blocks.h"
#include "analyzer/tables/gen_a_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

// Add-type arithmetic: result at cycle 2 for F32 and F16, 1 otherwise, and the
// shared adder as the last usage. Operand usages pair with the ports after the
// unit: IRFwp1 for the destination, IRFrp2 and IRFrp3 for the sources.
// Condition codes follow the element width: CCSAU0 for 32 bits, two codes for
// 16, four for 8.
static const ResRowTemplate kSauAddRows[] = {
    {"SAU.{ADD,ADIFF}.F32", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 2}, {SHARED_ADDER, O, 2}}},
    {"SAU.ADD.F32", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0}, {CCSAU0, W, 2},
      {SHARED_ADDER, O, 2}}},
    {"SAU.SUB.F32", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {S_STATE, W, 2}, {CCSAU0, W, 2}, {SHARED_ADDER, O, 2}}},
    {"SAU.SUB.F32", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0}, {S_STATE, W, 2},
      {CCSAU0, W, 2}, {SHARED_ADDER, O, 2}}},
    {"SAU.{ADD,SUB,ADIFF}.F16", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 2}, {SHARED_ADDER, O, 2}}},
    {"SAU.{ADD,SUB}.F16", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 2}, {SHARED_ADDER, O, 2}}},
    {"SAU.{ADD,SUB}.I32", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {S_STATE, W, 1}, {CCSAU0, W, 1}, {SHARED_ADDER, O, 1}}},
    {"SAU.{ADD,SUB}.I32", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0}, {S_STATE, W, 1},
      {CCSAU0, W, 1}, {SHARED_ADDER, O, 1}}},
    {"SAU.{IADDS,ISUBS}.{U32,I32} SAU.ADIFF.{I32,U32} SAU.AVG.X32", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 1}, {SHARED_ADDER, O, 1}}},
    {"SAU.{IADDS,ISUBS}.{U32,I32}", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0}, {CCSAU0, W, 1},
      {SHARED_ADDER, O, 1}}},
    {"SAU.{ADD,SUB}.I16 SAU.{IADDS,ISUBS}.{U16,I16} SAU.ADIFF.{I16,U16} SAU.AVG.X16",
     INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 1}, {SHARED_ADDER, O, 1}}},
    {"SAU.{ADD,SUB}.I16 SAU.{IADDS,ISUBS}.{U16,I16}", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 1}, {SHARED_ADDER, O, 1}}},
    {"SAU.{ADD,SUB}.I8 SAU.{IADDS,ISUBS}.{U8,I8} SAU.ADIFF.{I8,U8} SAU.AVG.X8",
     INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU3}, W, 1}, {SHARED_ADDER, O, 1}}},
    {"SAU.{ADD,SUB}.I8 SAU.{IADDS,ISUBS}.{U8,I8}", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 1}, {SHARED_ADDER, O, 1}}},
    {"SAU.{ADDCI,SUBCI}", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {S_STATE, R, 0}, {S_STATE, W, 1}, {CCSAU0, W, 1}, {SHARED_ADDER, O, 1}}},
};

// Multiplies: result at cycle 2. MUL.F16 writes one code only, and MUL.U8F
// alone carries no flag.
static const ResRowTemplate kSauMultiplyRows[] = {
    {"SAU.MUL.{F32,F16,I32} SAU.IMULS.{U32,I32} SAU.ILMULH.{I32,U32}", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 2}}},
    {"SAU.MUL.{F32,F16,I32} SAU.IMULS.{U32,I32}", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0}, {CCSAU0, W, 2}}},
    {"SAU.MUL.I16 SAU.IMULS.{U16,I16} SAU.ILMULH.{I16,U16}", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 2}}},
    {"SAU.MUL.I16 SAU.IMULS.{U16,I16}", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 2}}},
    {"SAU.MUL.I8 SAU.IMULS.{U8,I8} SAU.ILMULH.{I8,U8}", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU3}, W, 2}}},
    {"SAU.MUL.I8 SAU.IMULS.{U8,I8}", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 2}}},
    {"SAU.MUL.U8F", 0, "iii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU3}, W, 2}}},
};

// Division and modulo: the unit is taken in the issue cycle only, the result
// comes 7 to 14 cycles later.
static const ResRowTemplate kSauDivideRows[] = {
    {"SAU.DIV.F32", 0, "iii",
     {{Rel(0), W, 11}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 11}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 11}}},
    {"SAU.DIV.{I32,U32}", 0, "iii",
     {{Rel(0), W, 13}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 13}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 13}}},
    {"SAU.DIV.F16", 0, "iii",
     {{Rel(0), W, 7}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 7}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 7}}},
    {"SAU.DIV.{I16,U16}", 0, "iii",
     {{Rel(0), W, 8}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 8}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 8}}},
    {"SAU.MOD.{U32,I32}", 0, "iii",
     {{Rel(0), W, 14}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 14}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 14}}},
    {"SAU.MOD.{U32,I32}", 0, "iim",
     {{Rel(0), W, 14}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 14}, {IRFrp2, O, 0}, {CCSAU0, W, 14}}},
    {"SAU.MOD.{U16,I16}", 0, "iii",
     {{Rel(0), W, 9}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 9}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 9}}},
    {"SAU.MOD.{U16,I16}", 0, "iim",
     {{Rel(0), W, 9}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 9}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 9}}},
};

// Single-source functions; an "iv" source is one lane, read through VRFrp2.
static const ResRowTemplate kSauFunctionRows[] = {
    {"SAU.FRAC.F32", 0, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0}, {CCSAU0, W, 1}}},
    {"SAU.FRAC.F16 SAU.SUMX.{I16,U16}", 0, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 1}}},
    {"SAU.{SQT,RCP,RQT,SIN,COS,ATN,LOG2,EXP2} SAU.SUMX.F16", 0, "ii",
     {{Rel(0), W, 4}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 4}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 4}}},
    {"SAU.{SQT,RCP,RQT,SIN,COS,ATN,LOG2,EXP2}", 0, "iv",
     {{Rel(0), W, 4}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 4}, {VRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 4}}},
};

// Accumulator forms writing S_ACC. The usage order of the delayed F32 and F16
// W forms is relied on when an accumulating instruction in the cycle before
// moves them; the integer W forms write S_ACC one cycle before their result.
static const ResRowTemplate kSauAccumulatorRows[] = {
    {"SAU.{MACP,MACN,MACPZ,MACNZ}.{F32,F16}", INSTR_ACCUMULATE, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFrp2, O, 0}, {IRFrp3, O, 0}, {S_ACC, W, 4}}},
    {"SAU.{MACP,MACN,MACPZ,MACNZ}.{I32,I16,I8,U32,U16,U8}", INSTR_ACCUMULATE, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFrp2, O, 0}, {IRFrp3, O, 0}, {S_ACC, W, 2}}},
    {"SAU.{ACCP,ACCN,ACCPZ,ACCNZ}.{F32,F16}", INSTR_ACCUMULATE, "i",
     {{Rel(0), R, 0}, {SAU, O, 0}, {IRFrp2, O, 0}, {S_ACC, W, 2}}},
    {"SAU.{ACCP,ACCN,ACCPZ,ACCNZ}.{I32,I16,I8,U32,U16,U8}", INSTR_ACCUMULATE, "i",
     {{Rel(0), R, 0}, {SAU, O, 0}, {IRFrp2, O, 0}, {S_ACC, W, 0}}},
    {"SAU.{MACPW,MACNW}.F32", INSTR_ACC_WRITE_DELAY | INSTR_ACC_WRITE_FORM, "iii",
     {{Rel(0), W, 4}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 4}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {S_ACC, W, 4}, {CCSAU0, W, 4}}},
    {"SAU.{MACPW,MACNW}.F16", INSTR_ACC_WRITE_DELAY | INSTR_ACC_WRITE_FORM, "iii",
     {{Rel(0), W, 4}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 4}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {S_ACC, W, 4}, {{CCSAU0, CCSAU1}, W, 4}}},
    {"SAU.{MACPW,MACNW}.{I32,U32}", INSTR_ACC_WRITE_FORM, "iii",
     {{Rel(0), W, 3}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 3}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 3}, {S_ACC, W, 2}}},
    {"SAU.{MACPW,MACNW}.{I16,U16}", INSTR_ACC_WRITE_FORM, "iii",
     {{Rel(0), W, 3}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 3}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 3}, {S_ACC, W, 2}}},
    {"SAU.{MACPW,MACNW}.{I8,U8}", INSTR_ACC_WRITE_FORM, "iii",
     {{Rel(0), W, 3}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 3}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU3}, W, 3}, {S_ACC, W, 2}}},
    {"SAU.{ACCPW,ACCNW}.F32", INSTR_ACC_WRITE_DELAY | INSTR_ACC_WRITE_FORM, "ii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0}, {S_ACC, W, 2},
      {CCSAU0, W, 2}}},
    {"SAU.{ACCPW,ACCNW}.F16", INSTR_ACC_WRITE_DELAY | INSTR_ACC_WRITE_FORM, "ii",
     {{Rel(0), W, 2}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 2}, {IRFrp2, O, 0}, {S_ACC, W, 2},
      {{CCSAU0, CCSAU1}, W, 2}}},
    {"SAU.{ACCPW,ACCNW}.{I32,U32}", INSTR_ACC_WRITE_FORM, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0}, {CCSAU0, W, 1},
      {S_ACC, W, 0}}},
    {"SAU.{ACCPW,ACCNW}.{I16,U16}", INSTR_ACC_WRITE_FORM, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 1}, {S_ACC, W, 0}}},
    {"SAU.{ACCPW,ACCNW}.{I8,U8}", INSTR_ACC_WRITE_FORM, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 1}, {S_ACC, W, 0}}},
};

// Shifts and rotates: result at cycle 1.
static const ResRowTemplate kSauShiftRows[] = {
    {"SAU.{ROL,SHL}.X32", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 1}}},
    {"SAU.{ROL,SHL}.X32", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0}, {CCSAU0, W, 1}}},
    {"SAU.SHR.{U32,I32} SAU.SHD.I32", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {S_STATE, W, 1}, {CCSAU0, W, 1}}},
    {"SAU.SHR.{U32,I32} SAU.SHD.I32", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0}, {S_STATE, W, 1},
      {CCSAU0, W, 1}}},
    {"SAU.{ROL,SHL}.X16 SAU.SHR.{U16,I16} SAU.SHD.I16", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU1}, W, 1}}},
    {"SAU.{ROL,SHL}.X16 SAU.SHR.{U16,I16} SAU.SHD.I16", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 1}}},
    {"SAU.{ROL,SHL}.X8 SAU.SHR.{U8,I8} SAU.SHD.I8", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU3}, W, 1}}},
    {"SAU.{ROL,SHL}.X8 SAU.SHR.{U8,I8} SAU.SHD.I8", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 1}}},
};

// Logic and byte operations with the result in the issue cycle.
static const ResRowTemplate kSauLogicRows[] = {
    {"SAU.{AND,OR,XOR}", INSTR_SAU_ARITHMETIC, "iii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {CCSAU0, W, 0}}},
    {"SAU.NOT SAU.ABS.{I32,F32}", INSTR_SAU_ARITHMETIC, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0}, {CCSAU0, W, 0}}},
    {"SAU.ABS.{I16,F16}", INSTR_SAU_ARITHMETIC, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 0}}},
    {"SAU.ABS.I8", INSTR_SAU_ARITHMETIC, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 0}}},
    {"SAU.{CMB,SWZ}", INSTR_SAU_ARITHMETIC, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 0}}},
    {"SAU.ALIGNBYTE", INSTR_SAU_ARITHMETIC, "iiim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0},
      {IRFrp3, O, 0}, {{CCSAU0, CCSAU3}, W, 0}}},
};

// Reductions to a scalar. Extent 3 reads a whole vector register, or four
// consecutive integer registers in the "ii" rows of SUMX.I32, U32 and F32.
static const ResRowTemplate kSauReductionRows[] = {
    {"SAU.{ONESX,ZEROSX}.{X32,X64,X128}", 0, "iv",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {VRFrp2, O, 0}, {CCSAU0, W, 1}}},
    {"SAU.SUMX.{I32,U32}", 0, "ii",
     {{Rel(0), W, 1}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0}, {CCSAU0, W, 1}}},
    {"SAU.SUMX.{I32,U32}", 0, "iv",
     {{Rel(0), W, 1}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {VRFrp2, O, 0}, {CCSAU0, W, 1}}},
    {"SAU.SUMX.{I16,U16}", 0, "iv",
     {{Rel(0), W, 1}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {VRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 1}}},
    {"SAU.SUMX.F16", 0, "iv",
     {{Rel(0), W, 4}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 4}, {VRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 4}}},
    {"SAU.SUMX.{I8,U8}", 0, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 1}}},
    {"SAU.SUMC SAU.SUMX.{I8,U8}", 0, "iv",
     {{Rel(0), W, 1}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 1}, {VRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 1}}},
    {"SAU.SUMX.F32", 0, "iv",
     {{Rel(0), W, 4}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 4}, {VRFrp2, O, 0}, {CCSAU0, W, 4}}},
    {"SAU.SUMX.F32", 0, "ii",
     {{Rel(0), W, 4}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 4}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 4}}},
    {"SAU.{ANDX,ORX,XORX}.X32", 0, "iv",
     {{Rel(0), W, 0}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {VRFrp2, O, 0}, {CCSAU0, W, 0}}},
    {"SAU.{ANDX,ORX,XORX}.X16", 0, "iv",
     {{Rel(0), W, 0}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {VRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 0}}},
    {"SAU.{ANDX,ORX,XORX}.X16", 0, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU1}, W, 0}}},
    {"SAU.{ANDX,ORX,XORX}.X8", 0, "iv",
     {{Rel(0), W, 0}, {Rel(3), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {VRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 0}}},
    {"SAU.{ANDX,ORX,XORX}.X8", 0, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {SAU, O, 0}, {IRFwp1, O, 0}, {IRFrp2, O, 0},
      {{CCSAU0, CCSAU3}, W, 0}}},
};

// Adds the SAU block to the end of the caller's rows, after whatever is already there.
// makeResourceRecordsGenA calls it between the VAU and IAU blocks, and the order of the calls
// below becomes the order of the families in that table until it is sorted. A new row array in
// this file yields no rows until it gets a call here, and calling the function twice on one
// container would add the block twice. The capacity of 1460 reserved by the caller is no limit: a
// larger total only costs a reallocation.
void appendSauResourceRowsGenA(ResourceRecords& rows) {
    // In these rows the destination, IRFwp1, the condition codes and SHARED_ADDER share one cycle,
    // so a latency change has to touch all of them. An F32 add issued at cycle n and an I32 add
    // issued at n+1 both need the adder and IRFwp1 at n+2. SUB.F32 has its own rows because it
    // writes S_STATE, which ADD.F32 and ADIFF.F32 do not. ADDCI and SUBCI list S_STATE twice, read
    // at 0 and written at 1. The "iim" rows drop the second source together with IRFrp3.
    appendTemplateRows(rows, kSauAddRows);
    // Multiplies take no SHARED_ADDER and leave S_STATE alone, but they still meet the adds at the
    // write port: a multiply issued at cycle n and an I32 add issued at n+1 both hold IRFwp1 at
    // n+2. A pair such as {CCSAU0, CCSAU3} is a first and last id, 221 to 224, so it covers four
    // codes and depends on the ids staying consecutive. ILMULH and MUL.U8F appear only with two
    // register sources, which is why the "iim" patterns are shorter than their "iii" partners.
    appendTemplateRows(rows, kSauMultiplyRows);
    // Because SAU is held at cycle 0 only, these rows let another SAU instruction issue in the
    // next cycle while the division is still running. The later conflict is at the write port:
    // DIV.F32 issued at 0 and MUL.F32 issued at 9 both need IRFwp1 at 11. For integers, MOD comes
    // one cycle after DIV of the same width, 14 against 13 for 32 bits and 9 against 8 for 16.
    // Only MOD has an immediate form, and there are no 8-bit rows here.
    appendTemplateRows(rows, kSauDivideRows);
    // Some SUMX forms live in this family: the "ii" rows of I16 and U16 share the usages of
    // FRAC.F16, and the "ii" row of F16 shares those of SQT and its neighbours. The other SUMX
    // rows are in the reduction family, so a change to SUMX has to look at both. FRAC and the
    // integer sums finish at cycle 1, the rest at 4. The "ii" and "iv" rows of SQT and its
    // neighbours differ only in the read port, IRFrp2 against VRFrp2, so the two forms compete for
    // SAU but not for a read port.
    appendTemplateRows(rows, kSauFunctionRows);
    // The plain forms have no destination, so both operands of an "ii" MACP row are sources and
    // neither IRFwp1 nor a condition code is used. A W form writes S_ACC in the same cycle as its
    // plain form: 4 for floating-point MAC, 2 for integer MAC, 2 for floating-point ACC and 0 for
    // integer ACC. Keep the two in step when changing either. S_ACC stands before the codes in the
    // delayed rows and after them in the integer ones. MACP.F32 issued at n and ACCP.F32 issued at
    // n+2 both write S_ACC at n+4.
    appendTemplateRows(rows, kSauAccumulatorRows);
    // Timing matches the integer adds, but without SHARED_ADDER, so a shift issued one cycle after
    // an F32 add competes with it for IRFwp1 and not for the adder. Only the 32-bit SHR and SHD
    // rows write S_STATE; ROL.X32 and SHL.X32 do not, which keeps them in rows of their own, while
    // at 16 and 8 bits all four operations share one row. A shift count held in a register is read
    // through IRFrp3, and an immediate count adds no usage.
    appendTemplateRows(rows, kSauShiftRows);
    // With every usage at cycle 0, these instructions need IRFwp1 at once, so an AND issued at n+1
    // meets an I32 add or a shift issued at n, whose result also lands at n+1. AND, OR, XOR and
    // NOT carry no element type and write CCSAU0 alone, whereas CMB, SWZ and ALIGNBYTE write all
    // four codes. ALIGNBYTE reads two registers; the trailing "m" in its "iiim" form brings no
    // usage.
    appendTemplateRows(rows, kSauLogicRows);
    // Latency follows the operation: 0 for ANDX, ORX and XORX, 1 for the bit counts and integer
    // sums, 4 for the F16 and F32 sums. Rel(3) spans the named operand and the three after it, yet
    // the row lists a single read port, IRFrp2 or VRFrp2, for the whole group. The "ii" rows of
    // 8-bit SUMX and of 8-bit and 16-bit ANDX, ORX and XORX use Rel(0) instead, since they reduce
    // the elements packed in one integer register. These are the last SAU rows; the caller appends
    // the IAU block next.
    appendTemplateRows(rows, kSauReductionRows);
}
