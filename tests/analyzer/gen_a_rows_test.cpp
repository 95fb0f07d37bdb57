// The generation-A resource rows as the builder hands them over: totals,
// block layout, flags, kinds, cycles, ports and rows written out in full.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/instr_resource_table.h"
#include "analyzer/timeline.h"
#include "analyzer/tables/resource_row_format.h"
#include "analyzer/tables/resource_row_template.h"
#include "common/instr_resource_record.h"

namespace {

// Builds the table on the first call and hands out that same copy afterwards. The pointers that
// findRow and rowsOf return point into this copy, so they stay valid for the rest of the run.
const ResourceRecords& rowsA() {
    static const ResourceRecords rows = makeResourceRecordsGenA();
    return rows;
}

// The unit of a row: its mnemonic's text before the first dot ("NOP" alone).
std::string blockOf(const InstrResourceRecord& row) {
    // With no dot, find gives npos and substr clamps it to the whole text, so "NOP" becomes a
    // block of its own instead of falling in with BRU.
    std::string_view mnemonic(row.mnemonic);
    return std::string(mnemonic.substr(0, mnemonic.find('.')));
}

// Takes the largest toCycle over the whole row, ports and unit included, not just the destination
// operand. BRU.SWP shows why: its operand ends in cycle 0, but port 184 is held in cycle 6, so the
// result is 6. A row without usages would give 0.
int32_t latencyOf(const InstrResourceRecord& row) {
    int32_t latency = 0;
    for (const ResourceUsage& usage : row.usages) latency = std::max(latency, usage.toCycle);
    return latency;
}

// Compares texts, not pointers, and returns the first match. There can be only one, because
// TotalsOfTheWholeTable checks that no (mnemonic, signature) pair occurs twice. The result is null
// when no row matches, so callers assert on it before reading the row.
const InstrResourceRecord* findRow(std::string_view mnemonic, std::string_view signature) {
    for (const InstrResourceRecord& row : rowsA())
        if (mnemonic == row.mnemonic && signature == row.signature) return &row;
    return nullptr;
}

// Collects the rows of one exact mnemonic in table order, whatever their signatures. An unknown
// mnemonic gives an empty list, which MnemonicsWithoutAnyRow relies on.
std::vector<const InstrResourceRecord*> rowsOf(std::string_view mnemonic) {
    std::vector<const InstrResourceRecord*> found;
    for (const InstrResourceRecord& row : rowsA())
        if (mnemonic == row.mnemonic) found.push_back(&row);
    return found;
}

using UsageTuple = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;
using Shape = std::tuple<InstrFlags, std::string, std::vector<UsageTuple>>;

// Leaves the mnemonic out on purpose, so that rows which differ only in name count as one shape.
// The order of the usages is part of the shape: the same usages in another order make a second
// one.
Shape shapeOf(const InstrResourceRecord& row) {
    std::vector<UsageTuple> usages;
    for (const ResourceUsage& u : row.usages)
        usages.emplace_back(u.first, u.last, u.kind, u.fromCycle, u.toCycle);
    return {row.flags, row.signature, usages};
}

// The port ids are 170-181 (IRFrp), 182-187 (IRFwp), 188-193 (VRFrp) and 194-199 (VRFwp). The
// shared adder, 169, lies just below and is not a port.
bool isPort(int32_t id) { return id >= 170 && id <= 199; }
// Picks the two read ranges. Any other id that passes isPort is a write port, which is how
// PortsByBlock sorts them.
bool isReadPort(int32_t id) { return (id >= 170 && id <= 181) || (id >= 188 && id <= 193); }

// NOP maps to 1, the unit of BRU, because the plain NOP row occupies unit 1 although blockOf
// treats it as a separate block.
const std::map<std::string, int32_t> kUnitIds = {
    {"PEU", 0}, {"BRU", 1}, {"VAU", 2}, {"SAU", 3}, {"IAU", 4}, {"LSU0", 5}, {"LSU1", 6}, {"CMU", 7},
    {"NOP", 1},
};


// Splits at the dots: "CMU.CPII.I32.F32" gives CMU, CPII, I32 and F32. There is always at least
// one part, so parts[0] can be read without a check, while any later index needs a size check.
std::vector<std::string> partsOf(std::string_view mnemonic) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The step expression runs after the body, so it already searches from the new start and
    // cannot find the same dot again.
    for (std::size_t dot = mnemonic.find('.'); dot != std::string_view::npos; dot = mnemonic.find('.', start)) {
        parts.emplace_back(mnemonic.substr(start, dot - start));
        start = dot + 1;
    }
    // The piece after the last dot, or the whole text when there was no dot.
    parts.emplace_back(mnemonic.substr(start));
    return parts;
}

// Matches whole texts only, so "MACP" in a list does not also catch "MACPW", which has a different
// latency for integer types.
bool isOneOf(const std::string& text, std::initializer_list<const char*> choices) {
    for (const char* choice : choices)
        if (text == choice) return true;
    return false;
}

// U8F is not counted as a float here, so it takes the integer latencies.
bool isFloatType(const std::string& type) { return type == "F32" || type == "F16"; }

// Latency of the multiply-accumulate and accumulate forms of VAU and SAU.
int32_t accumulatorLatency(const std::string& operation, bool isFloat) {
    // Float types give the same cycle with and without the W, whereas integer types take one cycle
    // more with it: VAU.ACCP.I8 gives 0 and SAU.ACCNW.I8 gives 1, VAU.MACPW.I32 gives 3 where MACP
    // gives 2.
    if (isOneOf(operation, {"MACP", "MACN", "MACPZ", "MACNZ"})) return isFloat ? 4 : 2;
    if (isOneOf(operation, {"ACCP", "ACCN", "ACCPZ", "ACCNZ"})) return isFloat ? 2 : 0;
    if (isOneOf(operation, {"MACPW", "MACNW"})) return isFloat ? 4 : 3;
    if (isOneOf(operation, {"ACCPW", "ACCNW"})) return isFloat ? 2 : 1;
    // Means that the operation is in none of the lists. Zero could not serve for that, since it is
    // the real latency of the integer ACCP forms; the caller therefore tests for >= 0.
    return -1;
}

// The result cycle of a row as the families describe it, by mnemonic alone.
int32_t describedLatency(std::string_view mnemonic) {
    // Works the latency out from the name alone, without looking at the row, so that
    // EveryRowHasTheLatencyItsFamilyDescribes compares two independent sources. The tests run from
    // the unit to the operation to the type, and the first match returns, so their order matters.
    const std::vector<std::string> parts = partsOf(mnemonic);
    const std::string& unit = parts[0];
    // A missing part becomes an empty text, which matches no operation or type below; "NOP" has
    // neither part.
    const std::string operation = parts.size() > 1 ? parts[1] : "";
    const std::string type = parts.size() > 2 ? parts[2] : "";
    const bool isFloat = isFloatType(type);
    if (unit == "NOP" || unit == "PEU") return 0;
    if (unit == "BRU") return operation == "SWP" ? 6 : 0;
    if (unit == "IAU") return isOneOf(operation, {"MUL", "MULSU", "MULSI", "LMULL", "LMULH"}) ? 1 : 0;
    if (unit == "LSU0" || unit == "LSU1") {
        // LDXV and LDXVI end one cycle after the other loads because their result is spread over
        // cycles 6 and 7, as the LSU1.LDXVI row in RowsWrittenOutInFull shows.
        if (isOneOf(operation, {"LDXV", "LDXVI"})) return 7;
        // LDI also updates its second operand by cycle 1, but the loaded value arrives in cycle 6,
        // and the later one decides the latency.
        if (isOneOf(operation, {"LD", "LDI", "LDX", "LDA", "LDO", "LDCW"})) return 6;
        if (isOneOf(operation, {"STI", "STCW", "STXV", "STXVI"})) return 1;
        return 0;
    }
    if (unit == "CMU") {
        if (isOneOf(operation, {"MAX", "MIN", "CLAMP", "CLAMP0", "CLAMPAB", "LUT", "LUTR"})) return 1;
        // Conversions between an integer (or U8F) type and a float type.
        if (isOneOf(operation, {"CPII", "CPVV", "CPIVR"}) && parts.size() == 4) {
            // Only four-part names get here, which makes parts[2] and parts[3] readable. The third
            // part is the source type and the fourth the target type.
            const bool fromFloat = parts[2].starts_with("F32") || parts[2].starts_with("F16");
            const bool toFloat = parts[3].starts_with("F32") || parts[3].starts_with("F16");
            // Only a change between the two classes costs a cycle. CMU.CPII.I32.F32 has false and
            // true and gives 1; U8 to U16 or F32 to F16 has equal values and gives 0.
            return fromFloat != toFloat ? 1 : 0;
        }
        return 0;
    }
    // From here on the unit can only be VAU or SAU, since the other units have returned. The
    // accumulator forms come first because both units share them.
    const int32_t accumulator = accumulatorLatency(operation, isFloat);
    if (accumulator >= 0) return accumulator;
    if (isOneOf(operation, {"ADD", "SUB", "ADIFF", "IADDS", "ISUBS"})) return isFloat ? 2 : 1;
    if (isOneOf(operation, {"ADDCI", "SUBCI", "ROL", "SHL", "SHR", "SHD"})) return 1;
    if (isOneOf(operation, {"MUL", "IMULS", "ILMULH"})) return 2;
    // This ends the VAU names, so the rules below apply to SAU alone. An operation common to both
    // units has to be handled above this line.
    if (unit == "VAU") return operation == "AVG" ? 1 : 0;
    // SAU
    if (operation == "AVG") return 1;
    // F16 must be tested before the ending "16", which it also has. The outcomes are F16 7, F32
    // 11, the 16-bit integers 8 and the remaining types 13.
    if (operation == "DIV") return type == "F16" ? 7 : type == "F32" ? 11 : type.ends_with("16") ? 8 : 13;
    // 14 is the largest cycle in the table and is reached by the two 32-bit MOD mnemonics alone;
    // LargestToCycleByBlockAndOfTheTable checks that.
    if (operation == "MOD") return type.ends_with("16") ? 9 : 14;
    if (operation == "FRAC") return 1;
    if (isOneOf(operation, {"SQT", "RCP", "RQT", "SIN", "COS", "ATN", "LOG2", "EXP2"})) return 4;
    if (operation == "SUMX") return isFloat ? 4 : 1;
    if (isOneOf(operation, {"SUMC", "ONESX", "ZEROSX"})) return 1;
    // The default for names listed nowhere above. A new family with a later result therefore fails
    // the comparison with its rows until it gets a line here.
    return 0;
}

