// Generation-B arithmetic rows of the SAU and the VAU: add, subtract,
// multiply, their saturating forms, difference, average, absolute value,
// carry forms, and the SAU's own fraction, divide and modulo.
//
// A family laid out alike on both units is written once as a shape; each
// unit then lists its own suffixes, because the units differ in which U8F
// forms have an immediate row.

#include <iterator>
#include <span>
#include <string_view>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_sau_vau_rows.h"

using namespace gen_b_rows;

// Final constants of the SAU rows; the VAU ones are 9 lower.
static constexpr int32_t kAdd = 60, kSub = 572, kMul = 1084, kIadds = 316, kIsubs = 828, kImuls = 1340,
                         kAdiff = 5180, kIlmulh = 2876, kAvg = 5436, kAbs = 4652, kAddci = 3116, kSubci = 3372;

// The second type bit of a register-or-immediate shape: the float bit f
// (ADD, SUB, MUL) or the signed bit s (the saturating forms and MOD).
enum class TypeBit { Float, Signed };

// A suffix with the kind of its immediate row's operand 2; nullptr when the
// mnemonic has the register row alone.
struct ImmediateForm {
    // Has to be a name listed in kGenBTypeCodes: the lookup answers an unknown suffix with the F16
    // codes instead of failing.
    std::string_view suffix;
    // Goes unchanged into the operand 2 field: "F" for float types, "0x" for integers, "0X" where
    // the immediate is signed.
    const char* kind;
};

// Register row {.., 0, R} then immediate row {.., 1, kind}, both
// {D,t,2} {D,bit,1} {D,i,1} {k,2,5} {W,0,5} {R,1,5} {D,c,13}.
static void appendRegisterImmediateRows(EncodingTable& rows, const GenBArithmeticUnit& unit,
                                        std::string_view operation, int32_t sauConstant, TypeBit bit,
                                        std::span<const ImmediateForm> forms) {
    // Both rows of a pair share this opcode. ADD passes 60, which stays 60 on the SAU and becomes
    // 51 on the VAU.
    const int32_t c = unit.constant(sauConstant);
    for (const ImmediateForm& form : forms) {
        const GenBTypeCodes& type = genBTypeCodes(form.suffix);
        // There is room for only one type bit. With Float, I16 and U16 would both give 0 and
        // encode alike, which is why the ADD, SUB and MUL lists name no unsigned integer type;
        // with Signed they give 1 and 0.
        const int32_t b = bit == TypeBit::Float ? type.floatBit : type.signedBit;
        const std::string mnemonic = genBMnemonic(unit.name, operation, form.suffix);
        // Fields run from the highest bit down and add up to 32 bits. For IMULS.I16 the size code
        // is 1, the signed bit 1 and the immediate flag 0, so the top four bits are 0110.
        appendRow(rows, mnemonic,
                  {{"D", type.sizeCode, 2}, {"D", b, 1}, {"D", 0, 1}, {unit.read, 2, 5}, {unit.write, 0, 5},
                   {unit.read, 1, 5}, {"D", c, 13}});
        // Same mnemonic and layout, but the flag in bit 28 is 1 and operand 2 is an immediate.
        // IMULS.I16 now starts with 0111, which is what tells the two rows apart once encoded.
        if (form.kind != nullptr)
            appendRow(rows, mnemonic,
                      {{"D", type.sizeCode, 2}, {"D", b, 1}, {"D", 1, 1}, {form.kind, 2, 5}, {unit.write, 0, 5},
                       {unit.read, 1, 5}, {"D", c, 13}});
    }
}

