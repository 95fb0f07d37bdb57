// Generation-B accumulate and multiply-accumulate rows of the SAU and the
// VAU. Every instruction names one of its unit's two accumulators as its
// last operand. Both units lay these rows out alike, so each shape is written
// once for a unit; the SAU has one builder per shape, the VAU takes them all
// into its one table.

#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_sau_vau_rows.h"

using namespace gen_b_rows;

enum class AccumulateShape { Acc, AccWrite, Mac, MacNegativeWrite, MacPositiveWrite };

// mode: the 2-bit m of Acc and Mac (bit 0 for N, bit 1 for Z) or the n bit
// of AccWrite; the two write forms of MAC have none.
struct AccumulateOperation {
    std::string_view name;
    AccumulateShape shape;
    int32_t mode;
    size_t suffixCount;  // N operations: F and I types only
};

static constexpr size_t kN = kGenBSignedAndFloatCount;
static constexpr size_t kP = std::size(kGenBAllSuffixes);

static const AccumulateOperation kAccumulateOperations[] = {
    {"ACCN", AccumulateShape::Acc, 1, kN},
    {"ACCNZ", AccumulateShape::Acc, 3, kN},
    {"ACCP", AccumulateShape::Acc, 0, kP},
    {"ACCPZ", AccumulateShape::Acc, 2, kP},
    {"ACCNW", AccumulateShape::AccWrite, 1, kN},
    {"ACCPW", AccumulateShape::AccWrite, 0, kP},
    {"MACN", AccumulateShape::Mac, 1, kN},
    {"MACNZ", AccumulateShape::Mac, 3, kN},
    {"MACP", AccumulateShape::Mac, 0, kP},
    {"MACPZ", AccumulateShape::Mac, 2, kP},
    {"MACNW", AccumulateShape::MacNegativeWrite, 0, kN},
    {"MACPW", AccumulateShape::MacPositiveWrite, 0, kP},
};

static std::vector<EncodingField> accumulateFields(const GenBArithmeticUnit& unit, const AccumulateOperation& op,
                                                   const GenBTypeCodes& type) {
    const char* r = unit.read;
    const char* w = unit.write;
    const char* a = unit.accumulator;
    const int32_t t = type.sizeCode, f = type.floatBit, s = type.signedBit, m = op.mode;
    switch (op.shape) {
    case AccumulateShape::Acc:
        return {{"D", f, 1}, {"D", m, 2}, {"D", t, 2}, {"D", s, 1}, {r, 0, 5}, {a, 1, 1},
                {"D", unit.constant(2332), 12}};
    case AccumulateShape::AccWrite:
        return {{"D", t, 2}, {"D", f, 1}, {"D", s, 1}, {"D", m, 1}, {w, 0, 5}, {r, 1, 5}, {a, 2, 1},
                {"D", unit.constant(2348), 12}};
    case AccumulateShape::Mac:
        return {{"D", t, 2}, {"D", f, 1}, {"D", s, 1}, {r, 1, 5}, {"D", m, 2}, {"X", 0, 2}, {a, 2, 1},
                {r, 0, 5}, {"D", unit.constant(6204), 13}};
    case AccumulateShape::MacNegativeWrite:
        // The accumulator bit stands where the other shapes have s.
        return {{"D", t, 2}, {"D", f, 1}, {a, 3, 1}, {r, 2, 5}, {w, 0, 5}, {r, 1, 5},
                {"D", unit.constant(6716), 13}};
    case AccumulateShape::MacPositiveWrite:
        return {{"D", t, 2}, {"D", f, 1}, {"D", s, 1}, {r, 2, 5}, {w, 0, 5}, {r, 1, 5}, {a, 3, 1},
                {"D", unit.constant(3132), 12}};
    }
    return {};
}

static void appendShapeRows(EncodingTable& rows, const GenBArithmeticUnit& unit, AccumulateShape shape) {
    for (const AccumulateOperation& op : kAccumulateOperations) {
        if (op.shape != shape) continue;
        for (std::string_view suffix : std::span(kGenBAllSuffixes).first(op.suffixCount))
            rows.emplace_back(genBMnemonic(unit.name, op.name, suffix),
                              accumulateFields(unit, op, genBTypeCodes(suffix)));
    }
}

void appendGenBAccumulateRows(EncodingTable& rows, const GenBArithmeticUnit& unit) {
    for (AccumulateShape shape : {AccumulateShape::Acc, AccumulateShape::AccWrite, AccumulateShape::Mac,
                                  AccumulateShape::MacNegativeWrite, AccumulateShape::MacPositiveWrite})
        appendShapeRows(rows, unit, shape);
}

static EncodingTable sauShapeRows(AccumulateShape shape) {
    EncodingTable rows;
    appendShapeRows(rows, kGenBSau, shape);
    return rows;
}

EncodingTable makeEncodingsSauAcc() { return sauShapeRows(AccumulateShape::Acc); }
EncodingTable makeEncodingsSauAccW() { return sauShapeRows(AccumulateShape::AccWrite); }
EncodingTable makeEncodingsSauMac() { return sauShapeRows(AccumulateShape::Mac); }
EncodingTable makeEncodingsSauMacNw() { return sauShapeRows(AccumulateShape::MacNegativeWrite); }
EncodingTable makeEncodingsSauMacPw() { return sauShapeRows(AccumulateShape::MacPositiveWrite); }
