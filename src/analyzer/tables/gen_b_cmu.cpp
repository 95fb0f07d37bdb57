// The generation-B CMU block: its families in table order, the typed copy
// and conversion runs interleaved with the others.

#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer/tables/gen_b_cmu_families.h"

void appendCmuResourceRowsGenB(ResourceRecords& rows) {
    appendCmuVectorShiftRows(rows);
    appendCmuClampRows(rows);
    appendCmuMaskRows(rows);
    appendCmuCompareRows(rows);
    appendCmuPlainCopyRows(rows);
    appendCmuCopyToNamedRegisterRows(rows);
    appendCmuWholeVectorCopyRows(rows);
    appendCmuSpecialFormCopyRows(rows);
    appendCmuFloatAndSignedConversionRows(rows);
    appendCmuLookupRows(rows);
    appendCmuMinMaxRows(rows);
    appendCmuInsertShiftAndTransposeRows(rows);
    appendCmuUnsignedConversionRows(rows);
    appendCmuInterleaveAndSignRows(rows);
}
