// Generation-A resource rows of NOP and of the BRU and PEU units. NOP,
// BRU.NOP and BRU.INC open the table, the PEU rows follow them and the other
// BRU rows come after the PEU rows.

#include "analyzer/tables/gen_a_blocks.h"
#include "analyzer/tables/gen_a_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

// NOP and the BRU forms that only take the unit; they open the table.
static const ResRowTemplate kNopRows[] = {
    {"NOP BRU.{NOP,INC}", INSTR_NOP, "",
     {{BRU, O, 0}}},
};

// The predicate unit reads condition codes and nothing else, all in the issue
// cycle: one, two, four, eight or sixteen codes from the first SAU or CMU code,
// or the IAU code. PCC1I reads CCCMU8, the first code of the upper CMU half.
// The "m" and "mm" rows of PCC0I and PCC1I list their two codes in opposite
// orders.
static const ResRowTemplate kPeuRows[] = {
    {"PEU.{HOLD,ANDACC,ORACC}", INSTR_PREDICATE_ACCUMULATE, "",
     {{PEU, O, 0}}},
    {"PEU.PC1I", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {CCIAU0, R, 0}}},
    {"PEU.PC1S", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {CCSAU0, R, 0}}},
    {"PEU.PC1C", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {CCCMU0, R, 0}}},
    {"PEU.PC2S.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCSAU0, CCSAU1}, R, 0}}},
    {"PEU.PC4S.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCSAU0, CCSAU3}, R, 0}}},
    {"PEU.PC2C.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCCMU0, CCCMU1}, R, 0}}},
    {"PEU.PC4C.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCCMU0, CCCMU3}, R, 0}}},
    {"PEU.PC8C.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCCMU0, CCCMU7}, R, 0}}},
    {"PEU.PC16C.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCCMU0, CCCMU15}, R, 0}}},
    {"PEU.PCC0I.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {CCCMU0, R, 0}, {CCIAU0, R, 0}}},
    {"PEU.PCC1I.{AND,OR}", INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {CCCMU8, R, 0}, {CCIAU0, R, 0}}},
    {"PEU.PCXS", INSTR_PREDICATE_COMPUTE, "mm",
     {{PEU, O, 0}, {{CCSAU0, CCSAU3}, R, 0}}},
    {"PEU.PCXC", INSTR_PREDICATE_COMPUTE, "mm",
     {{PEU, O, 0}, {{CCCMU0, CCCMU15}, R, 0}}},
    {"PEU.PCC0I.{OR,AND}", INSTR_PREDICATE_COMPUTE, "mm",
     {{PEU, O, 0}, {CCIAU0, R, 0}, {CCCMU0, R, 0}}},
    {"PEU.PCC1I.{OR,AND}", INSTR_PREDICATE_COMPUTE, "mm",
     {{PEU, O, 0}, {CCIAU0, R, 0}, {CCCMU8, R, 0}}},
    {"PEU.PCIX.{EQ,NEQ}", INSTR_PREDICATE_X_FORM | INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {CCIAU0, R, 0}}},
    {"PEU.PCCX.{EQ,NEQ}", INSTR_PREDICATE_X_FORM | INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {CCCMU0, R, 0}}},
    {"PEU.{PVV32,PVS32,PVL032,PVL132}", INSTR_VECTOR_PREDICATE | INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCCMU0, CCCMU3}, R, 0}}},
    {"PEU.{PVV16,PVS16,PVL016,PVL116}", INSTR_VECTOR_PREDICATE | INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCCMU0, CCCMU7}, R, 0}}},
    {"PEU.{PVV8,PVS8,PVL08,PVL18}", INSTR_VECTOR_PREDICATE | INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}, {{CCCMU0, CCCMU15}, R, 0}}},
    {"PEU.{PVEN4,PSEN4,PL0EN4,PL1EN4}.{BYTE,WORD} PEU.PVEN8C",
     INSTR_VECTOR_PREDICATE | INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}}},
    {"PEU.PVEN8", INSTR_LANE_ENABLE_MASK | INSTR_VECTOR_PREDICATE | INSTR_PREDICATE_COMPUTE, "m",
     {{PEU, O, 0}}},
};

// A register operand is read through IRFrp10 (the second one of RPL through
// IRFrp2); the loop forms write their loop registers in the issue cycle.
// BRU.SWP swaps its register in the issue cycle but holds the write port until
// cycle 6.
static const ResRowTemplate kBruRows[] = {
    {"BRU.JMP", INSTR_JUMP, "i",
     {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}}},
    {"BRU.SWP", INSTR_JUMP, "i",
     {{Rel(0), RW, 0}, {BRU, O, 0}, {IRFwp2, O, 6}, {IRFrp10, O, 0}}},
    {"BRU.BRA", INSTR_BRANCH, "m",
     {{BRU, O, 0}}},
    {"BRU.RPS", INSTR_REPEAT_LOOP, "im",
     {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {B_MLINF, W, 0}, {B_MLOOP, W, 0}, {B_MREPS, W, 0},
      {B_LEND, W, 0}, {B_LBEG, W, 0}}},
    {"BRU.RPL", INSTR_REPEAT_LOOP, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {IRFrp2, O, 0}, {B_MLINF, W, 0},
      {B_MLOOP, W, 0}, {B_MREPS, W, 0}, {B_LEND, W, 0}, {B_LBEG, W, 0}}},
    {"BRU.RPI", INSTR_REPEAT_INSTRUCTION, "i",
     {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {B_SLINF, W, 0}, {B_SLOOP, W, 0}}},
    {"BRU.RPI", INSTR_REPEAT_INSTRUCTION, "im",
     {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {B_SLINF, W, 0}, {B_SLOOP, W, 0}, {B_RFB, W, 0},
      {B_SREPS, W, 0}}},
    {"BRU.RPIM", INSTR_REPEAT_COUNT, "m",
     {{BRU, O, 0}, {B_SLINF, W, 0}, {B_SLOOP, W, 0}, {B_SREPS, W, 0}}},
    {"BRU.RFB{32,24,16,8}.{I,Z}", INSTR_REGISTER_FILE_BASE | INSTR_SYSTEM_CONTROL, "m",
     {{BRU, O, 0}, {B_RFB, W, 0}}},
    {"BRU.SWIC", INSTR_SYSTEM_CONTROL, "m",
     {{BRU, O, 0}, {dcu, W, 0}}},
    {"BRU.SWIH", INSTR_SWIH | INSTR_SYSTEM_CONTROL, "m",
     {{BRU, O, 0}, {dcu, W, 0}}},
};

void appendNopResourceRowsGenA(ResourceRecords& rows) { appendTemplateRows(rows, kNopRows); }

void appendPeuResourceRowsGenA(ResourceRecords& rows) { appendTemplateRows(rows, kPeuRows); }

void appendBruResourceRowsGenA(ResourceRecords& rows) { appendTemplateRows(rows, kBruRows); }
