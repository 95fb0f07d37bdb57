// Generation-B logic, shift and rotate rows of the SAU and the VAU, and the
// SAU's byte swizzle. The plain logic operations, ALIGNBYTE and the shifts
// are laid out alike on both units and written once; the selector combine
// and the ones/zeros counts differ between the units (the SAU combine has
// no suffix, the VAU one a BYTE and a WORD form; the SAU counts take
// 128-, 64- and 32-bit sizes, the VAU ones 32 down to 4) and keep their own
// tables.

#include <iterator>
#include <span>
#include <string_view>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_sau_vau_rows.h"

using namespace gen_b_rows;

// Final constants of the SAU rows; the VAU ones are 9 lower.
static constexpr int32_t kAnd = 6188, kOr = 6956, kXor = 6700, kNot = 6172, kAlignbyte = 3900, kRol = 4156,
                         kShd = 4924, kShl = 4412, kShr = 4668;

static void appendLogicRow(EncodingTable& rows, const GenBArithmeticUnit& unit, std::string_view operation,
                           int32_t sauConstant) {
    appendRow(rows, genBMnemonic(unit.name, operation),
              {{unit.read, 2, 5}, {unit.write, 0, 5}, {unit.read, 1, 5}, {"D", unit.constant(sauConstant), 13}});
}

static void appendNotRow(EncodingTable& rows, const GenBArithmeticUnit& unit) {
    appendRow(rows, genBMnemonic(unit.name, "NOT"),
              {{"X", 0, 1}, {unit.write, 0, 5}, {unit.read, 1, 5}, {"D", unit.constant(kNot), 13}});
}

// The byte offset, operand 3, takes the word's top two bits.
static void appendAlignbyteRow(EncodingTable& rows, const GenBArithmeticUnit& unit) {
    appendRow(rows, genBMnemonic(unit.name, "ALIGNBYTE"),
              {{"0x", 3, 2}, {"X", 0, 2}, {unit.read, 2, 5}, {unit.write, 0, 5}, {unit.read, 1, 5},
               {"D", unit.constant(kAlignbyte), 13}});
}

static const std::string_view kSizeSuffixes[] = {"X16", "X32", "X8"};
static const std::string_view kSignedSuffixes[] = {"I16", "I32", "I8"};
static const std::string_view kShrSuffixes[] = {"I16", "I32", "I8", "U16", "U32", "U8"};

// Register row then immediate row per suffix:
// {D,t,2} {bit} {D,i,1} {k,2,5} {W,0,5} {R,1,5} {D,c,13}, where bit is a zero
// bit, or the signed bit of SHR.
static void appendShiftRows(EncodingTable& rows, const GenBArithmeticUnit& unit, std::string_view operation,
                            int32_t sauConstant, std::span<const std::string_view> suffixes, bool signedBit) {
    const int32_t c = unit.constant(sauConstant);
    for (std::string_view suffix : suffixes) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        const EncodingField bit = signedBit ? EncodingField{"D", type.signedBit, 1} : EncodingField{"X", 0, 1};
        const std::string mnemonic = genBMnemonic(unit.name, operation, suffix);
        appendRow(rows, mnemonic,
                  {{"D", type.sizeCode, 2}, bit, {"D", 0, 1}, {unit.read, 2, 5}, {unit.write, 0, 5}, {unit.read, 1, 5},
                   {"D", c, 13}});
        appendRow(rows, mnemonic,
                  {{"D", type.sizeCode, 2}, bit, {"D", 1, 1}, {"0x", 2, 5}, {unit.write, 0, 5}, {unit.read, 1, 5},
                   {"D", c, 13}});
    }
}

static void appendAllShiftRows(EncodingTable& rows, const GenBArithmeticUnit& unit) {
    appendShiftRows(rows, unit, "ROL", kRol, kSizeSuffixes, false);
    appendShiftRows(rows, unit, "SHD", kShd, kSignedSuffixes, false);
    appendShiftRows(rows, unit, "SHL", kShl, kSizeSuffixes, false);
    appendShiftRows(rows, unit, "SHR", kShr, kShrSuffixes, true);
}

