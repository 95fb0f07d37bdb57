// The generation-B PEU, SAU and VAU rows: each builder's row and mnemonic
// counts and word widths, the rules every row keeps (unit tag and size class
// in the final constant, a payload that fits its class), the order of the
// rows, rows written out in full, the places where a VAU row is not its SAU
// twin, and what the reduced "nn" table keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "assembler/platforms.h"
#include "isa/gen_b_builders.h"
#include "support/run_binary.h"

namespace {

// The pointers lead into the table passed in, so that table has to outlive the result; the tests
// therefore keep a builder's table in a named local before they call this. Table order is kept,
// which lets index 0 stand for the row that comes first. A mnemonic without rows gives an empty
// vector.
std::vector<const EncodingEntry*> genBRowsOf(const EncodingTable& table, const std::string& mnemonic) {
    std::vector<const EncodingEntry*> rows;
    for (const EncodingEntry& row : table)
        if (row.mnemonic == mnemonic) rows.push_back(&row);
    return rows;
}

// Adds up the field widths of the whole unit word, header part included. {D,1,1} {D,3,3} {0x,0,4}
// {D,3269,12} gives 1 + 3 + 4 + 12 = 20 bits.
int32_t genBWordWidth(const EncodingEntry& row) {
    int32_t width = 0;
    for (const EncodingField& field : row.fields) width += field.width;
    return width;
}

// The text before the first dot, so VAU.CMB.BYTE gives VAU. Without a dot, find returns npos and
// the whole name comes back.
std::string genBUnitOf(const std::string& mnemonic) { return mnemonic.substr(0, mnemonic.find('.')); }

// The size class: bits 6-7 of the final constant's low byte for PEU, bits
// 4-5 for SAU and VAU.
int32_t genBSizeClassOf(const EncodingEntry& row) {
    // Reads the last field without a check, so the row needs at least one field, and the result
    // means something only if that field is a constant. PEU 3269 is 0xCC5, low byte 0xC5, class 3;
    // SAU 2332 is 0x91C, low byte 0x1C, class 1.
    const int32_t lowByte = row.fields.back().arg & 0xFF;
    return genBUnitOf(row.mnemonic) == "PEU" ? (lowByte >> 6) & 3 : (lowByte >> 4) & 3;
}

// One builder with the figures its table must show. A new case also needs an entry in the group
// map of FamilyGroupsAddUpToTheirCounts, and its rows change the totals there.
struct GenBBuilderCase {
    // More than a label for traces: it is the key into the group map, and the prefix "Sau" is how
    // the twin test picks the SAU builders.
    const char* name;
    EncodingBuilder build;
    size_t rows;
    size_t mnemonics;
    // The distinct word widths found in the builder's rows, compared as a set. A width listed here
    // that no row has fails just as an unlisted one does.
    std::set<int32_t> widths;
};

// Where rows outnumber mnemonics, some mnemonics have alternative rows: SauAdd has 11 rows for 6
// mnemonics, PeuPc 51 for 28. The row column adds up to 616, the total checked further down.
const GenBBuilderCase kGenBBuilderCases[] = {
    {"PeuEn4", makeEncodingsPeuEn4, 10, 10, {20}},
    {"PeuPv", makeEncodingsPeuPv, 30, 15, {20}},
    {"PeuPc", makeEncodingsPeuPc, 51, 28, {12, 16, 20}},
    {"SauAcc", makeEncodingsSauAcc, 28, 28, {24}},
    {"SauAccW", makeEncodingsSauAccW, 14, 14, {28}},
    {"SauMac", makeEncodingsSauMac, 28, 28, {32}},
    {"SauMacNw", makeEncodingsSauMacNw, 5, 5, {32}},
    {"SauMacPw", makeEncodingsSauMacPw, 9, 9, {32}},
    {"SauAbs", makeEncodingsSauAbs, 5, 5, {28}},
    {"SauAdd", makeEncodingsSauAdd, 11, 6, {32}},
    {"SauAddci", makeEncodingsSauAddci, 1, 1, {28}},
    {"SauAdiff", makeEncodingsSauAdiff, 9, 9, {32}},
    {"SauAvg", makeEncodingsSauAvg, 3, 3, {32}},
    {"SauFrac", makeEncodingsSauFrac, 2, 2, {28}},
    {"SauSub", makeEncodingsSauSub, 12, 6, {32}},
    {"SauSubci", makeEncodingsSauSubci, 1, 1, {28}},
    {"SauIadds", makeEncodingsSauIadds, 12, 6, {32}},
    {"SauImuls", makeEncodingsSauImuls, 12, 6, {32}},
    {"SauIsubs", makeEncodingsSauIsubs, 12, 6, {32}},
    {"SauDiv", makeEncodingsSauDiv, 6, 6, {32}},
    {"SauIlmulh", makeEncodingsSauIlmulh, 6, 6, {32}},
    {"SauMod", makeEncodingsSauMod, 8, 4, {32}},
    {"SauMul", makeEncodingsSauMul, 12, 6, {32}},
    {"SauAlignbyte", makeEncodingsSauAlignbyte, 1, 1, {32}},
    {"SauAnd", makeEncodingsSauAnd, 1, 1, {28}},
    {"SauAndx", makeEncodingsSauAndx, 5, 3, {28}},
    {"SauBsf", makeEncodingsSauBsf, 6, 6, {28}},
    {"SauBsr", makeEncodingsSauBsr, 6, 6, {28}},
    {"SauCmb", makeEncodingsSauCmb, 1, 1, {28}},
    {"SauNot", makeEncodingsSauNot, 1, 1, {24}},
    {"SauOnesZerosX", makeEncodingsSauOnesZerosX, 6, 6, {28}},
    {"SauOr", makeEncodingsSauOr, 1, 1, {28}},
    {"SauOrx", makeEncodingsSauOrx, 5, 3, {28}},
    {"SauSumc", makeEncodingsSauSumc, 1, 1, {24}},
    {"SauSumx", makeEncodingsSauSumx, 13, 8, {28}},
    {"SauSwz", makeEncodingsSauSwz, 1, 1, {32}},
    {"SauXor", makeEncodingsSauXor, 1, 1, {28}},
    {"SauXorx", makeEncodingsSauXorx, 5, 3, {28}},
    {"SauRol", makeEncodingsSauRol, 6, 3, {32}},
    {"SauShd", makeEncodingsSauShd, 6, 3, {32}},
    {"SauShl", makeEncodingsSauShl, 6, 3, {32}},
    {"SauShr", makeEncodingsSauShr, 12, 6, {32}},
    {"SauAtn", makeEncodingsSauAtn, 2, 1, {27}},
    {"SauCos", makeEncodingsSauCos, 2, 1, {27}},
    {"SauExp2", makeEncodingsSauExp2, 2, 1, {27}},
    {"SauLog2", makeEncodingsSauLog2, 2, 1, {27}},
    {"SauRcp", makeEncodingsSauRcp, 2, 1, {27}},
    {"SauRqt", makeEncodingsSauRqt, 2, 1, {27}},
    {"SauSigm", makeEncodingsSauSigm, 2, 1, {28}},
    {"SauSin", makeEncodingsSauSin, 2, 1, {27}},
    {"SauSqt", makeEncodingsSauSqt, 2, 1, {27}},
    {"SauTanh", makeEncodingsSauTanh, 2, 1, {28}},
    {"VauOnesZerosX", makeEncodingsVauOnesZerosX, 8, 8, {28}},
    {"Vau", makeEncodingsVau, 217, 167, {24, 28, 32}},
};

// Several rows of one mnemonic collapse into one entry, so the size is the number of distinct
// mnemonics. The strings are copies, which lets callers pass a temporary table.
std::set<std::string> genBMnemonicSet(const EncodingTable& rows) {
    std::set<std::string> mnemonics;
    for (const EncodingEntry& row : rows) mnemonics.insert(row.mnemonic);
    return mnemonics;
}

// Kinds are C strings, so the text is compared; == would compare addresses.
bool genBIsKind(const EncodingField& field, const char* kind) { return std::strcmp(field.kind, kind) == 0; }

// Writes a row as {kind,arg,width} groups separated by one space, highest bits first. For a D
// field arg is the constant itself, for operand kinds the operand's number. The written-out rows
// and the twin comparison both rely on this exact text, so a change of format has to be made in
// kGenBWrittenRows as well.
std::string genBNotation(const EncodingEntry& row) {
    std::string text;
    for (const EncodingField& field : row.fields) {
        if (!text.empty()) text += ' ';
        text += "{" + std::string(field.kind) + "," + std::to_string(field.arg) + "," + std::to_string(field.width) + "}";
    }
    return text;
}

// Payload widths of size classes 1 to 3 on the generation-B platforms.
int32_t genBPayloadWidth(const std::string& unit, int32_t sizeClass) {
    // Index 0 holds class 1, hence the minus one below. Both lookups use at(), so an unknown unit
    // or a class of 0 throws instead of reading out of range; class 0 turns into a huge index. SAU
    // class 2 gives 20 bits.
    static const std::map<std::string, std::vector<int32_t>> widths = {
        {"PEU", {4, 8, 12}}, {"SAU", {16, 20, 24}}, {"VAU", {16, 20, 24}}};
    return widths.at(unit).at(sizeClass - 1);
}

// The complement of genBSizeClassOf: the PEU tag takes the six bits below its class, the SAU and
// VAU tag the four bits below theirs. 0xC5 gives PEU tag 5, 0x1C gives SAU tag 12, and VAU 2323 =
// 0x913 gives tag 3. For SAU and VAU, bits 6 and 7 belong to neither value.
int32_t genBUnitTag(const EncodingEntry& row) {
    const int32_t lowByte = row.fields.back().arg & 0xFF;
    return genBUnitOf(row.mnemonic) == "PEU" ? lowByte & 0x3F : lowByte & 0xF;
}

// These are expectations rather than assertions, so one wrong builder does not hide the results of
// those after it; the trace names the builder.
TEST(GenBPeuSauVauRows, EachBuilderHasItsRowsMnemonicsAndWidths) {
    for (const GenBBuilderCase& c : kGenBBuilderCases) {
        SCOPED_TRACE(c.name);
        const EncodingTable rows = c.build();
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(genBMnemonicSet(rows).size(), c.mnemonics);
        std::set<int32_t> widths;
        for (const EncodingEntry& row : rows) widths.insert(genBWordWidth(row));
        EXPECT_EQ(widths, c.widths);
    }
}

// The counts the families are known by: predicates 91, accumulate 84,
// add/subtract 44, saturating 36, multiply/divide 32, logic 54, shifts 30,
// functions 20, VAU 225.
TEST(GenBPeuSauVauRows, FamilyGroupsAddUpToTheirCounts) {
    // A group is identified by its own expected row count, so the number is both key and target.
    // Two families with the same count would merge into one group and fail; a family that grows
    // needs its number changed in all of its entries.
    const std::map<std::string, size_t> groupOf = {
        {"PeuEn4", 91}, {"PeuPv", 91}, {"PeuPc", 91},
        {"SauAcc", 84}, {"SauAccW", 84}, {"SauMac", 84}, {"SauMacNw", 84}, {"SauMacPw", 84},
        {"SauAbs", 44}, {"SauAdd", 44}, {"SauAddci", 44}, {"SauAdiff", 44}, {"SauAvg", 44}, {"SauFrac", 44},
        {"SauSub", 44}, {"SauSubci", 44},
        {"SauIadds", 36}, {"SauImuls", 36}, {"SauIsubs", 36},
        {"SauDiv", 32}, {"SauIlmulh", 32}, {"SauMod", 32}, {"SauMul", 32},
        {"SauAlignbyte", 54}, {"SauAnd", 54}, {"SauAndx", 54}, {"SauBsf", 54}, {"SauBsr", 54}, {"SauCmb", 54},
        {"SauNot", 54}, {"SauOnesZerosX", 54}, {"SauOr", 54}, {"SauOrx", 54}, {"SauSumc", 54}, {"SauSumx", 54},
        {"SauSwz", 54}, {"SauXor", 54}, {"SauXorx", 54},
        {"SauRol", 30}, {"SauShd", 30}, {"SauShl", 30}, {"SauShr", 30},
        {"SauAtn", 20}, {"SauCos", 20}, {"SauExp2", 20}, {"SauLog2", 20}, {"SauRcp", 20}, {"SauRqt", 20},
        {"SauSigm", 20}, {"SauSin", 20}, {"SauSqt", 20}, {"SauTanh", 20},
        {"VauOnesZerosX", 225}, {"Vau", 225},
    };
    std::map<size_t, size_t> rowsPerGroup;
    size_t total = 0;
    for (const GenBBuilderCase& c : kGenBBuilderCases) {
        // Stops here with the builder's name, since at() on the next line would throw for a name
        // the map lacks.
        ASSERT_TRUE(groupOf.count(c.name)) << c.name;
        // The group of 32, for example, collects SauDiv 6, SauIlmulh 6, SauMod 8 and SauMul 12.
        rowsPerGroup[groupOf.at(c.name)] += c.build().size();
        total += c.build().size();
    }
    // Visits just the groups that some builder reached. A group whose builders were all gone would
    // not show up here, but the total below would fall short.
    for (const auto& [count, rows] : rowsPerGroup) EXPECT_EQ(rows, count) << "group of " << count;
    // 91 PEU, 300 SAU and 225 VAU rows.
    EXPECT_EQ(total, 616u);
}

// The low byte of the final constant: PEU tag 5 under the class in bits 6-7,
// SAU tag 12 and VAU tag 3 under the class in bits 4-5; the payload above it
// fits the width of that class.
TEST(GenBPeuSauVauRows, EveryRowEndsInItsUnitTagAndAFittingClass) {
    const std::map<std::string, int32_t> tags = {{"PEU", 5}, {"SAU", 12}, {"VAU", 3}};
    for (const GenBBuilderCase& c : kGenBBuilderCases) {
        for (const EncodingEntry& row : c.build()) {
            SCOPED_TRACE(row.mnemonic + " " + genBNotation(row));
            // In other kinds arg is an operand number, and the tag and class taken from it below
            // would be meaningless, so the test stops here.
            ASSERT_TRUE(genBIsKind(row.fields.back(), "D"));
            // The low byte with tag and class must lie wholly inside the constant, not run into
            // the field above it.
            EXPECT_GE(row.fields.back().width, 8);
            const std::string unit = genBUnitOf(row.mnemonic);
            EXPECT_EQ(genBUnitTag(row), tags.at(unit));
            const int32_t sizeClass = genBSizeClassOf(row);
            // genBPayloadWidth has no entry for class 0 and would throw, so this has to come
            // before the two checks below.
            ASSERT_GE(sizeClass, 1);
            // The low eight bits of the word are not payload. SAU.ATN has 27 bits, leaving 19,
            // which fit the 20 of class 2.
            EXPECT_LE(genBWordWidth(row) - 8, genBPayloadWidth(unit, sizeClass));
            // The class must also be the smallest that fits: those 19 bits are more than the 16 of
            // class 1. Class 1 has no smaller neighbour, so there the payload only has to be
            // non-empty, as with the 4 bits of PEU.HOLD.
            EXPECT_GT(genBWordWidth(row) - 8, sizeClass == 1 ? 0 : genBPayloadWidth(unit, sizeClass - 1));
            for (const EncodingField& field : row.fields) EXPECT_GT(field.width, 0);
        }
    }
}

// Builders whose rows stand in ascending byte order of the mnemonic.
TEST(GenBPeuSauVauRows, SortedBuildersKeepByteOrder) {
    // Equal neighbours count as sorted, so two rows of one mnemonic may stand side by side; which
    // of them comes first is checked in PairedRowsStandInTryingOrder. In byte order digits precede
    // letters, so PEU.PC16C.OR stands before PEU.PC1C.
    for (EncodingBuilder build : {makeEncodingsPeuEn4, makeEncodingsPeuPv, makeEncodingsPeuPc,
                                  makeEncodingsSauAcc, makeEncodingsSauMac, makeEncodingsSauSumx, makeEncodingsVau}) {
        const EncodingTable rows = build();
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const EncodingEntry& a, const EncodingEntry& b) {
            return a.mnemonic < b.mnemonic;
        })) << rows.front().mnemonic;
    }
    const EncodingTable vau = makeEncodingsVau();
    EXPECT_EQ(vau.front().mnemonic, "VAU.ABS.F16");
    EXPECT_EQ(vau.back().mnemonic, "VAU.XOR");
}