// Condition codes that a row writes for its element type: one code for 32
// bits and wider or no type, two for 16 bits, four for 8 bits.
int32_t codeCountOfType(const std::string& type) {
    if (isOneOf(type, {"F16", "I16", "U16", "X16"})) return 2;
    // U8F goes by its width here and gets four codes like the plain 8-bit types.
    if (isOneOf(type, {"I8", "U8", "X8", "U8F"})) return 4;
    return 1;
}

}  // namespace

// Pins the size of the table in five ways. The last one matters to the other tests: as many
// distinct (mnemonic, signature) pairs as rows means that findRow can never have two candidates.
TEST(GenARows, TotalsOfTheWholeTable) {
    const ResourceRecords& rows = rowsA();
    std::size_t usages = 0;
    std::set<std::string> mnemonics;
    std::set<Shape> shapes;
    std::set<std::pair<std::string, std::string>> forms;
    for (const InstrResourceRecord& row : rows) {
        usages += row.usages.size();
        mnemonics.insert(row.mnemonic);
        // A set keeps one entry per shape, so 1460 rows shrink to 381.
        shapes.insert(shapeOf(row));
        forms.emplace(row.mnemonic, row.signature);
    }
    EXPECT_EQ(rows.size(), 1460u);
    EXPECT_EQ(usages, 8802u);
    EXPECT_EQ(mnemonics.size(), 1107u);
    EXPECT_EQ(shapes.size(), 381u);
    EXPECT_EQ(forms.size(), rows.size()) << "a (mnemonic, signature) pair occurs twice";
}

// Checks where each block's rows stand and how much they hold. The rows, mnemonics and usages of
// the nine blocks add up to the totals of the table: 1460, 1107 and 8802. The shapes add up to
// 382, one more than the table's 381, because NOP's shape also occurs in BRU; those two are the
// only blocks with the same unit id.
TEST(GenARows, BlocksStandInBuildOrderWithTheirFigures) {
    struct Block {
        const char* name;
        std::vector<std::pair<int, int>> positions;
        std::size_t rows, mnemonics, shapes, usages;
    };
    // Position ranges include both ends. BRU has 1-2 and 57-74, which is 2 + 18 = 20 rows. VAU is
    // split by a single CMU row at 260, which is why CMU also has two ranges.
    const Block blocks[] = {
        {"NOP", {{0, 0}}, 1, 1, 1, 1},
        {"BRU", {{1, 2}, {57, 74}}, 20, 19, 12, 64},
        {"PEU", {{3, 56}}, 54, 50, 23, 103},
        {"VAU", {{75, 259}, {261, 300}}, 225, 177, 25, 1403},
        {"SAU", {{301, 594}}, 294, 220, 76, 2001},
        {"IAU", {{595, 659}}, 65, 49, 18, 475},
        {"LSU0", {{660, 916}}, 257, 194, 81, 1514},
        {"LSU1", {{917, 1173}}, 257, 194, 81, 1514},
        {"CMU", {{260, 260}, {1174, 1459}}, 287, 203, 65, 1727},
    };
    const ResourceRecords& rows = rowsA();
    for (const Block& block : blocks) {
        std::set<int> expectedPositions, positions;
        // Spelling the ranges out as a set of positions lets one comparison find both a row that
        // strayed into a block and one that is missing from it.
        for (auto [first, last] : block.positions)
            for (int p = first; p <= last; ++p) expectedPositions.insert(p);
        std::set<std::string> mnemonics;
        std::set<Shape> shapes;
        std::size_t usages = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (blockOf(rows[i]) != block.name) continue;
            positions.insert(static_cast<int>(i));
            mnemonics.insert(rows[i].mnemonic);
            shapes.insert(shapeOf(rows[i]));
            usages += rows[i].usages.size();
        }
        EXPECT_EQ(positions, expectedPositions) << block.name;
        // The positions already match by now, so this line checks the row figure in the list
        // against the ranges beside it.
        EXPECT_EQ(positions.size(), block.rows) << block.name;
        EXPECT_EQ(mnemonics.size(), block.mnemonics) << block.name;
        EXPECT_EQ(shapes.size(), block.shapes) << block.name;
        EXPECT_EQ(usages, block.usages) << block.name;
    }
}

// Names the rows at the block borders, including the CMU row that stands between two VAU rows. A
// shift by one in the build order shows here with the mnemonics concerned.
TEST(GenARows, NamedPositions) {
    const ResourceRecords& rows = rowsA();
    const std::pair<int, const char*> positions[] = {
        {0, "NOP"}, {1, "BRU.NOP"}, {2, "BRU.INC"},
        {259, "VAU.ALIGNBYTE"}, {260, "CMU.ALIGNVEC"}, {261, "VAU.ALIGNWORD"},
    };
    for (auto [position, mnemonic] : positions)
        EXPECT_STREQ(rows[position].mnemonic, mnemonic) << position;
}

// The expected counts add up to 1460, so a row that changes its signature alters two entries.
// Comparing whole maps also catches a signature that is new or gone.
TEST(GenARows, ThirtyEightSignaturesWithTheirRowCounts) {
    const std::map<std::string, int> expected = {
        {"", 52},    {"i", 41},    {"m", 58},    {"v", 38},    {"ii", 201},  {"im", 24},
        {"iv", 38},  {"m0", 1},    {"m1", 1},    {"m2", 1},    {"m3", 1},    {"mi", 1},
        {"mm", 16},  {"v0", 1},    {"v1", 1},    {"v2", 1},    {"v3", 1},    {"vi", 140},
        {"vv", 108}, {"ii0", 9},   {"ii1", 9},   {"ii2", 9},   {"ii3", 9},   {"iii", 233},
        {"iim", 89}, {"imm", 16},  {"ivm", 6},   {"vii", 112}, {"vim", 21},  {"vmm", 8},
        {"vvi", 6},  {"vvm", 56},  {"vvv", 126}, {"iiim", 2},  {"iimm", 3},  {"vimm", 12},
        {"vvvm", 3}, {"vvvv", 6},
    };
    std::map<std::string, int> counted;
    for (const InstrResourceRecord& row : rowsA()) ++counted[row.signature];
    EXPECT_EQ(counted.size(), 38u);
    EXPECT_EQ(counted, expected);
}

