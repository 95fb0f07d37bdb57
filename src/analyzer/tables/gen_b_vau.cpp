// Generation-B resource rows of the vector arithmetic unit. Every row follows
// one template; a family gives only its timing, port order, carry,
// accumulator and shared resources, and its members in table order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer/tables/gen_b_member_rows.h"
#include "analyzer/tables/gen_b_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

namespace {

// Turns a compact table of vector instruction families into resource usage rows, one per mnemonic
// and operand signature. Small constexpr builders make the VauShape of each family, so that the
// table names only what differs. appendVauResourceRowsGenB walks the table in order and hands each
// family to appendMemberRows with a callback into vauUsages, which reads the signature letters and
// the shape and lists the usages. The order of that list carries meaning, because ports are
// matched with operand usages by position. Nothing is kept between rows; the tables are constant.
constexpr int8_t kNoResult = -1;
// Both markers are negative because cycle 0 is a real value: common(0) gives a result in cycle 0
// and accumulate(0) writes the accumulators in cycle 0.
constexpr int8_t kNoAccumulator = -1;

// Where the write port stands among the ports after the unit: the analyzer
// pairs those ports with the operand usages in order.
enum class PortOrder : uint8_t { WriteFirst, ReadFirst };

// The carry state: four single writes, or the whole range read then written.
enum class VauCarry : uint8_t { None, Write, ReadWrite };

// Selects an entry of kVauSharedSets, where each kind has its own set, so a new kind needs an
// entry there too. There is no empty kind, unlike in the scalar table: even a plain move of data
// through the unit reserves the common resource.
enum class VauShared : uint8_t {
    Common,
    IntegerAdd,
    FloatAdd,
    FloatAccumulateWrite,
    MultiplyAccumulate,
    FloatMultiplyAccumulateWrite,
    // Differs from the float form in which extra resource it holds beside the two multiply ones:
    // SHARED_RESOURCE_1_B in cycle 1 here, SHARED_RESOURCE_3_A in cycle 3 there.
    IntegerMultiplyAccumulateWrite,
};

// Every set starts with SHARED_RESOURCE_0 in the issue cycle.
static const SharedSet<VauShared> kVauSharedSets[] = {
    {VauShared::Common, {{SHARED_RESOURCE_0, 0}}},
    {VauShared::IntegerAdd,
     {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_1_C, 0}, {SHARED_RESOURCE_2_C, 0}, {SHARED_RESOURCE_2_D, 0},
      {SHARED_RESOURCE_3_B, 0}}},
    {VauShared::FloatAdd,
     {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_1_A, 1}, {SHARED_RESOURCE_1_D, 0}, {SHARED_RESOURCE_2_C, 0},
      {SHARED_RESOURCE_2_D, 0}}},
    {VauShared::FloatAccumulateWrite, {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_1_A, 1}}},
    {VauShared::MultiplyAccumulate, {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_2_B, 2}, {SHARED_RESOURCE_2_D, 2}}},
    {VauShared::FloatMultiplyAccumulateWrite,
     {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_2_B, 2}, {SHARED_RESOURCE_2_D, 2}, {SHARED_RESOURCE_3_A, 3}}},
    {VauShared::IntegerMultiplyAccumulateWrite,
     {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_1_B, 1}, {SHARED_RESOURCE_2_B, 2}, {SHARED_RESOURCE_2_D, 2}}},
};

// The parameters of the row template: the result cycle (the result vector),
// the cycle of the write port VRFwp0, and the accumulator cycle, in which
// V_ACC00..V_ACC03 is written whichever accumulator the operand names.
struct VauShape {
    // Also decides how the signature is read: with a result, its first letter is the destination;
    // with kNoResult, the first letter is already a source.
    int8_t result;
    // Equals the result cycle in every shape but kBitCount, and is not read when there is no
    // result.
    int8_t writePort;
    int8_t accumulator = kNoAccumulator;
    PortOrder order = PortOrder::WriteFirst;
    // The carry is written in cycle 1 whatever the result cycle says; this agrees with the rows
    // that use it, which all have their result in cycle 1.
    VauCarry carry = VauCarry::None;
    VauShared shared = VauShared::Common;
};

// One shape and one set of flags hold for every mnemonic and signature of an entry, so a family is
// split wherever they differ. ADD.I32 stands apart from ADD.{I16,I8}, for example, because it
// alone of the three writes the carry.
struct VauMembers {
    const char* forms;       // brace forms of the mnemonics
    const char* signatures;  // each mnemonic's signatures, in table order
    InstrFlags flags;
    VauShape shape;
};

