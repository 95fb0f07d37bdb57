// The generation-A rows of the CMU, SAU and VAU: counts and order, the width
// and opcode-field rules and the rows the instruction set documents in full.
// The unit words these rows give are checked against the assembler itself in
// tests/encodings/cmu.s, sau.s and vau.s.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "isa/gen_a_builders.h"
#include "isa/encoding_row_queries.h"

using AppendRows = void (*)(EncodingTable&);

// Starts from an empty table, so the sizes, front and back seen by a caller belong to this one
// append function. The CMU table is instead built by passing one table through four append
// functions in turn.
static EncodingTable buildRows(AppendRows append) {
    EncodingTable table;
    append(table);
    return table;
}

// The CMU builders in table order.
struct CmuBuilder {
    // A label for failure messages through SCOPED_TRACE. It is not compared with any mnemonic, so
    // it can cover several families at once.
    const char* family;
    // Must add to the end of the table it is given and leave earlier rows in place, because
    // cmuRows() hands the same table to one builder after the other.
    AppendRows append;
};

// The order here matters twice. cmuRows() concatenates the builders in this order, which
// CmuFamiliesFollowInTableOrder then checks, and CmuBuildersHoldTheirFamilies pairs its cases with
// these entries by index.
static const CmuBuilder kCmuBuilders[] = {
    {"compares", appendGenACmuCompareRows},
    {"copies", appendGenACmuCopyRows},
    {"look-ups, minimum and maximum", appendGenACmuLookupMinMaxRows},
    {"element moves", appendGenACmuElementMoveRows},
};

// The table is built on the first call and then lives until the program ends. The tests rely on
// that: encodingRowsOf() hands out pointers into it and rowOf() hands out references, and both
// would dangle if the rows were rebuilt or returned by value.
static const EncodingTable& cmuRows() {
    static const EncodingTable rows = [] {
        EncodingTable table;
        for (const CmuBuilder& builder : kCmuBuilders) builder.append(table);
        return table;
    }();
    return rows;
}

// Built once and kept, like cmuRows(), so row addresses stay stable between calls.
// VauRowsAreTheSauRowsOnVectorRegisters compares such addresses for the VAU table.
static const EncodingTable& sauRows() {
    static const EncodingTable rows = buildRows(appendGenASauRows);
    return rows;
}

static const EncodingTable& vauRows() {
    static const EncodingTable rows = buildRows(appendGenAVauRows);
    return rows;
}

// Any name other than "CMU" and "SAU" selects the VAU table, so callers have to pass one of the
// three unit names. The returned reference stays valid because all three tables are function-local
// statics.
static const EncodingTable& rowsOfUnit(const std::string& unit) {
    if (unit == "CMU") return cmuRows();
    return unit == "SAU" ? sauRows() : vauRows();
}

// A kind is a C string, so it is compared by content; == would compare addresses. The match is
// exact and case-sensitive, which keeps "IR" apart from "IRR" and "0x" apart from "0X".
static bool isKind(const EncodingField& field, const char* kind) { return std::strcmp(field.kind, kind) == 0; }

// Kinds that read a selector of an operand another field of the row reads.
static bool isSelectorKind(const EncodingField& field) {
    // Such a field carries the index of the operand it selects from, so the same index shows up
    // twice in a row. In CMU.CPIV.X16 both {IHL,1,2} and {IRR,1,5} refer to operand 1.
    for (const char* kind : {"IE", "IH", "IHL", "VE", "VH"})
        if (isKind(field, kind)) return true;
    return false;
}

// Tells whether the field's arg is the index of an operand being consumed. For D the arg is a
// constant to store and for X it is 0, so without this filter {D,4652,13} would count as operand
// 4652.
static bool isOperandKind(const EncodingField& field) {
    return !isKind(field, "D") && !isKind(field, "X") && !isSelectorKind(field);
}

// Fields keep their row order, and braces and commas set this form apart from fieldNotation().
// SAU.ADDCI gives "{IR,2,5} {IW,0,5} {IR,1,5} {D,3116,13}". A row without fields gives an empty
// string, which is how the placeholder from rowOf() fails a comparison with an expected text.
static std::string notation(const EncodingEntry& row) {
    std::string text;
    for (const EncodingField& field : row.fields) {
        if (!text.empty()) text += ' ';
        text += "{" + std::string(field.kind) + "," + std::to_string(field.arg) + "," + std::to_string(field.width) + "}";
    }
    return text;
}

// The first three characters choose the table, then the whole mnemonic has to match: "SAU.ADD"
// does not fetch the rows of "SAU.ADD.F16". The rows come back in table order, and an unknown
// mnemonic gives an empty vector.
static std::vector<const EncodingEntry*> encodingRowsOf(const std::string& mnemonic) {
    return rowsOf(rowsOfUnit(mnemonic.substr(0, 3)), mnemonic);
}

// The rows of a mnemonic in the notation the instruction set documents them
// in: "{K,a,w} ...", one row after the other joined by ", then ".
static std::string notationOf(const std::string& mnemonic) {
    // Because all rows go into one text, a comparison with it checks the number and order of the
    // rows as well as their fields. A mnemonic without rows gives an empty text.
    std::string text;
    for (const EncodingEntry* row : encodingRowsOf(mnemonic)) {
        if (!text.empty()) text += ", then ";
        text += notation(*row);
    }
    return text;
}

// The index counts from 0 among the rows of this mnemonic, in table order. An index past the end
// yields a shared row without fields instead of an invalid access, so the calling test fails on a
// comparison: its notation is empty and its opcodeValue() is -1.
static const EncodingEntry& rowOf(const std::string& mnemonic, size_t index) {
    static const EncodingEntry missing("", {});
    const std::vector<const EncodingEntry*> rows = encodingRowsOf(mnemonic);
    return index < rows.size() ? *rows[index] : missing;
}

// Relies on the opcode being the last field, which OpcodeFieldEndsEveryRowWithTheUnitCode checks.
// The -1 for a row without fields cannot be mistaken for an opcode, since constant fields hold
// values from 0 up.
static int32_t opcodeValue(const EncodingEntry& row) { return row.fields.empty() ? -1 : row.fields.back().arg; }

static std::string mnemonicFamily(const std::string& mnemonic) {
    // Takes the text between the first and second dot, or up to the end if there is no second one.
    // "SAU.ADD.U8F" has its dots at 3 and 7, so substr(4, 3) gives "ADD"; "VAU.XOR" gives "XOR".
    // With no dot at all, npos + 1 wraps to 0 and the whole text is returned.
    const size_t first = mnemonic.find('.') + 1;
    const size_t second = mnemonic.find('.', first);
    return mnemonic.substr(first, second == std::string::npos ? std::string::npos : second - first);
}

// Payload widths of size classes 1 to 3.
static int32_t payloadWidth(const std::string& unit, int32_t sizeClass) {
    // Size class 1 sits at index 0, hence the subtraction below. at() makes an unknown unit or a
    // size class 0 throw std::out_of_range rather than read outside the list.
    static const std::map<std::string, std::vector<int32_t>> widths = {
        {"CMU", {16, 20, 28}}, {"SAU", {16, 20, 24}}, {"VAU", {16, 20, 24}}};
    return widths.at(unit).at(sizeClass - 1);
}

// Rows that share a mnemonic collapse into one element, so this size can be smaller than the row
// count. The copies builder, for example, has 89 rows but 86 mnemonics.
static std::set<std::string> mnemonicsOf(const EncodingTable& table) {
    std::set<std::string> mnemonics;
    for (const EncodingEntry& row : table) mnemonics.insert(row.mnemonic);
    return mnemonics;
}

// The families one after the other as the table lays them out; a family
// that comes back later appears again.
static std::vector<std::string> familyRuns(const EncodingTable& table) {
    // A family is compared with the last run alone, not with all earlier ones. Rows of CPIV,
    // CPIVD, CPIVR and again CPIV therefore give four runs, which lets the tests see both the
    // order of families and whether one is split.
    std::vector<std::string> runs;
    for (const EncodingEntry& row : table) {
        const std::string family = mnemonicFamily(row.mnemonic);
        if (runs.empty() || runs.back() != family) runs.push_back(family);
    }
    return runs;
}

// ---------------------------------------------------------------------------
// Counts, positions and order

// Each CMU builder holds whole families: its counts, first and last rows.
TEST(GenACmuSauVauRows, CmuBuildersHoldTheirFamilies) {
    struct Case {
        size_t rows;
        size_t mnemonics;
        const char* front;
        const char* back;
    };
    // Entry i describes kCmuBuilders[i]. The four row counts add up to the 270 checked at the end
    // (97 + 89 + 51 + 33). The mnemonic counts add up to 208 (64 + 86 + 30 + 28), which means that
    // no mnemonic has rows in two builders.
    static const Case cases[] = {
        {97, 64, "CMU.ALIGNVEC", "CMU.CMZ.U8F"},
        {89, 86, "CMU.CPII", "CMU.CPZV"},
        {51, 30, "CMU.LUT.I16", "CMU.MIN.U8F"},
        {33, 28, "CMU.ROT4L", "CMU.VSZM.WORD"},
    };
    // The loop uses one index for both arrays, so a builder added without its case must stop the
    // build rather than read past the end of cases.
    static_assert(std::size(cases) == std::size(kCmuBuilders));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(kCmuBuilders[i].family);
        const EncodingTable rows = buildRows(kCmuBuilders[i].append);
        // This has to be an ASSERT: the expected counts are above zero, so passing it guarantees
        // that front() and back() below are called on a table with rows.
        ASSERT_EQ(rows.size(), cases[i].rows);
        EXPECT_EQ(mnemonicsOf(rows).size(), cases[i].mnemonics);
        EXPECT_EQ(rows.front().mnemonic, cases[i].front);
        EXPECT_EQ(rows.back().mnemonic, cases[i].back);
    }
    EXPECT_EQ(cmuRows().size(), 270u);
    EXPECT_EQ(mnemonicsOf(cmuRows()).size(), 208u);
}

