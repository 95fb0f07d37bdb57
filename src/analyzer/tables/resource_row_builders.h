#pragma once
// The row builders of the analyzer tables, one per instruction-set
// generation: every row in build order. The build runs them to write the
// tables the analyzer reads (tools/table_generator.cpp).

#include "common/instr_resource_record.h"

ResourceRecords makeResourceRecordsGenA();
ResourceRecords makeResourceRecordsGenB();
