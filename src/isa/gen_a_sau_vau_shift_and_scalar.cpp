// Generation-A rows of the shift families that SAU and VAU share (ROL, SHD,
// SHL, SHR) and of the families only the SAU has: the reductions of a
// register (ANDX, ORX, XORX, SUMX, SUMC, ONESX, ZEROSX), the bit scans, DIV,
// MOD, FRAC, SWZ and the function evaluations that take one half or one
// element of a register (ATN, COS, EXP2, LOG2, RCP, RQT, SIN, SQT).

#include <span>
#include <string_view>
#include <vector>

#include "isa/gen_a_sau_vau_rows.h"

enum class SauVauScalarLayout { Shift, Div, Andx, Sumx, Bsf, Onesx, Frac, Sumc, Swz, Selector };

struct SauVauScalarFamily {
    std::string_view name;
    SauVauScalarLayout layout;
    std::span<const std::string_view> suffixes;
    int32_t sauOpcode;
    bool onBothUnits = false;
    // In the shift layout: the bit above m holds the I bit (SHR, MOD)
    // instead of a zero bit (ROL, SHD, SHL).
    bool shiftCarriesSign = false;
    int32_t nBit = 0;  // INV bit of the bit scans
    int32_t zBit = 0;  // ZEROSX bit
};