TEST(GenACmuSauVauRows, SauAndVauHoldTheirRowsAndMnemonics) {
    // Stops the test on a wrong count, so front() and back() are not reached with an empty table.
    // The same holds for the VAU count further down.
    ASSERT_EQ(sauRows().size(), 311u);
    EXPECT_EQ(mnemonicsOf(sauRows()).size(), 235u);
    EXPECT_EQ(sauRows().front().mnemonic, "SAU.ABS.F16");
    EXPECT_EQ(sauRows().back().mnemonic, "SAU.ZEROSX.X64");
    ASSERT_EQ(vauRows().size(), 231u);
    EXPECT_EQ(mnemonicsOf(vauRows()).size(), 179u);
    EXPECT_EQ(vauRows().front().mnemonic, "VAU.ABS.F16");
    EXPECT_EQ(vauRows().back().mnemonic, "VAU.XOR");
    for (const EncodingEntry& row : sauRows()) EXPECT_EQ(unitOf(row.mnemonic), "SAU");
    for (const EncodingEntry& row : vauRows()) EXPECT_EQ(unitOf(row.mnemonic), "VAU");
}

// The SAU and VAU rows fall into three groups of families.
TEST(GenACmuSauVauRows, SauVauFamilyGroupsHaveTheirRowCounts) {
    static const std::set<std::string> accumulateFamilies = {"ABS",   "ACCN",  "ACCNW", "ACCNZ", "ACCP",
                                                             "ACCPW", "ACCPZ", "MACN",  "MACNW", "MACNZ",
                                                             "MACP",  "MACPW", "MACPZ"};
    static const std::set<std::string> arithmeticFamilies = {"ADD",   "ADDCI", "ADIFF", "ALIGNBYTE", "AND", "AVG",
                                                             "CMB",   "IADDS", "ILMULH", "IMULS",    "ISUBS",
                                                             "MUL",   "NOT",   "OR",    "SUB",       "SUBCI", "XOR"};
    // Rows are counted over both units together, mnemonics per unit. The totals tie in with the
    // table sizes: 202 + 200 + 140 is 542, which is 311 SAU rows plus 231 VAU rows.
    std::map<std::string, size_t> rowsPerGroup;
    std::map<std::string, std::set<std::string>> mnemonicsPerGroup;
    for (const EncodingTable* table : {&sauRows(), &vauRows()})
        for (const EncodingEntry& row : *table) {
            const std::string family = mnemonicFamily(row.mnemonic);
            // The third group takes whatever the two sets don't name. A family new to the tables,
            // or one missing from its set, lands there and shifts the count of 140.
            const std::string group = accumulateFamilies.count(family)   ? "accumulate"
                                      : arithmeticFamilies.count(family) ? "arithmetic"
                                                                         : "shift and SAU-only";
            ++rowsPerGroup[group];
            // The key joins group and unit, as in "accumulate SAU". Per unit the counts add up to
            // the mnemonic totals of the tables: 101 + 62 + 72 = 235 for the SAU and 101 + 63 + 15
            // = 179 for the VAU.
            mnemonicsPerGroup[group + " " + unitOf(row.mnemonic)].insert(row.mnemonic);
        }
    EXPECT_EQ(rowsPerGroup["accumulate"], 202u);
    EXPECT_EQ(rowsPerGroup["arithmetic"], 200u);
    EXPECT_EQ(rowsPerGroup["shift and SAU-only"], 140u);
    EXPECT_EQ(mnemonicsPerGroup["accumulate SAU"].size(), 101u);
    EXPECT_EQ(mnemonicsPerGroup["accumulate VAU"].size(), 101u);
    EXPECT_EQ(mnemonicsPerGroup["arithmetic SAU"].size(), 62u);
    EXPECT_EQ(mnemonicsPerGroup["arithmetic VAU"].size(), 63u);
    EXPECT_EQ(mnemonicsPerGroup["shift and SAU-only SAU"].size(), 72u);
    EXPECT_EQ(mnemonicsPerGroup["shift and SAU-only VAU"].size(), 15u);
}

TEST(GenACmuSauVauRows, CmuFamiliesFollowInTableOrder) {
    // CPIV, CPVI and LUT are listed twice on purpose, since other families stand between their
    // rows. The list has 45 runs for 42 families, and a merged or moved family changes the runs.
    const std::vector<std::string> families = {
        "ALIGNVEC", "CLAMP0", "CLAMPAB", "CLAMP", "CMASK", "CMIIABS", "CMII",  "CMTI",  "CMVVABS", "CMVV",
        "CMZ",      "CPII",   "CPIT",    "CPIV",  "CPIVD", "CPIVR",   "CPIV",  "CPTI",  "CPVCR",   "CPVI",
        "CPVID",    "CPVI",   "CPVRC",   "CPVV",  "CPZT",  "CPZV",    "LUT",   "LUTR",  "LUT",     "LUTW",
        "MAX",      "MIN",    "ROT4L",   "ROT4R", "SHLIV", "SHRIV",   "TP4L",  "TP4R",  "VDILV",   "VILV",
        "VNZD",     "VNZ",    "VSIGN",   "VSIGNF", "VSZM"};
    EXPECT_EQ(familyRuns(cmuRows()), families);
}

TEST(GenACmuSauVauRows, CmuInterleavedFamiliesStandInTheirOrder) {
    // In these three lists the order equals a plain text sort of the names with their dots left
    // out. CPIVR.X8 reads as CPIVRX8 and so comes before CPIV.X16, read as CPIVX16; likewise LUTR
    // stands between LUT.I8 and LUT.U16, and X8 follows X32.
    const std::vector<std::string> copiesIntoVectors = {
        "CMU.CPIV",          "CMU.CPIVD",         "CMU.CPIVR.I16.F16", "CMU.CPIVR.I16.F32", "CMU.CPIVR.I32.F16",
        "CMU.CPIVR.I32.F32", "CMU.CPIVR.I8.F16",  "CMU.CPIVR.U8F.F16", "CMU.CPIVR.U8F.F32", "CMU.CPIVR.X16",
        "CMU.CPIVR.X32",     "CMU.CPIVR.X8",      "CMU.CPIV.X16",      "CMU.CPIV.X32"};
    // The LUTR names appear twice because each of them has two rows. The comparison is made row by
    // row, not mnemonic by mnemonic.
    const std::vector<std::string> lookUpTables = {
        "CMU.LUT.I16",  "CMU.LUT.I32",  "CMU.LUT.I8",   "CMU.LUTR.X16", "CMU.LUTR.X16",
        "CMU.LUTR.X32", "CMU.LUTR.X32", "CMU.LUTR.X8",  "CMU.LUTR.X8",  "CMU.LUT.U16",
        "CMU.LUT.U32",  "CMU.LUT.U8",   "CMU.LUTW.X16", "CMU.LUTW.X32", "CMU.LUTW.X8"};
    const std::vector<std::string> quadsAndShifts = {
        "CMU.ROT4L",     "CMU.ROT4R",     "CMU.SHLIV.X16", "CMU.SHLIV.X32", "CMU.SHLIV.X8",
        "CMU.SHRIV.X16", "CMU.SHRIV.X32", "CMU.SHRIV.X8",  "CMU.TP4L",      "CMU.TP4R"};
    for (const std::vector<std::string>* expected : {&copiesIntoVectors, &lookUpTables, &quadsAndShifts}) {
        // Collects as many rows as the list has names, starting at the first row that bears the
        // list's first name. If that name is absent, nothing is collected and the comparison
        // fails.
        std::vector<std::string> found;
        for (size_t i = 0; i < cmuRows().size(); ++i)
            if (cmuRows()[i].mnemonic == expected->front()) {
                // The second bound keeps k inside the table when the list would run past its last
                // row; found is then too short and the comparison fails.
                for (size_t k = i; k < i + expected->size() && k < cmuRows().size(); ++k)
                    found.push_back(cmuRows()[k].mnemonic);
                break;
            }
        EXPECT_EQ(found, *expected);
    }
}