// Leaves the other fields at their defaults: no accumulator, write port first, no carry and only
// the common shared resource.
constexpr VauShape common(int8_t result) { return {result, result}; }
constexpr VauShape adder(int8_t result, VauShared shared, VauCarry carry = VauCarry::None) {
    return {result, result, kNoAccumulator, PortOrder::WriteFirst, carry, shared};
}
constexpr VauShape integerAdd(VauCarry carry = VauCarry::None) { return adder(1, VauShared::IntegerAdd, carry); }
constexpr VauShape kFloatAdd = adder(2, VauShared::FloatAdd);
// With no result there is no write port either, so the port order has no effect on these rows.
constexpr VauShape accumulate(int8_t accumulator) {
    return {kNoResult, kNoResult, accumulator, PortOrder::ReadFirst};
}
// The two cycles are separate because they can differ: the integer ACCPW forms update the
// accumulators in cycle 0 and deliver the result in cycle 1.
constexpr VauShape accumulateWrite(int8_t result, int8_t accumulator, VauShared shared) {
    return {result, result, accumulator, PortOrder::ReadFirst, VauCarry::None, shared};
}
constexpr VauShape multiplyAccumulate(int8_t accumulator) {
    return {kNoResult, kNoResult, accumulator, PortOrder::ReadFirst, VauCarry::None, VauShared::MultiplyAccumulate};
}
// Unlike accumulateWrite, these rows list the write port before the read ports.
constexpr VauShape multiplyAccumulateWrite(int8_t result, int8_t accumulator, VauShared shared) {
    return {result, result, accumulator, PortOrder::WriteFirst, VauCarry::None, shared};
}
// The bit counts write their result at once but hold the write port a cycle later.
constexpr VauShape kBitCount{0, 1, 2, PortOrder::ReadFirst};

constexpr InstrFlags ACC = INSTR_ACCUMULATE;
constexpr InstrFlags ACCW = INSTR_ACC_WRITE_FORM;