// U8F has no immediate row here, so the six suffixes give 11 rows rather than 12.
static const ImmediateForm kSauAddForms[] = {
    {"F16", "F"}, {"F32", "F"}, {"I16", "0x"}, {"I32", "0x"}, {"I8", "0x"}, {"U8F", nullptr},
};
static const ImmediateForm kSauSubForms[] = {
    {"F16", "F"}, {"F32", "F"}, {"I16", "0x"}, {"I32", "0x"}, {"I8", "0x"}, {"U8F", "F"},
};
// Integer immediates are "0X" here but "0x" in the add and subtract lists.
static const ImmediateForm kSauMulForms[] = {
    {"F16", "F"}, {"F32", "F"}, {"I16", "0X"}, {"I32", "0X"}, {"I8", "0X"}, {"U8F", "F"},
};
// Differs from the SAU list in U8F, which does have an immediate row on this unit. Using one list
// for both units would add a row to one or drop it from the other.
static const ImmediateForm kVauAddForms[] = {
    {"F16", "F"}, {"F32", "F"}, {"I16", "0x"}, {"I32", "0x"}, {"I8", "0x"}, {"U8F", "F"},
};
static const ImmediateForm kVauSubForms[] = {
    {"F16", "F"}, {"F32", "F"}, {"I16", "0x"}, {"I32", "0x"}, {"I8", "0x"}, {"U8F", "F"},
};
// U8F is the reverse of the SAU case: register row only on the VAU, both rows on the SAU.
static const ImmediateForm kVauMulForms[] = {
    {"F16", "F"}, {"F32", "F"}, {"I16", "0X"}, {"I32", "0X"}, {"I8", "0X"}, {"U8F", nullptr},
};

// The saturating forms on both units; a signed multiply takes a signed
// immediate.
static const ImmediateForm kSaturatingAddSubForms[] = {
    {"I16", "0x"}, {"I32", "0x"}, {"I8", "0x"}, {"U16", "0x"}, {"U32", "0x"}, {"U8", "0x"},
};
// The kind follows the suffix's signedness, so the unsigned types keep "0x".
static const ImmediateForm kSaturatingMulForms[] = {
    {"I16", "0X"}, {"I32", "0X"}, {"I8", "0X"}, {"U16", "0x"}, {"U32", "0x"}, {"U8", "0x"},
};

// There are no 8-bit forms; four suffixes with two rows each make eight rows.
static const ImmediateForm kSauModForms[] = {
    {"I16", "0x"}, {"I32", "0x"}, {"U16", "0x"}, {"U32", "0x"},
};

// Register operands only: {D,t,2} {D,f,1} {D,s,1} {R,2,5} {W,0,5} {R,1,5} {D,c,13}.
static void appendFloatSignedRows(EncodingTable& rows, const GenBArithmeticUnit& unit, std::string_view operation,
                                  int32_t sauConstant, std::span<const std::string_view> suffixes) {
    for (std::string_view suffix : suffixes) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        // With no immediate form there is no flag, and bit 28 carries the signed bit instead. That
        // lets float, signed and unsigned types share a list: for DIV, F16 starts with 0110, I16
        // with 0101 and U16 with 0100.
        appendRow(rows, genBMnemonic(unit.name, operation, suffix),
                  {{"D", type.sizeCode, 2}, {"D", type.floatBit, 1}, {"D", type.signedBit, 1}, {unit.read, 2, 5},
                   {unit.write, 0, 5}, {unit.read, 1, 5}, {"D", unit.constant(sauConstant), 13}});
    }
}

// Signed and float types only. The ABS row stores no signed bit, so an unsigned suffix would
// encode the same as its signed twin.
static const std::string_view kAbsSuffixes[] = {"F16", "F32", "I16", "I32", "I8"};
static const std::string_view kIntegerSuffixes[] = {"I16", "I32", "I8", "U16", "U32", "U8"};
static const std::string_view kSizeSuffixes[] = {"X16", "X32", "X8"};
static const std::string_view kSauDivSuffixes[] = {"F16", "F32", "I16", "I32", "U16", "U32"};
static const std::string_view kSauFracSuffixes[] = {"F16", "F32"};