// Where a family stands among the others of its unit: each listed family's
// rows follow directly after those of the family named with it.
TEST(GenACmuSauVauRows, SauVauFamiliesStandWhereTheUnitListsThem) {
    // States that the run of one family comes directly after the run of another within a unit.
    // Both names are families as mnemonicFamily() cuts them, without unit or type suffix.
    struct Placement {
        const char* unit;
        const char* before;
        const char* family;
    };
    static const Placement placements[] = {
        {"SAU", "ACCPZ", "ADDCI"}, {"SAU", "AND", "ANDX"},   {"SAU", "ANDX", "ATN"},     {"SAU", "ATN", "AVG"},
        {"SAU", "AVG", "BSF"},     {"SAU", "BSRINV", "CMB"}, {"SAU", "CMB", "COS"},      {"SAU", "FRAC", "IADDS"},
        {"SAU", "ISUBS", "LOG2"},  {"SAU", "LOG2", "MACN"},  {"SAU", "MACPZ", "MOD"},    {"SAU", "MOD", "MUL"},
        {"SAU", "MUL", "NOT"},     {"SAU", "NOT", "ONESX"},  {"SAU", "ONESX", "OR"},     {"SAU", "OR", "ORX"},
        {"SAU", "SQT", "SUBCI"},   {"SAU", "SUBCI", "SUB"},  {"SAU", "SUB", "SUMC"},     {"SAU", "SWZ", "XOR"},
        {"SAU", "XOR", "XORX"},    {"SAU", "XORX", "ZEROSX"}, {"VAU", "ACCPZ", "ADDCI"}, {"VAU", "ISUBS", "MACN"},
        {"VAU", "MACPZ", "MUL"},   {"VAU", "NOT", "OR"},     {"VAU", "OR", "ROL"},       {"VAU", "SHR", "SUBCI"},
        {"VAU", "SUBCI", "SUB"},   {"VAU", "SUB", "XOR"},
    };
    for (const Placement& placement : placements) {
        const std::vector<std::string> runs = familyRuns(rowsOfUnit(placement.unit));
        bool found = false;
        // Starts at 1 because the first run has no predecessor. A family that isn't in the table
        // leaves found at false. If a family had several runs, the last one would decide, which
        // the check for split families at the end of this test rules out.
        for (size_t i = 1; i < runs.size(); ++i)
            if (runs[i] == placement.family) found = runs[i - 1] == placement.before;
        EXPECT_TRUE(found) << placement.unit << "." << placement.family << " after " << placement.before;
    }
    // No SAU or VAU family is split.
    for (const EncodingTable* table : {&sauRows(), &vauRows()}) {
        const std::vector<std::string> runs = familyRuns(*table);
        // A family with two runs appears twice in the vector but once in the set, so the sizes are
        // equal exactly when no family is split. The CMU is left out here because its CPIV, CPVI
        // and LUT rows are split.
        EXPECT_EQ(std::set<std::string>(runs.begin(), runs.end()).size(), runs.size());
    }
}

TEST(GenACmuSauVauRows, RowsOfOneMnemonicStandTogetherAndDiffer) {
    for (const EncodingTable* table : {&cmuRows(), &sauRows(), &vauRows()}) {
        // Mnemonics whose block of rows has ended. Meeting one of them again means that other rows
        // stand between its rows.
        std::set<std::string> closed;
        for (size_t i = 0; i < table->size(); ++i) {
            const std::string& mnemonic = (*table)[i].mnemonic;
            EXPECT_FALSE(closed.count(mnemonic)) << mnemonic << " rows are split";
            // A block ends at the last table row or when the next row has another mnemonic. The
            // size test must come first, because it keeps the last pass from reading the element
            // after the end.
            if (i + 1 == table->size() || (*table)[i + 1].mnemonic != mnemonic) closed.insert(mnemonic);
        }
        for (const std::string& mnemonic : mnemonicsOf(*table)) {
            // Rows are compared by their full notation, and a repeated one makes the set smaller
            // than the row list. The check stays within one mnemonic, since different mnemonics
            // may share a row, as CMU.CPIV and CMU.CPIV.X32 do.
            std::set<std::string> distinct;
            for (const EncodingEntry* row : rowsOf(*table, mnemonic)) distinct.insert(notation(*row));
            EXPECT_EQ(distinct.size(), rowsOf(*table, mnemonic).size()) << mnemonic << " has two equal rows";
        }
    }
}

TEST(GenACmuSauVauRows, OnlyTheDocumentedMnemonicsHaveThreeOrFourRows) {
    std::set<std::string> threeRows, fourRows;
    for (const EncodingTable* table : {&cmuRows(), &sauRows(), &vauRows()})
        for (const std::string& mnemonic : mnemonicsOf(*table)) {
            // Mnemonics with one or two rows go into neither set. The limit of 4 is checked
            // separately, because a mnemonic with five rows would otherwise go unnoticed.
            const size_t count = rowsOf(*table, mnemonic).size();
            EXPECT_LE(count, 4u) << mnemonic;
            if (count == 3) threeRows.insert(mnemonic);
            if (count == 4) fourRows.insert(mnemonic);
        }
    EXPECT_EQ(threeRows, (std::set<std::string>{"SAU.ADD.U8F", "SAU.SUB.U8F", "VAU.ADD.U8F", "VAU.SUB.U8F"}));
    // The four CMU.CMZ.I32 rows take operand 0 as kind IR, VR, 0x or T. The constant before that
    // operand is 0, 1, 3 and 3, so the last two rows differ in the field's kind alone.
    EXPECT_EQ(fourRows, (std::set<std::string>{"CMU.CMZ.I32"}));
}

// ---------------------------------------------------------------------------
// Width, size class and opcode field

TEST(GenACmuSauVauRows, SizeClassesPerUnit) {
    for (const char* unit : {"CMU", "SAU", "VAU"}) {
        // Counts rows by size class. A row of class 0 would add a key that the expected maps lack
        // and so fail the comparison. The expected counts add up to the table sizes: 36 + 132 +
        // 102 = 270, 34 + 91 + 186 = 311 and 33 + 28 + 170 = 231.
        std::map<int32_t, size_t> perClass;
        for (const EncodingEntry& row : rowsOfUnit(unit)) ++perClass[sizeClassOf(row)];
        const std::map<std::string, std::map<int32_t, size_t>> expected = {
            {"CMU", {{1, 36}, {2, 132}, {3, 102}}},
            {"SAU", {{1, 34}, {2, 91}, {3, 186}}},
            {"VAU", {{1, 33}, {2, 28}, {3, 170}}}};
        EXPECT_EQ(perClass, expected.at(unit)) << unit;
    }
}

// A word is 8 bits of opcode field plus the payload of its size class; the
// SAU function evaluations alone are one bit short.
TEST(GenACmuSauVauRows, WordWidthIsEightPlusThePayloadOfItsSizeClass) {
    // Collects the rows that break the width rule, so that the end of the test can require exactly
    // these: eight mnemonics with two rows each, 16 in all. A row that wrongly gained its missing
    // bit would fail there.
    std::set<std::string> shortRowMnemonics;
    size_t shortRows = 0;
    for (const char* unit : {"CMU", "SAU", "VAU"})
        for (const EncodingEntry& row : rowsOfUnit(unit)) {
            // The 8 bits are the low byte of the opcode field; its upper bits count towards the
            // payload. CMU.ALIGNVEC has opcode 2241 (0x8C1), so its low byte 0xC1 gives class 3
            // and 8 + 28 = 36, the sum of its fields 5 + 4 + 5 + 5 + 5 + 12.
            const int32_t expected = 8 + payloadWidth(unit, sizeClassOf(row));
            if (wordWidth(row) == expected) continue;
            EXPECT_EQ(std::string(unit), "SAU") << row.mnemonic;
            // In SAU.SQT the fields add up to 3 + 1 + 5 + 5 + 13 = 27, while its opcode 300
            // (0x12C) has low byte 0x2C, hence class 2 and a rule width of 8 + 20 = 28.
            EXPECT_EQ(wordWidth(row), 27) << row.mnemonic;
            EXPECT_EQ(sizeClassOf(row), 2) << row.mnemonic;
            shortRowMnemonics.insert(row.mnemonic);
            ++shortRows;
        }
    EXPECT_EQ(shortRows, 16u);
    EXPECT_EQ(shortRowMnemonics, (std::set<std::string>{"SAU.ATN", "SAU.COS", "SAU.EXP2", "SAU.LOG2", "SAU.RCP",
                                                        "SAU.RQT", "SAU.SIN", "SAU.SQT"}));
}

TEST(GenACmuSauVauRows, WordWidthsPerUnit) {
    for (const char* unit : {"CMU", "SAU", "VAU"}) {
        std::set<int32_t> widths;
        for (const EncodingEntry& row : rowsOfUnit(unit)) widths.insert(wordWidth(row));
        // The 27 in the SAU set comes from the short rows of the function evaluations. The other
        // widths are 8 plus a payload width: 36 exists on the CMU alone, whose class 3 payload is
        // 28 bits instead of 24.
        const std::map<std::string, std::set<int32_t>> expected = {
            {"CMU", {24, 28, 36}}, {"SAU", {24, 27, 28, 32}}, {"VAU", {24, 28, 32}}};
        EXPECT_EQ(widths, expected.at(unit)) << unit;
    }
}