// The families in table order: alphabetical, but for the two accumulate
// groups and ZEROSX, which follows ONESX.
static const VauMembers kVauMembers[] = {
    {"VAU.ABS.{F32,F16,I32,I16,I8}", "vv", 0, common(0)},

    {"VAU.ACCP.{F32,F16}", "vw vz", ACC, accumulate(2)},
    {"VAU.ACCP.{I32,I16,I8,U32,U16,U8,U8F}", "vw vz", ACC, accumulate(0)},
    {"VAU.ACCN.{F32,F16}", "vw vz", ACC, accumulate(2)},
    {"VAU.ACCN.{I32,I16,I8,U32,U16,U8}", "vw vz", ACC, accumulate(0)},
    {"VAU.ACCPZ.{F32,F16}", "vw vz", ACC, accumulate(2)},
    {"VAU.ACCPZ.{I32,I16,I8,U32,U16,U8,U8F}", "vw vz", ACC, accumulate(0)},
    {"VAU.ACCNZ.{F32,F16}", "vw vz", ACC, accumulate(2)},
    {"VAU.ACCNZ.{I32,I16,I8,U32,U16,U8}", "vw vz", ACC, accumulate(0)},
    {"VAU.ACCPW.{F32,F16}", "vvw vvz", ACC, accumulateWrite(2, 2, VauShared::FloatAccumulateWrite)},
    {"VAU.ACCPW.{I32,I16,I8,U32,U16,U8,U8F}", "vvw vvz", ACC, accumulateWrite(1, 0, VauShared::Common)},
    {"VAU.ACCNW.{F32,F16}", "vvw vvz", ACC, accumulateWrite(2, 2, VauShared::FloatAccumulateWrite)},
    {"VAU.ACCNW.{I32,I16,I8}", "vvw vvz", ACC, accumulateWrite(1, 0, VauShared::Common)},

    {"VAU.ADD.{F32,F16}", "vvv vvm", 0, kFloatAdd},
    {"VAU.ADD.I32", "vvv vvm", 0, integerAdd(VauCarry::Write)},
    {"VAU.ADD.{I16,I8}", "vvv vvm", 0, integerAdd()},
    {"VAU.ADD.U8F", "vvv", 0, integerAdd()},
    {"VAU.ADDCI", "vvv", 0, integerAdd(VauCarry::ReadWrite)},
    {"VAU.ADIFF.{F32,F16}", "vvv", 0, kFloatAdd},
    {"VAU.ADIFF.{I32,I16,I8,U32,U16,U8,U8F}", "vvv", 0, integerAdd()},
    {"VAU.ALIGNBYTE", "vvvm", 0, common(0)},
    {"VAU.AND", "vvv", 0, common(0)},
    {"VAU.AVG.{X32,X16,X8}", "vvv", 0, integerAdd()},
    {"VAU.CMB.{WORD,BYTE}", "vvm", INSTR_ELEMENT_MASK_CMB, common(0)},
    {"VAU.IADDS.{U32,U16,U8,I32,I16,I8}", "vvv vvm", 0, integerAdd()},
    {"VAU.ILMULH.{U32,U16,U8,I32,I16,I8}", "vvv", 0, common(2)},
    {"VAU.IMULS.{U32,U16,U8,I32,I16,I8}", "vvv vvm", 0, common(2)},
    {"VAU.ISUBS.{U32,U16,U8,I32,I16,I8}", "vvv vvm", 0, integerAdd()},

    {"VAU.MACP.{F32,F16}", "vvw vvz", ACC, multiplyAccumulate(4)},
    {"VAU.MACP.{I32,I16,I8,U32,U16,U8,U8F}", "vvw vvz", ACC, multiplyAccumulate(2)},
    {"VAU.MACPZ.F32", "vvw vvz", ACC, multiplyAccumulate(4)},
    // The half-precision form alone carries no flag.
    {"VAU.MACPZ.F16", "vvw vvz", 0, multiplyAccumulate(4)},
    {"VAU.MACPZ.{I32,I16,I8,U32,U16,U8,U8F}", "vvw vvz", ACC, multiplyAccumulate(2)},
    {"VAU.MACN.{F32,F16}", "vvw vvz", ACC, multiplyAccumulate(4)},
    {"VAU.MACN.{I32,I16,I8}", "vvw vvz", ACC, multiplyAccumulate(2)},
    {"VAU.MACNZ.{F32,F16}", "vvw vvz", ACC, multiplyAccumulate(4)},
    {"VAU.MACNZ.{I32,I16,I8}", "vvw vvz", ACC, multiplyAccumulate(2)},
    {"VAU.MACNW.{F32,F16}", "vvvw vvvz", ACCW,
     multiplyAccumulateWrite(4, 4, VauShared::FloatMultiplyAccumulateWrite)},
    {"VAU.MACNW.{I32,I16,I8}", "vvvw vvvz", ACCW,
     multiplyAccumulateWrite(3, 2, VauShared::IntegerMultiplyAccumulateWrite)},
    {"VAU.MACPW.{F32,F16}", "vvvw vvvz", ACCW,
     multiplyAccumulateWrite(4, 4, VauShared::FloatMultiplyAccumulateWrite)},
    {"VAU.MACPW.{I32,I16,I8,U32,U16,U8,U8F}", "vvvw vvvz", ACCW,
     multiplyAccumulateWrite(3, 2, VauShared::IntegerMultiplyAccumulateWrite)},

    {"VAU.MUL.{F32,F16,I32,I16,I8}", "vvv vvm", 0, common(2)},
    {"VAU.MUL.U8F", "vvv", 0, common(2)},
    {"VAU.NOT", "vv", 0, common(0)},
    {"VAU.ONESX.{X32,X16,X8,X4}", "vv", ACC, kBitCount},
    {"VAU.ZEROSX.{X32,X16,X8,X4}", "vv", ACC, kBitCount},
    {"VAU.OR", "vvv", 0, common(0)},
    {"VAU.ROL.{X32,X16,X8}", "vvv vvm", 0, common(1)},
    {"VAU.SHD.{I32,I16,I8}", "vvv vvm", 0, common(1)},
    {"VAU.SHL.{X32,X16,X8}", "vvv vvm", 0, common(1)},
    {"VAU.SHR.U32", "vvv vvm", 0, {1, 1, kNoAccumulator, PortOrder::WriteFirst, VauCarry::ReadWrite}},
    {"VAU.SHR.{U16,U8}", "vvv vvm", 0, common(1)},
    {"VAU.SHR.I32", "vvv vvm", 0, {1, 1, kNoAccumulator, PortOrder::WriteFirst, VauCarry::ReadWrite}},
    {"VAU.SHR.{I16,I8}", "vvv vvm", 0, common(1)},
    {"VAU.SUB.{F32,F16}", "vvv vvm", 0, kFloatAdd},
    {"VAU.SUB.I32", "vvv vvm", 0, integerAdd(VauCarry::ReadWrite)},
    {"VAU.SUB.{I16,I8}", "vvv vvm", 0, integerAdd()},
    {"VAU.SUB.U8F", "vvv", 0, integerAdd()},
    {"VAU.SUBCI", "vvv", 0, integerAdd(VauCarry::ReadWrite)},
    {"VAU.XOR", "vvv", 0, common(0)},
};

