// Generation-A resource rows of the integer arithmetic unit.

#include "analyzer/tables/gen_a_blocks.h"
#include "analyzer/tables/gen_a_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

// Destination, register or immediate sources, all in the issue cycle. Operand
// usages pair with the ports that follow the unit: IRFwp0 for the destination,
// IRFrp0 and IRFrp1 for the sources. CCIAU0 is written by every IAU row.
static const ResRowTemplate kIauSingleCycleRows[] = {
    {"IAU.{ADD,SUB,SHL,SHD} IAU.SHR.{U32,I32}", 0, "iii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {I_STATE, W, 0}, {CCIAU0, W, 0}}},
    {"IAU.ADD", INSTR_ADD_IMMEDIATE, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {I_STATE, W, 0},
      {CCIAU0, W, 0}}},
    {"IAU.SUB", INSTR_SUB_IMMEDIATE, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {I_STATE, W, 0},
      {CCIAU0, W, 0}}},
    {"IAU.{SHL,SHD} IAU.SHR.{U32,I32}", 0, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {I_STATE, W, 0},
      {CCIAU0, W, 0}}},
    {"IAU.{ADDCI,SUBCI}", 0, "iii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {S_STATE, R, 0}, {I_STATE, W, 0}, {CCIAU0, W, 0}}},
    {"IAU.{AVG,ADDSU,SUBSU,MAXU,MINU,ADDSI,SUBSI,MAXI,MINI,ROL,AND,OR,XOR,CLAMP0,CLAMP,FEXTI,"
     "FEXTJI,FEXTU,FEXTJU}",
     0, "iii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {CCIAU0, W, 0}}},
    {"IAU.{ADDSU,SUBSU,ADDSI,SUBSI,ROL}", 0, "iim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {CCIAU0, W, 0}}},
    {"IAU.{FEXTI,FEXTU}", 0, "iimm",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {CCIAU0, W, 0}}},
    {"IAU.ALIGN", 0, "iiim",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {CCIAU0, W, 0}}},
};

// Multiplies: sources read in the issue cycle, result, write port and code one
// cycle later. LMULL also writes I_STATE, after its code.
static const ResRowTemplate kIauMultiplyRows[] = {
    {"IAU.{MUL,MULSU,MULSI,LMULH}", 0, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 1}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {CCIAU0, W, 1}}},
    {"IAU.{MUL,MULSU,MULSI}", 0, "iim",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 1}, {IRFrp0, O, 0}, {CCIAU0, W, 1}}},
    {"IAU.LMULL", 0, "iii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 1}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {CCIAU0, W, 1}, {I_STATE, W, 1}}},
};

// One source, result in the issue cycle.
static const ResRowTemplate kIauSingleSourceRows[] = {
    {"IAU.{ONES,ZEROS,ABS,BSR,BSRINV,BSF,BSFINV,NOT,RVRS}", 0, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {CCIAU0, W, 0}}},
    {"IAU.{ABSCI,XORT}", 0, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {I_STATE, W, 0},
      {CCIAU0, W, 0}}},
};

// Operand 0 is read and written (RW) and takes one more read port after the
// paired ones; CMPI only reads its register and writes nothing but the code.
static const ResRowTemplate kIauInPlaceRows[] = {
    {"IAU.{DECCMP,INCS}", 0, "im",
     {{Rel(0), RW, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {CCIAU0, W, 0}}},
    {"IAU.CMPI", 0, "im",
     {{Rel(0), R, 0}, {IAU, O, 0}, {IRFrp0, O, 0}, {CCIAU0, W, 0}}},
    {"IAU.FINS", 0, "iimm",
     {{Rel(0), RW, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {IRFrp1, O, 0},
      {CCIAU0, W, 0}}},
    {"IAU.FINSJ", 0, "iii",
     {{Rel(0), RW, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {IRFrp11, O, 0}, {CCIAU0, W, 0}}},
};

void appendIauResourceRowsGenA(ResourceRecords& rows) {
    appendTemplateRows(rows, kIauSingleCycleRows);
    appendTemplateRows(rows, kIauMultiplyRows);
    appendTemplateRows(rows, kIauSingleSourceRows);
    appendTemplateRows(rows, kIauInPlaceRows);
}