TEST(GenACmuSauVauRows, OpcodeFieldEndsEveryRowWithTheUnitCode) {
    // The mask leaves out the two size-class bits, since they vary between the rows of a unit:
    // bits 6-7 for the CMU (0x3F) and bits 4-5 for the SAU and VAU (0xCF).
    struct UnitOpcode {
        const char* unit;
        int32_t opcodeWidth;
        int32_t unitCodeMask;
        int32_t unitCode;
    };
    // Worked through: 4652 is 0x122C, and 0x2C & 0xCF gives 12 for SAU.ABS; 4643 is 0x1223 and
    // gives 3 for VAU.ABS; 2241 is 0x8C1, and 0xC1 & 0x3F gives 1 for CMU.ALIGNVEC.
    static const UnitOpcode units[] = {{"CMU", 12, 0x3F, 1}, {"SAU", 13, 0xCF, 12}, {"VAU", 13, 0xCF, 3}};
    for (const UnitOpcode& unit : units)
        for (const EncodingEntry& row : rowsOfUnit(unit.unit)) {
            // Must stop the test here, because back() on a row without fields is undefined.
            ASSERT_FALSE(row.fields.empty()) << row.mnemonic;
            const EncodingField& opcode = row.fields.back();
            EXPECT_TRUE(isKind(opcode, "D")) << row.mnemonic;
            EXPECT_EQ(opcode.width, unit.opcodeWidth) << row.mnemonic;
            // SAU and VAU keep bits 6-7 zero, so the mask covers them too.
            EXPECT_EQ(opcode.arg & unit.unitCodeMask, unit.unitCode) << row.mnemonic;
            for (const EncodingField& field : row.fields) {
                EXPECT_GE(field.width, 1) << row.mnemonic;
                EXPECT_LE(field.width, 24) << row.mnemonic;
                // A constant has to fit its own field, otherwise it would spill into the
                // neighbouring bits of the word. A 2-bit field allows 0 to 3 and the 12-bit CMU
                // opcode allows up to 4095.
                if (isKind(field, "D")) {
                    EXPECT_GE(field.arg, 0) << row.mnemonic;
                    EXPECT_LT(field.arg, 1 << field.width) << row.mnemonic;
                }
                if (isKind(field, "X")) {
                    EXPECT_EQ(field.arg, 0) << row.mnemonic;
                }
                // For the remaining kinds the arg is an operand index, so a row can refer to four
                // operands at most. CMU.VDILV.X16 uses all of 0 to 3.
                if (!isKind(field, "D") && !isKind(field, "X")) {
                    EXPECT_GE(field.arg, 0) << row.mnemonic;
                    EXPECT_LE(field.arg, 3) << row.mnemonic;
                }
            }
        }
}

// ---------------------------------------------------------------------------
// Opcode field values by family

TEST(GenACmuSauVauRows, CmuFamiliesCarryTheirOpcodeAndWordWidth) {
    // One opcode and one width hold for a whole family; type and operand form are told apart by
    // the other fields of the row. Families may share an opcode too: ROT4L, ROT4R, TP4L and TP4R
    // all have 3649 and differ in their leading 2-bit constant.
    struct FamilyOpcode {
        const char* family;
        int32_t opcode;
        int32_t wordBits;
    };
    // Opcode and width depend on each other through the size class in the low byte. CMASK has 2113
    // (0x841), low byte 0x41, class 1 and 8 + 16 = 24 bits; a changed opcode with other class bits
    // therefore needs a changed width as well.
    static const FamilyOpcode families[] = {
        {"ALIGNVEC", 2241, 36}, {"CLAMP0", 1985, 36}, {"CLAMPAB", 1729, 36}, {"CLAMP", 1985, 36},
        {"CMASK", 2113, 24},    {"CMIIABS", 129, 28}, {"CMII", 129, 28},     {"CMTI", 2881, 24},
        {"CMVVABS", 641, 28},   {"CMVV", 641, 28},    {"CMZ", 65, 24},       {"CPII", 1153, 28},
        {"CPIT", 3137, 24},     {"CPIV", 3713, 28},   {"CPIVD", 3713, 28},   {"CPIVR", 1921, 28},
        {"CPTI", 3393, 24},     {"CPVCR", 2433, 28},  {"CPVI", 3969, 28},    {"CPVID", 3969, 28},
        {"CPVRC", 2177, 28},    {"CPVV", 1665, 28},   {"CPZT", 321, 24},     {"CPZV", 321, 24},
        {"LUT", 2945, 28},      {"LUTR", 3201, 28},   {"LUTW", 3457, 28},    {"MAX", 1217, 36},
        {"MIN", 1473, 36},      {"ROT4L", 3649, 24},  {"ROT4R", 3649, 24},   {"TP4L", 3649, 24},
        {"TP4R", 3649, 24},     {"SHLIV", 2497, 36},  {"SHRIV", 2497, 36},   {"VDILV", 705, 36},
        {"VILV", 705, 36},      {"VNZD", 2689, 28},   {"VNZ", 2689, 28},     {"VSIGN", 449, 36},
        {"VSIGNF", 449, 36},    {"VSZM", 193, 36},
    };
    // The pointers refer to the static array above, so they stay valid. If a family were listed
    // twice, the later entry would replace the earlier one without notice.
    std::map<std::string, const FamilyOpcode*> byFamily;
    for (const FamilyOpcode& family : families) byFamily[family.family] = &family;
    for (const EncodingEntry& row : cmuRows()) {
        const auto found = byFamily.find(mnemonicFamily(row.mnemonic));
        // Has to end the test for an unlisted family, because found is dereferenced in the next
        // two checks.
        ASSERT_NE(found, byFamily.end()) << row.mnemonic;
        EXPECT_EQ(opcodeValue(row), found->second->opcode) << row.mnemonic;
        EXPECT_EQ(wordWidth(row), found->second->wordBits) << row.mnemonic;
    }
}

TEST(GenACmuSauVauRows, SauVauFamiliesCarryTheirOpcodes) {
    // Where both units have a family, the SAU opcode is the VAU opcode plus 9, the distance
    // between the unit codes 12 and 3: ABS is 4652 and 4643. asVauRow() depends on the same
    // distance.
    struct FamilyOpcode {
        const char* family;
        int32_t sauOpcode;
        int32_t vauOpcode;  // 0: no VAU rows
    };
    static const FamilyOpcode families[] = {
        {"ABS", 4652, 4643},   {"ACCN", 2332, 2323},   {"ACCNW", 2348, 2339}, {"ACCNZ", 2332, 2323},
        {"ACCP", 2332, 2323},  {"ACCPW", 2348, 2339},  {"ACCPZ", 2332, 2323}, {"MACN", 6204, 6195},
        {"MACNW", 6716, 6707}, {"MACNZ", 6204, 6195},  {"MACP", 6204, 6195},  {"MACPW", 6460, 6451},
        {"MACPZ", 6204, 6195}, {"ADDCI", 3116, 3107},  {"ADD", 60, 51},       {"ADIFF", 5180, 5171},
        {"ALIGNBYTE", 3900, 3891}, {"AND", 6188, 6179}, {"AVG", 5436, 5427},  {"CMB", 3884, 3875},
        {"IADDS", 316, 307},   {"ILMULH", 2876, 2867}, {"IMULS", 1340, 1331}, {"ISUBS", 828, 819},
        {"MUL", 1084, 1075},   {"NOT", 6172, 6163},    {"OR", 6444, 6435},    {"SUBCI", 3372, 3363},
        {"SUB", 572, 563},     {"XOR", 6700, 6691},    {"ANDX", 7212, 0},     {"ATN", 1580, 0},
        {"BSF", 5676, 0},      {"BSFINV", 5676, 0},    {"BSR", 4908, 0},      {"BSRINV", 4908, 0},
        {"COS", 1324, 0},      {"DIV", 1596, 0},       {"EXP2", 5932, 0},     {"FRAC", 44, 0},
        {"LOG2", 2092, 0},     {"MOD", 2108, 0},       {"ONESX", 4396, 0},    {"ORX", 7468, 0},
        {"RCP", 556, 0},       {"ROL", 4156, 4147},    {"RQT", 812, 0},       {"SHD", 4924, 4915},
        {"SHL", 4412, 4403},   {"SHR", 4668, 4659},    {"SIN", 1068, 0},      {"SQT", 300, 0},
        {"SUMC", 540, 0},      {"SUMX", 7980, 0},      {"SWZ", 2364, 0},      {"XORX", 7724, 0},
        {"ZEROSX", 4396, 0},
    };
    std::map<std::string, const FamilyOpcode*> byFamily;
    for (const FamilyOpcode& family : families) byFamily[family.family] = &family;
    std::set<std::string> sauFamilies, vauFamilies;
    for (const EncodingEntry& row : sauRows()) {
        const auto found = byFamily.find(mnemonicFamily(row.mnemonic));
        ASSERT_NE(found, byFamily.end()) << row.mnemonic;
        EXPECT_EQ(opcodeValue(row), found->second->sauOpcode) << row.mnemonic;
        sauFamilies.insert(mnemonicFamily(row.mnemonic));
    }
    for (const EncodingEntry& row : vauRows()) {
        const auto found = byFamily.find(mnemonicFamily(row.mnemonic));
        ASSERT_NE(found, byFamily.end()) << row.mnemonic;
        // If VAU rows turned up for a family marked 0, this comparison would fail, since a VAU
        // opcode is never 0: its low four bits hold the unit code 3.
        EXPECT_EQ(opcodeValue(row), found->second->vauOpcode) << row.mnemonic;
        vauFamilies.insert(mnemonicFamily(row.mnemonic));
    }
    // The lookups above prove that each row's family is listed. This proves the reverse, that each
    // listed family has SAU rows, so an entry that matches nothing makes the test fail.
    EXPECT_EQ(sauFamilies.size(), std::size(families));
    size_t familiesOnVau = 0;
    // Counts the families with a VAU opcode by adding the comparison result as 0 or 1. Together
    // with the lookups it shows that the VAU has rows for exactly those families.
    for (const FamilyOpcode& family : families) familiesOnVau += family.vauOpcode != 0;
    EXPECT_EQ(vauFamilies.size(), familiesOnVau);
}

// ---------------------------------------------------------------------------
// The VAU rows repeat the SAU rows

