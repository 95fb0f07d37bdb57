#pragma once
// The blocks of the generation-B resource rows. makeResourceRecordsGenB calls
// them in table order; each appends its rows at the end.

#include "common/instr_resource_record.h"

void appendNopBruResourceRowsGenB(ResourceRecords& rows);
// The CMU block interleaves its copy and conversion rows with the others.
void appendCmuResourceRowsGenB(ResourceRecords& rows);
void appendIauResourceRowsGenB(ResourceRecords& rows);
// Family by family, each family's LSU0 rows followed by its LSU1 rows.
void appendLsuResourceRowsGenB(ResourceRecords& rows);
void appendPeuResourceRowsGenB(ResourceRecords& rows);
void appendSauResourceRowsGenB(ResourceRecords& rows);
void appendVauResourceRowsGenB(ResourceRecords& rows);
