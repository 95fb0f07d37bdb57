// The whole generation-A table: its size, the order of its unit blocks and
// where they stand, the per-unit totals, the width rule and the rows that the
// table holds under more than one mnemonic.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "isa/encoding_entry.h"

// Compares the generation-A encoding table with figures and names written out here. genATable
// builds the table once, and the tests share that object; the one that sorts works on a copy.
// Small helpers reduce a row to values that can be compared: its field text, its unit, its size
// class and its summed width. unitTotals holds the expected figures per unit, which three of the
// tests look up. The last field of a row is read as its opcode, so a row must have at least one
// field.
static const EncodingTable& genATable() {
    static const EncodingTable table = makeEncodingTableGenA();
    return table;
}

// Writes the fields in row order as {kind,arg,width} with nothing between them. The mnemonic is
// left out, so that rows of different mnemonics can compare equal in the test for repeated rows.
static std::string renderFields(const EncodingEntry& row) {
    std::string text;
    for (const EncodingField& f : row.fields)
        text += "{" + std::string(f.kind) + "," + std::to_string(f.arg) + "," + std::to_string(f.width) + "}";
    return text;
}

// A mnemonic without a dot comes back whole, because find then gives npos: SAU.ADD.U8F yields SAU,
// and NOP yields NOP.
static std::string unitName(const std::string& mnemonic) { return mnemonic.substr(0, mnemonic.find('.')); }

// These two units keep the size class in bits 4 and 5 of the opcode's low byte, above a four-bit
// unit code. The others keep it in bits 6 and 7, above a six-bit code.
static bool sizeClassInBits4To5(const std::string& unit) { return unit == "SAU" || unit == "VAU"; }

// For the opcode {D,647,10} of BRU.RPI the low byte is 0x87, whose top two bits give class 2. An
// SAU low byte of 0x2C also gives class 2, from bits 4 and 5.
static int tableSizeClass(const EncodingEntry& row) {
    int32_t low = row.fields.back().arg & 0xFF;
    return sizeClassInBits4To5(unitName(row.mnemonic)) ? (low >> 4) & 3 : (low >> 6) & 3;
}

static int tableWordWidth(const EncodingEntry& row) {
    int sum = 0;
    for (const EncodingField& f : row.fields) sum += f.width;
    return sum;
}

struct GenAUnitTotals {
    const char* unit;
    // NOP and BRU share code 7, so a row's unit has to be taken from its mnemonic and cannot be
    // found from this value.
    int unitCode;
    int rows;
    int mnemonics;
    // Indexed by size class 0 to 3. The four counts add up to rows, as in 2 + 5 + 12 + 1 = 20 for
    // BRU.
    int perSizeClass[4];
    std::set<int> wordWidths;
    std::set<int> opcodeWidths;
    // Class k stands at index k - 1. NOP leaves the list empty because its one row is of class 0.
    std::vector<int> payloadWidths;  // size classes 1, 2, 3
};

static const std::vector<GenAUnitTotals>& unitTotals() {
    static const std::vector<GenAUnitTotals> totals = {
        {"NOP", 7, 1, 1, {1, 0, 0, 0}, {8}, {8}, {}},
        {"BRU", 7, 20, 19, {2, 5, 12, 1}, {8, 24, 28, 32}, {8, 10, 11}, {16, 20, 24}},
        {"CMU", 1, 270, 208, {0, 36, 132, 102}, {24, 28, 36}, {12}, {16, 20, 28}},
        {"IAU", 6, 63, 49, {0, 13, 15, 35}, {24, 28, 32}, {13}, {16, 20, 24}},
        {"LSU0", 2, 256, 188, {0, 105, 96, 55}, {28, 32, 40}, {11, 12}, {20, 24, 32}},
        {"LSU1", 9, 257, 189, {0, 106, 96, 55}, {28, 32, 40}, {11, 12}, {20, 24, 32}},
        {"PEU", 5, 83, 50, {0, 3, 6, 74}, {12, 16, 20}, {12}, {4, 8, 12}},
        {"SAU", 12, 311, 235, {0, 34, 91, 186}, {24, 27, 28, 32}, {13}, {16, 20, 24}},
        {"VAU", 3, 231, 179, {0, 33, 28, 170}, {24, 28, 32}, {13}, {16, 20, 24}},
    };
    return totals;
}

