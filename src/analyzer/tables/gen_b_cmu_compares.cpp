// Generation-B CMU compares: they read their operands and write the CMU
// condition codes in the issue cycle, one per element compared (32 bits over
// the element width for an integer register, 128 bits over it for a vector
// register); no register is written. A named special register is read
// through no port.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

static const CmuShape kTwoIntegers = {
    0, {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}};
static const CmuShape kTwoVectors = {
    0, {{Rel(15), R, 0}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}, {VRFrp2, O, 0}}};
static const CmuShape kOneInteger = {0, {{Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}}};
static const CmuShape kOneVector = {0, {{Rel(15), R, 0}, {CMU, O, 0}, {VRFrp3, O, 0}}};
// The immediate of CMPI has no usage; the named register of CMTI is read by
// its name.
static const CmuShape kIntegerAndImmediate = {0, {{Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}}};
static const CmuShape kIntegerAndNamedRegister = {
    INSTR_NAMED_REGISTER_OPERAND, {{Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFrp7, O, 0}}};
static const CmuShape kNamedRegister = {INSTR_NAMED_REGISTER_OPERAND, {{Rel(0), R, 0}, {CMU, O, 0}}};

// A compare of two registers and the number of condition codes it writes.
struct PairCompare {
    const char* mnemonic;
    int32_t codes;
};

// The float and U8F vector compares write the codes of one 32-bit operand.
static const PairCompare kIntegerPairCompares[] = {
    {"CMU.CMII.F32", 1},    {"CMU.CMII.F16", 2},    {"CMU.CMII.U8F", 4},    {"CMU.CMII.I32", 1},
    {"CMU.CMII.I16", 2},    {"CMU.CMII.I8", 4},     {"CMU.CMII.U32", 1},    {"CMU.CMII.U16", 2},
    {"CMU.CMII.U8", 4},     {"CMU.CMIIABS.F32", 1}, {"CMU.CMIIABS.F16", 2}, {"CMU.CMIIABS.I32", 1},
    {"CMU.CMIIABS.I16", 2}, {"CMU.CMIIABS.I8", 4},
};
static const PairCompare kVectorPairCompares[] = {
    {"CMU.CMVV.F32", 1},    {"CMU.CMVV.F16", 2},    {"CMU.CMVV.U8F", 4},    {"CMU.CMVV.I32", 4},
    {"CMU.CMVV.I16", 8},    {"CMU.CMVV.I8", 16},    {"CMU.CMVV.U32", 4},    {"CMU.CMVV.U16", 8},
    {"CMU.CMVV.U8", 16},    {"CMU.CMVVABS.F32", 4}, {"CMU.CMVVABS.F16", 8}, {"CMU.CMVVABS.I32", 4},
    {"CMU.CMVVABS.I16", 8}, {"CMU.CMVVABS.I8", 16},
};

void appendCmuCompareRows(ResourceRecords& rows) {
    for (const PairCompare& compare : kIntegerPairCompares)
        appendCmuRows(rows, compare.mnemonic, {{"ii", &kTwoIntegers, compare.codes}});
    appendCmuRows(rows, "CMU.CMPI", {{"im", &kIntegerAndImmediate, 1}});
    appendCmuRows(rows, "CMU.CMTI", {{"im", &kIntegerAndNamedRegister, 1}});
    appendCmuRows(rows, "CMU.CMTI.{BITP,BITN}", {{"im", &kIntegerAndNamedRegister, 2}});
    appendCmuRows(rows, "CMU.CMTI.C16", {{"im", &kIntegerAndNamedRegister, 16}});
    for (const PairCompare& compare : kVectorPairCompares)
        appendCmuRows(rows, compare.mnemonic, {{"vv", &kTwoVectors, compare.codes}});
    appendCmuRows(rows, "CMU.CMZ.F32", {{"i", &kOneInteger, 1}, {"v", &kOneVector, 4}});
    appendCmuRows(rows, "CMU.CMZ.F16", {{"i", &kOneInteger, 2}, {"v", &kOneVector, 8}});
    appendCmuRows(rows, "CMU.CMZ.U8F", {{"i", &kOneInteger, 4}, {"v", &kOneVector, 16}});
    appendCmuRows(rows, "CMU.CMZ.I32", {{"i", &kOneInteger, 1}, {"v", &kOneVector, 4}, {"m", &kNamedRegister, 1}});
    appendCmuRows(rows, "CMU.CMZ.I16", {{"i", &kOneInteger, 2}, {"v", &kOneVector, 8}});
    appendCmuRows(rows, "CMU.CMZ.I8", {{"i", &kOneInteger, 4}, {"v", &kOneVector, 16}});
}
