// Generation-B resource rows of the scalar arithmetic unit. Every row follows
// one template; a family gives only its timing, condition codes, carry,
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

constexpr int8_t kNoResult = -1;

// The condition codes a row writes. By class: one code for 32-bit elements,
// two for 16-bit and four for 8-bit elements, after the type suffix.
enum class Codes : uint8_t { None, ByClass, One, Two, Four };

enum class Carry : uint8_t { None, Out, InOut };

// The shared arithmetic resources a row reserves, one fixed set per kind of
// datapath it runs through.
enum class SauShared : uint8_t {
    None,
    Common,
    IntegerAdd,
    FloatAdd,
    FloatDifference,
    FloatAccumulateWrite,
    MultiplyAccumulate,
    FloatMultiplyAccumulateWrite,
    IntegerMultiplyAccumulateWrite,
};

static const SharedSet<SauShared> kSauSharedSets[] = {
    {SauShared::None, {}},
    {SauShared::Common, {{SHARED_RESOURCE_0, 0}}},
    {SauShared::IntegerAdd,
     {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_1_A, 0}, {SHARED_RESOURCE_2_A, 0}, {SHARED_RESOURCE_2_B, 0},
      {SHARED_RESOURCE_3_A, 0}}},
    {SauShared::FloatAdd,
     {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_1_B, 0}, {SHARED_RESOURCE_1_C, 1}, {SHARED_RESOURCE_2_A, 0},
      {SHARED_RESOURCE_2_B, 0}}},
    {SauShared::FloatDifference,
     {{SHARED_RESOURCE_0, 0}, {SHARED_RESOURCE_1_A, 0}, {SHARED_RESOURCE_1_B, 0}, {SHARED_RESOURCE_1_C, 1},
      {SHARED_RESOURCE_2_A, 0}, {SHARED_RESOURCE_2_B, 0}}},
    {SauShared::FloatAccumulateWrite, {{SHARED_RESOURCE_1_C, 1}}},
    {SauShared::MultiplyAccumulate, {{SHARED_RESOURCE_2_A, 2}, {SHARED_RESOURCE_2_C, 2}}},
    {SauShared::FloatMultiplyAccumulateWrite,
     {{SHARED_RESOURCE_2_A, 2}, {SHARED_RESOURCE_2_C, 2}, {SHARED_RESOURCE_3_B, 3}}},
    {SauShared::IntegerMultiplyAccumulateWrite,
     {{SHARED_RESOURCE_1_D, 1}, {SHARED_RESOURCE_2_A, 2}, {SHARED_RESOURCE_2_C, 2}}},
};

// The parameters of the row template. A row with a result writes its
// destination, the write port IRFwp1 and its condition codes in the result
// cycle; an accumulating row writes S_ACC0 ('s') or S_ACC1 ('t') in the
// accumulator cycle.
struct SauShape {
    int8_t result;
    int8_t accumulator = 0;
    Codes codes = Codes::None;
    Carry carry = Carry::None;
    SauShared shared = SauShared::None;
    int8_t vectorExtent = 0;     // lanes after the first that a 'v' source reads
    bool readPortFirst = false;  // lists the read port before the write port
};

struct SauMembers {
    const char* forms;       // brace forms of the mnemonics
    const char* signatures;  // each mnemonic's signatures, in table order
    InstrFlags flags;
    SauShape shape;
};

// Shapes that recur across families.
constexpr SauShape common(int8_t result, Codes codes = Codes::ByClass) {
    return {result, 0, codes, Carry::None, SauShared::Common};
}
constexpr SauShape integerAdd(Codes codes = Codes::ByClass, Carry carry = Carry::None, int8_t result = 1) {
    return {result, 0, codes, carry, SauShared::IntegerAdd};
}
constexpr SauShape plain(int8_t result, Codes codes = Codes::ByClass, int8_t vectorExtent = 0) {
    return {result, 0, codes, Carry::None, SauShared::None, vectorExtent};
}
constexpr SauShape accumulate(int8_t accumulator) { return {kNoResult, accumulator}; }
constexpr SauShape multiplyAccumulate(int8_t accumulator) {
    return {kNoResult, accumulator, Codes::None, Carry::None, SauShared::MultiplyAccumulate};
}
constexpr SauShape accumulateWrite(int8_t result, int8_t accumulator, SauShared shared) {
    return {result, accumulator, Codes::ByClass, Carry::None, shared};
}