TEST(GenARows, FlagBitCounts) {
    // Rows carrying each bit; bit 17 and every bit above 36 are set in none.
    const int expected[37] = {
        42, 3, 51, 2, 2, 2, 1, 2, 1, 2,       // bits 0-9
        2, 4, 7, 4, 2, 2, 1, 0, 1, 1,         // bits 10-19
        22, 2, 30, 3, 8, 1, 2, 2, 64, 16,     // bits 20-29
        128, 3, 2, 1, 223, 127, 1,            // bits 30-36
    };
    // There is room for all 64 bits, although only 37 have an expected figure. A row counts once
    // for each bit it carries: 0x430000000 adds one to bits 28, 29 and 34.
    int counted[64] = {};
    for (const InstrResourceRecord& row : rowsA())
        for (int bit = 0; bit < 64; ++bit)
            if (row.flags >> bit & 1) ++counted[bit];
    // Runs past the end of the expected list on purpose, so that a stray high flag fails as well.
    for (int bit = 0; bit < 64; ++bit)
        EXPECT_EQ(counted[bit], bit < 37 ? expected[bit] : 0) << "bit " << bit;
}

// Compares complete flag words, so an extra bit fails just as a missing one does. Cases written
// with constants tie the constant to its row, and those written as numbers fix the value itself.
TEST(GenARows, NamedFlagBitsSitOnTheirRows) {
    const std::tuple<const char*, const char*, InstrFlags> cases[] = {
        {"NOP", "", INSTR_NOP},
        {"BRU.INC", "", INSTR_NOP},
        {"BRU.JMP", "i", INSTR_JUMP},
        {"BRU.SWP", "i", INSTR_JUMP},
        {"BRU.BRA", "m", INSTR_BRANCH},
        {"BRU.RPL", "ii", INSTR_REPEAT_LOOP},
        {"BRU.RPS", "im", INSTR_REPEAT_LOOP},
        {"BRU.SWIH", "m", INSTR_SWIH | INSTR_SYSTEM_CONTROL},
        {"BRU.RPIM", "m", INSTR_REPEAT_COUNT},
        {"BRU.RFB24.Z", "m", 0x1000001},
        {"PEU.PVEN8", "m", 0x200100004},
        {"PEU.PCCX.NEQ", "m", 0x804},
        {"PEU.ORACC", "", 0x800000},
        {"IAU.ADD", "iii", 0x0},
        {"IAU.ADD", "iim", 0x40000},
        {"IAU.SUB", "iim", 0x80000},
        {"VAU.CMB.WORD", "vvm", INSTR_ELEMENT_MASK_CMB},
        {"VAU.MACP.F32", "vv", INSTR_VAU_ARITHMETIC | INSTR_ACCUMULATE},
        {"VAU.ACCNW.F16", "vv", 0x430000000},
        {"VAU.MACNW.U8", "vvv", 0x410000000},
        {"SAU.MUL.U8F", "iii", 0x0},
        {"SAU.MUL.I8", "iim", INSTR_SAU_ARITHMETIC},
        {"SAU.ACCPW.F32", "ii", 0x30000000},
        {"SAU.MACNZ.U16", "ii", 0x40000000},
        {"LSU0.LDO.32", "iim", 0x200},
        {"LSU1.STO.32", "iim", 0x400},
        {"LSU1.LDO.16", "iim", 0x0},
        {"LSU1.LDIL", "im", 0x8},
        {"LSU0.LDIH", "im", 0x10},
        {"LSU1.LDCV.X32", "", 0x4000000},
        {"LSU0.STCV.X32", "", 0x8000000},
        {"LSU1.SWZMV4.WORD", "", 0x400000},
        {"LSU0.CINVAL", "im", 0x1},
        {"LSU1.BYPASS_OFF", "", 0x1},
        {"CMU.CPII", "ii", INSTR_CONFLICT_GROUP_A},
        {"CMU.CPVV", "vv", 0x0},
        {"CMU.CPIT", "mi", INSTR_NAMED_REGISTER_OPERAND | INSTR_LOOP_REGISTER_OPERAND},
        {"CMU.CMZ.I32", "m", INSTR_NAMED_REGISTER_OPERAND},
        {"CMU.CMZ.I32", "v", 0x0},
        {"CMU.CPZT", "m3", INSTR_REGISTER_SPAN_OPERAND},
        {"CMU.CPIV.X16", "vi", INSTR_LANE_PAIR_MASK},
        {"CMU.CPVCR.X16", "vv", 0x4000},
        {"CMU.VSZM.BYTE", "iim", INSTR_ELEMENT_MASK_VSZM},
        {"CMU.ALIGNVEC", "vvvm", 0x0},
    };
    for (auto [mnemonic, signature, flags] : cases) {
        const InstrResourceRecord* row = findRow(mnemonic, signature);
        // Stops the test at a missing row, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << mnemonic << " \"" << signature << "\"";
        EXPECT_EQ(row->flags, flags) << mnemonic << " \"" << signature << "\"";
    }
}

// A mnemonic alone settles the latency but not always the flags. IAU.ADD, for instance, has 0x0
// with "iii" and 0x40000 with "iim", so code that needs the flags must know the signature too.
TEST(GenARows, RowsOfOneMnemonicShareFlagsSaveThreeAndAlwaysShareLatency) {
    std::map<std::string, std::set<InstrFlags>> flagsOf;
    std::map<std::string, std::set<int32_t>> latenciesOf;
    for (const InstrResourceRecord& row : rowsA()) {
        flagsOf[row.mnemonic].insert(row.flags);
        latenciesOf[row.mnemonic].insert(latencyOf(row));
    }
    std::set<std::string> mixedFlags;
    for (const auto& [mnemonic, flags] : flagsOf)
        if (flags.size() > 1) mixedFlags.insert(mnemonic);
    // Comparing names rather than a count shows which mnemonic gained or lost a mixed set.
    EXPECT_EQ(mixedFlags, (std::set<std::string>{"IAU.ADD", "IAU.SUB", "CMU.CMZ.I32"}));
    for (const auto& [mnemonic, latencies] : latenciesOf)
        EXPECT_EQ(latencies.size(), 1u) << mnemonic;
}

// Counts the usages by kind three times: in total, for operand-relative ones (negative first id)
// and for fixed state. The six totals add up to the 8802 usages of the table.
TEST(GenARows, AccessKindTotals) {
    std::map<int32_t, int> all, relative, fixedState;
    for (const InstrResourceRecord& row : rowsA()) {
        for (const ResourceUsage& usage : row.usages) {
            ++all[usage.kind];
            if (usage.first < 0) ++relative[usage.kind];
            // Condition codes and special registers: ids 202 and up.
            if (usage.first >= 202) ++fixedState[usage.kind];
        }
    }
    EXPECT_EQ(all, (std::map<int32_t, int>{{OCCUPY, 4908}, {READ, 1971}, {WRITE, 1712},
                                           {READ_WRITE, 207}, {WRITE_LOW, 2}, {WRITE_HIGH, 2}}));
    // Of the 1712 writes, 906 go through operands and 598 go to state from id 202 up. The other
    // 208 fall on ids 200 and 201, 206 of them being the memory writes counted in
    // SharedAdderAndMemoryRows.
    EXPECT_EQ(relative, (std::map<int32_t, int>{{READ, 1916}, {WRITE, 906}, {READ_WRITE, 207},
                                                {WRITE_LOW, 2}, {WRITE_HIGH, 2}}));
    EXPECT_EQ(fixedState, (std::map<int32_t, int>{{READ, 55}, {WRITE, 598}}));
}

// For an operand usage, last is an extent counted from the operand's base rather than an id: 0 is
// one register or lane, 3 the four lanes of a vector register, and 11 the twelve lanes of three
// registers, as in CMU.CPZV "v2".
TEST(GenARows, OperandExtentsByOperandClass) {
    // Usage j of a row belongs to operand j; count the extents by its letter.
    std::map<std::pair<char, int32_t>, int> counted;
    // Counts the rows, not the usages, that use -3 as their first id, the only operand-relative
    // form besides -1.
    int relPlus2Rows = 0;
    for (const InstrResourceRecord& row : rowsA()) {
        std::string_view signature(row.signature);
        bool hasRelPlus2 = false;
        for (std::size_t j = 0; j < row.usages.size() && row.usages[j].first < 0; ++j) {
            // Guards the index into the signature on the next line: a row with more operand usages
            // than letters stops the test here.
            ASSERT_LT(j, signature.size()) << row.mnemonic;
            ++counted[{signature[j], row.usages[j].last}];
            if (row.usages[j].first == -3) hasRelPlus2 = true;
        }
        // The -3 form belongs to the ".64.H" names, as in LSU0.ST.64.H, whose first usage is -3,1.
        if (hasRelPlus2) {
            ++relPlus2Rows;
            EXPECT_TRUE(std::string_view(row.mnemonic).ends_with(".64.H")) << row.mnemonic;
        }
    }
    const std::map<std::pair<char, int32_t>, int> expected = {
        {{'i', 0}, 1865}, {{'i', 1}, 24}, {{'i', 3}, 3},
        {{'v', 0}, 42},   {{'v', 1}, 50}, {{'v', 3}, 1024}, {{'v', 7}, 1}, {{'v', 8}, 3},
        {{'v', 11}, 1},   {{'v', 15}, 9}, {{'m', 0}, 11},
    };
    // The expected figures add up to 1892 for 'i', 1130 for 'v' and 11 for 'm'. That makes 3033,
    // the same as the operand-relative usages in AccessKindTotals.
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(relPlus2Rows, 24);
}

