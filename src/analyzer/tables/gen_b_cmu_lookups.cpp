// Generation-B CMU table look-ups. The table lives in vector registers but
// no usage names its lanes: a row holds only the vector port through which the
// table is reached. The digit of the signature does not change the usages.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

// The element arrives in operand 0 one cycle after issue.
static const CmuShape kLookUp = {
    0, {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {VRFrp3, O, 0}}};
// Both operands are read; the table is written through VRFwp1.
static const CmuShape kTableWrite = {
    0, {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}};

void appendCmuLookupRows(ResourceRecords& rows) {
    appendCmuRows(rows, "CMU.LUT.{I32,I16,I8,U32,U16,U8}",
                  {{"ii0", &kLookUp}, {"ii1", &kLookUp}, {"ii2", &kLookUp}, {"ii3", &kLookUp}});
    appendCmuRows(rows, "CMU.LUTR.X32", {{"ii", &kLookUp}});
    appendCmuRows(rows, "CMU.LUTR.{X16,X8}", {{"ir", &kLookUp}});
    appendCmuRows(rows, "CMU.LUTW.{X32,X16,X8}",
                  {{"ii0", &kTableWrite}, {"ii1", &kTableWrite}, {"ii2", &kTableWrite}, {"ii3", &kTableWrite}});
}