EncodingTable makeEncodingsSauAnd() {
    return sauRows([](EncodingTable& rows) { appendLogicRow(rows, kGenBSau, "AND", kAnd); });
}
EncodingTable makeEncodingsSauOr() {
    return sauRows([](EncodingTable& rows) { appendLogicRow(rows, kGenBSau, "OR", kOr); });
}
EncodingTable makeEncodingsSauXor() {
    return sauRows([](EncodingTable& rows) { appendLogicRow(rows, kGenBSau, "XOR", kXor); });
}
EncodingTable makeEncodingsSauNot() {
    return sauRows([](EncodingTable& rows) { appendNotRow(rows, kGenBSau); });
}
EncodingTable makeEncodingsSauAlignbyte() {
    return sauRows([](EncodingTable& rows) { appendAlignbyteRow(rows, kGenBSau); });
}
EncodingTable makeEncodingsSauCmb() {
    return sauRows([](EncodingTable& rows) {
        appendRow(rows, "SAU.CMB", {{"D", 1, 1}, {"C", 2, 4}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 3884, 13}});
    });
}
EncodingTable makeEncodingsSauSwz() {
    return sauRows([](EncodingTable& rows) {
        appendRow(rows, "SAU.SWZ", {{"W", 2, 8}, {"D", 1, 1}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 2364, 13}});
    });
}
EncodingTable makeEncodingsSauRol() {
    return sauRows([](EncodingTable& rows) { appendShiftRows(rows, kGenBSau, "ROL", kRol, kSizeSuffixes, false); });
}
EncodingTable makeEncodingsSauShd() {
    return sauRows([](EncodingTable& rows) { appendShiftRows(rows, kGenBSau, "SHD", kShd, kSignedSuffixes, false); });
}
EncodingTable makeEncodingsSauShl() {
    return sauRows([](EncodingTable& rows) { appendShiftRows(rows, kGenBSau, "SHL", kShl, kSizeSuffixes, false); });
}
EncodingTable makeEncodingsSauShr() {
    return sauRows([](EncodingTable& rows) { appendShiftRows(rows, kGenBSau, "SHR", kShr, kShrSuffixes, true); });
}

// s counts the size from 128 bits: X128 0, X64 1, X32 2; z is 1 for ZEROSX.
struct OnesZerosMember {
    const char* mnemonic;
    int32_t size;
    int32_t z;
};

static const OnesZerosMember kSauOnesZerosMembers[] = {
    {"SAU.ONESX.X128", 0, 0},  {"SAU.ONESX.X32", 2, 0},  {"SAU.ONESX.X64", 1, 0},
    {"SAU.ZEROSX.X128", 0, 1}, {"SAU.ZEROSX.X32", 2, 1}, {"SAU.ZEROSX.X64", 1, 1},
};

EncodingTable makeEncodingsSauOnesZerosX() {
    EncodingTable rows;
    for (const OnesZerosMember& m : kSauOnesZerosMembers)
        appendRow(rows, m.mnemonic,
                  {{"D", m.size, 2}, {"D", m.z, 1}, {"X", 0, 2}, {"IW", 0, 5}, {"VR", 1, 5}, {"D", 4396, 13}});
    return rows;
}

// Element sizes as the type codes count them, 32 bits down to 4.
static const OnesZerosMember kVauOnesZerosMembers[] = {
    {"VAU.ONESX.X32", 0, 0},  {"VAU.ONESX.X16", 1, 0},  {"VAU.ONESX.X8", 2, 0},  {"VAU.ONESX.X4", 3, 0},
    {"VAU.ZEROSX.X32", 0, 1}, {"VAU.ZEROSX.X16", 1, 1}, {"VAU.ZEROSX.X8", 2, 1}, {"VAU.ZEROSX.X4", 3, 1},
};

EncodingTable makeEncodingsVauOnesZerosX() {
    EncodingTable rows;
    for (const OnesZerosMember& m : kVauOnesZerosMembers)
        appendRow(rows, m.mnemonic,
                  {{"D", m.size, 2}, {"D", m.z, 1}, {"X", 0, 2}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 4387, 13}});
    return rows;
}

// b is 1 for BYTE, 0 for WORD.
struct VauCombineMember {
    const char* mnemonic;
    int32_t b;
};

static const VauCombineMember kVauCombineMembers[] = {{"VAU.CMB.BYTE", 1}, {"VAU.CMB.WORD", 0}};

void appendGenBVauLogicShiftRows(EncodingTable& rows) {
    const GenBArithmeticUnit& vau = kGenBVau;
    appendAlignbyteRow(rows, vau);
    appendNotRow(rows, vau);
    appendLogicRow(rows, vau, "AND", kAnd);
    appendLogicRow(rows, vau, "OR", kOr);
    appendLogicRow(rows, vau, "XOR", kXor);
    for (const VauCombineMember& m : kVauCombineMembers)
        appendRow(rows, m.mnemonic, {{"D", m.b, 1}, {"C", 2, 4}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 3875, 13}});
    appendAllShiftRows(rows, vau);
}