// Proves the layout that other tests build on: operand usages come first in a row, and usage j
// belongs to letter j of the signature. OperandExtentsByOperandClass and
// ArithmeticOperandsPairWithTheirPorts would pair the wrong things without it.
TEST(GenARows, OperandUsagesLeadAndFollowTheRegisterOperands) {
    for (const InstrResourceRecord& row : rowsA()) {
        std::string_view signature(row.signature);
        std::size_t leading = 0;
        while (leading < row.usages.size() && row.usages[leading].first < 0) ++leading;
        for (std::size_t j = leading; j < row.usages.size(); ++j)
            EXPECT_GE(row.usages[j].first, 0) << row.mnemonic << ": operand usage after a fixed one";
        // Only 'i' and 'v' are counted as registers; an 'm' normally has no usage of its own.
        const auto registers = static_cast<std::size_t>(
            std::count_if(signature.begin(), signature.end(), [](char c) { return c == 'i' || c == 'v'; }));
        // These two flags mark the exception, where an 'm' does stand for a register. CMU.CPIT
        // "mi" has one counted register but two leading usages, and CMU.CPZT "m2" has none but one
        // leading usage.
        if (row.flags & (INSTR_NAMED_REGISTER_OPERAND | INSTR_REGISTER_SPAN_OPERAND)) {
            EXPECT_EQ(leading, registers + 1) << row.mnemonic;
        } else {
            // For ordinary rows the registers must also fill the front of the signature. "vvvm"
            // passes; a row such as "mi" without one of the flags would fail in the loop below.
            EXPECT_EQ(leading, registers) << row.mnemonic << " \"" << signature << "\"";
            for (std::size_t j = 0; j < registers; ++j)
                EXPECT_TRUE(signature[j] == 'i' || signature[j] == 'v') << row.mnemonic;
        }
    }
}

// Each row holds exactly one unit, its own block's, starting in cycle 0. The test also pins the
// unusual rows: those that hold the unit for a second cycle, those with nothing but the unit, and
// the longest ones.
TEST(GenARows, OneUnitUsagePerRowOnTheBlocksUnit) {
    int twoCycleUnitRows[8] = {};
    int unitOnlyRows = 0;
    std::set<std::string> elevenUsageRows;
    for (const InstrResourceRecord& row : rowsA()) {
        ASSERT_FALSE(row.usages.empty()) << row.mnemonic;
        int units = 0;
        for (const ResourceUsage& usage : row.usages) {
            if (!occupiesUnit(usage)) continue;
            ++units;
            EXPECT_EQ(usage.first, kUnitIds.at(blockOf(row))) << row.mnemonic;
            EXPECT_EQ(usage.last, usage.first) << row.mnemonic;
            EXPECT_EQ(usage.kind, OCCUPY) << row.mnemonic;
            EXPECT_EQ(usage.fromCycle, 0) << row.mnemonic;
            // The unit stays busy in cycles 0 and 1, as in LSU1.LDXVI, whose unit usage is
            // 6,6,1,0,1. No unit usage may last longer.
            if (usage.toCycle == 1) {
                ++twoCycleUnitRows[usage.first];
            } else {
                EXPECT_EQ(usage.toCycle, 0) << row.mnemonic;
            }
        }
        EXPECT_EQ(units, 1) << row.mnemonic;
        // A single usage can only be the unit, because the check above demands one per row.
        if (row.usages.size() == 1) ++unitOnlyRows;
        EXPECT_LE(row.usages.size(), 11u) << row.mnemonic;
        if (row.usages.size() == 11) elevenUsageRows.insert(std::string(row.mnemonic) + " " + row.signature);
    }
    EXPECT_EQ(twoCycleUnitRows[5], 22);
    EXPECT_EQ(twoCycleUnitRows[6], 22);
    // Ids 5 and 6 are the two LSUs; the other six of the eight units must have no two-cycle row at
    // all.
    EXPECT_EQ(std::count(std::begin(twoCycleUnitRows), std::end(twoCycleUnitRows), 0), 6);
    EXPECT_EQ(unitOnlyRows, 73);
    EXPECT_EQ(elevenUsageRows,
              (std::set<std::string>{"SAU.ADDCI iii", "SAU.SUBCI iii", "CMU.TP4L vv", "CMU.TP4R vv",
                                     "CMU.ROT4L vv", "CMU.ROT4R vv"}));
}

// Gives the limits that a usage must respect whatever its block: cycles 0 to 14, ids 0 to 250 or
// one of the two operand-relative values, and one of the known kinds.
TEST(GenARows, CyclesKindsAndIdsStayInRange) {
    int zeroToOne = 0, sixToSeven = 0, readPortUsages = 0;
    for (const InstrResourceRecord& row : rowsA()) {
        int readWrites = 0;
        for (const ResourceUsage& usage : row.usages) {
            EXPECT_LE(0, usage.fromCycle) << row.mnemonic;
            EXPECT_LE(usage.fromCycle, usage.toCycle) << row.mnemonic;
            EXPECT_LE(usage.toCycle, 14) << row.mnemonic;
            EXPECT_TRUE(usage.kind >= OCCUPY && usage.kind <= WRITE_HIGH) << row.mnemonic;
            if (usage.kind == READ_WRITE) ++readWrites;
            if (usage.fromCycle != usage.toCycle) {
                // A usage longer than one cycle has only two legal forms, 0-1 and 6-7. The
                // counters after the loop fix how many there are of each, unit usages included.
                const bool known = (usage.fromCycle == 0 && usage.toCycle == 1) ||
                                   (usage.fromCycle == 6 && usage.toCycle == 7);
                EXPECT_TRUE(known) << row.mnemonic;
                (usage.fromCycle == 0 ? zeroToOne : sixToSeven) += 1;
            }
            if (usage.first < 0) {
                // Operand-relative usages stop here, because their last is an extent and comparing
                // it with first as an id would mean nothing.
                EXPECT_TRUE(usage.first == -1 || usage.first == -3) << row.mnemonic;
                continue;
            }
            EXPECT_LE(usage.first, usage.last) << row.mnemonic;
            EXPECT_LT(usage.last, 251) << row.mnemonic;
            if (isPort(usage.first) || usage.first == 169) {
                EXPECT_EQ(usage.kind, OCCUPY) << row.mnemonic;
            }
            if (isReadPort(usage.first)) {
                ++readPortUsages;
                // Together with the earlier checks that 0 <= fromCycle <= toCycle, this fixes a
                // read port to the issue cycle.
                EXPECT_EQ(usage.toCycle, 0) << row.mnemonic;
            }
        }
        // No row has more than one read-write usage, so the 207 in AccessKindTotals are spread
        // over 207 rows.
        EXPECT_LE(readWrites, 1) << row.mnemonic;
    }
    EXPECT_EQ(zeroToOne, 244);
    EXPECT_EQ(sixToSeven, 8);
    EXPECT_EQ(readPortUsages, 2180);
}

// Lists the ids that may not appear as fixed ids. Operand-relative usages are skipped, since their
// ids depend on the instruction's operands.
TEST(GenARows, IdsThatNoRowNames) {
    // Registers and lanes only through operands; these special registers never.
    std::set<int32_t> unused;
    for (int32_t id = 8; id <= 168; ++id) unused.insert(id);
    for (int32_t id : {202, 219, 220, 243, 244, 245, 246, 247, 248, 249, 250}) unused.insert(id);
    for (const InstrResourceRecord& row : rowsA()) {
        for (const ResourceUsage& usage : row.usages) {
            if (usage.first < 0) continue;
            // Walks the whole range, because an id can be covered without being named at either
            // end, as 216 is in 215-218.
            for (int32_t id = usage.first; id <= usage.last; ++id)
                EXPECT_EQ(unused.count(id), 0u) << row.mnemonic << " names " << id;
        }
    }
}

