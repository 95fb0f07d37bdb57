// Generation-B resource rows of the predicate unit. A row holds the unit and
// the condition codes that the form reads, always from the first code of the
// writing unit; its operands are immediates or names and take no usage.

#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer/tables/gen_b_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

static constexpr InstrFlags P = INSTR_PREDICATE_COMPUTE;
static constexpr InstrFlags PV = INSTR_PREDICATE_COMPUTE | INSTR_VECTOR_PREDICATE;

static const ResRowTemplate kPeuRows[] = {
    {"PEU.{ANDACC,HOLD,ORACC}", INSTR_PREDICATE_ACCUMULATE, "", {{PEU, O, 0}}},
    {"PEU.PC1C", P, "m", {{PEU, O, 0}, {CCR_CMU0, R, 0}}},
    {"PEU.PC1I", P, "m", {{PEU, O, 0}, {CCR_IAU, R, 0}}},
    {"PEU.PC1S", P, "m", {{PEU, O, 0}, {CCR_SAU0, R, 0}}},
    {"PEU.PCC0I.{AND,OR}", P, "m", {{PEU, O, 0}, {CCR_CMU0, R, 0}, {CCR_IAU, R, 0}}},
    {"PEU.PCC1I.{AND,OR}", P, "m", {{PEU, O, 0}, {CCR_CMU8, R, 0}, {CCR_IAU, R, 0}}},
    {"PEU.PC2C.{AND,OR}", P, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU1}, R, 0}}},
    {"PEU.PC4C.{AND,OR}", P, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU3}, R, 0}}},
    {"PEU.PC8C.{AND,OR}", P, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU7}, R, 0}}},
    {"PEU.PC16C.{AND,OR}", P, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU15}, R, 0}}},
    {"PEU.PC2S.{AND,OR}", P, "m", {{PEU, O, 0}, {{CCR_SAU0, CCR_SAU1}, R, 0}}},
    {"PEU.PC4S.{AND,OR}", P, "m", {{PEU, O, 0}, {{CCR_SAU0, CCR_SAU3}, R, 0}}},
    // The operands could name fewer codes; the rows read them all.
    {"PEU.PCXC", P, "mm", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU15}, R, 0}}},
    {"PEU.PCXS", P, "mm", {{PEU, O, 0}, {{CCR_SAU0, CCR_SAU3}, R, 0}}},
    {"PEU.PCCX", P | INSTR_PREDICATE_X_FORM, "m", {{PEU, O, 0}, {CCR_CMU0, R, 0}}},
    {"PEU.PCIX", P | INSTR_PREDICATE_X_FORM, "m", {{PEU, O, 0}, {CCR_IAU, R, 0}}},
    {"PEU.{PVEN4,PSEN4,PL0EN4,PL1EN4,PCEN4}.{BYTE,WORD}", PV, "m", {{PEU, O, 0}}},
    {"PEU.PVEN8", PV | INSTR_LANE_ENABLE_MASK, "m", {{PEU, O, 0}}},
    {"PEU.PVEN8C", PV, "m", {{PEU, O, 0}}},
    // One code per element of the vector; the scalar form a quarter of that.
    {"PEU.PVV32", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU3}, R, 0}}},
    {"PEU.PVV16", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU7}, R, 0}}},
    {"PEU.PVV8", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU15}, R, 0}}},
    {"PEU.PVS32", PV, "m", {{PEU, O, 0}, {CCR_CMU0, R, 0}}},
    {"PEU.PVS16", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU1}, R, 0}}},
    {"PEU.PVS8", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU3}, R, 0}}},
    {"PEU.PVL032", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU3}, R, 0}}},
    {"PEU.PVL016", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU7}, R, 0}}},
    {"PEU.PVL08", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU15}, R, 0}}},
    {"PEU.PVL132", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU3}, R, 0}}},
    {"PEU.PVL116", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU7}, R, 0}}},
    {"PEU.PVL18", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU15}, R, 0}}},
    {"PEU.PVC32", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU3}, R, 0}}},
    {"PEU.PVC16", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU7}, R, 0}}},
    {"PEU.PVC8", PV, "m", {{PEU, O, 0}, {{CCR_CMU0, CCR_CMU15}, R, 0}}},
};

void appendPeuResourceRowsGenB(ResourceRecords& rows) { appendTemplateRows(rows, kPeuRows); }