// Builds the usages in a fixed order: operands, unit, ports, carry, accumulators, shared
// resources. The mnemonic is not needed, since element size changes no usage here. For "vvv" with
// common(2) the list is the result in cycle 2, two sources in cycle 0, the unit, VRFwp0 in cycle
// 2, VRFrp0 and VRFrp1 in cycle 0, then SHARED_RESOURCE_0.
std::vector<ResourceUsage> vauUsages(std::string_view signature, const VauShape& shape) {
    std::vector<ResourceUsage> usages;
    // Fits the fullest row: ADD.I32 has three operands, the unit, three ports, four carry writes
    // and five shared resources, 16 in all.
    usages.reserve(16);
    const bool hasResult = shape.result != kNoResult;
    // An operand-relative usage: -1 stands in place of a resource id, and 15 is the number of byte
    // lanes after the first, so all 16 lanes of the vector are covered.
    if (hasResult) usages.emplace_back(-1, 15, WRITE, shape.result, shape.result);
    // Sources: every whole vector after the result; masks, immediates and
    // accumulator operands have no usage.
    int32_t sources = 0;
    // Skipping the destination keeps it from being counted as a read: "vvw" gives one source in a
    // row with a result, such as ACCPW, but two in MACP, which has none.
    for (std::size_t j = hasResult ? 1 : 0; j < signature.size(); ++j) {
        if (signature[j] != 'v') continue;
        usages.emplace_back(-1, 15, READ, 0, 0);
        ++sources;
    }
    // Has to stand between the operands and the ports, since the pairing counts ports from the
    // unit onwards.
    usages.emplace_back(VAU, VAU, OCCUPY, 0, 0);
    const bool writeFirst = shape.order == PortOrder::WriteFirst;
    if (hasResult && writeFirst) usages.emplace_back(VRFwp0, VRFwp0, OCCUPY, shape.writePort, shape.writePort);
    // Takes read ports in source order and relies on their ids being consecutive. The signatures
    // in the table give at most two sources, so only VRFrp0 and VRFrp1 are used; a seventh source
    // would run into the id of VRFwp0.
    for (int32_t s = 0; s < sources; ++s) usages.emplace_back(VRFrp0 + s, VRFrp0 + s, OCCUPY, 0, 0);
    if (hasResult && !writeFirst) usages.emplace_back(VRFwp0, VRFwp0, OCCUPY, shape.writePort, shape.writePort);
    if (shape.carry == VauCarry::Write) {
        // The loop gives each carry id its own usage, whereas the other branch covers the same
        // four ids with one range per access.
        for (int32_t id = C_STATE_VCI_0; id <= C_STATE_VCI_3; ++id) usages.emplace_back(id, id, WRITE, 1, 1);
    } else if (shape.carry == VauCarry::ReadWrite) {
        // The old carry is read in the issue cycle, before the new one is written in cycle 1.
        usages.emplace_back(C_STATE_VCI_0, C_STATE_VCI_3, READ, 0, 0);
        usages.emplace_back(C_STATE_VCI_0, C_STATE_VCI_3, WRITE, 1, 1);
    }
    // Depends on the shape and not on the operand letters, which is how the bit counts get an
    // accumulator write in cycle 2 although their signature "vv" names no accumulator.
    if (shape.accumulator != kNoAccumulator)
        usages.emplace_back(V_ACC00, V_ACC03, WRITE, shape.accumulator, shape.accumulator);
    appendSharedUsages(usages, kVauSharedSets, shape.shared);
    return usages;
}

}  // namespace

// Appends in table order and leaves the rows already present in place, so the order of kVauMembers
// decides the order of this block.
void appendVauResourceRowsGenB(ResourceRecords& rows) {
    for (const VauMembers& members : kVauMembers)
        appendMemberRows(rows, members.forms, members.signatures, members.flags,
                         [&](std::string_view, std::string_view signature) {
                             return vauUsages(signature, members.shape);
                         });
}