// Where a mnemonic has two rows, the number (or register) row is tried
// before the word (or immediate) row.
TEST(GenBPeuSauVauRows, PairedRowsStandInTryingOrder) {
    // Names the one field whose kind tells the two rows apart, by its position counted from the
    // high end of the word.
    struct PairCase {
        EncodingBuilder build;
        const char* mnemonic;
        const char* firstKind;
        const char* secondKind;
        size_t field;
    };
    // The order is not the same for all functions: SAU.SIN has the scalar source first, SAU.TANH
    // the vector source. The position is 4 for SAU.TANH but 3 for SAU.SIN, so an index cannot be
    // carried over from one mnemonic to another.
    const PairCase cases[] = {
        {makeEncodingsPeuPc, "PEU.PC1I", "0x", "P", 1},
        {makeEncodingsPeuPc, "PEU.PCC1I.OR", "0x", "P", 3},
        {makeEncodingsPeuPv, "PEU.PVL18", "0x", "P", 2},
        {makeEncodingsSauAdd, "SAU.ADD.F16", "IR", "F", 3},
        {makeEncodingsSauMul, "SAU.MUL.I8", "IR", "0X", 3},
        {makeEncodingsSauImuls, "SAU.IMULS.U8", "IR", "0x", 3},
        {makeEncodingsSauAndx, "SAU.ANDX.X16", "IR", "VR", 4},
        {makeEncodingsSauSumx, "SAU.SUMX.F16", "IR", "VR", 5},
        {makeEncodingsSauSin, "SAU.SIN", "IRR", "VRR", 3},
        {makeEncodingsSauTanh, "SAU.TANH", "VRR", "IRR", 4},
        {makeEncodingsVau, "VAU.SHR.U8", "VR", "0x", 3},
        {makeEncodingsVau, "VAU.ADD.U8F", "VR", "F", 3},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.mnemonic);
        const EncodingTable table = c.build();
        const std::vector<const EncodingEntry*> rows = genBRowsOf(table, c.mnemonic);
        // Guards the two index accesses below, and also fails if a third row appears.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_STREQ(rows[0]->fields[c.field].kind, c.firstKind);
        EXPECT_STREQ(rows[1]->fields[c.field].kind, c.secondKind);
    }
}