static const std::string_view kNoSuffix[] = {""};
static const std::string_view kXSuffixes[] = {"X16", "X32", "X8"};
static const std::string_view kShdSuffixes[] = {"I16", "I32", "I8"};
static const std::string_view kShrSuffixes[] = {"I16", "I32", "I8", "U16", "U32", "U8"};
static const std::string_view kModSuffixes[] = {"I16", "I32", "U16", "U32"};
static const std::string_view kDivSuffixes[] = {"F16", "F32", "I16", "I32", "U16", "U32"};
static const std::string_view kFracSuffixes[] = {"F16", "F32"};
static const std::string_view kSumxSuffixes[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8"};
// ONESX and ZEROSX carry their own code per suffix (kOnesZerosCodes).
static const std::string_view kOnesZerosSuffixes[] = {"X128", "X32", "X64"};

using Layout = SauVauScalarLayout;

static const SauVauScalarFamily kScalarFamilies[] = {
    {.name = "ANDX", .layout = Layout::Andx, .suffixes = kXSuffixes, .sauOpcode = 7212},
    {.name = "ATN", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 1580},
    {.name = "BSF", .layout = Layout::Bsf, .suffixes = kXSuffixes, .sauOpcode = 5676, .nBit = 0},
    {.name = "BSFINV", .layout = Layout::Bsf, .suffixes = kXSuffixes, .sauOpcode = 5676, .nBit = 1},
    {.name = "BSR", .layout = Layout::Bsf, .suffixes = kXSuffixes, .sauOpcode = 4908, .nBit = 0},
    {.name = "BSRINV", .layout = Layout::Bsf, .suffixes = kXSuffixes, .sauOpcode = 4908, .nBit = 1},
    {.name = "COS", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 1324},
    {.name = "DIV", .layout = Layout::Div, .suffixes = kDivSuffixes, .sauOpcode = 1596},
    {.name = "EXP2", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 5932},
    {.name = "FRAC", .layout = Layout::Frac, .suffixes = kFracSuffixes, .sauOpcode = 44},
    {.name = "LOG2", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 2092},
    {.name = "MOD", .layout = Layout::Shift, .suffixes = kModSuffixes, .sauOpcode = 2108, .shiftCarriesSign = true},
    {.name = "ONESX", .layout = Layout::Onesx, .suffixes = kOnesZerosSuffixes, .sauOpcode = 4396, .zBit = 0},
    {.name = "ORX", .layout = Layout::Andx, .suffixes = kXSuffixes, .sauOpcode = 7468},
    {.name = "RCP", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 556},
    {.name = "ROL", .layout = Layout::Shift, .suffixes = kXSuffixes, .sauOpcode = 4156, .onBothUnits = true},
    {.name = "RQT", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 812},
    {.name = "SHD", .layout = Layout::Shift, .suffixes = kShdSuffixes, .sauOpcode = 4924, .onBothUnits = true},
    {.name = "SHL", .layout = Layout::Shift, .suffixes = kXSuffixes, .sauOpcode = 4412, .onBothUnits = true},
    {.name = "SHR",
     .layout = Layout::Shift,
     .suffixes = kShrSuffixes,
     .sauOpcode = 4668,
     .onBothUnits = true,
     .shiftCarriesSign = true},
    {.name = "SIN", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 1068},
    {.name = "SQT", .layout = Layout::Selector, .suffixes = kNoSuffix, .sauOpcode = 300},
    {.name = "SUMC", .layout = Layout::Sumc, .suffixes = kNoSuffix, .sauOpcode = 540},
    {.name = "SUMX", .layout = Layout::Sumx, .suffixes = kSumxSuffixes, .sauOpcode = 7980},
    {.name = "SWZ", .layout = Layout::Swz, .suffixes = kNoSuffix, .sauOpcode = 2364},
    {.name = "XORX", .layout = Layout::Andx, .suffixes = kXSuffixes, .sauOpcode = 7724},
    {.name = "ZEROSX", .layout = Layout::Onesx, .suffixes = kOnesZerosSuffixes, .sauOpcode = 4396, .zBit = 1},
};

// The width code of ONESX and ZEROSX, which is not the size code.
static int32_t onesZerosCode(std::string_view suffix) {
    return suffix == "X128" ? 0 : suffix == "X64" ? 1 : 2;
}

// The register row (m = 0) is tried before the immediate row (m = 1).
static void appendShiftRows(EncodingTable& table, const SauVauUnit& unit, const SauVauScalarFamily& family,
                            std::string_view suffix) {
    const SauVauTypeCodes& type = sauVauTypeCodes(suffix);
    const EncodingField signField = family.shiftCarriesSign ? EncodingField{"D", type.iBit, 1} : EncodingField{"X", 0, 1};
    const EncodingField amountFields[] = {{unit.read, 2, 5}, {"0x", 2, 5}};
    for (int32_t m = 0; m <= 1; ++m)
        appendRow(table, sauVauMnemonic(unit, family.name, suffix),
                        {{"D", type.size, 2}, signField, {"D", m, 1}, amountFields[m], {unit.write, 0, 5},
                         {unit.read, 1, 5}, {"D", unit.opcode(family.sauOpcode), 13}});
}

// The reductions take operand 1 from either register file, told apart by
// the register-file bit r; a 32-bit type is reduced from a vector register
// only.
struct SauVauReductionSource {
    int32_t fileBit;
    const char* kind;
};

static const SauVauReductionSource kReductionSources[] = {{0, "IR"}, {1, "VR"}};

static std::span<const SauVauReductionSource> reductionSources(const SauVauTypeCodes& type) {
    const std::span<const SauVauReductionSource> sources(kReductionSources);
    return type.size == 0 ? sources.subspan(1) : sources;
}

static void appendReductionRows(EncodingTable& table, const SauVauScalarFamily& family, std::string_view suffix) {
    const SauVauTypeCodes& type = sauVauTypeCodes(suffix);
    const std::string mnemonic = sauVauMnemonic(kSauUnit, family.name, suffix);
    for (const SauVauReductionSource& source : reductionSources(type)) {
        if (family.layout == Layout::Andx)
            appendRow(table, mnemonic,
                            {{"D", type.size, 2}, {"X", 0, 2}, {"D", source.fileBit, 1}, {"IW", 0, 5},
                             {source.kind, 1, 5}, {"D", family.sauOpcode, 13}});
        else
            appendRow(table, mnemonic,
                            {{"D", type.size, 2}, {"D", type.fBit, 1}, {"D", type.iBit, 1}, {"D", source.fileBit, 1},
                             {"IW", 0, 5}, {source.kind, 1, 5}, {"D", family.sauOpcode, 13}});
    }
}

// The function evaluations take operand 1 with a suffix: a half of an
// integer register, or an element of a vector register. These rows are 27
// bits long although their size class carries 20 payload bits: the packer
// fills the missing top bit with 0.
static void appendSelectorRows(EncodingTable& table, const SauVauScalarFamily& family) {
    const std::string mnemonic = sauVauMnemonic(kSauUnit, family.name);
    appendRow(table, mnemonic,
                    {{"IH", 1, 3}, {"D", 0, 1}, {"IW", 0, 5}, {"IRR", 1, 5}, {"D", family.sauOpcode, 13}});
    appendRow(table, mnemonic,
                    {{"VE", 1, 3}, {"D", 1, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", family.sauOpcode, 13}});
}

static void appendScalarSuffixRows(EncodingTable& table, const SauVauUnit& unit, const SauVauScalarFamily& family,
                                   std::string_view suffix) {
    const int32_t op = family.sauOpcode;
    const std::string mnemonic = sauVauMnemonic(unit, family.name, suffix);
    switch (family.layout) {
    case Layout::Shift:
        appendShiftRows(table, unit, family, suffix);
        break;
    case Layout::Div: {
        const SauVauTypeCodes& type = sauVauTypeCodes(suffix);
        appendRow(table, mnemonic,
                        {{"D", type.size, 2}, {"D", type.fBit, 1}, {"D", type.iBit, 1}, {"IR", 2, 5}, {"IW", 0, 5},
                         {"IR", 1, 5}, {"D", op, 13}});
        break;
    }
    case Layout::Andx:
    case Layout::Sumx:
        appendReductionRows(table, family, suffix);
        break;
    case Layout::Bsf:
        appendRow(table, mnemonic,
                        {{"D", sauVauTypeCodes(suffix).size, 2}, {"D", family.nBit, 1}, {"X", 0, 2}, {"IW", 0, 5},
                         {"IR", 1, 5}, {"D", op, 13}});
        break;
    case Layout::Onesx:
        appendRow(table, mnemonic,
                        {{"D", onesZerosCode(suffix), 2}, {"D", family.zBit, 1}, {"X", 0, 2}, {"IW", 0, 5},
                         {"VR", 1, 5}, {"D", op, 13}});
        break;
    case Layout::Frac:
        appendRow(table, mnemonic,
                        {{"D", sauVauTypeCodes(suffix).size, 2}, {"X", 0, 3}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", op, 13}});
        break;
    case Layout::Sumc:
        appendRow(table, mnemonic, {{"X", 0, 1}, {"IW", 0, 5}, {"VR", 1, 5}, {"D", op, 13}});
        break;
    case Layout::Swz:
        appendRow(table, mnemonic, {{"W", 2, 8}, {"D", 1, 1}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", op, 13}});
        break;
    case Layout::Selector:
        appendSelectorRows(table, family);
        break;
    }
}

bool appendSauVauShiftOrScalarFamily(EncodingTable& table, const SauVauUnit& unit, std::string_view name) {
    for (const SauVauScalarFamily& family : kScalarFamilies) {
        if (family.name != name) continue;
        if (!unit.isSau() && !family.onBothUnits) return false;
        for (std::string_view suffix : family.suffixes) appendScalarSuffixRows(table, unit, family, suffix);
        return true;
    }
    return false;
}
