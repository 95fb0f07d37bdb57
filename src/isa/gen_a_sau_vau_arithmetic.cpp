// Generation-A SAU and VAU rows of the arithmetic and logic families. In
// every row operand 0 is the destination and operand 1 a source; operand 2,
// the most significant operand field, is a register, a number, a float
// constant or, in CMB, the element selector. Where a mnemonic has several
// rows they differ only in how operand 2 is taken and in the immediate bit m.

#include <span>
#include <string_view>
#include <vector>

#include "isa/gen_a_sau_vau_rows.h"

enum class SauVauArithmeticLayout { ThreeRegister, Not, Combine, Arithmetic };

// The 4-bit head of the arithmetic layout.
enum class SauVauArithmeticHead { None, AddSubMul, Saturating, AbsDiff, MulHigh, Average, AlignByte };

// How operand 2 is taken: a register of the unit, an unsigned number, a
// number that may be negative, or a float-constant name.
enum class SauVauOperand2 { Register, Unsigned, Signed, FloatConstant };

using SauVauOperand2Forms = std::span<const SauVauOperand2>;

static const SauVauOperand2 kRegisterOnly[] = {SauVauOperand2::Register};
static const SauVauOperand2 kRegisterOrUnsigned[] = {SauVauOperand2::Register, SauVauOperand2::Unsigned};
static const SauVauOperand2 kRegisterOrSigned[] = {SauVauOperand2::Register, SauVauOperand2::Signed};
static const SauVauOperand2 kRegisterOrFloat[] = {SauVauOperand2::Register, SauVauOperand2::FloatConstant};
// Used by ADD.U8F and SUB.U8F, which get three rows with the immediate bits 0, 1 and 1. The number
// row and the float-constant row have the same fixed bits and differ only in the kind of operand
// 2.
static const SauVauOperand2 kRegisterUnsignedOrFloat[] = {SauVauOperand2::Register, SauVauOperand2::Unsigned,
                                                          SauVauOperand2::FloatConstant};

// The rows of one mnemonic, in the order they are tried. A member whose VAU
// rows differ from its SAU rows names them separately.
struct SauVauArithmeticMember {
    std::string_view suffix;
    // The spans own nothing, so they must point at arrays that outlive the tables, as the static
    // ones above do.
    SauVauOperand2Forms forms;
    SauVauOperand2Forms vauForms = {};

    // An empty vauForms means that the VAU takes the same forms as the SAU, so it cannot be used
    // to say that the VAU has no rows. For MUL.U8F the SAU gets two rows, register and float
    // constant, and the VAU gets the register row alone.
    SauVauOperand2Forms formsOn(const SauVauUnit& unit) const {
        return unit.isSau() || vauForms.empty() ? forms : vauForms;
    }
};

// One member with an empty suffix still makes the row loop run once; an empty member list would
// give an Arithmetic family no rows.
static const SauVauArithmeticMember kNoSuffix[] = {{"", kRegisterOnly}};

static const SauVauArithmeticMember kAddSubMembers[] = {
    {"F16", kRegisterOrFloat},    {"F32", kRegisterOrFloat},   {"I16", kRegisterOrUnsigned},
    {"I32", kRegisterOrUnsigned}, {"I8", kRegisterOrUnsigned}, {"U8F", kRegisterUnsignedOrFloat},
};

// VAU.MUL.U8F has no float-constant row.
static const SauVauArithmeticMember kMulMembers[] = {
    {"F16", kRegisterOrFloat},  {"F32", kRegisterOrFloat}, {"I16", kRegisterOrSigned},
    {"I32", kRegisterOrSigned}, {"I8", kRegisterOrSigned}, {"U8F", kRegisterOrFloat, kRegisterOnly},
};

static const SauVauArithmeticMember kSaturatingAddSubMembers[] = {
    {"I16", kRegisterOrUnsigned}, {"I32", kRegisterOrUnsigned}, {"I8", kRegisterOrUnsigned},
    {"U16", kRegisterOrUnsigned}, {"U32", kRegisterOrUnsigned}, {"U8", kRegisterOrUnsigned},
};

// A signed type takes a number that may be negative, an unsigned one not.
static const SauVauArithmeticMember kSaturatingMulMembers[] = {
    {"I16", kRegisterOrSigned},   {"I32", kRegisterOrSigned},   {"I8", kRegisterOrSigned},
    {"U16", kRegisterOrUnsigned}, {"U32", kRegisterOrUnsigned}, {"U8", kRegisterOrUnsigned},
};

static const SauVauArithmeticMember kAbsDiffMembers[] = {
    {"F16", kRegisterOnly}, {"F32", kRegisterOnly}, {"I16", kRegisterOnly}, {"I32", kRegisterOnly},
    {"I8", kRegisterOnly},  {"U16", kRegisterOnly}, {"U32", kRegisterOnly}, {"U8", kRegisterOnly},
    {"U8F", kRegisterOnly},
};

