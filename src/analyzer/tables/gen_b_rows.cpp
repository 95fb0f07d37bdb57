// The generation-B resource table. Its rows are not written yet: until they
// are, generation-B chips look every mnemonic up in an empty table.

#include "analyzer/instr_resource_record.h"

ResourceRecords makeResourceRecordsGenB() {
    return {};
}