// Ports that stand in more than one block are where different units can meet: 183 serves SAU and
// CMU, 184 BRU and LSU0, 180 BRU and CMU. A port added to or dropped from one block changes which
// pairs of instructions can clash.
TEST(GenARows, PortsByBlock) {
    struct Ports {
        std::set<int32_t> read, write;
    };
    // IRFrp n = 170 + n, IRFwp n = 182 + n, VRFrp n = 188 + n, VRFwp n = 194 + n.
    const std::map<std::string, Ports> expected = {
        {"BRU", {{180, 172}, {184}}},
        {"IAU", {{170, 171, 181}, {182}}},
        {"SAU", {{172, 173, 190}, {183}}},
        {"VAU", {{188, 189}, {194}}},
        {"LSU0", {{174, 175, 178, 179, 192}, {184, 186, 187, 196}}},
        {"LSU1", {{176, 177, 178, 179, 193}, {185, 186, 187, 197}}},
        {"CMU", {{176, 177, 180, 190, 191, 192, 193}, {183, 185, 195, 197, 198, 199}}},
    };
    // Indexing this map creates the entry, and that happens only for a row with a port. NOP and
    // PEU therefore leave no entry, and the size check below proves it.
    std::map<std::string, Ports> found;
    for (const InstrResourceRecord& row : rowsA())
        for (const ResourceUsage& usage : row.usages)
            if (usage.first >= 0 && isPort(usage.first))
                (isReadPort(usage.first) ? found[blockOf(row)].read : found[blockOf(row)].write)
                    .insert(usage.first);
    ASSERT_EQ(found.size(), expected.size()) << "NOP and PEU name no port";
    for (const auto& [block, ports] : expected) {
        EXPECT_EQ(found[block].read, ports.read) << block;
        EXPECT_EQ(found[block].write, ports.write) << block;
    }
}

// Shows which unit leaves state behind and which one looks at it. SAU writes 212, for example, and
// IAU reads it, while the condition codes written by SAU, IAU and CMU are read by PEU.
TEST(GenARows, StateWrittenAndReadByBlock) {
    // Ids from "mem" (200) up: memory, "dcu", special registers, condition codes.
    std::map<std::string, std::set<int32_t>> written, read;
    // Whatever is not a READ counts as written; from id 202 up AccessKindTotals finds only READ
    // and WRITE. Ranges are spread out, so 215-218 gives four ids.
    for (const InstrResourceRecord& row : rowsA())
        for (const ResourceUsage& usage : row.usages)
            if (usage.first >= 200)
                for (int32_t id = usage.first; id <= usage.last; ++id)
                    (usage.kind == READ ? read : written)[blockOf(row)].insert(id);
    const std::set<int32_t> ccsau = {221, 222, 223, 224};
    // The 16 codes from 226 to 241. PEU rows read them all, while CMU rows write only the first
    // four.
    std::set<int32_t> ccCmuAll;
    for (int32_t id = 226; id <= 241; ++id) ccCmuAll.insert(id);
    std::set<int32_t> peuRead = ccCmuAll;
    peuRead.insert(ccsau.begin(), ccsau.end());
    peuRead.insert(225);
    std::set<int32_t> sauWritten = ccsau;
    sauWritten.insert({212, 214});
    EXPECT_EQ(written, (std::map<std::string, std::set<int32_t>>{
                           {"BRU", {201, 203, 204, 205, 206, 207, 208, 209, 210, 242}},
                           {"IAU", {211, 225}},
                           {"SAU", sauWritten},
                           {"VAU", {213, 215, 216, 217, 218}},
                           {"CMU", {226, 227, 228, 229}},
                           {"LSU0", {200}},
                           {"LSU1", {200}},
                       }));
    EXPECT_EQ(read, (std::map<std::string, std::set<int32_t>>{
                        {"PEU", peuRead}, {"IAU", {212}}, {"SAU", {212}}, {"VAU", {213}}}));
}

// The adder at id 169 is used by both VAU and SAU, so results of different units can collide
// there. VAU.ADD.F32 issued in cycle 1 needs it in 1 + 2 = 3, and an SAU.ADD.I32 issued in cycle 2
// needs it in 2 + 1 = 3, the clash that TheSharedAdderIsNamedAsSuch reports.
TEST(GenARows, SharedAdderAndMemoryRows) {
    std::map<std::string, int> adderRows, memoryRows;
    for (const InstrResourceRecord& row : rowsA()) {
        for (std::size_t j = 0; j < row.usages.size(); ++j) {
            const ResourceUsage& usage = row.usages[j];
            if (usage.first == 169) {
                ++adderRows[blockOf(row)];
                // Since the adder must be the last usage, a row can have it only once, so the
                // counter really counts rows.
                EXPECT_EQ(j + 1, row.usages.size()) << row.mnemonic << ": the adder stands last";
                // usages[0] is the destination in these rows, and its toCycle is the cycle of the
                // result.
                EXPECT_EQ(usage.toCycle, row.usages[0].toCycle) << row.mnemonic << ": in the result cycle";
            }
            if (usage.first == 200) {
                ++memoryRows[blockOf(row)];
                EXPECT_EQ(usage.kind, WRITE) << row.mnemonic;
            }
        }
    }
    EXPECT_EQ(adderRows, (std::map<std::string, int>{{"VAU", 54}, {"SAU", 57}}));
    EXPECT_EQ(memoryRows, (std::map<std::string, int>{{"LSU0", 103}, {"LSU1", 103}}));
}

// Shows why a row cannot be chosen by mnemonic alone, nor by mnemonic and operand count: 209
// mnemonics have at least two signatures of the same length, so the operand letters have to
// decide.
TEST(GenARows, MnemonicsWithSeveralRows) {
    std::map<std::string, std::vector<std::size_t>> lengths;
    for (const InstrResourceRecord& row : rowsA())
        lengths[row.mnemonic].push_back(std::string_view(row.signature).size());
    std::map<std::size_t, int> byRowCount;
    int withEqualLengths = 0;
    for (auto& [mnemonic, signatureLengths] : lengths) {
        if (signatureLengths.size() > 1) ++byRowCount[signatureLengths.size()];
        // Sorting puts equal lengths side by side, which adjacent_find needs.
        std::sort(signatureLengths.begin(), signatureLengths.end());
        if (std::adjacent_find(signatureLengths.begin(), signatureLengths.end()) != signatureLengths.end())
            ++withEqualLengths;
    }
    // The extra rows are 288 x 1 + 13 x 2 + 13 x 3 = 353, and with 1107 mnemonics that makes the
    // 1460 rows of the table.
    EXPECT_EQ(byRowCount, (std::map<std::size_t, int>{{2, 288}, {3, 13}, {4, 13}}));
    EXPECT_EQ(withEqualLengths, 209);
}

// Fixed figures for single mnemonics. They do not go through describedLatency, so a wrong rule
// there cannot hide a wrong row here.
TEST(GenARows, Latencies) {
    const std::pair<const char*, int32_t> cases[] = {
        {"VAU.ADD.F32", 2}, {"LSU0.LD.32", 6},    {"BRU.SWP", 6},      {"SAU.DIV.F32", 11},
        {"SAU.MOD.U32", 14}, {"SAU.MOD.I32", 14}, {"NOP", 0},          {"BRU.BRA", 0},
        {"IAU.MUL", 1},     {"IAU.ADD", 0},       {"VAU.MACP.F32", 4}, {"VAU.MACPW.I32", 3},
        {"VAU.ACCP.I8", 0}, {"SAU.MACPW.U16", 3}, {"SAU.ACCNW.I8", 1}, {"SAU.DIV.F16", 7},
        {"LSU1.LDXVI", 7},  {"LSU0.STXV", 1},     {"LSU1.LDIL", 0},    {"CMU.CPII", 0},
        {"CMU.CPII.I32.F32", 1}, {"CMU.LUTW.X32", 0}, {"CMU.LUT.I32", 1},
    };
    for (auto [mnemonic, latency] : cases) {
        const auto rows = rowsOf(mnemonic);
        // Without this an unknown mnemonic would pass, because the loop below would have nothing
        // to check.
        ASSERT_FALSE(rows.empty()) << mnemonic;
        for (const InstrResourceRecord* row : rows) EXPECT_EQ(latencyOf(*row), latency) << mnemonic;
    }
}