static const SauVauArithmeticMember kMulHighMembers[] = {
    {"I16", kRegisterOnly}, {"I32", kRegisterOnly}, {"I8", kRegisterOnly},
    {"U16", kRegisterOnly}, {"U32", kRegisterOnly}, {"U8", kRegisterOnly},
};

static const SauVauArithmeticMember kAverageMembers[] = {
    {"X16", kRegisterOnly}, {"X32", kRegisterOnly}, {"X8", kRegisterOnly}};

// The layout decides which other fields count: head and members are read for the Arithmetic layout
// only, while name and sauOpcode serve all four.
struct SauVauArithmeticFamily {
    std::string_view name;
    SauVauArithmeticLayout layout;
    SauVauArithmeticHead head;
    int32_t sauOpcode;
    std::span<const SauVauArithmeticMember> members;
};

// The low byte of the opcode goes with the row length: 60 for the 32-bit Arithmetic rows, 44 for
// the 28-bit ThreeRegister and CMB rows, 28 for the 24-bit NOT row. The rest is the major opcode,
// so SUB is 2 * 256 + 60 = 572. AND and NOT share major opcode 24, and CMB and ALIGNBYTE share 15;
// only the low byte tells them apart. CMB has no members here because its suffixes depend on the
// unit.
static const SauVauArithmeticFamily kArithmeticFamilies[] = {
    {"ADDCI", SauVauArithmeticLayout::ThreeRegister, SauVauArithmeticHead::None, 3116, kNoSuffix},
    {"ADD", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::AddSubMul, 60, kAddSubMembers},
    {"ADIFF", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::AbsDiff, 5180, kAbsDiffMembers},
    {"ALIGNBYTE", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::AlignByte, 3900, kNoSuffix},
    {"AND", SauVauArithmeticLayout::ThreeRegister, SauVauArithmeticHead::None, 6188, kNoSuffix},
    {"AVG", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::Average, 5436, kAverageMembers},
    {"CMB", SauVauArithmeticLayout::Combine, SauVauArithmeticHead::None, 3884, {}},
    {"IADDS", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::Saturating, 316, kSaturatingAddSubMembers},
    {"ILMULH", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::MulHigh, 2876, kMulHighMembers},
    {"IMULS", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::Saturating, 1340, kSaturatingMulMembers},
    {"ISUBS", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::Saturating, 828, kSaturatingAddSubMembers},
    {"MUL", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::AddSubMul, 1084, kMulMembers},
    {"NOT", SauVauArithmeticLayout::Not, SauVauArithmeticHead::None, 6172, kNoSuffix},
    {"OR", SauVauArithmeticLayout::ThreeRegister, SauVauArithmeticHead::None, 6444, kNoSuffix},
    {"SUBCI", SauVauArithmeticLayout::ThreeRegister, SauVauArithmeticHead::None, 3372, kNoSuffix},
    {"SUB", SauVauArithmeticLayout::Arithmetic, SauVauArithmeticHead::AddSubMul, 572, kAddSubMembers},
    {"XOR", SauVauArithmeticLayout::ThreeRegister, SauVauArithmeticHead::None, 6700, kNoSuffix},
};

// CMB selects bytes or words by its BYTE bit b: the SAU has the byte form
// alone, under the bare name; the VAU has both, named by suffix.
struct SauVauCombineMember {
    std::string_view suffix;
    int32_t byteBit;
};

static const SauVauCombineMember kSauCombineMembers[] = {{"", 1}};
static const SauVauCombineMember kVauCombineMembers[] = {{"BYTE", 1}, {"WORD", 0}};

// Each head except None adds exactly 4 bits, which brings the row to 4 + 5 + 5 + 5 + 13 = 32. Only
// AddSubMul and Saturating have room for m; a family with another head must keep to register
// forms, or its immediate rows would carry the same fixed bits as its register row. Likewise, two
// suffixes whose codes differ only in a bit the head leaves out would get equal rows: AddSubMul
// omits iBit, Saturating omits fBit.
static void appendArithmeticHead(std::vector<EncodingField>& fields, SauVauArithmeticHead head,
                                 const SauVauTypeCodes& type, int32_t m) {
    switch (head) {
    case SauVauArithmeticHead::AddSubMul:
        fields.insert(fields.end(), {{"D", type.size, 2}, {"D", type.fBit, 1}, {"D", m, 1}});
        break;
    case SauVauArithmeticHead::Saturating:
        fields.insert(fields.end(), {{"D", type.size, 2}, {"D", type.iBit, 1}, {"D", m, 1}});
        break;
    case SauVauArithmeticHead::AbsDiff:
        fields.insert(fields.end(), {{"D", type.size, 2}, {"D", type.fBit, 1}, {"D", type.iBit, 1}});
        break;
    case SauVauArithmeticHead::MulHigh:
        fields.insert(fields.end(), {{"D", type.size, 2}, {"X", 0, 1}, {"D", type.iBit, 1}});
        break;
    case SauVauArithmeticHead::Average:
        fields.insert(fields.end(), {{"D", type.size, 2}, {"X", 0, 2}});
        break;
    case SauVauArithmeticHead::AlignByte:
        // The 2-bit number is operand 3, so this head gives the row a fourth operand.
        fields.insert(fields.end(), {{"0x", 3, 2}, {"X", 0, 2}});
        break;
    case SauVauArithmeticHead::None:
        break;
    }
}