struct GenBWrittenRow {
    EncodingBuilder build;
    const char* mnemonic;
    size_t index;  // among the rows of the mnemonic
    // Must match the output of genBNotation character for character, spaces included.
    const char* fields;
};

// A row can be checked by hand. SAU.SHR.I32 row 1 has 2 + 1 + 1 + 5 + 5 + 5 + 13 = 32 bits; its
// constant 4668 is 0x123C, whose low byte 0x3C holds tag 12 and class 3, and the 24 bits above
// that byte fill class 3 exactly.
const GenBWrittenRow kGenBWrittenRows[] = {
    {makeEncodingsPeuEn4, "PEU.PL1EN4.BYTE", 0, "{D,1,1} {D,3,3} {0x,0,4} {D,3269,12}"},
    {makeEncodingsPeuPv, "PEU.PVS8", 1, "{D,2,2} {D,1,3} {P,0,3} {D,3013,12}"},
    {makeEncodingsPeuPc, "PEU.HOLD", 0, "{D,69,12}"},
    {makeEncodingsPeuPc, "PEU.PC1C", 1, "{P,0,4} {D,2949,12}"},
    {makeEncodingsPeuPc, "PEU.PC16C.OR", 0, "{D,1,1} {D,3,2} {X,0,1} {0x,0,4} {D,1733,12}"},
    {makeEncodingsPeuPc, "PEU.PC4S.AND", 1, "{D,0,1} {D,1,2} {X,0,2} {P,0,3} {D,197,12}"},
    {makeEncodingsPeuPc, "PEU.PCC1I.AND", 1, "{D,0,1} {D,1,1} {P,0,3} {P,1,3} {D,1221,12}"},
    {makeEncodingsPeuPc, "PEU.PCIX", 1, "{0x,1,6} {D,1,1} {P,0,3} {D,453,10}"},
    {makeEncodingsPeuPc, "PEU.PCXS", 0, "{X,0,2} {0x,1,2} {X,0,1} {0x,0,3} {D,709,12}"},
    {makeEncodingsPeuPc, "PEU.PVEN8C", 0, "{0x,0,8} {D,3781,12}"},
    {makeEncodingsSauAcc, "SAU.ACCPZ.U8F", 0, "{D,1,1} {D,2,2} {D,2,2} {D,0,1} {IR,0,5} {As,1,1} {D,2332,12}"},
    {makeEncodingsSauAccW, "SAU.ACCNW.I8", 0, "{D,2,2} {D,0,1} {D,1,1} {D,1,1} {IW,0,5} {IR,1,5} {As,2,1} {D,2348,12}"},
    {makeEncodingsSauMac, "SAU.MACNZ.I16", 0,
     "{D,1,2} {D,0,1} {D,1,1} {IR,1,5} {D,3,2} {X,0,2} {As,2,1} {IR,0,5} {D,6204,13}"},
    {makeEncodingsSauMacNw, "SAU.MACNW.F32", 0, "{D,0,2} {D,1,1} {As,3,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,6716,13}"},
    {makeEncodingsSauMacPw, "SAU.MACPW.U16", 0,
     "{D,1,2} {D,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {As,3,1} {D,3132,12}"},
    {makeEncodingsSauSub, "SAU.SUB.U8F", 1, "{D,2,2} {D,1,1} {D,1,1} {F,2,5} {IW,0,5} {IR,1,5} {D,572,13}"},
    {makeEncodingsSauAbs, "SAU.ABS.I8", 0, "{D,2,2} {D,0,1} {X,0,2} {IW,0,5} {IR,1,5} {D,4652,13}"},
    {makeEncodingsSauFrac, "SAU.FRAC.F16", 0, "{D,1,2} {X,0,3} {IW,0,5} {IR,1,5} {D,44,13}"},
    {makeEncodingsSauAdiff, "SAU.ADIFF.U8F", 0, "{D,2,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,5180,13}"},
    {makeEncodingsSauImuls, "SAU.IMULS.I8", 1, "{D,2,2} {D,1,1} {D,1,1} {0X,2,5} {IW,0,5} {IR,1,5} {D,1340,13}"},
    {makeEncodingsSauIlmulh, "SAU.ILMULH.U16", 0, "{D,1,2} {X,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IW,1,5} {D,2876,13}"},
    {makeEncodingsSauDiv, "SAU.DIV.I16", 0, "{D,1,2} {D,0,1} {D,1,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1596,13}"},
    {makeEncodingsSauMod, "SAU.MOD.U32", 1, "{D,0,2} {D,0,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,2108,13}"},
    {makeEncodingsSauAlignbyte, "SAU.ALIGNBYTE", 0, "{0x,3,2} {X,0,2} {IR,2,5} {IW,0,5} {IR,1,5} {D,3900,13}"},
    {makeEncodingsSauCmb, "SAU.CMB", 0, "{D,1,1} {C,2,4} {IW,0,5} {IR,1,5} {D,3884,13}"},
    {makeEncodingsSauSwz, "SAU.SWZ", 0, "{W,2,8} {D,1,1} {IW,0,5} {IR,1,5} {D,2364,13}"},
    {makeEncodingsSauNot, "SAU.NOT", 0, "{X,0,1} {IW,0,5} {IR,1,5} {D,6172,13}"},
    {makeEncodingsSauSumc, "SAU.SUMC", 0, "{X,0,1} {IW,0,5} {VR,1,5} {D,540,13}"},
    {makeEncodingsSauBsr, "SAU.BSRINV.X8", 0, "{D,2,2} {D,1,1} {X,0,2} {IW,0,5} {IR,1,5} {D,4908,13}"},
    {makeEncodingsSauXorx, "SAU.XORX.X32", 0, "{D,0,2} {X,0,2} {D,1,1} {IW,0,5} {VR,1,5} {D,7724,13}"},
    {makeEncodingsSauSumx, "SAU.SUMX.I32", 0, "{D,0,2} {D,0,1} {D,1,1} {D,1,1} {IW,0,5} {VR,1,5} {D,7980,13}"},
    {makeEncodingsSauOnesZerosX, "SAU.ZEROSX.X64", 0, "{D,1,2} {D,1,1} {X,0,2} {IW,0,5} {VR,1,5} {D,4396,13}"},
    {makeEncodingsSauShr, "SAU.SHR.I32", 1, "{D,0,2} {D,1,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,4668,13}"},
    {makeEncodingsSauShd, "SAU.SHD.I8", 0, "{D,2,2} {X,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,4924,13}"},
    {makeEncodingsSauExp2, "SAU.EXP2", 1, "{VE,1,3} {D,1,1} {IW,0,5} {VRR,1,5} {D,5932,13}"},
    {makeEncodingsSauSigm, "SAU.SIGM", 0, "{D,0,1} {VE,1,3} {D,1,1} {IW,0,5} {VRR,1,5} {D,4140,13}"},
    {makeEncodingsSauSigm, "SAU.SIGM", 1, "{D,0,3} {IE,1,1} {D,0,1} {IW,0,5} {IRR,1,5} {D,4140,13}"},
    {makeEncodingsVauOnesZerosX, "VAU.ONESX.X4", 0, "{D,3,2} {D,0,1} {X,0,2} {VW,0,5} {VR,1,5} {D,4387,13}"},
    {makeEncodingsVau, "VAU.ACCNZ.I8", 0, "{D,0,1} {D,3,2} {D,2,2} {D,1,1} {VR,0,5} {Av,1,1} {D,2323,12}"},
    {makeEncodingsVau, "VAU.MACNW.I16", 0, "{D,1,2} {D,0,1} {Av,3,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,6707,13}"},
    {makeEncodingsVau, "VAU.MACPW.I16", 0,
     "{D,1,2} {D,0,1} {D,1,1} {VR,2,5} {VW,0,5} {VR,1,5} {Av,3,1} {D,3123,12}"},
    {makeEncodingsVau, "VAU.ILMULH.U8", 0, "{D,2,2} {X,0,1} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,2867,13}"},
    {makeEncodingsVau, "VAU.IMULS.I32", 1, "{D,0,2} {D,1,1} {D,1,1} {0X,2,5} {VW,0,5} {VR,1,5} {D,1331,13}"},
    {makeEncodingsVau, "VAU.SUBCI", 0, "{VR,2,5} {VW,0,5} {VR,1,5} {D,3363,13}"},
    {makeEncodingsVau, "VAU.CMB.WORD", 0, "{D,0,1} {C,2,4} {VW,0,5} {VR,1,5} {D,3875,13}"},
    {makeEncodingsVau, "VAU.NOT", 0, "{X,0,1} {VW,0,5} {VR,1,5} {D,6163,13}"},
    {makeEncodingsVau, "VAU.SHR.I16", 1, "{D,1,2} {D,1,1} {D,1,1} {0x,2,5} {VW,0,5} {VR,1,5} {D,4659,13}"},
    {makeEncodingsVau, "VAU.ROL.X8", 0, "{D,2,2} {X,0,1} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,4147,13}"},
};

