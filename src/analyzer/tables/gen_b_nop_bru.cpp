// Generation-B resource rows of the NOP and the branch unit. Every row holds
// the unit; a form that changes the flow of control or starts a loop reads the
// instruction pointer (twice in a row in all of them but BRU.JMP).

#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer/tables/gen_b_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

static const ResRowTemplate kNopBruRows[] = {
    {"NOP, BRU.NOP", INSTR_NOP, "", {{BRU, O, 0}}},
    {"BRU.INC", INSTR_NOP, "", {{BRU, O, 0}, {B_IP_0, R, 0}, {B_IP_0, R, 0}}},
    {"BRU.BRA", INSTR_BRANCH, "m", {{BRU, O, 0}, {B_IP_0, R, 0}, {B_IP_0, R, 0}}},
    {"BRU.JMP", INSTR_JUMP, "i", {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {B_IP_0, R, 0}}},
    // Register-file-base updates: one shape for every width, .I before .Z.
    {"BRU.RFB{32,24,16,8}.{I,Z}", INSTR_SYSTEM_CONTROL | INSTR_REGISTER_FILE_BASE, "m",
     {{BRU, O, 0}, {B_RFB_BASE, R, 0}, {B_RFB_BASE, W, 0}, {B_RFB_RMOD, W, 0}}},
    {"BRU.RPI", INSTR_REPEAT_INSTRUCTION, "i",
     {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {B_STATE_SLINF, W, 0}, {B_STATE_SLOOP, W, 0}}},
    {"BRU.RPI", INSTR_REPEAT_INSTRUCTION, "im",
     {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {B_RFB_BASE, R, 0}, {B_STATE_SLINF, W, 0},
      {B_STATE_SLOOP, W, 0}, {B_RFB_BASE, W, 0}, {B_RFB_RMOD, W, 0}, {B_SREPS, W, 0}}},
    {"BRU.RPIM", INSTR_REPEAT_COUNT, "m",
     {{BRU, O, 0}, {B_IP_0, R, 0}, {B_IP_0, R, 0}, {B_STATE_SLINF, W, 0}, {B_STATE_SLOOP, W, 0},
      {B_SREPS, W, 0}}},
    {"BRU.RPL", INSTR_REPEAT_LOOP, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {IRFrp2, O, 0}, {B_IP_0, R, 0},
      {B_IP_0, R, 0}, {B_STATE_MLINF, W, 0}, {B_STATE_MLOOP, W, 0}, {B_MREPS, W, 0}, {B_LEND, W, 0},
      {B_LBEG, W, 0}}},
    {"BRU.RPS", INSTR_REPEAT_LOOP, "im",
     {{Rel(0), R, 0}, {BRU, O, 0}, {IRFrp10, O, 0}, {B_IP_0, R, 0}, {B_IP_0, R, 0}, {B_STATE_MLINF, W, 0},
      {B_STATE_MLOOP, W, 0}, {B_MREPS, W, 0}, {B_LEND, W, 0}, {B_LBEG, W, 0}}},
    {"BRU.SWIC", INSTR_SYSTEM_CONTROL, "m", {{BRU, O, 0}, {B_IP_0, R, 0}, {B_IP_0, R, 0}, {dcu, W, 0}}},
    {"BRU.SWIH", INSTR_SYSTEM_CONTROL | INSTR_SWIH, "m",
     {{BRU, O, 0}, {B_IP_0, R, 0}, {B_IP_0, R, 0}, {dcu, W, 0}}},
    // The swapped-out return address reaches the register file six cycles on.
    {"BRU.SWP", INSTR_JUMP, "i",
     {{Rel(0), RW, 0}, {BRU, O, 0}, {IRFwp2, O, 6}, {IRFrp10, O, 0}, {B_IP_0, R, 0}, {B_IP_0, R, 0}}},
};

void appendNopBruResourceRowsGenB(ResourceRecords& rows) { appendTemplateRows(rows, kNopBruRows); }