static std::string asVauRow(const EncodingEntry& sauRow) {
    // Gives the notation the VAU twin of a SAU row should have, leaving the row itself alone.
    // SAU.ADDCI becomes "{VR,2,5} {VW,0,5} {VR,1,5} {D,3107,13}". Kinds other than IR and IW are
    // kept as they are, so immediates and constants have to be equal in both units.
    std::string text;
    for (const EncodingField& field : sauRow.fields) {
        std::string kind = field.kind;
        int32_t arg = field.arg;
        if (kind == "IR") kind = "VR";
        if (kind == "IW") kind = "VW";
        // The last field is recognised by its address, which works because the loop variable is a
        // reference into the row. Going by kind would not do, since other constants are of kind D
        // too. Taking off 9 turns the unit code 12 into 3 and leaves the size class and the higher
        // bits unchanged.
        if (&field == &sauRow.fields.back()) arg -= 9;
        if (!text.empty()) text += ' ';
        text += "{" + kind + "," + std::to_string(arg) + "," + std::to_string(field.width) + "}";
    }
    return text;
}

TEST(GenACmuSauVauRows, VauRowsAreTheSauRowsOnVectorRegisters) {
    size_t pairs = 0;
    for (const EncodingEntry& vauRow : vauRows()) {
        const std::string mnemonic = vauRow.mnemonic;
        // These two have no SAU mnemonic of the same name, as the SAU has a plain CMB. Leaving
        // them out turns 231 rows into the 229 pairs counted at the end.
        if (mnemonic == "VAU.CMB.BYTE" || mnemonic == "VAU.CMB.WORD") continue;
        const std::vector<const EncodingEntry*> vauTwins = rowsOf(vauRows(), mnemonic);
        const std::vector<const EncodingEntry*> sauTwins = rowsOf(sauRows(), "SAU" + mnemonic.substr(3));
        // Finds which of its mnemonic's rows this one is, by address. The search ends because
        // rowsOf() collects pointers into the same static table that the outer loop walks, so the
        // row is among them.
        size_t index = 0;
        while (vauTwins[index] != &vauRow) ++index;
        // Row k of the VAU mnemonic is paired with row k of the SAU mnemonic, so row order is part
        // of the rule. The SAU may have more rows than the VAU, as with MUL.U8F, but fewer would
        // make the access below invalid.
        ASSERT_LT(index, sauTwins.size()) << mnemonic;
        EXPECT_EQ(notation(vauRow), asVauRow(*sauTwins[index])) << mnemonic;
        ++pairs;
    }
    EXPECT_EQ(pairs, 229u);
    // The listed differences: SAU.CMB is the byte form, VAU has a word form
    // too, and VAU.MUL.U8F has no float-constant row.
    EXPECT_EQ(notationOf("VAU.CMB.BYTE"), asVauRow(rowOf("SAU.CMB", 0)));
    // The pair loop starts from VAU rows and so never looks at surplus SAU rows. These two counts
    // pin down the difference for MUL.U8F.
    EXPECT_EQ(encodingRowsOf("VAU.MUL.U8F").size(), 1u);
    EXPECT_EQ(encodingRowsOf("SAU.MUL.U8F").size(), 2u);
}

TEST(GenACmuSauVauRows, SharedFamiliesTakeOnlyTheirUnitsRegisterFile) {
    for (const EncodingEntry& row : vauRows()) {
        // One vector source in any field is enough. A row that writes to a vector register but
        // reads from none would fail, because VW is not counted.
        bool readsVector = false;
        for (const EncodingField& field : row.fields) {
            EXPECT_FALSE(isKind(field, "IR") || isKind(field, "IW")) << row.mnemonic;
            readsVector = readsVector || isKind(field, "VR");
        }
        // Each counts as an instruction with a vector-register input.
        EXPECT_TRUE(readsVector) << row.mnemonic;
    }
}

// The SAU-only families that take operand 1 from a vector register alone.
TEST(GenACmuSauVauRows, SauReductionsOfWholeVectorsHaveNoIntegerRow) {
    std::set<std::string> vectorOnly;
    for (const std::string& mnemonic : mnemonicsOf(sauRows())) {
        // Both flags gather over all rows of the mnemonic. SAU.ANDX.X16 has an IR row and a VR row
        // and stays out of the set, while SAU.ANDX.X32 has a VR row alone and goes in.
        bool integerSource = false, vectorSource = false;
        for (const EncodingEntry* row : rowsOf(sauRows(), mnemonic))
            for (const EncodingField& field : row->fields) {
                if (field.arg != 1 || isKind(field, "D") || isKind(field, "X")) continue;
                // IRR counts as an integer source and VRR as a vector source. SAU.ATN, which reads
                // IRR in its first row and VRR in its second, therefore has both and is not in the
                // set.
                integerSource = integerSource || isKind(field, "IR") || isKind(field, "IRR");
                vectorSource = vectorSource || isKind(field, "VR") || isKind(field, "VRR");
            }
        if (vectorSource && !integerSource) vectorOnly.insert(mnemonic);
    }
    EXPECT_EQ(vectorOnly, (std::set<std::string>{"SAU.ANDX.X32", "SAU.ORX.X32", "SAU.XORX.X32", "SAU.SUMX.F32",
                                                 "SAU.SUMX.I32", "SAU.SUMX.U32", "SAU.ONESX.X128", "SAU.ONESX.X32",
                                                 "SAU.ONESX.X64", "SAU.ZEROSX.X128", "SAU.ZEROSX.X32",
                                                 "SAU.ZEROSX.X64", "SAU.SUMC"}));
}

// How many operands a row consumes decides the operand count it accepts.
TEST(GenACmuSauVauRows, RowsConsumeTheirFamilysOperandCount) {
    // Holds some of the families; rows of a family not listed here are skipped. The count includes
    // the destination, so SAU.NOT with {IW,0,5} and {IR,1,5} has 2. SWZ has 3 because its W field
    // consumes operand 2.
    static const std::map<std::string, size_t> operandsPerFamily = {
        {"ACCN", 1},  {"ACCP", 1},  {"ACCNZ", 1}, {"ACCPZ", 1},     {"ABS", 2},   {"ACCNW", 2}, {"ACCPW", 2},
        {"MACN", 2},  {"MACP", 2},  {"MACNZ", 2}, {"MACPZ", 2},     {"MACNW", 3}, {"MACPW", 3}, {"NOT", 2},
        {"ALIGNBYTE", 4}, {"ADD", 3}, {"CMB", 3}, {"ADIFF", 3},     {"SUMC", 2},  {"SWZ", 3},   {"ATN", 2},
        {"SHR", 3},   {"ANDX", 2},  {"DIV", 3},   {"ONESX", 2},     {"FRAC", 2},  {"BSF", 2}};
    for (const EncodingTable* table : {&sauRows(), &vauRows()})
        for (const EncodingEntry& row : *table) {
            const auto found = operandsPerFamily.find(mnemonicFamily(row.mnemonic));
            if (found == operandsPerFamily.end()) continue;
            // A set, because an operand index may occur in more than one field and must count
            // once. SAU.ALIGNBYTE gives 3, 2, 0 and 1, so four operands.
            std::set<int32_t> consumed;
            for (const EncodingField& field : row.fields)
                if (isOperandKind(field)) consumed.insert(field.arg);
            EXPECT_EQ(consumed.size(), found->second) << row.mnemonic;
            // The highest index plus one must equal the count as well. Together with the size
            // check this means that the indices run from 0 without a gap: operands 0 and 2 alone
            // would pass a count of 2 but fail here.
            EXPECT_EQ(*consumed.rbegin() + 1u, found->second) << row.mnemonic;
        }
}

// ---------------------------------------------------------------------------
// CMU field-value lists

struct ConversionCode {
    // The part of the mnemonic after the operation, without its leading dot. It is empty for the
    // plain copy, which has code 0.
    const char* suffix;
    int32_t code;
};

// The sequence is the order in which the rows must stand in the table, so new entries can't simply
// be added at the end. The 28 codes are all different and cover 0 to 31 except 8, 16, 17 and 28.
static const ConversionCode conversionCodes[] = {
    {"", 0},          {"F16H.F32", 29}, {"F16.I16S", 4}, {"F16.I32S", 6}, {"F16.I8S", 3},  {"F16L.F32", 30},
    {"F16.U8FS", 1},  {"F32.F16", 31},  {"F32.I16S", 5}, {"F32.I32S", 7}, {"F32.U8FS", 2}, {"I16.F16", 12},
    {"I16.F32", 13},  {"I16.I32", 20},  {"I16.I8S", 23}, {"I32.F16", 14}, {"I32.F32", 15}, {"I32.I16S", 22},
    {"I32.I8S", 24},  {"I8.F16", 11},   {"I8.I16", 19},  {"I8.I32", 21},  {"U16.U8S", 26}, {"U32.U16S", 25},
    {"U32.U8S", 27},  {"U8F.F16", 9},   {"U8F.F32", 10}, {"U8.U16", 18},
};

TEST(GenACmuSauVauRows, RegisterCopiesCarryTheirConversionCodesInOrder) {
    for (const char* operation : {"CMU.CPII", "CMU.CPVV"}) {
        std::vector<std::string> expectedOrder, actualOrder;
        for (const ConversionCode& conversion : conversionCodes) {
            const std::string mnemonic =
                std::string(operation) + (conversion.suffix[0] ? "." + std::string(conversion.suffix) : "");
            expectedOrder.push_back(mnemonic);
            const std::vector<const EncodingEntry*> rows = encodingRowsOf(mnemonic);
            // Guards rows[0] below. It also states that a register copy has a single row for each
            // conversion.
            ASSERT_EQ(rows.size(), 1u) << mnemonic;
            const EncodingField& code = rows[0]->fields.at(0);
            EXPECT_TRUE(isKind(code, "D")) << mnemonic;
            EXPECT_EQ(code.arg, conversion.code) << mnemonic;
            EXPECT_EQ(code.width, 5) << mnemonic;
        }
        // Gathers the operation's rows straight from the table, so a row with a suffix missing
        // from conversionCodes shows up as a difference. rfind with position 0 tests for a prefix,
        // and the family comparison then rejects longer family names that begin the same way.
        for (const EncodingEntry& row : cmuRows())
            if (row.mnemonic.rfind(operation, 0) == 0 && mnemonicFamily(row.mnemonic) == mnemonicFamily(operation))
                actualOrder.push_back(row.mnemonic);
        EXPECT_EQ(actualOrder, expectedOrder) << operation;
    }
    std::set<int32_t> codes;
    for (const ConversionCode& conversion : conversionCodes) codes.insert(conversion.code);
    for (int32_t unused : {8, 16, 17, 28}) EXPECT_FALSE(codes.count(unused));
}