TEST(GenBPeuSauVauRows, WrittenOutRowsMatch) {
    for (const GenBWrittenRow& c : kGenBWrittenRows) {
        SCOPED_TRACE(std::string(c.mnemonic) + " row " + std::to_string(c.index));
        // Kept in a local because the pointers in rows lead into it.
        const EncodingTable table = c.build();
        const std::vector<const EncodingEntry*> rows = genBRowsOf(table, c.mnemonic);
        ASSERT_LT(c.index, rows.size());
        EXPECT_EQ(genBNotation(*rows[c.index]), c.fields);
    }
}

// Mnemonics with no row: suffixes the families do not have.
TEST(GenBPeuSauVauRows, MissingFormsHaveNoRows) {
    // Gathers the builders' own rows rather than a platform table, so a form counts as missing
    // only if no builder in the case list makes it. Names are compared whole: VAU.CMB has no row
    // although VAU.CMB.WORD does.
    EncodingTable all;
    for (const GenBBuilderCase& c : kGenBBuilderCases) {
        EncodingTable rows = c.build();
        all.insert(all.end(), rows.begin(), rows.end());
    }
    for (const char* mnemonic :
         {"SAU.ACCN.U32", "SAU.ACCNW.U8", "SAU.MACNZ.U16", "SAU.ADD.U16", "SAU.ABS.U8F", "SAU.MUL.U32", "SAU.DIV.I8",
          "SAU.DIV.U8F", "SAU.MOD.F32", "SAU.ILMULH.F32", "SAU.IADDS.F32", "SAU.IMULS.X16", "SAU.ONESX.X16",
          "SAU.SHD.U8", "SAU.ROL.I8", "SAU.CMB.BYTE", "VAU.ACCN.U8", "VAU.MACNW.U16", "VAU.CMB", "VAU.ONESX.X128",
          "VAU.FRAC.F16", "VAU.SUMX.U8", "VAU.SWZ", "PEU.PCCX.EQ"})
        EXPECT_TRUE(genBRowsOf(all, mnemonic).empty()) << mnemonic;
}