static EncodingField operand2Field(const SauVauUnit& unit, SauVauOperand2 form) {
    switch (form) {
    case SauVauOperand2::Unsigned:
        return {"0x", 2, 5};
    case SauVauOperand2::Signed:
        return {"0X", 2, 5};
    case SauVauOperand2::FloatConstant:
        return {"F", 2, 5};
    case SauVauOperand2::Register:
        break;
    }
    // The register case leaves the switch and ends here, since its field kind comes from the unit
    // and not from a fixed string.
    return {unit.read, 2, 5};
}

static void appendArithmeticRows(EncodingTable& table, const SauVauUnit& unit, const SauVauArithmeticFamily& family) {
    const int32_t op = unit.opcode(family.sauOpcode);
    for (const SauVauArithmeticMember& member : family.members) {
        // An empty suffix has no type codes to look up. The default codes reach no field, because
        // ALIGNBYTE, the one Arithmetic family without a suffix, has a head that reads none of
        // them.
        const SauVauTypeCodes type = member.suffix.empty() ? SauVauTypeCodes{} : sauVauTypeCodes(member.suffix);
        for (SauVauOperand2 form : member.formsOn(unit)) {
            const int32_t m = form == SauVauOperand2::Register ? 0 : 1;
            std::vector<EncodingField> fields;
            fields.reserve(9);
            // The head goes in before the operands because fields are listed from the most
            // significant down, with the opcode last. For SAU.ADD.F32 with a float constant that
            // gives size, fBit, m = 1, operand 2 as "F", operand 0, operand 1, and 60 in 13 bits.
            appendArithmeticHead(fields, family.head, type, m);
            fields.insert(fields.end(), {operand2Field(unit, form), {unit.write, 0, 5}, {unit.read, 1, 5}, {"D", op, 13}});
            table.emplace_back(sauVauMnemonic(unit, family.name, member.suffix), std::move(fields));
        }
    }
}

static void appendCombineRows(EncodingTable& table, const SauVauUnit& unit, const SauVauArithmeticFamily& family) {
    // The two arrays differ in length, so one arm is made a span explicitly to give the
    // conditional a common type.
    const std::span<const SauVauCombineMember> members =
        unit.isSau() ? std::span<const SauVauCombineMember>(kSauCombineMembers) : kVauCombineMembers;
    for (const SauVauCombineMember& member : members)
        appendRow(table, sauVauMnemonic(unit, family.name, member.suffix),
                        {{"D", member.byteBit, 1}, {"C", 2, 4}, {unit.write, 0, 5}, {unit.read, 1, 5},
                         {"D", unit.opcode(family.sauOpcode), 13}});
}

static void appendFamilyRows(EncodingTable& table, const SauVauUnit& unit, const SauVauArithmeticFamily& family) {
    const int32_t op = unit.opcode(family.sauOpcode);
    // This name without a suffix serves the ThreeRegister and Not rows; the other two layouts
    // build their own names per member.
    const std::string mnemonic = sauVauMnemonic(unit, family.name);
    switch (family.layout) {
    case SauVauArithmeticLayout::ThreeRegister:
        appendRow(table, mnemonic, {{unit.read, 2, 5}, {unit.write, 0, 5}, {unit.read, 1, 5}, {"D", op, 13}});
        break;
    case SauVauArithmeticLayout::Not:
        // NOT has no operand 2, and a single free bit stands in its place: 1 + 5 + 5 + 13 = 24
        // bits.
        appendRow(table, mnemonic, {{"X", 0, 1}, {unit.write, 0, 5}, {unit.read, 1, 5}, {"D", op, 13}});
        break;
    case SauVauArithmeticLayout::Combine:
        appendCombineRows(table, unit, family);
        break;
    case SauVauArithmeticLayout::Arithmetic:
        appendArithmeticRows(table, unit, family);
        break;
    }
}

// The name must match exactly and carry neither unit nor suffix, as in "ADD". One call adds the
// rows of one family, so the order of families in the caller's table follows the calls and not
// kArithmeticFamilies. An unknown name returns false and leaves the table unchanged.
bool appendSauVauArithmeticFamily(EncodingTable& table, const SauVauUnit& unit, std::string_view name) {
    for (const SauVauArithmeticFamily& family : kArithmeticFamilies) {
        if (family.name != name) continue;
        appendFamilyRows(table, unit, family);
        return true;
    }
    return false;
}