TEST(GenACmuSauVauRows, CmuCodedMembersCarryTheirCodes) {
    struct CodedRow {
        // The row is named by mnemonic and index, counted from 0 among the rows of that mnemonic.
        // An index that doesn't exist gives an empty text and fails the comparison.
        const char* mnemonic;
        size_t row;
        const char* fields;
    };
    // The leading CPIVR constant matches the register-copy code for the same conversion with the
    // types named the other way round: CPIVR.I16.F16 has 4, as F16.I16S does. The forms X32, X16
    // and X8 have 0 there and 0, 1 and 2 in the constant after it.
    static const CodedRow rows[] = {
        {"CMU.CPIVR.I16.F16", 0, "{D,4,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.I16.F32", 0, "{D,5,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.I32.F16", 0, "{D,6,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.I32.F32", 0, "{D,7,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.I8.F16", 0, "{D,3,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.U8F.F16", 0, "{D,1,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.U8F.F32", 0, "{D,2,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.X16", 0, "{D,0,3} {D,1,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.X32", 0, "{D,0,3} {D,0,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CPIVR.X8", 0, "{D,0,3} {D,2,2} {X,0,1} {VW,0,5} {IR,1,5} {D,1921,12}"},
        {"CMU.CMTI", 0, "{D,0,2} {0x,1,5} {IR,0,5} {D,2881,12}"},
        {"CMU.CMTI", 1, "{D,0,2} {T,1,5} {IR,0,5} {D,2881,12}"},
        {"CMU.CMTI.BITP", 0, "{D,1,2} {0x,1,5} {IR,0,5} {D,2881,12}"},
        {"CMU.CMTI.BITN", 1, "{D,2,2} {T,1,5} {IR,0,5} {D,2881,12}"},
        {"CMU.CMTI.C16", 1, "{D,3,2} {T,1,5} {IR,0,5} {D,2881,12}"},
        {"CMU.CPIT", 0, "{D,0,2} {0x,0,5} {IR,1,5} {D,3137,12}"},
        {"CMU.CPIT", 1, "{D,0,2} {T,0,5} {IR,1,5} {D,3137,12}"},
        {"CMU.CPIT.OR", 0, "{D,1,2} {T,0,5} {IR,1,5} {D,3137,12}"},
        {"CMU.CPIT.END", 0, "{D,2,2} {T,0,5} {IR,1,5} {D,3137,12}"},
        {"CMU.ROT4L", 0, "{D,2,2} {VW,0,5} {VR,1,5} {D,3649,12}"},
        {"CMU.ROT4R", 0, "{D,3,2} {VW,0,5} {VR,1,5} {D,3649,12}"},
        {"CMU.TP4L", 0, "{D,1,2} {VW,0,5} {VR,1,5} {D,3649,12}"},
        {"CMU.TP4R", 0, "{D,0,2} {VW,0,5} {VR,1,5} {D,3649,12}"},
        {"CMU.CPZT", 0, "{0x,1,2} {0x,0,5} {D,0,1} {X,0,4} {D,321,12}"},
        {"CMU.CPZT", 1, "{0x,1,2} {T,0,5} {D,0,1} {X,0,4} {D,321,12}"},
        {"CMU.CPZV", 0, "{0x,1,2} {VW,0,5} {D,1,1} {X,0,4} {D,321,12}"},
        {"CMU.CPIVD", 0, "{VE,0,3} {D,0,2} {D,1,1} {VRW,0,5} {IR,1,5} {D,3713,12}"},
        {"CMU.CPVID", 0, "{VE,1,3} {D,0,2} {D,1,1} {IW,0,5} {VRR,1,5} {D,3969,12}"},
        {"CMU.LUTR.X32", 0, "{D,0,1} {D,0,2} {D,0,2} {X,0,1} {IW,0,5} {IR,1,5} {D,3201,12}"},
        {"CMU.LUTR.X32", 1, "{D,0,1} {D,0,2} {X,0,2} {X,0,1} {IW,0,5} {IR,1,5} {D,3201,12}"},
        {"CMU.LUTR.X8", 0, "{D,0,1} {D,2,2} {IE,1,2} {X,0,1} {IW,0,5} {IRR,1,5} {D,3201,12}"},
        {"CMU.LUTW.X16", 0, "{D,0,1} {D,1,2} {0x,2,2} {X,0,1} {IR,0,5} {IR,1,5} {D,3457,12}"},
        {"CMU.SHRIV.X8", 0, "{X,0,6} {D,1,1} {D,2,2} {VW,0,5} {VR,1,5} {IR,2,5} {D,2497,12}"},
        {"CMU.VDILV.X16", 0, "{X,0,1} {D,0,1} {D,1,2} {VW,1,5} {VR,3,5} {VW,0,5} {VR,2,5} {D,705,12}"},
        {"CMU.VNZD.X32", 0, "{D,1,1} {D,0,2} {0x,2,2} {X,0,1} {IW,0,5} {VR,1,5} {D,2689,12}"},
        {"CMU.VSIGNF.F32", 0, "{D,0,1} {D,1,1} {D,0,2} {N1,2,8} {X,0,2} {IW,0,5} {IR,1,5} {D,449,12}"},
        {"CMU.VSIGNF.F32", 1, "{D,1,1} {D,1,1} {D,0,2} {N4,2,8} {X,0,2} {VW,0,5} {VR,1,5} {D,449,12}"},
        {"CMU.VSZM.BYTE", 0, "{D,0,1} {D,0,1} {M,2,12} {IW,0,5} {IR,1,5} {D,193,12}"},
        {"CMU.VSZM.BYTE", 1, "{D,1,1} {D,0,1} {M,2,12} {VW,0,5} {VR,1,5} {D,193,12}"},
        {"CMU.VSZM.WORD", 0, "{D,1,1} {D,1,1} {M,2,12} {VW,0,5} {VR,1,5} {D,193,12}"},
        {"CMU.CMVVABS.I8", 0, "{D,0,1} {D,2,2} {D,1,1} {D,1,1} {X,0,1} {VR,1,5} {VR,0,5} {D,641,12}"},
        {"CMU.CMIIABS.U16", 0, "{D,0,1} {D,1,2} {D,0,1} {D,1,1} {D,0,1} {IR,1,5} {IR,0,5} {D,129,12}"},
    };
    for (const CodedRow& row : rows) EXPECT_EQ(notation(rowOf(row.mnemonic, row.row)), row.fields) << row.mnemonic;
    // rowOf() looks at one row and would not notice further ones. These three mnemonics have just
    // one row, unlike CMU.CPIT with its 0x and T rows or CMU.VSZM.BYTE with its IR and VR rows.
    EXPECT_EQ(encodingRowsOf("CMU.CPIT.END").size(), 1u);
    EXPECT_EQ(encodingRowsOf("CMU.CPIT.OR").size(), 1u);
    EXPECT_EQ(encodingRowsOf("CMU.VSZM.WORD").size(), 1u);
}

// CLAMPAB's b bit is the type's I bit, so its signed forms equal the CLAMP
// forms but for the opcode; CLAMP0 and CLAMP differ only in b.
TEST(GenACmuSauVauRows, ClampFormsDifferWhereTheirBBitSays) {
    for (const char* suffix : {"I16", "I32", "I8"})
        for (size_t row = 0; row < 2; ++row) {
            // A copy, because the opcode is overwritten below and the shared table must stay as it
            // is. The CLAMP row is not changed and can be a reference.
            EncodingEntry clampAb = rowOf(std::string("CMU.CLAMPAB.") + suffix, row);
            const EncodingEntry& clamp = rowOf(std::string("CMU.CLAMP.") + suffix, row);
            // Has to be an ASSERT: a row that doesn't exist gives -1 and stops here, before back()
            // is called on an empty field list.
            ASSERT_EQ(opcodeValue(clampAb), 1729);
            clampAb.fields.back().arg = 1985;
            EXPECT_EQ(notation(clampAb), notation(clamp)) << suffix;
        }
    for (const char* suffix : {"F16", "F32", "I16", "I32", "I8", "U8F"})
        for (size_t row = 0; row < 2; ++row) {
            EncodingEntry clamp0 = rowOf(std::string("CMU.CLAMP0.") + suffix, row);
            const EncodingEntry& clamp = rowOf(std::string("CMU.CLAMP.") + suffix, row);
            // Field 4 is the b bit in a row of nine fields: four constants and padding come before
            // it, three registers and the opcode after it. The check also keeps the index valid
            // when the row doesn't exist.
            ASSERT_EQ(clamp0.fields.size(), 9u);
            EXPECT_EQ(clamp0.fields[4].arg, 0) << suffix;
            // Setting b to 1 must make the two texts equal, which shows that no other field
            // differs between CLAMP0 and CLAMP.
            clamp0.fields[4].arg = 1;
            EXPECT_EQ(notation(clamp0), notation(clamp)) << suffix;
        }
    // The counterpart to the signed forms above: for the float and unsigned types b is 0, so these
    // CLAMPAB rows differ from the b value of 1 found in the CLAMP rows.
    for (const char* suffix : {"F16", "F32", "U16", "U32", "U8", "U8F"})
        EXPECT_EQ(rowOf(std::string("CMU.CLAMPAB.") + suffix, 0).fields.at(4).arg, 0) << suffix;
}