// A VAU row is its SAU twin with vector kinds and a final constant 9 lower,
// except where the units really differ: the immediate rows of the U8F add
// and multiply, and the second source of ILMULH, which the SAU marks written.
TEST(GenBPeuSauVauRows, VauRowsAreSauTwinsExceptWhereTheUnitsDiffer) {
    EncodingTable sau;
    for (const GenBBuilderCase& c : kGenBBuilderCases) {
        if (std::string(c.name).rfind("Sau", 0) != 0) continue;
        EncodingTable rows = c.build();
        sau.insert(sau.end(), rows.begin(), rows.end());
    }
    // Kinds outside this map stay as they are, among them constants, immediates and unused bits.
    // The map must outlive the rows changed below, because their kind pointers are set to the text
    // stored in it.
    const std::map<std::string, std::string> toVector = {{"IR", "VR"}, {"IW", "VW"}, {"As", "Av"}};
    std::set<std::string> differing;
    size_t twins = 0;
    // Takes the 167 mnemonics of makeEncodingsVau alone; the eight of makeEncodingsVauOnesZerosX
    // are not compared.
    for (const std::string& mnemonic : genBMnemonicSet(makeEncodingsVau())) {
        // Position 3 is the dot, so VAU.NOT becomes SAU.NOT.
        const std::string sauName = "SAU" + mnemonic.substr(3);
        const EncodingTable vauTable = makeEncodingsVau();
        const std::vector<const EncodingEntry*> vauRows = genBRowsOf(vauTable, mnemonic);
        const std::vector<const EncodingEntry*> sauRows = genBRowsOf(sau, sauName);
        // No SAU row of that name counts as a difference. This is how VAU.CMB.BYTE and
        // VAU.CMB.WORD get into the set: the SAU form is plain SAU.CMB.
        if (sauRows.empty()) {
            differing.insert(mnemonic);
            continue;
        }
        // Equal row counts are settled first, so the loop can use one index for both lists; it
        // ends at the first row that differs.
        bool same = sauRows.size() == vauRows.size();
        for (size_t i = 0; same && i < sauRows.size(); ++i) {
            // A copy, so the rewriting leaves the gathered SAU rows untouched for later mnemonics.
            EncodingEntry expected = *sauRows[i];
            for (EncodingField& field : expected.fields) {
                auto found = toVector.find(field.kind);
                if (found != toVector.end()) field.kind = found->second.c_str();
            }
            // Turns tag 12 into tag 3 without a borrow, so class and upper bits stay: the 6172 of
            // SAU.NOT becomes the 6163 of VAU.NOT.
            expected.fields.back().arg -= 9;
            same = genBNotation(expected) == genBNotation(*vauRows[i]);
        }
        if (same) ++twins; else differing.insert(mnemonic);
    }
    const std::set<std::string> expectedDiffering = {
        "VAU.ADD.U8F", "VAU.MUL.U8F", "VAU.CMB.BYTE", "VAU.CMB.WORD",
        "VAU.ILMULH.I16", "VAU.ILMULH.I32", "VAU.ILMULH.I8", "VAU.ILMULH.U16", "VAU.ILMULH.U32", "VAU.ILMULH.U8"};
    // Compared as an exact set, so a listed mnemonic that begins to match its twin fails too and
    // has to be taken off the list.
    EXPECT_EQ(differing, expectedDiffering);
    // 167 - 10 = 157 mnemonics match in full, with all their rows.
    EXPECT_EQ(twins, 167u - expectedDiffering.size());
}