static void appendAbsRows(EncodingTable& rows, const GenBArithmeticUnit& unit) {
    for (std::string_view suffix : kAbsSuffixes) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        // With one source operand the row is 28 bits long, not 32. Its constant matches that: the
        // SAU's 4652 ends in 0x2C, while the 32-bit SAU rows end in 0x3C.
        appendRow(rows, genBMnemonic(unit.name, "ABS", suffix),
                  {{"D", type.sizeCode, 2}, {"D", type.floatBit, 1}, {"X", 0, 2}, {unit.write, 0, 5}, {unit.read, 1, 5},
                   {"D", unit.constant(kAbs), 13}});
    }
}

// The SAU form marks operand 1 with a written-register kind, the VAU form
// with a read one; the two kinds encode alike.
static void appendIlmulhRows(EncodingTable& rows, const GenBArithmeticUnit& unit, const char* operand1Kind) {
    for (std::string_view suffix : kIntegerSuffixes) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        // All suffixes are integers, so an "X" field takes the float bit's place and the signed
        // bit keeps its position.
        appendRow(rows, genBMnemonic(unit.name, "ILMULH", suffix),
                  {{"D", type.sizeCode, 2}, {"X", 0, 1}, {"D", type.signedBit, 1}, {unit.read, 2, 5},
                   {unit.write, 0, 5}, {operand1Kind, 1, 5}, {"D", unit.constant(kIlmulh), 13}});
    }
}

// Only the element size is encoded, hence the X suffixes; neither signedness nor float has a bit
// in this row.
static void appendAvgRows(EncodingTable& rows, const GenBArithmeticUnit& unit) {
    for (std::string_view suffix : kSizeSuffixes)
        appendRow(rows, genBMnemonic(unit.name, "AVG", suffix),
                  {{"D", genBTypeCodes(suffix).sizeCode, 2}, {"X", 0, 2}, {unit.read, 2, 5}, {unit.write, 0, 5},
                   {unit.read, 1, 5}, {"D", unit.constant(kAvg), 13}});
}

static void appendCarryRow(EncodingTable& rows, const GenBArithmeticUnit& unit, std::string_view operation,
                           int32_t sauConstant) {
    // No suffix is passed, so the name ends after the operation, as in "SAU.ADDCI". No size or
    // type field is present either, which makes this a 28-bit row with three register operands.
    appendRow(rows, genBMnemonic(unit.name, operation),
              {{unit.read, 2, 5}, {unit.write, 0, 5}, {unit.read, 1, 5}, {"D", unit.constant(sauConstant), 13}});
}

