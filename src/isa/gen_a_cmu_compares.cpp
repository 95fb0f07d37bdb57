// Generation-A CMU rows of the compare family: vector alignment, clamps,
// compare masks, compares of two registers or against TRF registers, and
// compares with zero. Every opcode field is 12 bits: major opcode, size class, unit 1.

#include <span>
#include <string_view>

#include "isa/gen_a_builders.h"
#include "isa/gen_a_cmu_rows.h"

// CMU.ALIGNVEC Vd, Va, Vb, n: the shift amount takes 4 bits.
static void appendAlignvecRow(EncodingTable& table) {
    appendRow(table, "CMU.ALIGNVEC",
                 {{"X", 0, 5}, {"0x", 3, 4}, {"VR", 2, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}});
}

// The third template bit b is a constant per operation, except in CLAMPAB
// where it repeats the I bit of the type.
enum class CmuClampBit { Zero, One, SignedType };

struct CmuClampFamily {
    std::string_view operation;
    CmuClampBit bBit;
    int32_t opcode;
    std::span<const std::string_view> suffixes;
};

static const std::string_view kClampSuffixes[] = {"F16", "F32", "I16", "I32", "I8", "U8F"};
static const std::string_view kClampAbSuffixes[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8", "U8F"};

static const CmuClampFamily kClampFamilies[] = {
    {"CLAMP0", CmuClampBit::Zero, 1985, kClampSuffixes},
    {"CLAMPAB", CmuClampBit::SignedType, 1729, kClampAbSuffixes},
    {"CLAMP", CmuClampBit::One, 1985, kClampSuffixes},
};

static void appendClampRows(EncodingTable& table) {
    for (const CmuClampFamily& family : kClampFamilies)
        for (std::string_view suffix : family.suffixes) {
            const CmuTypeCodes& type = cmuTypeCodes(suffix);
            const int32_t b = family.bBit == CmuClampBit::SignedType ? type.iBit
                              : family.bBit == CmuClampBit::One      ? 1
                                                                  : 0;
            for (const CmuRegisterFile& file : kCmuBothFiles)
                appendRow(table, cmuMnemonic(family.operation, suffix),
                             {{"X", 0, 4}, {"D", file.fileBit, 1}, {"D", type.fBit, 1}, {"D", type.size, 2},
                              {"D", b, 1}, {file.read, 2, 5}, {file.write, 0, 5}, {file.read, 1, 5},
                              {"D", family.opcode, 12}});
        }
}

// CMU.CMASK Vd, Is, n: the 2-bit immediate takes the top bits.
static void appendCmaskRow(EncodingTable& table) {
    appendRow(table, "CMU.CMASK", {{"0x", 2, 2}, {"VW", 0, 5}, {"IR", 1, 5}, {"D", 2113, 12}});
}

// The compares of two registers; a is the absolute-value bit.
struct CmuCompareFamily {
    std::string_view operation;
    int32_t absBit;
    std::span<const std::string_view> suffixes;
};

static const std::string_view kCmiiAbsSuffixes[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8"};
static const std::string_view kCompareAllSuffixes[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8", "U8F"};
static const std::string_view kCmvvAbsSuffixes[] = {"F16", "F32", "I16", "I32", "I8"};

static const CmuCompareFamily kIntegerCompareFamilies[] = {
    {"CMIIABS", 1, kCmiiAbsSuffixes},
    {"CMII", 0, kCompareAllSuffixes},
};

static const CmuCompareFamily kVectorCompareFamilies[] = {
    {"CMVVABS", 1, kCmvvAbsSuffixes},
    {"CMVV", 0, kCompareAllSuffixes},
};

static void appendCmiiRows(EncodingTable& table) {
    for (const CmuCompareFamily& family : kIntegerCompareFamilies)
        for (std::string_view suffix : family.suffixes) {
            const CmuTypeCodes& type = cmuTypeCodes(suffix);
            appendRow(table, cmuMnemonic(family.operation, suffix),
                         {{"D", type.fBit, 1}, {"D", type.size, 2}, {"D", type.iBit, 1}, {"D", family.absBit, 1},
                          {"D", 0, 1}, {"IR", 1, 5}, {"IR", 0, 5}, {"D", 129, 12}});
        }
}

// The vector compares keep the integer template's zero bit as an X field.
static void appendCmvvRows(EncodingTable& table) {
    for (const CmuCompareFamily& family : kVectorCompareFamilies)
        for (std::string_view suffix : family.suffixes) {
            const CmuTypeCodes& type = cmuTypeCodes(suffix);
            appendRow(table, cmuMnemonic(family.operation, suffix),
                         {{"D", type.fBit, 1}, {"D", type.size, 2}, {"D", type.iBit, 1}, {"D", family.absBit, 1},
                          {"X", 0, 1}, {"VR", 1, 5}, {"VR", 0, 5}, {"D", 641, 12}});
        }
}

// A TRF register operand is given either by number or by name; the number
// row comes first so that a name passes on to the T row.
static const char* const kTrfOperandKinds[] = {"0x", "T"};

struct CmuCodedMnemonic {
    std::string_view mnemonic;
    int32_t code;
};

static const CmuCodedMnemonic kCmtiMembers[] = {
    {"CMU.CMTI", 0},
    {"CMU.CMTI.BITN", 2},
    {"CMU.CMTI.BITP", 1},
    {"CMU.CMTI.C16", 3},
};

static void appendCmtiRows(EncodingTable& table) {
    for (const CmuCodedMnemonic& member : kCmtiMembers)
        for (const char* trfKind : kTrfOperandKinds)
            appendRow(table, std::string(member.mnemonic),
                         {{"D", member.code, 2}, {trfKind, 1, 5}, {"IR", 0, 5}, {"D", 2881, 12}});
}

// k tells the operand kind of CMU.CMZ: 0 integer register, 1 vector
// register, 3 a number or a TRF register.
struct CmuCmzOperand {
    const char* kind;
    int32_t kindCode;
};

static const CmuCmzOperand kCmzRegisterOperands[] = {{"IR", 0}, {"VR", 1}};
static const CmuCmzOperand kCmzAllOperands[] = {{"IR", 0}, {"VR", 1}, {"0x", 3}, {"T", 3}};

struct CmuCmzMember {
    std::string_view suffix;
    std::span<const CmuCmzOperand> operands;
};

static const CmuCmzMember kCmzMembers[] = {
    {"F16", kCmzRegisterOperands}, {"F32", kCmzRegisterOperands}, {"I16", kCmzRegisterOperands},
    {"I32", kCmzAllOperands},      {"I8", kCmzRegisterOperands},  {"U8F", kCmzRegisterOperands},
};

static void appendCmzRows(EncodingTable& table) {
    for (const CmuCmzMember& member : kCmzMembers) {
        const CmuTypeCodes& type = cmuTypeCodes(member.suffix);
        for (const CmuCmzOperand& operand : member.operands)
            appendRow(table, cmuMnemonic("CMZ", member.suffix),
                         {{"D", type.fBit, 1}, {"D", type.size, 2}, {"X", 0, 2}, {"D", operand.kindCode, 2},
                          {operand.kind, 0, 5}, {"D", 65, 12}});
    }
}

void appendGenACmuCompareRows(EncodingTable& table) {
    appendAlignvecRow(table);
    appendClampRows(table);
    appendCmaskRow(table);
    appendCmiiRows(table);
    appendCmtiRows(table);
    appendCmvvRows(table);
    appendCmzRows(table);
}