TEST(GenATable, HoldsAllRowsAndMnemonicsWithNopFirst) {
    const EncodingTable& table = genATable();
    ASSERT_EQ(table.size(), 1492u);
    EXPECT_EQ(table.front().mnemonic, "NOP");
    EXPECT_EQ(renderFields(table.front()), "{D,7,8}");
    std::set<std::string> mnemonics;
    for (const EncodingEntry& row : table) mnemonics.insert(row.mnemonic);
    EXPECT_EQ(mnemonics.size(), 1118u);
}

TEST(GenATable, RowsPerMnemonic) {
    std::map<std::string, int> count;
    for (const EncodingEntry& row : genATable()) ++count[row.mnemonic];
    std::map<int, std::set<std::string>> byCount;
    for (const auto& [mnemonic, n] : count) byCount[n].insert(mnemonic);
    // The four groups account for the whole table: 764 + 2 * 337 + 3 * 14 + 4 * 3 = 1492 rows.
    EXPECT_EQ(byCount[1].size(), 764u);
    EXPECT_EQ(byCount[2].size(), 337u);
    EXPECT_EQ(byCount[3], (std::set<std::string>{
                              "LSU0.CFLUSH", "LSU0.CINVAL", "LSU0.CPFL1", "LSU0.CPFL1L", "LSU0.CPFL2",
                              "LSU1.CFLUSH", "LSU1.CINVAL", "LSU1.CPFL1", "LSU1.CPFL1L", "LSU1.CPFL2",
                              "SAU.ADD.U8F", "SAU.SUB.U8F", "VAU.ADD.U8F", "VAU.SUB.U8F"}));
    EXPECT_EQ(byCount[4], (std::set<std::string>{"CMU.CMZ.I32", "LSU0.CP", "LSU1.CP"}));
    // The look-ups above create the keys 1 to 4 even for an empty group, so a size of 4 shows that
    // no mnemonic has five or more rows.
    EXPECT_EQ(byCount.size(), 4u);
}

TEST(GenATable, UnitsStandInBlocksInEncoderOrder) {
    std::vector<std::string> blocks;
    for (const EncodingEntry& row : genATable()) {
        std::string unit = unitName(row.mnemonic);
        // A unit is recorded only where it differs from the row before, so a unit whose rows are
        // split by another appears twice and fails the comparison.
        if (blocks.empty() || blocks.back() != unit) blocks.push_back(unit);
    }
    EXPECT_EQ(blocks, (std::vector<std::string>{"NOP", "BRU", "CMU", "IAU", "LSU0", "LSU1", "PEU", "SAU", "VAU"}));
}

TEST(GenATable, RowsOfOneMnemonicAreConsecutive) {
    const EncodingTable& table = genATable();
    std::set<std::string> finished;
    for (size_t i = 1; i < table.size(); ++i) {
        if (table[i].mnemonic == table[i - 1].mnemonic) continue;
        finished.insert(table[i - 1].mnemonic);
        EXPECT_EQ(finished.count(table[i].mnemonic), 0u) << table[i].mnemonic << " at " << i;
    }
}