// Holds the family rules against each row. When a latency is changed on purpose, both the row and
// describedLatency have to change.
TEST(GenARows, EveryRowHasTheLatencyItsFamilyDescribes) {
    for (const InstrResourceRecord& row : rowsA())
        EXPECT_EQ(latencyOf(row), describedLatency(row.mnemonic)) << row.mnemonic << " \"" << row.signature << "\"";
}

// Derives the number of condition codes from the element type, then lets some operations override
// it. Only SAU and CMU are checked, as they have several codes; IAU has just one, 225.
TEST(GenARows, ConditionCodesFollowTheElementWidth) {
    for (const InstrResourceRecord& row : rowsA()) {
        const std::vector<std::string> parts = partsOf(row.mnemonic);
        const std::string block = blockOf(row);
        if (block != "SAU" && block != "CMU") continue;
        const int32_t firstCode = block == "SAU" ? 221 : 226;
        const int32_t lastCode = block == "SAU" ? 224 : 241;
        std::vector<ResourceUsage> codes;
        for (const ResourceUsage& usage : row.usages)
            if (usage.first >= firstCode && usage.first <= lastCode) codes.push_back(usage);
        // Every name in these two blocks has a dot, so parts[1] exists. It is read only after the
        // block check because "NOP" has no second part.
        const std::string operation = parts[1];
        const std::string type = parts.size() > 2 ? parts[2] : "";
        int32_t expectedCount = codeCountOfType(type);
        // The starting rule is that a row whose first usage is a written operand also writes
        // codes. It holds for SAU; CMU replaces it below.
        bool writesCodes = row.usages[0].first < 0 && row.usages[0].kind != READ;
        if (block == "CMU") {
            // In CMU only the compares write codes. A CMU row that merely produces a result must
            // have none.
            writesCodes = isOneOf(operation, {"CMII", "CMIIABS", "CMVV", "CMVVABS", "CMZ"});
        } else if (row.mnemonic == std::string("SAU.MUL.F16")) {
            // By its type F16 would give two codes, but this multiply writes one.
            expectedCount = 1;
        } else if (isOneOf(operation, {"SQT", "RCP", "RQT", "SIN", "COS", "ATN", "LOG2", "EXP2"})) {
            // Two codes whatever the type, so the F32 forms do not follow the width rule either.
            expectedCount = 2;
        } else if (isOneOf(operation, {"SUMC", "CMB", "SWZ", "ALIGNBYTE"}) ||
                   (row.mnemonic == std::string("SAU.SUMX.F32") && row.signature == std::string("ii"))) {
            // Four codes whatever the type. For SAU.SUMX.F32 this goes for the "ii" form only,
            // which is why the signature is tested as well.
            expectedCount = 4;
        }
        if (!writesCodes) {
            EXPECT_TRUE(codes.empty()) << row.mnemonic;
            continue;
        }
        // Several codes are still one usage with a range, not one usage per code.
        ASSERT_EQ(codes.size(), 1u) << row.mnemonic << " \"" << row.signature << "\"";
        EXPECT_EQ(codes[0].first, firstCode) << row.mnemonic;
        // The range includes its last id: two SAU codes give 221 to 222, four CMU codes 226 to
        // 229.
        EXPECT_EQ(codes[0].last, firstCode + expectedCount - 1) << row.mnemonic << " \"" << row.signature << "\"";
        EXPECT_EQ(codes[0].kind, WRITE) << row.mnemonic;
        // Codes come with the result; a compare has no result but writes in the issue cycle.
        EXPECT_EQ(codes[0].toCycle, block == "SAU" ? row.usages[0].toCycle : 0) << row.mnemonic;
    }
}

TEST(GenARows, ArithmeticOperandsPairWithTheirPorts) {
    // Usage j of an operand goes with usage k + 1 + j, k operand usages
    // standing before the unit: the destination with the unit's write port in
    // its write cycle, each source with the next read port in the issue cycle.
    struct Ports {
        int32_t write;
        std::vector<int32_t> reads;
        // -1 means that the unit has no separate port for vector sources. VAU is such a case,
        // since its ordinary read ports already are the vector ones.
        int32_t vectorRead;
    };
    const std::map<std::string, Ports> portsOf = {
        {"IAU", {182, {170, 171}, -1}},  // IRFwp0; IRFrp0, IRFrp1
        {"SAU", {183, {172, 173}, 190}}, // IRFwp1; IRFrp2, IRFrp3; VRFrp2
        {"VAU", {194, {188, 189}, -1}},  // VRFwp0; VRFrp0, VRFrp1
    };
    for (const InstrResourceRecord& row : rowsA()) {
        auto ports = portsOf.find(blockOf(row));
        if (ports == portsOf.end()) continue;
        std::size_t k = 0;
        while (k < row.usages.size() && row.usages[k].first < 0) ++k;
        // The unit must follow the operands at index k, since the port index below is counted from
        // there.
        ASSERT_TRUE(k < row.usages.size() && occupiesUnit(row.usages[k])) << row.mnemonic;
        std::size_t sources = 0;
        for (std::size_t j = 0; j < k; ++j) {
            ASSERT_LT(k + 1 + j, row.usages.size()) << row.mnemonic;
            const ResourceUsage& operand = row.usages[j];
            // In VAU.ADD.F32 "vvv" k is 3 and the unit stands at 3, so operands 0, 1 and 2 pair
            // with usages 4, 5 and 6: ports 194, 188 and 189.
            const ResourceUsage& port = row.usages[k + 1 + j];
            EXPECT_EQ(port.kind, OCCUPY) << row.mnemonic;
            // A read-write operand counts as the destination: it is paired with the write port and
            // takes no read port here.
            if (operand.kind == WRITE || operand.kind == READ_WRITE) {
                EXPECT_EQ(port.first, ports->second.write) << row.mnemonic;
                EXPECT_EQ(port.toCycle, operand.toCycle) << row.mnemonic;
                continue;
            }
            const bool vector = row.signature[j] == 'v' && ports->second.vectorRead >= 0;
            // A vector source of SAU goes to port 190, any other source to the next port in the
            // list. The checked access at() throws if a row has more sources than the unit has
            // ports.
            const int32_t expected = vector ? ports->second.vectorRead : ports->second.reads.at(sources);
            EXPECT_EQ(port.first, expected) << row.mnemonic << " \"" << row.signature << "\" operand " << j;
            EXPECT_EQ(port.toCycle, 0) << row.mnemonic;
            // Counts vector sources too, so a scalar source that follows a vector one in SAU is
            // expected on 173, not on 172.
            ++sources;
        }
    }
}

// The maximum has to be known before the mnemonics that reach it can be gathered, hence the second
// pass over the rows.
TEST(GenARows, LargestToCycleByBlockAndOfTheTable) {
    std::map<std::string, int32_t> largest;
    int32_t tableLargest = 0;
    std::set<std::string> reachingIt;
    for (const InstrResourceRecord& row : rowsA()) {
        largest[blockOf(row)] = std::max(largest[blockOf(row)], latencyOf(row));
        tableLargest = std::max(tableLargest, latencyOf(row));
    }
    for (const InstrResourceRecord& row : rowsA())
        if (latencyOf(row) == tableLargest) reachingIt.insert(row.mnemonic);
    EXPECT_EQ(largest, (std::map<std::string, int32_t>{{"NOP", 0}, {"PEU", 0}, {"IAU", 1}, {"CMU", 1},
                                                       {"VAU", 4}, {"BRU", 6}, {"LSU0", 7}, {"LSU1", 7},
                                                       {"SAU", 14}}));
    EXPECT_EQ(tableLargest, 14);
    EXPECT_EQ(reachingIt, (std::set<std::string>{"SAU.MOD.U32", "SAU.MOD.I32"}));
}