constexpr SauShape kAbs{0, 0, Codes::ByClass, Carry::None, SauShared::Common, 0, true};
constexpr SauShape kFunction = plain(4, Codes::Two);
constexpr SauShape kReduction = plain(0, Codes::ByClass, 3);
constexpr SauShape kBitCount = plain(1, Codes::One);

constexpr InstrFlags ACC = INSTR_ACCUMULATE;
constexpr InstrFlags ACCW = INSTR_ACC_WRITE_FORM;

// The families in table order: alphabetical, but for the two accumulate
// groups and ZEROSX, which follows ONESX.
static const SauMembers kSauMembers[] = {
    {"SAU.ABS.{I32,F32,I16,F16,I8}", "ii", 0, kAbs},

    {"SAU.ACCP.{F32,F16}", "is it", ACC, accumulate(2)},
    {"SAU.ACCP.{I32,I16,I8,U32,U16,U8}", "is it", ACC, accumulate(0)},
    {"SAU.ACCN.{F32,F16}", "is it", ACC, accumulate(2)},
    {"SAU.ACCN.{I32,I16,I8,U32,U16,U8}", "is it", ACC, accumulate(0)},
    {"SAU.ACCPZ.{F32,F16}", "is it", ACC, accumulate(2)},
    {"SAU.ACCPZ.{I32,I16,I8,U32,U16,U8}", "is it", ACC, accumulate(0)},
    {"SAU.ACCNZ.{F32,F16}", "is it", ACC, accumulate(2)},
    {"SAU.ACCNZ.{I32,I16,I8,U32,U16,U8}", "is it", ACC, accumulate(0)},
    {"SAU.ACCPW.{F32,F16}", "iis iit", ACCW, accumulateWrite(2, 2, SauShared::FloatAccumulateWrite)},
    {"SAU.ACCPW.{I32,I16,I8,U32,U16,U8}", "iis iit", ACCW, accumulateWrite(1, 0, SauShared::None)},
    {"SAU.ACCNW.{F32,F16}", "iis iit", ACCW, accumulateWrite(2, 2, SauShared::FloatAccumulateWrite)},
    {"SAU.ACCNW.{I32,I16,I8,U32,U16,U8}", "iis iit", ACCW, accumulateWrite(1, 0, SauShared::None)},

    {"SAU.ADD.{F32,F16}", "iii iim", 0, {2, 0, Codes::ByClass, Carry::None, SauShared::FloatAdd}},
    {"SAU.ADD.I32", "iii iim", 0, integerAdd(Codes::ByClass, Carry::Out)},
    {"SAU.ADD.{I16,I8}", "iii iim", 0, integerAdd()},
    {"SAU.ADD.U8F", "iii", 0, integerAdd()},
    {"SAU.ADDCI", "iii", 0, integerAdd(Codes::One, Carry::InOut)},
    {"SAU.ADIFF.{F32,F16}", "iii", 0, {2, 0, Codes::ByClass, Carry::None, SauShared::FloatDifference}},
    {"SAU.ADIFF.{U8F,I32,I16,I8,U32,U16,U8}", "iii", 0, integerAdd()},
    {"SAU.ALIGNBYTE", "iiim", 0, common(0, Codes::Four)},
    {"SAU.AND", "iii", 0, common(0, Codes::One)},
    {"SAU.ANDX.X32", "iv", 0, kReduction},
    {"SAU.ANDX.{X16,X8}", "iv ii", 0, kReduction},
    {"SAU.ATN", "ir ic", 0, kFunction},
    {"SAU.AVG.{X32,X16,X8}", "iii", 0, integerAdd()},
    {"SAU.BSF.{X32,X16,X8}", "ii", 0, kBitCount},
    {"SAU.BSFINV.{X32,X16,X8}", "ii", 0, kBitCount},
    {"SAU.BSR.{X32,X16,X8}", "ii", 0, kBitCount},
    {"SAU.BSRINV.{X32,X16,X8}", "ii", 0, kBitCount},
    {"SAU.CMB", "iim", 0, common(0, Codes::Four)},
    {"SAU.COS", "ir ic", 0, kFunction},
    {"SAU.DIV.F32", "iii", 0, plain(11)},
    {"SAU.DIV.F16", "iii", 0, plain(7)},
    {"SAU.DIV.I32", "iii", 0, plain(13)},
    {"SAU.DIV.I16", "iii", 0, plain(8)},
    {"SAU.DIV.U32", "iii", 0, plain(13)},
    {"SAU.DIV.U16", "iii", 0, plain(8)},
    {"SAU.EXP2", "ir ic", 0, kFunction},
    {"SAU.FRAC.{F32,F16}", "ii", 0, plain(1)},
    {"SAU.IADDS.{U32,U16,U8,I32,I16,I8}", "iii iim", 0, integerAdd()},
    {"SAU.ILMULH.{I32,I16,I8,U32,U16,U8}", "iii", 0, common(2)},
    {"SAU.IMULS.{U32,U16,U8,I32,I16,I8}", "iii iim", 0, common(2)},
    {"SAU.ISUBS.{U32,U16,U8,I32,I16,I8}", "iii iim", 0, integerAdd()},
    {"SAU.LOG2", "ir ic", 0, kFunction},

    // U8F takes the float accumulator cycle here.
    {"SAU.MACP.{F32,F16,U8F}", "iis iit", ACC, multiplyAccumulate(4)},
    {"SAU.MACP.{I32,I16,I8,U32,U16,U8}", "iis iit", ACC, multiplyAccumulate(2)},
    {"SAU.MACPZ.{F32,F16,U8F}", "iis iit", ACC, multiplyAccumulate(4)},
    {"SAU.MACPZ.{I32,I16,I8,U32,U16,U8}", "iis iit", ACC, multiplyAccumulate(2)},
    {"SAU.MACN.{F32,F16}", "iis iit", ACC, multiplyAccumulate(4)},
    {"SAU.MACN.{I32,I16,I8,U32,U16,U8}", "iis iit", ACC, multiplyAccumulate(2)},
    {"SAU.MACNZ.{F32,F16}", "iis iit", ACC, multiplyAccumulate(4)},
    {"SAU.MACNZ.{I32,I16,I8,U32,U16,U8}", "iis iit", ACC, multiplyAccumulate(2)},
    {"SAU.MACNW.{F32,F16}", "iiis iiit", ACCW, accumulateWrite(4, 4, SauShared::FloatMultiplyAccumulateWrite)},
    {"SAU.MACNW.{I32,I16,I8}", "iiis iiit", ACCW, accumulateWrite(3, 2, SauShared::IntegerMultiplyAccumulateWrite)},
    {"SAU.MACPW.{F32,F16}", "iiis iiit", ACCW, accumulateWrite(4, 4, SauShared::FloatMultiplyAccumulateWrite)},
    {"SAU.MACPW.{I32,I16,I8,U32,U16,U8,U8F}", "iiis iiit", ACCW,
     accumulateWrite(3, 2, SauShared::IntegerMultiplyAccumulateWrite)},

    {"SAU.MOD.I32", "iii iim", 0, plain(14)},
    {"SAU.MOD.I16", "iii iim", 0, plain(9)},
    {"SAU.MOD.U32", "iii iim", 0, plain(14)},
    {"SAU.MOD.U16", "iii iim", 0, plain(9)},
    {"SAU.MUL.F32", "iii iim", 0, common(2)},
    // The half-precision multiply sets a single code.
    {"SAU.MUL.F16", "iii iim", 0, common(2, Codes::One)},
    {"SAU.MUL.{I32,I16,I8}", "iii iim", 0, common(2)},
    {"SAU.MUL.U8F", "iii", 0, common(2)},
    {"SAU.NOT", "ii", 0, common(0, Codes::One)},
    // The bit counts read a single lane of a vector source.
    {"SAU.ONESX.{X128,X64,X32}", "iv", 0, kBitCount},
    {"SAU.ZEROSX.{X128,X64,X32}", "iv", 0, kBitCount},
    {"SAU.OR", "iii", 0, common(0, Codes::One)},
    {"SAU.ORX.X32", "iv", 0, kReduction},
    {"SAU.ORX.{X16,X8}", "iv ii", 0, kReduction},
    {"SAU.RCP", "ir ic", 0, kFunction},
    {"SAU.ROL.{X32,X16,X8}", "iii iim", 0, common(1)},
    {"SAU.RQT", "ir ic", 0, kFunction},
    {"SAU.SHD.{I32,I16,I8}", "iii iim", 0, common(1)},
    {"SAU.SHL.{X32,X16,X8}", "iii iim", 0, common(1)},
    {"SAU.SHR.U32", "iii iim", 0, {1, 0, Codes::ByClass, Carry::Out, SauShared::Common}},
    {"SAU.SHR.{U16,U8}", "iii iim", 0, common(1)},
    {"SAU.SHR.I32", "iii iim", 0, {1, 0, Codes::ByClass, Carry::Out, SauShared::Common}},
    {"SAU.SHR.{I16,I8}", "iii iim", 0, common(1)},
    {"SAU.SIGM", "ir ic", 0, kFunction},
    {"SAU.SIN", "ir ic", 0, kFunction},
    {"SAU.SQT", "ir ic", 0, kFunction},
    {"SAU.SUB.{F32,F16}", "iii iim", 0, {2, 0, Codes::ByClass, Carry::None, SauShared::FloatAdd}},
    // The U8F subtract is slower than the add and sets two codes, not four.
    {"SAU.SUB.U8F", "iii iim", 0, integerAdd(Codes::Two, Carry::None, 2)},
    {"SAU.SUB.I32", "iii iim", 0, integerAdd(Codes::ByClass, Carry::Out)},
    {"SAU.SUB.{I16,I8}", "iii iim", 0, integerAdd()},
    {"SAU.SUBCI", "iii", 0, integerAdd(Codes::One, Carry::InOut)},
    {"SAU.SUMC", "iv", 0, plain(1, Codes::Four, 3)},
    {"SAU.SUMX.F32", "iv", 0, plain(4, Codes::ByClass, 3)},
    {"SAU.SUMX.F16", "ii iv", 0, plain(4, Codes::ByClass, 3)},
    {"SAU.SUMX.I32", "iv", 0, plain(1, Codes::ByClass, 3)},
    {"SAU.SUMX.{I16,I8}", "ii iv", 0, plain(1, Codes::ByClass, 3)},
    {"SAU.SUMX.U32", "iv", 0, plain(1, Codes::ByClass, 3)},
    {"SAU.SUMX.{U16,U8}", "ii iv", 0, plain(1, Codes::ByClass, 3)},
    {"SAU.SWZ", "iim", 0, common(0, Codes::Four)},
    {"SAU.TANH", "ir ic", 0, plain(4, Codes::Four)},
    {"SAU.XOR", "iii", 0, common(0, Codes::One)},
    {"SAU.XORX.X32", "iv", 0, kReduction},
    {"SAU.XORX.{X16,X8}", "iv ii", 0, kReduction},
};