// Compares the whole unit name, so rows of other units in a platform table are left out of the
// count.
size_t genBCountUnitRows(const EncodingTable& table, const std::string& unit) {
    return std::count_if(table.begin(), table.end(),
                         [&](const EncodingEntry& row) { return genBUnitOf(row.mnemonic) == unit; });
}

// The full tables hold every row; the "nn" table drops the VAU and the SAU
// rows that read a whole vector register.
TEST(GenBPeuSauVauRows, PlatformTablesHoldTheirShare) {
    struct TableCase {
        const char* name;
        EncodingTable table;
        size_t peu, sau, vau;
    };
    // The "nn" table has 34 SAU rows fewer, 300 - 266. That exceeds its number of lost SAU
    // mnemonics, because a mnemonic with both a scalar and a vector row loses only the vector one.
    const TableCase cases[] = {
        {"cv6x1x", makeEncodingTableCv6312(), 91, 300, 225},
        {"cv6x5x", makeEncodingTableCv6x5x(), 91, 300, 225},
        {"nn", makeEncodingTableCv6x5xNN(), 91, 266, 0},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(genBCountUnitRows(c.table, "PEU"), c.peu);
        EXPECT_EQ(genBCountUnitRows(c.table, "SAU"), c.sau);
        EXPECT_EQ(genBCountUnitRows(c.table, "VAU"), c.vau);
    }
    const EncodingTable nn = makeEncodingTableCv6x5xNN();
    EXPECT_TRUE(genBRowsOf(nn, "SAU.SUMC").empty());
    EXPECT_TRUE(genBRowsOf(nn, "SAU.ONESX.X128").empty());
    EXPECT_TRUE(genBRowsOf(nn, "SAU.SUMX.U32").empty());
    // One of its two rows is left: the IR row stays, the VR row goes.
    EXPECT_EQ(genBRowsOf(nn, "SAU.ANDX.X16").size(), 1u);
    // Asserted because the next line reads element 0.
    ASSERT_EQ(genBRowsOf(nn, "SAU.SIGM").size(), 1u);
    // Field 4 is the source register in both SAU.SIGM rows. In the full table the VRR row comes
    // first, so this shows that the scalar row is the survivor.
    EXPECT_STREQ(genBRowsOf(nn, "SAU.SIGM")[0]->fields[4].kind, "IRR");
}