TEST(GenARows, MnemonicsWithoutAnyRow) {
    // Forms that encode but that the analyzer has no row for, forms that do
    // not exist, a prefix of real mnemonics, and a lower-case spelling.
    const char* absent[] = {
        "SAU.BSF.X32",      "SAU.BSF.X16",      "SAU.BSF.X8",       "SAU.BSFINV.X32",
        "SAU.BSFINV.X16",   "SAU.BSFINV.X8",    "SAU.BSR.X32",      "SAU.BSR.X16",
        "SAU.BSR.X8",       "SAU.BSRINV.X32",   "SAU.BSRINV.X16",   "SAU.BSRINV.X8",
        "CMU.CMIIABS.U8",   "CMU.CMIIABS.U16",  "CMU.CMIIABS.U32",  "CMU.CMIIABS.U8F",
        "CMU.CPIT.END",     "CMU.CPIT.OR",      "CMU.CLAMP.U32",    "CMU.CLAMP.U16",
        "CMU.CLAMP.U8",     "CMU.CLAMP0.U32",   "CMU.CLAMP0.U16",   "CMU.CLAMP0.U8",
        "CMU.CMVVABS.U32",  "CMU.CMVVABS.U16",  "CMU.CMVVABS.U8",   "CMU.CMVVABS.U8F",
        "CMU.CMZ.U32",      "CMU.CMZ.U16",      "CMU.CMZ.U8",       "VAU.ADD",
        "vau.add.f32",      "LSU1.LDD64.H",
    };
    // Matching is exact and case-sensitive, so neither the prefix "VAU.ADD" nor the lower-case
    // name may find the longer or upper-case rows.
    for (const char* mnemonic : absent) EXPECT_TRUE(rowsOf(mnemonic).empty()) << mnemonic;
    // Here the gap is a pair rather than a mnemonic. The BYTE line below it shows that "iim" is a
    // signature in use, so the null does not come from a misspelt one.
    EXPECT_EQ(findRow("CMU.VSZM.WORD", "iim"), nullptr);
    EXPECT_NE(findRow("CMU.VSZM.BYTE", "iim"), nullptr);
}

// Changes to one LSU block must be made in the other as well: mapping the ids of each LSU0 row has
// to give exactly an LSU1 row with the same operands, flags, cycles and usage order.
TEST(GenARows, Lsu1RowsAreTheRenamedLsu0Rows) {
    // Unit and ports of LSU0 and their LSU1 images; the integer store-data
    // read ports and load-result write ports are exchanged.
    const std::map<int32_t, int32_t> image = {
        {5, 6},     {174, 176}, {175, 177}, {178, 179}, {179, 178},
        {184, 185}, {186, 187}, {187, 186}, {192, 193}, {196, 197},
    };
    auto renamed = [&](const InstrResourceRecord& row) {
        InstrResourceRecord copy = row;
        for (ResourceUsage& usage : copy.usages) {
            // Operand-relative usages and ids outside the map, such as memory (200), are the same
            // for both units and stay as they are.
            if (usage.first < 0 || !image.count(usage.first)) continue;
            usage.first = image.at(usage.first);
            usage.last = image.at(usage.last);
        }
        std::string text = formatResourceRow(copy);
        // Cuts off the four letters "LSU0" and puts the other unit's name in front of the rest of
        // the text.
        return "LSU1" + text.substr(4);
    };
    // The two blocks list their families in different orders, so the rows are compared as sorted
    // texts. A multiset also keeps repeated texts apart, which a set would merge.
    std::multiset<std::string> images, lsu1;
    for (const InstrResourceRecord& row : rowsA()) {
        if (blockOf(row) == "LSU0") images.insert(renamed(row));
        if (blockOf(row) == "LSU1") lsu1.insert(formatResourceRow(row));
    }
    // Without a size check two empty collections would compare equal.
    EXPECT_EQ(images.size(), 257u);
    EXPECT_EQ(images, lsu1);
}

// The two LSU blocks hold matching rows but not in the same sequence, and this test fixes the
// sequence of each. A family stands wholly before another when its last position is lower than the
// other's first.
TEST(GenARows, LsuBlocksListTheirFamiliesInTheirOwnOrder) {
    const ResourceRecords& rows = rowsA();
    // Works on prefixes, so the closing dot matters: "LSU0.LDX." leaves out LDXV, while
    // "LSU0.LDXV" without a dot takes in LDXVI as well.
    auto firstAt = [&](std::string_view prefix) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (std::string_view(rows[i].mnemonic).starts_with(prefix)) return static_cast<long>(i);
        return -1L;
    };
    auto lastAt = [&](std::string_view prefix) {
        long last = -1;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (std::string_view(rows[i].mnemonic).starts_with(prefix)) last = static_cast<long>(i);
        return last;
    };
    EXPECT_EQ(firstAt("LSU0."), 660);
    EXPECT_STREQ(rows[660].mnemonic, "LSU0.CP");
    EXPECT_STREQ(rows[917].mnemonic, "LSU1.CP");
    // LSU0: families in their plain order.
    EXPECT_LT(lastAt("LSU0.LDX."), firstAt("LSU0.LDI."));
    EXPECT_LT(lastAt("LSU0.STI."), firstAt("LSU0.STX."));
    EXPECT_LT(lastAt("LSU0.LDCW."), firstAt("LSU0.LDXV"));
    EXPECT_LT(lastAt("LSU0.SWZMC4."), firstAt("LSU0.SWZMS4."));
    EXPECT_LT(firstAt("LSU0.SWZMV4.BYTE"), firstAt("LSU0.SWZMV4.WORD"));
    // LSU1: four moves.
    EXPECT_LT(lastAt("LSU1.STX."), firstAt("LSU1.LDX."));
    EXPECT_LT(lastAt("LSU1.LDX."), firstAt("LSU1.LDXV"));
    EXPECT_LT(lastAt("LSU1.LDXVI"), firstAt("LSU1.LDCW."));
    EXPECT_LT(lastAt("LSU1.SWZMS4."), firstAt("LSU1.SWZMC4."));
    EXPECT_LT(firstAt("LSU1.SWZMV4.WORD"), firstAt("LSU1.SWZMV4.BYTE"));
    EXPECT_LT(lastAt("LSU1.SWZMV4."), firstAt("LSU1.SWZMC8."));
    // The block starts at 917 and has 257 rows, so it ends at 917 + 257 - 1 = 1173.
    EXPECT_EQ(lastAt("LSU1."), 1173);
}