TEST(GenACmuSauVauRows, SomeCmuMnemonicsShareTheirRow) {
    // The plain name and the .X32 name must give the same rows. Both stay in the table as
    // mnemonics of their own, so a change to one has to be made to the other.
    for (const char* base : {"CMU.CPIV", "CMU.CPVCR", "CMU.CPVI", "CMU.CPVRC"})
        EXPECT_EQ(notationOf(base), notationOf(std::string(base) + ".X32")) << base;
    // The two LUTR.X32 rows make the same word: where the first holds a zero
    // constant the second holds a zero field of the same width.
    const std::vector<const EncodingEntry*> lutr = encodingRowsOf("CMU.LUTR.X32");
    ASSERT_EQ(lutr.size(), 2u);
    ASSERT_EQ(lutr[0]->fields.size(), lutr[1]->fields.size());
    size_t zeroConstants = 0;
    // Walks both rows side by side. Widths must agree at each position, so every field keeps its
    // place in the word, and one pair may differ in kind: {D,0,2} against {X,0,2} in the third
    // position.
    for (size_t i = 0; i < lutr[0]->fields.size(); ++i) {
        const EncodingField& first = lutr[0]->fields[i];
        const EncodingField& second = lutr[1]->fields[i];
        EXPECT_EQ(first.width, second.width) << i;
        if (isKind(first, "D") && first.arg == 0 && isKind(second, "X")) {
            ++zeroConstants;
            continue;
        }
        EXPECT_STREQ(first.kind, second.kind) << i;
        EXPECT_EQ(first.arg, second.arg) << i;
    }
    // Exactly one such pair is expected. With none the rows would be equal, which
    // RowsOfOneMnemonicStandTogetherAndDiffer forbids.
    EXPECT_EQ(zeroConstants, 1u);
}

TEST(GenACmuSauVauRows, SuffixesOutsideTheFamiliesHaveNoRows) {
    // The names come close to existing ones and must still find nothing: the SAU has CMB but no
    // CMB.BYTE, while the VAU has CMB.BYTE but no plain CMB. This works because encodingRowsOf()
    // matches whole mnemonics.
    for (const char* mnemonic :
         {"CMU.CMIIABS.U8F", "CMU.CMVVABS.U8", "CMU.CLAMP.U16", "SAU.ABS.U8", "VAU.ACCP.U8F", "SAU.MACN.X32",
          "SAU.ADD.U16", "SAU.ADIFF.X16", "SAU.AVG.I32", "SAU.CMB.BYTE", "VAU.CMB", "SAU.SHD.U16", "SAU.DIV.I8",
          "SAU.MOD.I8", "SAU.ONESX.X16", "VAU.MOD.I16", "VAU.ANDX.X16"})
        EXPECT_TRUE(encodingRowsOf(mnemonic).empty()) << mnemonic;
}

// ---------------------------------------------------------------------------
// Rows documented in full

