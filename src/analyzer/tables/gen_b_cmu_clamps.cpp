// Generation-B CMU clamps, minimum and maximum: two sources read at issue,
// the result written one cycle later. CLAMPAB also reads its destination in
// that cycle, through a third read port; MAX and MIN write all sixteen
// condition codes with the result, whatever their element type.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

static const CmuShape kTwoIntegerSources = {
    0,
    {{Rel(0), W, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {IRFrp6, O, 0}},
    1};
static const CmuShape kTwoVectorSources = {
    0,
    {{Rel(15), W, 1}, {Rel(15), R, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0},
     {VRFrp2, O, 0}},
    1};
static const CmuShape kIntegerReadWriteDestination = {
    0,
    {{Rel(0), RW, 1}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}, {IRFrp6, O, 0},
     {IRFrp10, O, 0}}};
static const CmuShape kVectorReadWriteDestination = {
    0,
    {{Rel(15), RW, 1}, {Rel(15), R, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0},
     {VRFrp2, O, 0}, {VRFrp4, O, 0}}};

void appendCmuClampRows(ResourceRecords& rows) {
    // Type by type, CLAMP0 before CLAMP; the float types list the vector row first.
    appendCmuRows(rows, "CMU.CLAMP0.F32 CMU.CLAMP.F32 CMU.CLAMP0.F16 CMU.CLAMP.F16",
                  {{"vvv", &kTwoVectorSources}, {"iii", &kTwoIntegerSources}});
    appendCmuRows(rows,
                  "CMU.CLAMP0.I32 CMU.CLAMP.I32 CMU.CLAMP0.I16 CMU.CLAMP.I16 CMU.CLAMP0.I8 CMU.CLAMP.I8 "
                  "CMU.CLAMP0.U8F CMU.CLAMP.U8F",
                  {{"iii", &kTwoIntegerSources}, {"vvv", &kTwoVectorSources}});
    appendCmuRows(rows, "CMU.CLAMPAB.{F32,F16,U8F,I32,I16,I8,U32,U16,U8}",
                  {{"iii", &kIntegerReadWriteDestination}, {"vvv", &kVectorReadWriteDestination}});
}

void appendCmuMinMaxRows(ResourceRecords& rows) {
    // Every type and both operand classes write all sixteen codes.
    const std::initializer_list<CmuForm> integerFirst = {{"iii", &kTwoIntegerSources, 16},
                                                         {"vvv", &kTwoVectorSources, 16}};
    const std::initializer_list<CmuForm> vectorFirst = {{"vvv", &kTwoVectorSources, 16},
                                                        {"iii", &kTwoIntegerSources, 16}};
    appendCmuRows(rows, "CMU.MAX.{F32,F16,U8F,I32,I16,I8}", integerFirst);
    appendCmuRows(rows, "CMU.MAX.U32", vectorFirst);
    appendCmuRows(rows, "CMU.MAX.{U16,U8}", integerFirst);
    appendCmuRows(rows, "CMU.MIN.F32", vectorFirst);
    appendCmuRows(rows, "CMU.MIN.F16", integerFirst);
    appendCmuRows(rows, "CMU.MIN.U8F", vectorFirst);
    appendCmuRows(rows, "CMU.MIN.{I32,I16,I8,U32,U16,U8}", integerFirst);
}