// Each usage reads first,last,kind,fromCycle,toCycle. In VAU.ADD.F32 the usage 194,194,1,2,2 means
// that port 194 is occupied in cycle 2, when the result -1,3,3,2,2 is written to four lanes.
TEST(GenARows, RowsWrittenOutInFull) {
    // Ids: units 0-7, SHARED_ADDER 169, IRFrp n 170+n, IRFwp n 182+n,
    // VRFrp n 188+n, VRFwp n 194+n, mem 200, S_ACC 214, V_ACC0..3 215-218,
    // I_STATE 211, CCSAU0 221, CCIAU0 225, CCCMU n 226+n.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"VAU.ADD.F32", "vvv",
         "VAU.ADD.F32 \"vvv\" 0x400000000 -1,3,3,2,2 -1,3,2,0,0 -1,3,2,0,0 2,2,1,0,0 194,194,1,2,2 "
         "188,188,1,0,0 189,189,1,0,0 169,169,1,2,2"},
        {"NOP", "", "NOP \"\" 0x2 1,1,1,0,0"},
        {"BRU.SWP", "i", "BRU.SWP \"i\" 0x20 -1,0,4,0,0 1,1,1,0,0 184,184,1,6,6 180,180,1,0,0"},
        {"PEU.PCC0I.OR", "m", "PEU.PCC0I.OR \"m\" 0x4 0,0,1,0,0 226,226,2,0,0 225,225,2,0,0"},
        {"PEU.PCC0I.OR", "mm", "PEU.PCC0I.OR \"mm\" 0x4 0,0,1,0,0 225,225,2,0,0 226,226,2,0,0"},
        {"PEU.PC8C.AND", "m", "PEU.PC8C.AND \"m\" 0x4 0,0,1,0,0 226,233,2,0,0"},
        {"IAU.LMULL", "iii",
         "IAU.LMULL \"iii\" 0x0 -1,0,3,1,1 -1,0,2,0,0 -1,0,2,0,0 4,4,1,0,0 182,182,1,1,1 "
         "170,170,1,0,0 171,171,1,0,0 225,225,3,1,1 211,211,3,1,1"},
        {"VAU.MACPW.F32", "vvv",
         "VAU.MACPW.F32 \"vvv\" 0x430000000 -1,3,3,4,4 -1,3,2,0,0 -1,3,2,0,0 2,2,1,0,0 194,194,1,4,4 "
         "188,188,1,0,0 189,189,1,0,0 215,218,3,4,4"},
        {"SAU.ACCPW.F32", "ii",
         "SAU.ACCPW.F32 \"ii\" 0x30000000 -1,0,3,2,2 -1,0,2,0,0 3,3,1,0,0 183,183,1,2,2 172,172,1,0,0 "
         "214,214,3,2,2 221,221,3,2,2"},
        {"LSU0.LDI.32", "iii",
         "LSU0.LDI.32 \"iii\" 0x0 -1,0,3,6,6 -1,0,4,0,1 -1,0,2,0,0 5,5,1,0,0 186,186,1,6,6 "
         "184,184,1,1,1 175,175,1,0,0 174,174,1,0,0"},
        {"LSU0.ST.64.H", "vi",
         "LSU0.ST.64.H \"vi\" 0x0 -3,1,2,0,0 -1,0,2,0,0 5,5,1,0,0 174,174,1,0,0 192,192,1,0,0 "
         "200,200,3,0,0"},
        {"LSU0.LDIH", "im", "LSU0.LDIH \"im\" 0x10 -1,0,6,0,0 5,5,1,0,0 186,186,1,0,0"},
        {"LSU1.LD.64", "ii",
         "LSU1.LD.64 \"ii\" 0x0 -1,1,3,6,6 -1,0,2,0,0 6,6,1,0,0 187,187,1,6,6 186,186,1,6,6 "
         "176,176,1,0,0"},
        {"LSU1.CP", "vi", "LSU1.CP \"vi\" 0x0 -1,0,3,0,0 -1,0,2,0,0 6,6,1,0,0 179,179,1,0,0 197,197,1,0,0"},
        {"LSU1.LDXVI", "vii",
         "LSU1.LDXVI \"vii\" 0x0 -1,3,3,6,7 -1,0,4,0,1 -1,0,2,0,0 6,6,1,0,1 197,197,1,6,7 "
         "185,185,1,1,1 177,177,1,0,0 176,176,1,0,0"},
        {"LSU1.CPFL1", "im", "LSU1.CPFL1 \"im\" 0x1 -1,0,2,0,0 176,176,1,0,0 6,6,1,0,0"},
        {"CMU.VNZD.X16", "ivm",
         "CMU.VNZD.X16 \"ivm\" 0x0 -1,0,3,0,0 -1,8,2,0,0 7,7,1,0,0 185,185,1,0,0 191,191,1,0,0 "
         "190,190,1,0,0"},
        {"CMU.CPIT", "mi", "CMU.CPIT \"mi\" 0x2001000 -1,0,3,0,0 -1,0,2,0,0 7,7,1,0,0 177,177,1,0,0"},
        {"CMU.CPZT", "m2", "CMU.CPZT \"m2\" 0x2000 -1,0,3,0,0 7,7,1,0,0"},
        {"CMU.CPZV", "v2",
         "CMU.CPZV \"v2\" 0x0 -1,11,3,0,0 7,7,1,0,0 195,195,1,0,0 198,198,1,0,0 199,199,1,0,0"},
        {"CMU.ALIGNVEC", "vvvm",
         "CMU.ALIGNVEC \"vvvm\" 0x0 -1,3,3,0,0 -1,3,2,0,0 -1,3,2,0,0 7,7,1,0,0 195,195,1,0,0 "
         "191,191,1,0,0 190,190,1,0,0"},
    };
    for (auto [mnemonic, signature, line] : cases) {
        const InstrResourceRecord* row = findRow(mnemonic, signature);
        ASSERT_NE(row, nullptr) << mnemonic << " \"" << signature << "\"";
        // Compares the text, so the order of the usages counts. The two PEU.PCC0I.OR rows read 225
        // and 226 in opposite orders, and both orders are pinned.
        EXPECT_EQ(formatResourceRow(*row), line);
    }
}

// A second build must not depend on anything the first one left behind. Rows are compared as text,
// which covers mnemonic, signature, flags and usages.
TEST(GenARows, EveryCallBuildsAnEqualTable) {
    const ResourceRecords again = makeResourceRecordsGenA();
    // An assertion, because the loop indexes both tables by the same position.
    ASSERT_EQ(again.size(), rowsA().size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(formatResourceRow(again[i]), formatResourceRow(rowsA()[i])) << i;
}

TEST(GenBRows, EveryCallBuildsAnEqualTable) {
    const ResourceRecords first = makeResourceRecordsGenB();
    const ResourceRecords again = makeResourceRecordsGenB();
    EXPECT_FALSE(first.empty());
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(formatResourceRow(again[i]), formatResourceRow(first[i])) << i;
        // Both sides are character pointers, so this compares addresses, not letters. Two builds
        // must get the same stored text rather than a fresh copy.
        EXPECT_EQ(again[i].mnemonic, first[i].mnemonic) << "the texts are shared, not copied";
    }
}

TEST(ResourceRowFormat, WritesFlagsInHexAndEachUsageAsFiveNumbers) {
    const InstrResourceRecord withoutUsages("X.Y", 0, "", std::vector<ResourceUsage>{});
    // With no usages the line ends after the flags, without a trailing space.
    EXPECT_EQ(formatResourceRow(withoutUsages), "X.Y \"\" 0x0");
    // The flag is above bit 31, so a formatter that narrowed the value to 32 bits would print 0x0.
    const InstrResourceRecord row("BRU.RPIM", 0x1000000000ULL, "m",
                                  {ResourceUsage(1, 1, 1, 0, 0), ResourceUsage(-3, 15, 4, 0, 14),
                                   ResourceUsage(207, 242, 3, 6, 7)});
    EXPECT_EQ(formatResourceRow(row), "BRU.RPIM \"m\" 0x1000000000 1,1,1,0,0 -3,15,4,0,14 207,242,3,6,7");
    // Uses the extremes of both number types. The smallest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus sign is applied.
    const InstrResourceRecord allBits("Z", ~0ULL, "vvvv", {ResourceUsage(-2147483647 - 1, 2147483647, 6, 0, 0)});
    EXPECT_EQ(formatResourceRow(allBits), "Z \"vvvv\" 0xffffffffffffffff -2147483648,2147483647,6,0,0");
}

TEST(ResourceRowTemplate, BraceFormsSpellOutEveryChoiceLeftmostSlowest) {
    using Texts = std::vector<std::string>;
    const std::pair<const char*, Texts> cases[] = {
        {"VAU.{ADD,SUB}.{F32,F16}", {"VAU.ADD.F32", "VAU.ADD.F16", "VAU.SUB.F32", "VAU.SUB.F16"}},
        {"NOP BRU.{NOP,INC}", {"NOP", "BRU.NOP", "BRU.INC"}},
        {"CMU.CPVV, CMU.CPVV.{U8.U16,F32.F16}", {"CMU.CPVV", "CMU.CPVV.U8.U16", "CMU.CPVV.F32.F16"}},
        {"BRU.RFB{32,8}.{I,Z}", {"BRU.RFB32.I", "BRU.RFB32.Z", "BRU.RFB8.I", "BRU.RFB8.Z"}},
        {"", {}},
        // A brace that is never closed is kept as text, not read past its end.
        {"A.{B,C", {"A.{B,C"}},
    };
    for (const auto& [forms, texts] : cases) {
        Texts spelled;
        // The piece is copied into a string at once, so the check does not depend on how long the
        // view handed to the callback stays valid.
        forEachBraceForm(forms, [&spelled](std::string_view text) { spelled.emplace_back(text); });
        EXPECT_EQ(spelled, texts) << forms;
    }
}

// Asking for a text again must give the same pointer, even after many other texts have been added.
TEST(ResourceRowTemplate, InternedTextsAreSharedAndStable) {
    const char* first = internRowText("LSU1.LD.64");
    for (int i = 0; i < 1000; ++i) internRowText("X" + std::to_string(i));
    // Built from a temporary string so that the caller's address cannot match by accident; only a
    // lookup by content finds the first copy.
    EXPECT_EQ(internRowText(std::string("LSU1.LD.") + "64"), first);
    EXPECT_STREQ(first, "LSU1.LD.64");
}

// More texts than the table first holds: it grows, and every text kept
// before and after is found again at its first copy.
TEST(ResourceRowTemplate, InternedTextsSurviveTheTableGrowing) {
    std::vector<const char*> kept;
    for (int i = 0; i < 5000; ++i) kept.push_back(internRowText("GROW." + std::to_string(i)));
    // The empty text is a proper entry too and is interned after the 5000 others, then looked up
    // again at the end.
    const char* empty = internRowText("");
    for (int i = 0; i < 5000; ++i) {
        const std::string text = "GROW." + std::to_string(i);
        ASSERT_EQ(internRowText(text), kept[static_cast<size_t>(i)]) << text;
        // Reads through the old pointer, which would show a text that was moved or overwritten
        // while the table grew.
        ASSERT_STREQ(kept[static_cast<size_t>(i)], text.c_str());
    }
    EXPECT_EQ(internRowText(std::string()), empty);
    EXPECT_STREQ(empty, "");
}