TEST(GenACmuSauVauRows, DocumentedRowsInFull) {
    struct FullRows {
        const char* mnemonic;
        // The complete notationOf() text, including the ", then " between rows. Adjacent literals
        // are joined by the compiler, so the blank after "then" and those between fields must
        // stand inside the quotes.
        const char* rows;
    };
    // In the SAU.ADD.U8F rows the third constant is 0 for the register form and 1 for both
    // constant forms. Its 0x and F rows are thus alike except for the kind of operand 2, and
    // swapping them would still make this table fail.
    static const FullRows documented[] = {
        {"CMU.ALIGNVEC", "{X,0,5} {0x,3,4} {VR,2,5} {VW,0,5} {VR,1,5} {D,2241,12}"},
        {"CMU.CLAMP0.F16",
         "{X,0,4} {D,0,1} {D,1,1} {D,1,2} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1985,12}, then "
         "{X,0,4} {D,1,1} {D,1,1} {D,1,2} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,1985,12}"},
        {"CMU.CMASK", "{0x,2,2} {VW,0,5} {IR,1,5} {D,2113,12}"},
        {"CMU.CMII.U8F", "{D,1,1} {D,2,2} {D,0,1} {D,0,1} {D,0,1} {IR,1,5} {IR,0,5} {D,129,12}"},
        {"CMU.CMZ.I32",
         "{D,0,1} {D,0,2} {X,0,2} {D,0,2} {IR,0,5} {D,65,12}, then {D,0,1} {D,0,2} {X,0,2} {D,1,2} {VR,0,5} "
         "{D,65,12}, then {D,0,1} {D,0,2} {X,0,2} {D,3,2} {0x,0,5} {D,65,12}, then {D,0,1} {D,0,2} {X,0,2} "
         "{D,3,2} {T,0,5} {D,65,12}"},
        {"CMU.CPIV", "{VE,0,3} {D,0,2} {D,0,1} {VRW,0,5} {IR,1,5} {D,3713,12}"},
        {"CMU.CPIV.X16", "{VE,0,3} {IHL,1,2} {D,0,1} {VRW,0,5} {IRR,1,5} {D,3713,12}"},
        {"CMU.CPTI", "{D,0,2} {IW,0,5} {0x,1,5} {D,3393,12}, then {D,0,2} {IW,0,5} {T,1,5} {D,3393,12}"},
        {"CMU.CPVCR", "{VE,1,3} {D,0,2} {X,0,1} {VW,0,5} {VRR,1,5} {D,2433,12}"},
        {"CMU.CPVCR.X16", "{VE,1,3} {VH,0,2} {X,0,1} {VRW,0,5} {VRR,1,5} {D,2433,12}"},
        {"CMU.CPVI", "{VE,1,3} {D,0,2} {D,0,1} {IW,0,5} {VRR,1,5} {D,3969,12}"},
        {"CMU.CPVI.X16", "{VE,1,3} {IHL,0,2} {D,0,1} {IRW,0,5} {VRR,1,5} {D,3969,12}"},
        {"CMU.CPVRC", "{VE,0,3} {D,0,2} {X,0,1} {VRW,0,5} {VR,1,5} {D,2177,12}"},
        {"CMU.CPVRC.X16", "{VE,0,3} {VH,1,2} {X,0,1} {VRW,0,5} {VRR,1,5} {D,2177,12}"},
        {"CMU.LUT.I16", "{D,1,1} {D,1,2} {0x,2,2} {X,0,1} {IW,0,5} {IR,1,5} {D,2945,12}"},
        {"CMU.LUTR.X16",
         "{D,0,1} {D,1,2} {IHL,1,2} {X,0,1} {IW,0,5} {IRR,1,5} {D,3201,12}, then "
         "{D,0,1} {D,1,2} {X,0,2} {X,0,1} {IW,0,5} {IR,1,5} {D,3201,12}"},
        {"CMU.MAX.F16",
         "{X,0,3} {X,0,1} {D,0,1} {D,1,1} {D,1,2} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1217,12}, then "
         "{X,0,3} {X,0,1} {D,1,1} {D,1,1} {D,1,2} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,1217,12}"},
        {"CMU.VSIGN.F16",
         "{D,0,1} {D,0,1} {D,1,2} {N2,2,8} {X,0,2} {IW,0,5} {IR,1,5} {D,449,12}, then "
         "{D,1,1} {D,0,1} {D,1,2} {N8,2,8} {X,0,2} {VW,0,5} {VR,1,5} {D,449,12}"},
        {"SAU.ABS.F16", "{D,1,2} {D,1,1} {X,0,2} {IW,0,5} {IR,1,5} {D,4652,13}"},
        {"SAU.ACCN.F16", "{D,1,1} {D,0,1} {D,1,1} {D,1,2} {D,0,1} {IR,0,5} {D,2332,13}"},
        {"SAU.ACCNW.I16", "{D,1,2} {D,0,1} {D,1,1} {D,1,1} {IW,0,5} {IR,1,5} {D,2348,13}"},
        {"SAU.MACN.F16", "{D,1,2} {D,1,1} {D,0,1} {IR,1,5} {D,0,1} {D,1,1} {X,0,3} {IR,0,5} {D,6204,13}"},
        {"SAU.MACNW.F16", "{D,1,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,6716,13}"},
        {"SAU.MACPW.F16", "{D,1,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,6460,13}"},
        {"VAU.ACCPZ.U8", "{D,0,1} {D,1,1} {D,0,1} {D,2,2} {D,0,1} {VR,0,5} {D,2323,13}"},
        {"VAU.MACNW.I8", "{D,2,2} {D,0,1} {D,1,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,6707,13}"},
        {"SAU.ADDCI", "{IR,2,5} {IW,0,5} {IR,1,5} {D,3116,13}"},
        {"SAU.ADD.F16",
         "{D,1,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,60,13}, then "
         "{D,1,2} {D,1,1} {D,1,1} {F,2,5} {IW,0,5} {IR,1,5} {D,60,13}"},
        {"SAU.ADD.I16",
         "{D,1,2} {D,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,60,13}, then "
         "{D,1,2} {D,0,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,60,13}"},
        {"SAU.ADD.U8F",
         "{D,2,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,60,13}, then "
         "{D,2,2} {D,1,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,60,13}, then "
         "{D,2,2} {D,1,1} {D,1,1} {F,2,5} {IW,0,5} {IR,1,5} {D,60,13}"},
        {"VAU.SUB.U8F",
         "{D,2,2} {D,1,1} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,563,13}, then "
         "{D,2,2} {D,1,1} {D,1,1} {0x,2,5} {VW,0,5} {VR,1,5} {D,563,13}, then "
         "{D,2,2} {D,1,1} {D,1,1} {F,2,5} {VW,0,5} {VR,1,5} {D,563,13}"},
        {"SAU.MUL.I8",
         "{D,2,2} {D,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1084,13}, then "
         "{D,2,2} {D,0,1} {D,1,1} {0X,2,5} {IW,0,5} {IR,1,5} {D,1084,13}"},
        {"SAU.MUL.U8F",
         "{D,2,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1084,13}, then "
         "{D,2,2} {D,1,1} {D,1,1} {F,2,5} {IW,0,5} {IR,1,5} {D,1084,13}"},
        {"VAU.MUL.U8F", "{D,2,2} {D,1,1} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,1075,13}"},
        {"SAU.IMULS.I16",
         "{D,1,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1340,13}, then "
         "{D,1,2} {D,1,1} {D,1,1} {0X,2,5} {IW,0,5} {IR,1,5} {D,1340,13}"},
        {"SAU.IMULS.U16",
         "{D,1,2} {D,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1340,13}, then "
         "{D,1,2} {D,0,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,1340,13}"},
        {"VAU.IADDS.U8",
         "{D,2,2} {D,0,1} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,307,13}, then "
         "{D,2,2} {D,0,1} {D,1,1} {0x,2,5} {VW,0,5} {VR,1,5} {D,307,13}"},
        {"SAU.ADIFF.U8F", "{D,2,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,5180,13}"},
        {"SAU.ILMULH.I16", "{D,1,2} {X,0,1} {D,1,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,2876,13}"},
        {"VAU.AVG.X32", "{D,0,2} {X,0,2} {VR,2,5} {VW,0,5} {VR,1,5} {D,5427,13}"},
        {"SAU.ALIGNBYTE", "{0x,3,2} {X,0,2} {IR,2,5} {IW,0,5} {IR,1,5} {D,3900,13}"},
        {"SAU.CMB", "{D,1,1} {C,2,4} {IW,0,5} {IR,1,5} {D,3884,13}"},
        {"VAU.CMB.BYTE", "{D,1,1} {C,2,4} {VW,0,5} {VR,1,5} {D,3875,13}"},
        {"VAU.CMB.WORD", "{D,0,1} {C,2,4} {VW,0,5} {VR,1,5} {D,3875,13}"},
        {"SAU.NOT", "{X,0,1} {IW,0,5} {IR,1,5} {D,6172,13}"},
        {"VAU.XOR", "{VR,2,5} {VW,0,5} {VR,1,5} {D,6691,13}"},
        {"SAU.ROL.X16",
         "{D,1,2} {X,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,4156,13}, then "
         "{D,1,2} {X,0,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,4156,13}"},
        {"VAU.ROL.X16",
         "{D,1,2} {X,0,1} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,4147,13}, then "
         "{D,1,2} {X,0,1} {D,1,1} {0x,2,5} {VW,0,5} {VR,1,5} {D,4147,13}"},
        {"SAU.SHR.I16",
         "{D,1,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,4668,13}, then "
         "{D,1,2} {D,1,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,4668,13}"},
        {"VAU.SHR.U8",
         "{D,2,2} {D,0,1} {D,0,1} {VR,2,5} {VW,0,5} {VR,1,5} {D,4659,13}, then "
         "{D,2,2} {D,0,1} {D,1,1} {0x,2,5} {VW,0,5} {VR,1,5} {D,4659,13}"},
        {"SAU.MOD.U32",
         "{D,0,2} {D,0,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,2108,13}, then "
         "{D,0,2} {D,0,1} {D,1,1} {0x,2,5} {IW,0,5} {IR,1,5} {D,2108,13}"},
        {"SAU.DIV.F16", "{D,1,2} {D,1,1} {D,0,1} {IR,2,5} {IW,0,5} {IR,1,5} {D,1596,13}"},
        {"SAU.ANDX.X16",
         "{D,1,2} {X,0,2} {D,0,1} {IW,0,5} {IR,1,5} {D,7212,13}, then "
         "{D,1,2} {X,0,2} {D,1,1} {IW,0,5} {VR,1,5} {D,7212,13}"},
        {"SAU.ANDX.X32", "{D,0,2} {X,0,2} {D,1,1} {IW,0,5} {VR,1,5} {D,7212,13}"},
        {"SAU.SUMX.F16",
         "{D,1,2} {D,1,1} {D,0,1} {D,0,1} {IW,0,5} {IR,1,5} {D,7980,13}, then "
         "{D,1,2} {D,1,1} {D,0,1} {D,1,1} {IW,0,5} {VR,1,5} {D,7980,13}"},
        {"SAU.SUMX.U32", "{D,0,2} {D,0,1} {D,0,1} {D,1,1} {IW,0,5} {VR,1,5} {D,7980,13}"},
        {"SAU.BSFINV.X8", "{D,2,2} {D,1,1} {X,0,2} {IW,0,5} {IR,1,5} {D,5676,13}"},
        {"SAU.ONESX.X128", "{D,0,2} {D,0,1} {X,0,2} {IW,0,5} {VR,1,5} {D,4396,13}"},
        {"SAU.ZEROSX.X32", "{D,2,2} {D,1,1} {X,0,2} {IW,0,5} {VR,1,5} {D,4396,13}"},
        {"SAU.FRAC.F16", "{D,1,2} {X,0,3} {IW,0,5} {IR,1,5} {D,44,13}"},
        {"SAU.SUMC", "{X,0,1} {IW,0,5} {VR,1,5} {D,540,13}"},
        {"SAU.SWZ", "{W,2,8} {D,1,1} {IW,0,5} {IR,1,5} {D,2364,13}"},
        {"SAU.ATN",
         "{IH,1,3} {D,0,1} {IW,0,5} {IRR,1,5} {D,1580,13}, then {VE,1,3} {D,1,1} {IW,0,5} {VRR,1,5} {D,1580,13}"},
        {"SAU.SQT",
         "{IH,1,3} {D,0,1} {IW,0,5} {IRR,1,5} {D,300,13}, then {VE,1,3} {D,1,1} {IW,0,5} {VRR,1,5} {D,300,13}"},
    };
    for (const FullRows& entry : documented) EXPECT_EQ(notationOf(entry.mnemonic), entry.rows) << entry.mnemonic;
}

// ---------------------------------------------------------------------------
// Immediate fields and their limits

TEST(GenACmuSauVauRows, ImmediateFieldsHaveTheirKindAndWidth) {
    struct ImmediateField {
        const char* mnemonic;
        size_t row;
        // The operand index to look for, needed because a row can have several immediates. The
        // first CMU.CPZT row has {0x,1,2} and {0x,0,5}, and operand 1 picks the 2-bit one.
        int32_t operand;
        // One of "0x", "0X" and "VE", the kinds the loop below accepts. Upper and lower case are
        // different kinds: the constant of SAU.IMULS.I8 is 0X and that of SAU.IMULS.U16 is 0x.
        const char* kind;
        int32_t width;
    };
    static const ImmediateField fields[] = {
        {"CMU.ALIGNVEC", 0, 3, "0x", 4},  {"CMU.CMASK", 0, 2, "0x", 2},     {"CMU.LUT.U8", 0, 2, "0x", 2},
        {"CMU.LUTW.X8", 0, 2, "0x", 2},   {"CMU.VNZ.X16", 0, 2, "0x", 2},   {"CMU.VNZD.X8", 0, 2, "0x", 2},
        {"CMU.CPZT", 0, 1, "0x", 2},      {"CMU.CPZV", 0, 1, "0x", 2},      {"CMU.CMTI", 0, 1, "0x", 5},
        {"CMU.CPTI", 0, 1, "0x", 5},      {"CMU.CPIV", 0, 0, "VE", 3},      {"SAU.ALIGNBYTE", 0, 3, "0x", 2},
        {"VAU.ALIGNBYTE", 0, 3, "0x", 2}, {"SAU.MUL.I16", 1, 2, "0X", 5},   {"SAU.IMULS.I8", 1, 2, "0X", 5},
        {"SAU.IMULS.U16", 1, 2, "0x", 5}, {"SAU.IADDS.I16", 1, 2, "0x", 5}, {"VAU.SHR.U8", 1, 2, "0x", 5},
        {"SAU.SQT", 1, 1, "VE", 3},
    };
    for (const ImmediateField& expected : fields) {
        const EncodingEntry& row = rowOf(expected.mnemonic, expected.row);
        // Without this flag a row that has no matching field, or doesn't exist, would run through
        // the loop without a single check and pass.
        bool found = false;
        for (const EncodingField& field : row.fields)
            if (field.arg == expected.operand && (isKind(field, "0x") || isKind(field, "0X") || isKind(field, "VE"))) {
                EXPECT_STREQ(field.kind, expected.kind) << expected.mnemonic;
                EXPECT_EQ(field.width, expected.width) << expected.mnemonic;
                found = true;
            }
        EXPECT_TRUE(found) << expected.mnemonic;
    }
    // DIV has no immediate row.
    EXPECT_EQ(encodingRowsOf("SAU.DIV.I32").size(), 1u);
}
