// The generation-B CMU block: its families in table order, the typed copy
// and conversion runs interleaved with the others.

#include <string>

#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

// Rows come out mnemonic by mnemonic, with the forms in list order inside each: nine CLAMPAB types
// with two forms give eighteen rows, iii before vvv for each type.
void appendCmuRows(ResourceRecords& rows, const char* mnemonics, std::initializer_list<CmuForm> forms) {
    forEachBraceForm(mnemonics, [&](std::string_view mnemonic) {
        const char* text = internRowText(mnemonic);
        for (const CmuForm& form : forms) {
            // A fresh vector for each row keeps the code usage added below out of the shared
            // shape.
            std::vector<ResourceUsage> usages = makeUsages(form.shape->usages);
            // The range is inclusive and comes last: 16 codes run from CCR_CMU0 to CCR_CMU0 + 15,
            // and 0 adds no usage.
            if (form.codes > 0)
                usages.emplace_back(CCR_CMU0, CCR_CMU0 + form.codes - 1, WRITE, form.shape->codeCycle,
                                    form.shape->codeCycle);
            rows.emplace_back(text, form.shape->flags, form.signature, std::move(usages));
        }
    });
}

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
    // Float to unsigned integer is not here; the signed run above already appended it.
    appendCmuUnsignedConversionRows(rows);
    appendCmuInterleaveAndSignRows(rows);
}