EncodingTable makeEncodingsSauAbs() {
    // The lambda needs no capture because kGenBSau is a namespace-scope object; the builders below
    // rely on the same thing.
    return sauRows([](EncodingTable& rows) { appendAbsRows(rows, kGenBSau); });
}
EncodingTable makeEncodingsSauAdd() {
    return sauRows([](EncodingTable& rows) {
        appendRegisterImmediateRows(rows, kGenBSau, "ADD", kAdd, TypeBit::Float, kSauAddForms);
    });
}
EncodingTable makeEncodingsSauAddci() {
    return sauRows([](EncodingTable& rows) { appendCarryRow(rows, kGenBSau, "ADDCI", kAddci); });
}
EncodingTable makeEncodingsSauAdiff() {
    return sauRows([](EncodingTable& rows) {
        appendFloatSignedRows(rows, kGenBSau, "ADIFF", kAdiff, kGenBAllSuffixes);
    });
}
EncodingTable makeEncodingsSauAvg() {
    return sauRows([](EncodingTable& rows) { appendAvgRows(rows, kGenBSau); });
}
// Written out in place because no VAU row shares it. The 44 is already the final SAU constant and
// does not pass through unit.constant. Only the size code separates the two rows: 1 for F16, 0 for
// F32.
EncodingTable makeEncodingsSauFrac() {
    return sauRows([](EncodingTable& rows) {
        for (std::string_view suffix : kSauFracSuffixes)
            appendRow(rows, genBMnemonic("SAU", "FRAC", suffix),
                      {{"D", genBTypeCodes(suffix).sizeCode, 2}, {"X", 0, 3}, {"IW", 0, 5}, {"IR", 1, 5},
                       {"D", 44, 13}});
    });
}
EncodingTable makeEncodingsSauSub() {
    return sauRows([](EncodingTable& rows) {
        appendRegisterImmediateRows(rows, kGenBSau, "SUB", kSub, TypeBit::Float, kSauSubForms);
    });
}
EncodingTable makeEncodingsSauSubci() {
    return sauRows([](EncodingTable& rows) { appendCarryRow(rows, kGenBSau, "SUBCI", kSubci); });
}
EncodingTable makeEncodingsSauIadds() {
    return sauRows([](EncodingTable& rows) {
        appendRegisterImmediateRows(rows, kGenBSau, "IADDS", kIadds, TypeBit::Signed, kSaturatingAddSubForms);
    });
}
EncodingTable makeEncodingsSauImuls() {
    return sauRows([](EncodingTable& rows) {
        appendRegisterImmediateRows(rows, kGenBSau, "IMULS", kImuls, TypeBit::Signed, kSaturatingMulForms);
    });
}
// Uses the same forms as IADDS, so the two families differ only in name and constant, 828 against
// 316.
EncodingTable makeEncodingsSauIsubs() {
    return sauRows([](EncodingTable& rows) {
        appendRegisterImmediateRows(rows, kGenBSau, "ISUBS", kIsubs, TypeBit::Signed, kSaturatingAddSubForms);
    });
}
EncodingTable makeEncodingsSauMul() {
    return sauRows([](EncodingTable& rows) {
        appendRegisterImmediateRows(rows, kGenBSau, "MUL", kMul, TypeBit::Float, kSauMulForms);
    });
}
EncodingTable makeEncodingsSauIlmulh() {
    return sauRows([](EncodingTable& rows) { appendIlmulhRows(rows, kGenBSau, "IW"); });
}
EncodingTable makeEncodingsSauDiv() {
    // 1596 is a SAU-based constant like the named ones, since the helper passes it through
    // unit.constant.
    return sauRows([](EncodingTable& rows) { appendFloatSignedRows(rows, kGenBSau, "DIV", 1596, kSauDivSuffixes); });
}
EncodingTable makeEncodingsSauMod() {
    return sauRows([](EncodingTable& rows) {
        appendRegisterImmediateRows(rows, kGenBSau, "MOD", 2108, TypeBit::Signed, kSauModForms);
    });
}

// Appends to the caller's table and leaves rows already there in place. The SAU-only FRAC, DIV and
// MOD have no call here. Constants are passed in their SAU form and converted by each helper, so
// subtracting the unit offset here as well would apply it twice.
void appendGenBVauArithmeticRows(EncodingTable& rows) {
    const GenBArithmeticUnit& vau = kGenBVau;
    appendAbsRows(rows, vau);
    appendRegisterImmediateRows(rows, vau, "ADD", kAdd, TypeBit::Float, kVauAddForms);
    appendRegisterImmediateRows(rows, vau, "MUL", kMul, TypeBit::Float, kVauMulForms);
    appendRegisterImmediateRows(rows, vau, "SUB", kSub, TypeBit::Float, kVauSubForms);
    appendRegisterImmediateRows(rows, vau, "IADDS", kIadds, TypeBit::Signed, kSaturatingAddSubForms);
    appendRegisterImmediateRows(rows, vau, "IMULS", kImuls, TypeBit::Signed, kSaturatingMulForms);
    appendRegisterImmediateRows(rows, vau, "ISUBS", kIsubs, TypeBit::Signed, kSaturatingAddSubForms);
    appendFloatSignedRows(rows, vau, "ADIFF", kAdiff, kGenBAllSuffixes);
    // Operand 1 takes the read kind here, where the SAU builder passes "IW".
    appendIlmulhRows(rows, vau, vau.read);
    appendAvgRows(rows, vau);
    appendCarryRow(rows, vau, "ADDCI", kAddci);
    appendCarryRow(rows, vau, "SUBCI", kSubci);
}