// Where each row group begins, counting from 0.
TEST(GenATable, BlocksBeginAtTheirPositions) {
    // A null name skips that half of the check. The unit starts are running sums of the row
    // counts, such as 1 + 20 = 21 for CMU and 21 + 270 = 291 for IAU; 164, 494 and 751 lie inside
    // a block.
    static const struct {
        size_t position;
        const char* mnemonic;
        const char* previous;
    } starts[] = {
        {1, "BRU.BRA", "NOP"},
        {21, "CMU.ALIGNVEC", "BRU.SWP"},
        {164, "CMU.CPTI", "CMU.CPIV.X32"},
        {291, "IAU.ABS", nullptr},
        {354, "LSU0.BYPASS_OFF", "IAU.ZEROS"},
        {494, "LSU0.ST.128.F16.U8", "LSU0.LDXVI"},
        {610, "LSU1.BYPASS_OFF", "LSU0.SWZV8"},
        {751, "LSU1.ST.128.F16.U8", "LSU1.LDXVI"},
        {867, "PEU.ANDACC", "LSU1.SWZV8"},
        {950, nullptr, "PEU.PVV8"},
    };
    const EncodingTable& table = genATable();
    ASSERT_EQ(table.size(), 1492u);
    for (const auto& s : starts) {
        if (s.mnemonic) {
            EXPECT_EQ(table[s.position].mnemonic, s.mnemonic) << "at " << s.position;
        }
        if (s.previous) {
            EXPECT_EQ(table[s.position - 1].mnemonic, s.previous) << "before " << s.position;
        }
    }
    EXPECT_EQ(unitName(table[950].mnemonic), "SAU");
    EXPECT_EQ(unitName(table[1261].mnemonic), "VAU");
    EXPECT_EQ(unitName(table[1260].mnemonic), "SAU");
}

TEST(GenATable, UnitTotalsSizeClassesAndWidths) {
    for (const GenAUnitTotals& expected : unitTotals()) {
        SCOPED_TRACE(expected.unit);
        int rows = 0;
        int perClass[4] = {0, 0, 0, 0};
        std::set<std::string> mnemonics;
        std::set<int> wordWidths, opcodeWidths;
        for (const EncodingEntry& row : genATable()) {
            if (unitName(row.mnemonic) != expected.unit) continue;
            ++rows;
            ++perClass[tableSizeClass(row)];
            mnemonics.insert(row.mnemonic);
            wordWidths.insert(tableWordWidth(row));
            opcodeWidths.insert(row.fields.back().width);
        }
        EXPECT_EQ(rows, expected.rows);
        EXPECT_EQ(static_cast<int>(mnemonics.size()), expected.mnemonics);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(perClass[k], expected.perSizeClass[k]) << "size class " << k;
        EXPECT_EQ(wordWidths, expected.wordWidths);
        EXPECT_EQ(opcodeWidths, expected.opcodeWidths);
    }
}

TEST(GenATable, OpcodeFieldEndsEveryRowWithItsUnitCode) {
    std::map<std::string, int> codes;
    for (const GenAUnitTotals& u : unitTotals()) codes[u.unit] = u.unitCode;
    for (const EncodingEntry& row : genATable()) {
        SCOPED_TRACE(row.mnemonic + " " + renderFields(row));
        const EncodingField& op = row.fields.back();
        std::string unit = unitName(row.mnemonic);
        EXPECT_STREQ(op.kind, "D");
        EXPECT_GE(op.width, 8);
        EXPECT_LE(op.width, 13);
        if (sizeClassInBits4To5(unit)) {
            // at() throws for a unit that unitTotals lacks, where operator[] would quietly supply
            // the code 0.
            EXPECT_EQ(op.arg & 0x0F, codes.at(unit));
            EXPECT_EQ(op.arg & 0xC0, 0);
        } else {
            EXPECT_EQ(op.arg & 0x3F, codes.at(unit));
        }
        for (const EncodingField& f : row.fields) {
            EXPECT_GE(f.width, 1);
            EXPECT_LE(f.width, 24);
            if (std::strcmp(f.kind, "D") == 0) {
                EXPECT_GE(f.arg, 0);
                // A constant has to fit its own field: 647 in 10 bits passes because it is below
                // 1024.
                EXPECT_LT(f.arg, 1 << f.width);
            }
            if (std::strcmp(f.kind, "X") == 0) {
                EXPECT_EQ(f.arg, 0);
            }
        }
    }
}