// The last code of the range a row of this mnemonic writes by its element class.
int32_t lastCodeOfClass(std::string_view mnemonic) {
    const std::string_view suffix = mnemonic.substr(mnemonic.rfind('.') + 1);
    if (suffix == "F16" || suffix == "I16" || suffix == "U16" || suffix == "X16") return CCR_SAU1;
    if (suffix == "I8" || suffix == "U8" || suffix == "U8F" || suffix == "X8") return CCR_SAU3;
    return CCR_SAU0;
}

int32_t lastCode(Codes codes, std::string_view mnemonic) {
    switch (codes) {
    case Codes::ByClass: return lastCodeOfClass(mnemonic);
    case Codes::Two: return CCR_SAU1;
    case Codes::Four: return CCR_SAU3;
    default: return CCR_SAU0;
    }
}

bool isVectorLetter(char letter) { return letter == 'v' || letter == 'c'; }
bool isRegisterLetter(char letter) { return letter == 'i' || letter == 'r' || isVectorLetter(letter); }

std::vector<ResourceUsage> sauUsages(std::string_view mnemonic, std::string_view signature, const SauShape& shape) {
    std::vector<ResourceUsage> usages;
    usages.reserve(16);
    const bool hasResult = shape.result != kNoResult;
    const int32_t result = shape.result;
    if (hasResult) usages.emplace_back(-1, 0, WRITE, result, result);
    // Sources; an immediate or an accumulator operand has no usage.
    int32_t readPorts[2];
    int32_t readPortCount = 0;
    for (std::size_t j = hasResult ? 1 : 0; j < signature.size(); ++j) {
        const char letter = signature[j];
        if (!isRegisterLetter(letter)) continue;
        usages.emplace_back(-1, letter == 'v' ? shape.vectorExtent : 0, READ, 0, 0);
        readPorts[readPortCount] = readPortCount == 0 ? (isVectorLetter(letter) ? VRFrp2 : IRFrp2) : IRFrp3;
        ++readPortCount;
    }
    usages.emplace_back(SAU, SAU, OCCUPY, 0, 0);
    // The analyzer pairs the ports after the unit with the operand usages in
    // order, so the write port goes first but where a family says otherwise.
    if (hasResult && !shape.readPortFirst) usages.emplace_back(IRFwp1, IRFwp1, OCCUPY, result, result);
    for (int32_t p = 0; p < readPortCount; ++p) usages.emplace_back(readPorts[p], readPorts[p], OCCUPY, 0, 0);
    if (hasResult && shape.readPortFirst) usages.emplace_back(IRFwp1, IRFwp1, OCCUPY, result, result);
    if (shape.carry == Carry::InOut) usages.emplace_back(C_STATE_SCI, C_STATE_SCI, READ, 0, 0);
    if (shape.carry != Carry::None) usages.emplace_back(C_STATE_SCI, C_STATE_SCI, WRITE, result, result);
    if (signature.find('s') != std::string_view::npos)
        usages.emplace_back(S_ACC0, S_ACC0, WRITE, shape.accumulator, shape.accumulator);
    if (signature.find('t') != std::string_view::npos)
        usages.emplace_back(S_ACC1, S_ACC1, WRITE, shape.accumulator, shape.accumulator);
    if (shape.codes != Codes::None)
        usages.emplace_back(CCR_SAU0, lastCode(shape.codes, mnemonic), WRITE, result, result);
    appendSharedUsages(usages, kSauSharedSets, shape.shared);
    return usages;
}

}  // namespace

void appendSauResourceRowsGenB(ResourceRecords& rows) {
    for (const SauMembers& members : kSauMembers)
        appendMemberRows(rows, members.forms, members.signatures, members.flags,
                         [&](std::string_view mnemonic, std::string_view signature) {
                             return sauUsages(mnemonic, signature, members.shape);
                         });
}
