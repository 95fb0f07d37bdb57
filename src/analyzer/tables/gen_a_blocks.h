#pragma once
// The blocks of the generation-A resource rows. makeResourceRecordsGenA calls
// them in table order; each appends its rows at the end.

#include "common/instr_resource_record.h"

void appendNopResourceRowsGenA(ResourceRecords& rows);
void appendPeuResourceRowsGenA(ResourceRecords& rows);
void appendBruResourceRowsGenA(ResourceRecords& rows);
// The VAU block holds the CMU.ALIGNVEC row between VAU.ALIGNBYTE and VAU.ALIGNWORD.
void appendVauResourceRowsGenA(ResourceRecords& rows);
void appendSauResourceRowsGenA(ResourceRecords& rows);
void appendIauResourceRowsGenA(ResourceRecords& rows);
void appendLsu0ResourceRowsGenA(ResourceRecords& rows);
void appendLsu1ResourceRowsGenA(ResourceRecords& rows);
// Every CMU row but CMU.ALIGNVEC.
void appendCmuResourceRowsGenA(ResourceRecords& rows);
InstrResourceRecord makeCmuAlignVecResourceRowGenA();