// The dump tool shows the three generation-B tables with these rows last.
TEST(GenBPeuSauVauRows, TableDumpShowsTheRowsOnEveryGenerationBChip) {
    // The tool is looked for in the directory of the assembler binary, so both have to be built
    // into the same place.
    const std::filesystem::path tool = std::filesystem::path(CORVASM_BINARY).parent_path() / "tabledump";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    struct DumpCase {
        const char* chip;
        size_t rows;
        const char* last;
    };
    // 357 is 91 PEU plus 266 SAU rows. The tool's notation is kind:arg:width without braces,
    // unlike that of genBNotation.
    const DumpCase cases[] = {
        {"cv6712", 616, "VAU.XOR VR:2:5 VW:0:5 VR:1:5 D:6691:13"},
        {"cv6752", 616, "VAU.XOR VR:2:5 VW:0:5 VR:1:5 D:6691:13"},
        {"cv6752-nn", 357, "SAU.XORX.X8 D:2:2 X:0:2 D:0:1 IW:0:5 IR:1:5 D:7724:13"},
    };
    for (const DumpCase& c : cases) {
        SCOPED_TRACE(c.chip);
        TempFolder folder;
        const RunResult run = runCommand(shellQuote(tool.string()) + " enc " + c.chip, folder.path());
        ASSERT_EQ(run.status, 0) << run.errorOutput;
        std::istringstream text(run.output);
        size_t rows = 0;
        std::string last;
        for (std::string line; std::getline(text, line);) {
            // rfind with position 0 matches at the start of the line only, so a unit name further
            // along does not count.
            if (line.rfind("PEU.", 0) == 0 || line.rfind("SAU.", 0) == 0 || line.rfind("VAU.", 0) == 0) ++rows;
            // Set for uncounted lines too, so the expected row must be the very last line the tool
            // prints; anything after it fails the test.
            last = line;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(last, c.last);
    }
}

}  // namespace