// Word = 8 + payload width of the size class; 16 SAU rows of class 2 are one
// bit short, which the packer covers with a zero top bit.
TEST(GenATable, WordWidthFollowsTheSizeClass) {
    std::map<std::string, std::vector<int>> payload;
    for (const GenAUnitTotals& u : unitTotals()) payload[u.unit] = u.payloadWidths;
    int shortSauRows = 0;
    for (const EncodingEntry& row : genATable()) {
        std::string unit = unitName(row.mnemonic);
        int sizeClass = tableSizeClass(row);
        // Class 0 has to be split off first, since sizeClass - 1 would be no valid index and the
        // NOP list is empty. BRU class 2 gives 8 + 20 = 28.
        int expected = sizeClass == 0 ? 8 : 8 + payload.at(unit)[sizeClass - 1];
        int width = tableWordWidth(row);
        // Only the exact width 27 is let through, where the rule gives 28; the count after the
        // loop keeps this exception from growing.
        if (unit == "SAU" && sizeClass == 2 && width == 27) {
            ++shortSauRows;
            continue;
        }
        EXPECT_EQ(width, expected) << row.mnemonic << " " << renderFields(row);
    }
    EXPECT_EQ(shortSauRows, 16);
}

TEST(GenATable, OnlyFiveGroupsOfRowsRepeatUnderDifferentMnemonics) {
    std::map<std::string, std::set<std::string>> mnemonicsOfRow;
    std::map<std::string, std::set<std::string>> rowsOfMnemonic;
    for (const EncodingEntry& row : genATable()) {
        std::string fields = renderFields(row);
        mnemonicsOfRow[fields].insert(row.mnemonic);
        // insert reports false when this mnemonic already had the same fields, so an exact
        // duplicate fails here, while equal fields under another mnemonic are gathered for the
        // check below.
        EXPECT_TRUE(rowsOfMnemonic[row.mnemonic].insert(fields).second) << row.mnemonic << " repeats " << fields;
    }
    std::set<std::set<std::string>> shared;
    for (const auto& [fields, mnemonics] : mnemonicsOfRow)
        if (mnemonics.size() > 1) shared.insert(mnemonics);
    EXPECT_EQ(shared, (std::set<std::set<std::string>>{
                          {"NOP", "BRU.INC", "BRU.NOP"},
                          {"CMU.CPIV", "CMU.CPIV.X32"},
                          {"CMU.CPVCR", "CMU.CPVCR.X32"},
                          {"CMU.CPVI", "CMU.CPVI.X32"},
                          {"CMU.CPVRC", "CMU.CPVRC.X32"},
                      }));
}

// The platform sorts the table by mnemonic with a stable sort before its first
// look-up; the rows of one mnemonic must come back in builder order.
TEST(GenATable, StableSortKeepsTheOrderOfAMnemonicsRows) {
    // Sorts a copy, because the other tests read the shared table in builder order.
    EncodingTable sorted = genATable();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const EncodingEntry& a, const EncodingEntry& b) { return a.mnemonic < b.mnemonic; });
    // The probe needs no fields, as the comparison reads the mnemonic alone. It must be the same
    // ordering that the sort used, or equal_range has no sorted input to search.
    auto [first, last] = std::equal_range(sorted.begin(), sorted.end(), EncodingEntry("BRU.RPI", {}),
                                          [](const EncodingEntry& a, const EncodingEntry& b) {
                                              return a.mnemonic < b.mnemonic;
                                          });
    ASSERT_EQ(last - first, 2);
    EXPECT_EQ(renderFields(first[0]), "{X,0,8}{0x,1,5}{IR,0,5}{D,647,10}");
    EXPECT_EQ(renderFields(first[1]), "{D,0,5}{X,0,8}{IR,0,5}{D,647,10}");
}
