// Rows of NOP, BRU, IAU, PEU, LSU0 and LSU1 in the generation-A table,
// checked block by block: counts, size classes, widths and the rows written
// out in full. The unit words these rows give are checked against the
// assembler itself in tests/encodings/nop_bru.s, iau.s, peu.s and lsu.s.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "isa/gen_a_builders.h"
#include "isa/gen_a_row_helpers.h"
#include "isa/encoding_row_queries.h"

// Checks the rows that the generation-A builders append for six units, without running an encoder.
// Small helpers call one or more builders on an empty table, and each test then compares rendered
// rows with literal text or tests a property that holds across a block: counts, widths, opcode
// bits, grouping or order. A row renders as its fields in order, each as {kind,arg,width}, with
// the mnemonic left out, so texts can be compared within one mnemonic or across two. The last
// field of a row is its opcode, and many checks rest on that position. Tables are built anew per
// call or held const, so tests do not affect each other.
static std::string renderRow(const EncodingEntry& row) {
    std::string text;
    for (const EncodingField& f : row.fields)
        text += "{" + std::string(f.kind) + "," + std::to_string(f.arg) + "," + std::to_string(f.width) + "}";
    return text;
}

// The builders append to the table they are given, so starting from an empty one makes the result
// hold just their rows, in the order of the calls. Counts and front or back checks depend on that.
static EncodingTable build(const std::function<void(EncodingTable&)>& builder) {
    EncodingTable rows;
    builder(rows);
    return rows;
}

// NOP goes in first because the test of these rows compares by index, with NOP expected at index 0
// and the BRU rows after it.
static EncodingTable nopAndBruRows() {
    return build([](EncodingTable& t) { appendGenANopRow(t); appendGenABruRows(t); });
}
static EncodingTable bruRows() { return build(appendGenABruRows); }
static EncodingTable iauRows() { return build(appendGenAIauRows); }
static EncodingTable peuRows() { return build(appendGenAPeuRows); }
// The lambda holds the unit by reference, which is enough because build runs it before returning.
static EncodingTable lsuLoadRows(const GenALsuUnit& u) {
    return build([&](EncodingTable& t) { appendGenALsuLoadRows(t, u); });
}
static EncodingTable lsuStoreRows(const GenALsuUnit& u) {
    return build([&](EncodingTable& t) { appendGenALsuStoreRows(t, u); });
}
// Loads come before stores. Tests that look up both sides of a load and store pair use this table,
// so one lookup source serves both.
static EncodingTable lsuRows(const GenALsuUnit& u) {
    return build([&](EncodingTable& t) { appendGenALsuLoadRows(t, u); appendGenALsuStoreRows(t, u); });
}

// Every row of these blocks, the way the table holds them.
static EncodingTable allBruIauPeuLsuRows() {
    return build([](EncodingTable& t) {
        appendGenANopRow(t);
        appendGenABruRows(t);
        appendGenAIauRows(t);
        appendGenALsuLoadRows(t, GEN_A_LSU0);
        appendGenALsuStoreRows(t, GEN_A_LSU0);
        appendGenALsuLoadRows(t, GEN_A_LSU1);
        appendGenALsuStoreRows(t, GEN_A_LSU1);
        appendGenAPeuRows(t);
    });
}

// Takes the last field, so the row must have at least one. A row with a single field, such as
// {D,7,8}, is all opcode.
static const EncodingField& opcodeField(const EncodingEntry& row) { return row.fields.back(); }

// Payload widths of generation A by unit, for size classes 1, 2 and 3.
static const std::map<std::string, std::vector<int>> payloadWidths = {
    {"BRU", {16, 20, 24}},  {"CMU", {16, 20, 28}},  {"IAU", {16, 20, 24}}, {"LSU0", {20, 24, 32}},
    {"LSU1", {20, 24, 32}}, {"PEU", {4, 8, 12}},    {"SAU", {16, 20, 24}}, {"VAU", {16, 20, 24}},
};

// The unit code is the low six bits of the opcode field. For BRU.BRA, 199 is 3 * 64 + 7, which
// gives 7. NOP and BRU share code 7, and LSU1 lies 7 above LSU0, which is why whole LSU1 opcodes
// are 7 higher too.
static const std::map<std::string, int> unitCodes = {
    {"NOP", 7}, {"BRU", 7}, {"CMU", 1}, {"IAU", 6}, {"LSU0", 2}, {"LSU1", 9}, {"PEU", 5}, {"SAU", 12}, {"VAU", 3},
};

// ---------------------------------------------------------------------------

TEST(GenANopBruRows, AllTwentyOneRowsStandAtTheHeadInTheirOrder) {
    // Each line is one row, so a mnemonic with two rows, BRU.RPI, appears twice and in the order
    // expected. In the RFB rows the two-bit constant is 1, 2, 3 or 0 for 8, 16, 24 or 32, and the
    // one-bit constant after it is 0 for .I and 1 for .Z. All eight share opcode 135, so these
    // constants alone tell them apart.
    static const char* const expected[][2] = {
        {"NOP", "{D,7,8}"},
        {"BRU.BRA", "{BS,1,8}{0X,0,14}{D,199,10}"},
        {"BRU.INC", "{D,7,8}"},
        {"BRU.JMP", "{BS,1,8}{IR,0,5}{D,327,11}"},
        {"BRU.NOP", "{D,7,8}"},
        {"BRU.RFB16.I", "{X,0,8}{0x,0,5}{D,2,2}{D,0,1}{X,0,2}{D,135,10}"},
        {"BRU.RFB16.Z", "{X,0,8}{0x,0,5}{D,2,2}{D,1,1}{X,0,2}{D,135,10}"},
        {"BRU.RFB24.I", "{X,0,8}{0x,0,5}{D,3,2}{D,0,1}{X,0,2}{D,135,10}"},
        {"BRU.RFB24.Z", "{X,0,8}{0x,0,5}{D,3,2}{D,1,1}{X,0,2}{D,135,10}"},
        {"BRU.RFB32.I", "{X,0,8}{0x,0,5}{D,0,2}{D,0,1}{X,0,2}{D,135,10}"},
        {"BRU.RFB32.Z", "{X,0,8}{0x,0,5}{D,0,2}{D,1,1}{X,0,2}{D,135,10}"},
        {"BRU.RFB8.I", "{X,0,8}{0x,0,5}{D,1,2}{D,0,1}{X,0,2}{D,135,10}"},
        {"BRU.RFB8.Z", "{X,0,8}{0x,0,5}{D,1,2}{D,1,1}{X,0,2}{D,135,10}"},
        {"BRU.RPI", "{X,0,8}{0x,1,5}{IR,0,5}{D,647,10}"},
        {"BRU.RPI", "{D,0,5}{X,0,8}{IR,0,5}{D,647,10}"},
        {"BRU.RPIM", "{X,0,8}{0x,0,5}{D,71,11}"},
        {"BRU.RPL", "{BS,2,8}{IR,0,5}{IR,1,5}{D,903,10}"},
        {"BRU.RPS", "{BS,2,8}{IR,0,5}{0x,1,5}{D,391,10}"},
        {"BRU.SWIC", "{X,0,8}{0x,0,5}{D,1095,11}"},
        {"BRU.SWIH", "{X,0,8}{0x,0,5}{D,1351,11}"},
        {"BRU.SWP", "{BS,1,8}{IW,0,5}{D,583,11}"},
    };
    EncodingTable rows = nopAndBruRows();
    // Stops the test on a length mismatch, since the loop below uses one index for both the rows
    // and the expected list.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].mnemonic, expected[i][0]) << "row " << i;
        EXPECT_EQ(renderRow(rows[i]), expected[i][1]) << "row " << i;
    }
}

TEST(GenANopBruRows, BranchRowKeepsItsConstantTextsAndValues) {
    // Checks the fields one by one instead of through renderRow, so a mistake in the rendering
    // cannot hide a wrong branch row. Kinds are C strings and need a comparison by content. Case
    // matters: 0X here is a different kind from the 0x used in other rows.
    EncodingTable rows = bruRows();
    auto bra = rowsOf(rows, "BRU.BRA");
    // Both size checks must stop the test, because the lines after them index the row and its
    // three fields directly.
    ASSERT_EQ(bra.size(), 1u);
    ASSERT_EQ(bra[0]->fields.size(), 3u);
    EXPECT_STREQ(bra[0]->fields[0].kind, "BS");
    EXPECT_EQ(bra[0]->fields[0].arg, 1);
    EXPECT_EQ(bra[0]->fields[0].width, 8);
    EXPECT_STREQ(bra[0]->fields[1].kind, "0X");
    EXPECT_STREQ(bra[0]->fields[2].kind, "D");
    EXPECT_EQ(bra[0]->fields[2].arg, 199);
}

// Rows written out in full, in the order the encoder tries them.
struct GenARowsInFullCase {
    const char* mnemonic;
    // Expected renderings in table order. An empty list is a valid case and states that the
    // mnemonic has no row at all.
    std::vector<std::string> rows;
};

// One test body serves the four suites below, which split the cases by block: IAU, PEU, LSU loads
// and LSU stores.
class GenABruIauPeuLsuRowsInFull : public ::testing::TestWithParam<GenARowsInFullCase> {};

TEST_P(GenABruIauPeuLsuRowsInFull, MatchFieldForField) {
    // Built once and shared by all cases of this test. It must stay const and alive, because the
    // lookup hands back pointers to rows.
    static const EncodingTable table = allBruIauPeuLsuRows();
    const GenARowsInFullCase& c = GetParam();
    std::vector<std::string> actual;
    for (const EncodingEntry* row : rowsOf(table, c.mnemonic)) actual.push_back(renderRow(*row));
    // Comparing whole vectors checks the number and order of the rows as well as their text, so
    // swapping two forms of one mnemonic fails.
    EXPECT_EQ(actual, c.rows) << c.mnemonic;
}

// Where an IAU mnemonic here has two forms, the leading one-bit constant is 0 with a register kind
// for operand 2 and 1 with a 0x or 0X kind, while the opcode stays the same. Widths must add up in
// both: IAU.ADD gives 1+3+5+5+5+13 and 1+8+5+5+13, each 32 bits. SHD and SHR.U32 share opcode 3782
// and differ in their one-bit constants, so those are as important as the opcode.
INSTANTIATE_TEST_SUITE_P(
    IauRows, GenABruIauPeuLsuRowsInFull,
    ::testing::Values(
        GenARowsInFullCase{"IAU.ADD", {"{D,0,1}{X,0,3}{IR,2,5}{IW,0,5}{IR,1,5}{D,198,13}",
                             "{D,1,1}{0x,2,8}{IW,0,5}{IR,1,5}{D,198,13}"}},
        GenARowsInFullCase{"IAU.MULSI", {"{D,0,1}{X,0,3}{IR,2,5}{IW,0,5}{IR,1,5}{D,1990,13}",
                               "{D,1,1}{0X,2,8}{IW,0,5}{IR,1,5}{D,1990,13}"}},
        GenARowsInFullCase{"IAU.MULSU", {"{D,0,1}{X,0,3}{IR,2,5}{IW,0,5}{IR,1,5}{D,1734,13}",
                               "{D,1,1}{0x,2,8}{IW,0,5}{IR,1,5}{D,1734,13}"}},
        GenARowsInFullCase{"IAU.FEXTJU", {"{IR,2,5}{IW,0,5}{IR,1,5}{D,5510,13}"}},
        GenARowsInFullCase{"IAU.ZEROS", {"{D,1,1}{IW,0,5}{IR,1,5}{D,838,13}"}},
        GenARowsInFullCase{"IAU.XORT", {"{X,0,1}{IW,0,5}{IR,1,5}{D,4422,13}"}},
        GenARowsInFullCase{"IAU.SHL", {"{D,0,1}{X,0,3}{IR,2,5}{IW,0,5}{IR,1,5}{D,3270,13}",
                             "{D,1,1}{X,0,3}{0x,2,5}{IW,0,5}{IR,1,5}{D,3270,13}"}},
        GenARowsInFullCase{"IAU.SHD", {"{D,0,1}{D,1,1}{X,0,1}{D,1,1}{IR,2,5}{IW,0,5}{IR,1,5}{D,3782,13}",
                             "{D,1,1}{D,1,1}{X,0,1}{D,1,1}{0x,2,5}{IW,0,5}{IR,1,5}{D,3782,13}"}},
        GenARowsInFullCase{"IAU.SHR.U32", {"{D,0,1}{D,0,1}{X,0,1}{D,0,1}{IR,2,5}{IW,0,5}{IR,1,5}{D,3782,13}",
                                 "{D,1,1}{D,0,1}{X,0,1}{D,0,1}{0x,2,5}{IW,0,5}{IR,1,5}{D,3782,13}"}},
        GenARowsInFullCase{"IAU.ALIGN", {"{0x,3,2}{X,0,2}{IR,2,5}{IW,0,5}{IR,1,5}{D,4550,13}"}},
        GenARowsInFullCase{"IAU.CLAMP", {"{X,0,3}{D,1,1}{IR,2,5}{IW,0,5}{IR,1,5}{D,4294,13}"}},
        GenARowsInFullCase{"IAU.DECCMP", {"{D,1,1}{0x,1,5}{IW,0,5}{D,1606,13}"}},
        GenARowsInFullCase{"IAU.FINS", {"{0x,3,4}{0x,2,5}{IW,0,5}{IR,1,5}{D,4806,13}"}},
        GenARowsInFullCase{"IAU.INCS", {"{0X,1,14}{IW,0,5}{D,966,13}"}}));

// The paired PEU rows differ just in the kind of their operands, 0x first and then P, with equal
// widths and the same opcode. In PCC1I.OR both operands change kind together. The rows are short:
// PEU.HOLD is its 12-bit opcode alone, and the longest ones here come to 20 bits.
INSTANTIATE_TEST_SUITE_P(
    PeuRows, GenABruIauPeuLsuRowsInFull,
    ::testing::Values(
        GenARowsInFullCase{"PEU.HOLD", {"{D,69,12}"}},
        GenARowsInFullCase{"PEU.PC1C", {"{X,0,1}{0x,0,3}{D,2949,12}", "{X,0,1}{P,0,3}{D,2949,12}"}},
        GenARowsInFullCase{"PEU.PC16C.OR", {"{D,1,1}{D,3,2}{X,0,2}{0x,0,3}{D,453,12}", "{D,1,1}{D,3,2}{X,0,2}{P,0,3}{D,453,12}"}},
        GenARowsInFullCase{"PEU.PC4S.AND", {"{D,0,1}{D,1,2}{X,0,2}{0x,0,3}{D,197,12}", "{D,0,1}{D,1,2}{X,0,2}{P,0,3}{D,197,12}"}},
        GenARowsInFullCase{"PEU.PCC1I.OR", {"{D,1,1}{D,1,1}{0x,0,3}{0x,1,3}{D,1221,12}",
                                  "{D,1,1}{D,1,1}{P,0,3}{P,1,3}{D,1221,12}"}},
        GenARowsInFullCase{"PEU.PCIX.NEQ", {"{0x,0,6}{D,1,1}{D,0,1}{D,1477,12}"}},
        GenARowsInFullCase{"PEU.PCXC", {"{0x,1,4}{X,0,1}{0x,0,3}{D,965,12}", "{0x,1,4}{X,0,1}{P,0,3}{D,965,12}"}},
        GenARowsInFullCase{"PEU.PCXS", {"{X,0,2}{0x,1,2}{X,0,1}{0x,0,3}{D,709,12}", "{X,0,2}{0x,1,2}{X,0,1}{P,0,3}{D,709,12}"}},
        GenARowsInFullCase{"PEU.PL1EN4.BYTE", {"{D,1,1}{X,0,1}{D,3,2}{0x,0,4}{D,3269,12}"}},
        GenARowsInFullCase{"PEU.PVEN8C", {"{0x,0,8}{D,3781,12}"}},
        GenARowsInFullCase{"PEU.PVL18", {"{D,2,2}{D,3,2}{X,0,1}{0x,0,3}{D,3013,12}", "{D,2,2}{D,3,2}{X,0,1}{P,0,3}{D,3013,12}"}}));

// The two forms of an LDI do not stand in one fixed order. LDI.16 lists the form with the leading
// {D,1,1} first, while LDI.8R and LDI.128.F16.F32 list it second, so the order has to be kept per
// mnemonic. That form uses opcode 66, the same as LD, whose leading bit is 0. The last case, with
// an empty list, pins that LSU0 has no LDD64.H row, although LSU1 has one.
INSTANTIATE_TEST_SUITE_P(
    LsuLoadRows, GenABruIauPeuLsuRowsInFull,
    ::testing::Values(
        GenARowsInFullCase{"LSU0.BYPASS_OFF", {"{X,0,7}{D,13,4}{X,0,5}{D,1858,12}"}},
        GenARowsInFullCase{"LSU0.CFLUSH", {"{0x,1,17}{0x,0,3}{D,4,3}{X,0,5}{D,1986,12}",
                                 "{0x,1,17}{E,0,3}{D,4,3}{X,0,5}{D,1986,12}",
                                 "{0X,1,7}{D,4,4}{IR,0,5}{D,1858,12}"}},
        GenARowsInFullCase{"LSU1.CPFL1L", {"{0x,1,17}{0x,0,3}{D,2,3}{X,0,5}{D,1993,12}",
                                 "{0x,1,17}{E,0,3}{D,2,3}{X,0,5}{D,1993,12}",
                                 "{0X,1,7}{D,2,4}{IR,0,5}{D,1865,12}"}},
        GenARowsInFullCase{"LSU0.CP", {"{D,0,2}{VE,0,2}{D,0,1}{D,1,1}{IR,1,5}{VRW,0,5}{D,2114,12}",
                             "{D,0,2}{VE,1,2}{D,1,1}{D,0,1}{VRR,1,5}{IW,0,5}{D,2114,12}",
                             "{D,0,2}{X,0,2}{D,0,1}{D,0,1}{IR,1,5}{IW,0,5}{D,2114,12}",
                             "{D,0,2}{X,0,2}{D,1,1}{D,1,1}{VR,1,5}{VW,0,5}{D,2114,12}"}},
        GenARowsInFullCase{"LSU0.LD.128.F16.F32", {"{D,0,1}{D,4,5}{IR,1,5}{VW,0,5}{D,66,12}"}},
        GenARowsInFullCase{"LSU0.LD.32", {"{D,0,1}{D,25,5}{IR,1,5}{IW,0,5}{D,66,12}"}},
        GenARowsInFullCase{"LSU0.LDA.16", {"{0x,2,17}{0x,1,3}{D,6,3}{IW,0,5}{D,194,12}",
                                 "{0x,2,17}{E,1,3}{D,6,3}{IW,0,5}{D,194,12}"}},
        GenARowsInFullCase{"LSU0.LDCV.X32", {"{0x,3,4}{D,0,1}{IR,2,5}{IR,1,5}{VW,0,5}{D,386,12}"}},
        GenARowsInFullCase{"LSU1.LDD64.H", {"{X,0,6}{IW,1,5}{VW,0,5}{D,585,12}"}},
        GenARowsInFullCase{"LSU0.LDI.128.F16.F32", {"{D,4,5}{IR,2,5}{IW,1,5}{VW,0,5}{D,130,12}",
                                          "{D,1,1}{D,4,5}{IW,1,5}{VW,0,5}{D,66,12}"}},
        GenARowsInFullCase{"LSU1.LDI.128.F16.F32", {"{D,4,5}{IR,2,5}{IW,1,5}{VW,0,5}{D,137,12}",
                                          "{D,1,1}{D,4,5}{IW,1,5}{VW,0,5}{D,73,12}"}},
        GenARowsInFullCase{"LSU0.LDI.16", {"{D,1,1}{D,26,5}{IW,1,5}{IW,0,5}{D,66,12}",
                                 "{D,26,5}{IR,2,5}{IW,1,5}{IW,0,5}{D,130,12}"}},
        GenARowsInFullCase{"LSU0.LDI.8R", {"{D,11,5}{IR,2,5}{IW,1,5}{VW,0,5}{D,130,12}",
                                 "{D,1,1}{D,11,5}{IW,1,5}{VW,0,5}{D,66,12}"}},
        GenARowsInFullCase{"LSU0.LDIH", {"{0x,1,16}{IW,0,5}{D,898,11}"}},
        GenARowsInFullCase{"LSU0.LDIL", {"{0x,1,16}{IW,0,5}{D,642,11}"}},
        GenARowsInFullCase{"LSU1.LDIL", {"{0x,1,16}{IW,0,5}{D,649,11}"}},
        GenARowsInFullCase{"LSU0.LDO.64.H", {"{0X,2,15}{D,0,3}{IR,1,5}{VW,0,5}{D,706,12}"}},
        GenARowsInFullCase{"LSU0.LDX.32", {"{D,25,5}{IR,2,5}{IR,1,5}{IW,0,5}{D,2178,12}"}},
        GenARowsInFullCase{"LSU1.LDX.32", {"{D,25,5}{IR,2,5}{IR,1,5}{IW,0,5}{D,2185,12}"}},
        GenARowsInFullCase{"LSU0.LDXV", {"{D,0,1}{X,0,5}{IR,1,5}{VW,0,5}{D,322,12}"}},
        GenARowsInFullCase{"LSU0.LDXVI", {"{D,1,1}{IR,2,5}{IW,1,5}{VW,0,5}{D,322,12}"}},
        GenARowsInFullCase{"LSU0.LDD64.H", {}}));

// Stores mirror the loads with an opcode 1024 higher, as ST.32 with 1090 against 66 for LD.32.
// Operand 0 changes from a W kind to an R kind, VR for VW and IR for IW, but operand 1 of the STI
// forms stays IW as it is in LDI.
INSTANTIATE_TEST_SUITE_P(
    LsuStoreRows, GenABruIauPeuLsuRowsInFull,
    ::testing::Values(
        GenARowsInFullCase{"LSU0.ST.128.F16.U8", {"{D,0,1}{D,2,5}{IR,1,5}{VR,0,5}{D,1090,12}"}},
        GenARowsInFullCase{"LSU0.ST.32", {"{D,0,1}{D,25,5}{IR,1,5}{IR,0,5}{D,1090,12}"}},
        GenARowsInFullCase{"LSU0.STA.16", {"{0x,2,17}{0x,1,3}{D,6,3}{IR,0,5}{D,1218,12}",
                                 "{0x,2,17}{E,1,3}{D,6,3}{IR,0,5}{D,1218,12}"}},
        GenARowsInFullCase{"LSU0.STCV.X32", {"{0x,3,4}{D,0,1}{IR,2,5}{IR,1,5}{VR,0,5}{D,1410,12}"}},
        GenARowsInFullCase{"LSU0.STI.128.F16.U8", {"{D,2,5}{IR,2,5}{IW,1,5}{VR,0,5}{D,1154,12}",
                                         "{D,1,1}{D,2,5}{IW,1,5}{VR,0,5}{D,1090,12}"}},
        GenARowsInFullCase{"LSU1.STI.128.F16.U8", {"{D,2,5}{IR,2,5}{IW,1,5}{VR,0,5}{D,1161,12}",
                                         "{D,1,1}{D,2,5}{IW,1,5}{VR,0,5}{D,1097,12}"}},
        GenARowsInFullCase{"LSU0.STI.16", {"{D,1,1}{D,26,5}{IW,1,5}{IR,0,5}{D,1090,12}",
                                 "{D,26,5}{IR,2,5}{IW,1,5}{IR,0,5}{D,1154,12}"}},
        GenARowsInFullCase{"LSU0.STI.64.L", {"{D,1,5}{IR,2,5}{IW,1,5}{VR,0,5}{D,1154,12}",
                                   "{D,1,1}{D,1,5}{IW,1,5}{VR,0,5}{D,1090,12}"}},
        GenARowsInFullCase{"LSU0.STO.64.H", {"{0X,2,15}{D,0,3}{IR,1,5}{VR,0,5}{D,1730,12}"}},
        GenARowsInFullCase{"LSU0.STX.64.L", {"{D,1,5}{IR,2,5}{IR,1,5}{VR,0,5}{D,3202,12}"}},
        GenARowsInFullCase{"LSU0.STXVI", {"{D,1,1}{IR,2,5}{IW,1,5}{VR,0,5}{D,1346,12}"}},
        GenARowsInFullCase{"LSU0.SWZC8", {"{Z,0,24}{X,0,1}{D,2,3}{D,4034,12}"}},
        GenARowsInFullCase{"LSU0.SWZMC4.BYTE", {"{O4,1,8}{W,0,8}{D,1,1}{D,2,3}{D,3970,12}"}},
        GenARowsInFullCase{"LSU0.SWZMC8.H", {"{D,0,4}{O4,1,8}{U,0,12}{D,1,1}{D,2,3}{D,3778,12}"}},
        GenARowsInFullCase{"LSU1.SWZMV8.L", {"{D,0,4}{O4,1,8}{U,0,12}{D,0,1}{D,1,3}{D,3785,12}"}}));

// Rows, mnemonics and size-class split of each block.
struct GenABlockCountsCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // characters that GoogleTest accepts there, which rules out dots and spaces.
    const char* name;
    // A plain function pointer. The LSU lambdas below convert to it because they capture nothing
    // and name their unit inside the body.
    EncodingTable (*rows)();
    size_t rowCount;
    // Counts distinct names, so it falls below rowCount wherever a mnemonic has more than one row.
    size_t mnemonicCount;
    // Indexed by size class 0 to 3. The four numbers must add up to rowCount, as 2+5+12+1 gives 20
    // for BRU.
    int perSizeClass[4];
};

class GenABruIauPeuLsuBlockCounts : public ::testing::TestWithParam<GenABlockCountsCase> {};

// Makes one pass over the block, gathering names in a set and rows per size class, and compares
// the totals afterwards. A row added to a builder therefore needs its count changed here in up to
// four places.
TEST_P(GenABruIauPeuLsuBlockCounts, MatchTheDocumentedTotals) {
    const GenABlockCountsCase& c = GetParam();
    EncodingTable rows = c.rows();
    EXPECT_EQ(rows.size(), c.rowCount);
    std::set<std::string> mnemonics;
    int perClass[4] = {0, 0, 0, 0};
    for (const EncodingEntry& row : rows) {
        mnemonics.insert(row.mnemonic);
        // The size class is used directly as an index, so it has to lie between 0 and 3.
        ++perClass[sizeClassOf(row)];
    }
    EXPECT_EQ(mnemonics.size(), c.mnemonicCount);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(perClass[k], c.perSizeClass[k]) << "size class " << k;
}

// The combined LSU lines are sums of the load and store lines: for LSU0, 140+116 is 256 rows,
// 98+90 is 188 mnemonics and 63+42 is 105 rows of class 1. LSU1 has one row and one mnemonic more,
// LDD64.H. Its fields take 6+5+5+12 = 28 bits, which is class 1, so 63 becomes 64. When a load or
// store count changes, its combined line has to change as well.
INSTANTIATE_TEST_SUITE_P(
    Blocks, GenABruIauPeuLsuBlockCounts,
    ::testing::Values(
        GenABlockCountsCase{"bru", bruRows, 20, 19, {2, 5, 12, 1}},
        GenABlockCountsCase{"iau", iauRows, 63, 49, {0, 13, 15, 35}},
        GenABlockCountsCase{"peu", peuRows, 83, 50, {0, 3, 6, 74}},
        GenABlockCountsCase{"lsu0Loads", [] { return lsuLoadRows(GEN_A_LSU0); }, 140, 98, {0, 63, 49, 28}},
        GenABlockCountsCase{"lsu1Loads", [] { return lsuLoadRows(GEN_A_LSU1); }, 141, 99, {0, 64, 49, 28}},
        GenABlockCountsCase{"lsu0Stores", [] { return lsuStoreRows(GEN_A_LSU0); }, 116, 90, {0, 42, 47, 27}},
        GenABlockCountsCase{"lsu1Stores", [] { return lsuStoreRows(GEN_A_LSU1); }, 116, 90, {0, 42, 47, 27}},
        GenABlockCountsCase{"lsu0", [] { return lsuRows(GEN_A_LSU0); }, 256, 188, {0, 105, 96, 55}},
        GenABlockCountsCase{"lsu1", [] { return lsuRows(GEN_A_LSU1); }, 257, 189, {0, 106, 96, 55}}),
    [](const ::testing::TestParamInfo<GenABlockCountsCase>& info) { return std::string(info.param.name); });

// Applies the same limits to each field of the whole table, which reaches rows that are not
// written out in full above.
TEST(GenABruIauPeuLsuRows, OpcodeFieldCarriesUnitCodeAndEveryFieldFits) {
    for (const EncodingEntry& row : allBruIauPeuLsuRows()) {
        // Attaches the mnemonic and the rendered row to any failure below, since the checks
        // themselves print bare numbers.
        SCOPED_TRACE(row.mnemonic + " " + renderRow(row));
        const EncodingField& op = opcodeField(row);
        EXPECT_STREQ(op.kind, "D");
        // The bounds are met at both ends: NOP has an 8-bit opcode field and the IAU rows have
        // 13-bit ones.
        EXPECT_GE(op.width, 8);
        EXPECT_LE(op.width, 13);
        // Masks off all but the low six bits. For IAU.MULSI, 1990 is 31 * 64 + 6, so the unit code
        // is 6. A unit name without an entry makes at() throw, which fails the test.
        EXPECT_EQ(op.arg & 0x3F, unitCodes.at(unitOf(row.mnemonic)));
        for (const EncodingField& f : row.fields) {
            EXPECT_GE(f.width, 1);
            // The upper limit is reached by the Z field of LSU0.SWZC8, which is 24 bits wide.
            EXPECT_LE(f.width, 24);
            // A D field holds a constant, so its value has to fit its own width. The 10-bit opcode
            // 903 of BRU.RPL is below 1024 and passes, while in a 9-bit field it would not. Other
            // kinds are skipped because their arg is not a value of that width, as in {IR,2,5}.
            if (std::strcmp(f.kind, "D") == 0) {
                EXPECT_GE(f.arg, 0);
                EXPECT_LT(f.arg, 1 << f.width);
            }
            if (std::strcmp(f.kind, "X") == 0) {
                EXPECT_EQ(f.arg, 0);
            }
        }
    }
}

TEST(GenABruIauPeuLsuRows, WordWidthIsEightPlusThePayloadOfTheSizeClass) {
    for (const EncodingEntry& row : allBruIauPeuLsuRows()) {
        int sizeClass = sizeClassOf(row);
        // Class 0 is handled apart because it has no payload, NOP has no entry in payloadWidths,
        // and sizeClass - 1 would be -1. For BRU.BRA, class 3 gives 8+24 = 32, which its fields of
        // 8, 14 and 10 bits add up to. PEU.HOLD in class 1 gives 8+4 = 12.
        int expected = sizeClass == 0 ? 8 : 8 + payloadWidths.at(unitOf(row.mnemonic))[sizeClass - 1];
        EXPECT_EQ(wordWidth(row), expected) << row.mnemonic << " " << renderRow(row);
    }
}

TEST(GenABruIauPeuLsuRows, RowsOfOneMnemonicStandTogetherAndNoneRepeats) {
    EncodingTable rows = allBruIauPeuLsuRows();
    // Holds the mnemonics whose run of rows has ended. A name found here again has rows in two
    // separate places.
    std::set<std::string> closed;
    std::map<std::string, std::set<std::string>> seenRows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& m = rows[i].mnemonic;
        // Runs just where the name changes. For rows A, A, B, A, the step to B closes A, and the
        // step back to A closes B and then finds A already closed, so A is reported as split.
        if (i > 0 && rows[i - 1].mnemonic != m) {
            closed.insert(rows[i - 1].mnemonic);
            EXPECT_EQ(closed.count(m), 0u) << m << " is split";
        }
        // The insert reports false when the same text was already there. The sets are kept per
        // mnemonic because equal rows under different names are allowed: NOP, BRU.INC and BRU.NOP
        // all hold {D,7,8}.
        EXPECT_TRUE(seenRows[m].insert(renderRow(rows[i])).second) << m << " repeats a row";
    }
}

TEST(GenABruIauPeuLsuRows, MnemonicsWithMoreThanOneRow) {
    EncodingTable rows = allBruIauPeuLsuRows();
    std::map<std::string, int> count;
    for (const EncodingEntry& row : rows) ++count[row.mnemonic];
    // Turns the counts round: the key is a number of rows and the value is how many mnemonics have
    // that many. It is filled before the lookups below, because count[...] adds a zero entry for a
    // name that is absent.
    std::map<int, int> byCount;
    for (const auto& [m, n] : count) ++byCount[n];
    // one-row and two-row mnemonics of these blocks; the three- and four-row ones named below
    EXPECT_EQ(byCount[3], 10);
    // The two totals match the names in the loop: five operations in two units give the 10
    // mnemonics with three rows, and CP in both units gives the 2 with four. Together they leave
    // no room for another mnemonic with three or four rows.
    EXPECT_EQ(byCount[4], 2);
    for (const char* unit : {"LSU0", "LSU1"}) {
        for (const char* op : {"CFLUSH", "CINVAL", "CPFL1", "CPFL1L", "CPFL2"})
            EXPECT_EQ(count[std::string(unit) + "." + op], 3) << unit << "." << op;
        EXPECT_EQ(count[std::string(unit) + ".CP"], 4);
    }
    EXPECT_EQ(count["BRU.RPI"], 2);
    EXPECT_EQ(count["NOP"], 1);
}

// Walks both units' tables side by side, so checks made on one LSU above or below carry over to
// the other, apart from the one row taken out first.
TEST(GenALsuRows, Lsu1RepeatsLsu0WithTheOpcodeSevenHigher) {
    // The pair is bound by value, which gives a copy that can be changed. The erase below needs
    // that, as elements of an initializer list are const.
    for (auto [lsu0, lsu1] : {std::pair{lsuLoadRows(GEN_A_LSU0), lsuLoadRows(GEN_A_LSU1)},
                              std::pair{lsuStoreRows(GEN_A_LSU0), lsuStoreRows(GEN_A_LSU1)}}) {
        // LSU0 has no counterpart for this row. Left in, it would make the load tables 140 and 141
        // rows long and shift each later row by one. In the store tables nothing matches and
        // nothing is removed.
        std::erase_if(lsu1, [](const EncodingEntry& row) { return row.mnemonic == "LSU1.LDD64.H"; });
        ASSERT_EQ(lsu0.size(), lsu1.size());
        for (size_t i = 0; i < lsu0.size(); ++i) {
            // Cutting four characters leaves the part from the dot on, so LSU0.LD.32 becomes
            // .LD.32 and is compared as LSU1.LD.32.
            EXPECT_EQ("LSU1" + lsu0[i].mnemonic.substr(4), lsu1[i].mnemonic);
            ASSERT_EQ(lsu0[i].fields.size(), lsu1[i].fields.size());
            // Stops before the last field, the opcode, which is meant to differ and is checked
            // after the loop.
            for (size_t k = 0; k + 1 < lsu0[i].fields.size(); ++k) {
                EXPECT_STREQ(lsu0[i].fields[k].kind, lsu1[i].fields[k].kind);
                EXPECT_EQ(lsu0[i].fields[k].arg, lsu1[i].fields[k].arg);
                EXPECT_EQ(lsu0[i].fields[k].width, lsu1[i].fields[k].width);
            }
            // Adding 7 changes the unit code from 2 to 9 and leaves the higher opcode bits alone,
            // as in 66 to 73 for LD and 130 to 137 for LDI.
            EXPECT_EQ(opcodeField(lsu0[i]).arg + 7, opcodeField(lsu1[i]).arg) << lsu1[i].mnemonic;
        }
    }
}

// Pins the position of the one row that the comparison of the two units takes out, and which
// therefore goes unchecked there.
TEST(GenALsuRows, Lsu1DoubleHighLoadStandsBetweenLdcvAndTheFirstLdi) {
    EncodingTable rows = lsuLoadRows(GEN_A_LSU1);
    auto at = std::find_if(rows.begin(), rows.end(), [](const EncodingEntry& r) { return r.mnemonic == "LSU1.LDD64.H"; });
    // Must stop the test when the row is absent, since the neighbours are read through this
    // iterator. The row also needs one neighbour on each side.
    ASSERT_NE(at, rows.end());
    EXPECT_EQ(std::prev(at)->mnemonic, "LSU1.LDCV.X32");
    EXPECT_EQ(std::next(at)->mnemonic, "LSU1.LDI.128.F16.F32");
}

// Looks at the loads of LSU0 and the stores of LSU1. The row-by-row comparison of the units
// carries both results over to the other LSU.
TEST(GenALsuRows, FirstAndLastMnemonicsOfEachBlock) {
    EncodingTable loads = lsuLoadRows(GEN_A_LSU0);
    EncodingTable stores = lsuStoreRows(GEN_A_LSU1);
    EXPECT_EQ(loads.front().mnemonic, "LSU0.BYPASS_OFF");
    EXPECT_EQ(loads.back().mnemonic, "LSU0.LDXVI");
    EXPECT_EQ(stores.front().mnemonic, "LSU1.ST.128.F16.U8");
    EXPECT_EQ(stores.back().mnemonic, "LSU1.SWZV8");
    EXPECT_EQ(iauRows().front().mnemonic, "IAU.ABS");
    EXPECT_EQ(iauRows().back().mnemonic, "IAU.ZEROS");
    EXPECT_EQ(peuRows().front().mnemonic, "PEU.ANDACC");
    EXPECT_EQ(peuRows().back().mnemonic, "PEU.PVV8");
}

// The mnemonic order of a block, as the table lists it.
static std::vector<std::string> mnemonicSequence(const EncodingTable& rows) {
    std::vector<std::string> sequence;
    // Adds a name only when it differs from the one before, so the rows ADD, ADD, ADDCI give ADD,
    // ADDCI. A mnemonic split into two runs would appear twice and break the comparison with a
    // list that names it once.
    for (const EncodingEntry& row : rows)
        if (sequence.empty() || sequence.back() != row.mnemonic) sequence.push_back(row.mnemonic);
    return sequence;
}

TEST(GenABruIauPeuLsuRows, IauAndPeuMnemonicsStandInTheirListedOrder) {
    // The order is close to alphabetical but not a plain sort: IAU.CLAMP0 stands before IAU.CLAMP.
    // Sorting the builder's rows would therefore fail here.
    EXPECT_EQ(mnemonicSequence(iauRows()), (std::vector<std::string>{
        "IAU.ABS", "IAU.ABSCI", "IAU.ADD", "IAU.ADDCI", "IAU.ADDSI", "IAU.ADDSU", "IAU.ALIGN", "IAU.AND",
        "IAU.AVG", "IAU.BSF", "IAU.BSFINV", "IAU.BSR", "IAU.BSRINV", "IAU.CLAMP0", "IAU.CLAMP", "IAU.CMPI",
        "IAU.DECCMP", "IAU.FEXTI", "IAU.FEXTJI", "IAU.FEXTJU", "IAU.FEXTU", "IAU.FINS", "IAU.FINSJ", "IAU.INCS",
        "IAU.LMULH", "IAU.LMULL", "IAU.MAXI", "IAU.MAXU", "IAU.MINI", "IAU.MINU", "IAU.MUL", "IAU.MULSI",
        "IAU.MULSU", "IAU.NOT", "IAU.ONES", "IAU.OR", "IAU.ROL", "IAU.RVRS", "IAU.SHD", "IAU.SHL",
        "IAU.SHR.I32", "IAU.SHR.U32", "IAU.SUB", "IAU.SUBCI", "IAU.SUBSI", "IAU.SUBSU", "IAU.XOR", "IAU.XORT",
        "IAU.ZEROS"}));
    // Names compare character by character, not by number, so PC16C stands before PC1C and PVL032
    // before PVL08.
    EXPECT_EQ(mnemonicSequence(peuRows()), (std::vector<std::string>{
        "PEU.ANDACC", "PEU.HOLD", "PEU.ORACC", "PEU.PC16C.AND", "PEU.PC16C.OR", "PEU.PC1C", "PEU.PC1I",
        "PEU.PC1S", "PEU.PC2C.AND", "PEU.PC2C.OR", "PEU.PC2S.AND", "PEU.PC2S.OR", "PEU.PC4C.AND",
        "PEU.PC4C.OR", "PEU.PC4S.AND", "PEU.PC4S.OR", "PEU.PC8C.AND", "PEU.PC8C.OR", "PEU.PCC0I.AND",
        "PEU.PCC0I.OR", "PEU.PCC1I.AND", "PEU.PCC1I.OR", "PEU.PCCX.EQ", "PEU.PCCX.NEQ", "PEU.PCIX.EQ",
        "PEU.PCIX.NEQ", "PEU.PCXC", "PEU.PCXS", "PEU.PL0EN4.BYTE", "PEU.PL0EN4.WORD", "PEU.PL1EN4.BYTE",
        "PEU.PL1EN4.WORD", "PEU.PSEN4.BYTE", "PEU.PSEN4.WORD", "PEU.PVEN4.BYTE", "PEU.PVEN4.WORD",
        "PEU.PVEN8", "PEU.PVEN8C", "PEU.PVL016", "PEU.PVL032", "PEU.PVL08", "PEU.PVL116", "PEU.PVL132",
        "PEU.PVL18", "PEU.PVS16", "PEU.PVS32", "PEU.PVS8", "PEU.PVV16", "PEU.PVV32", "PEU.PVV8"}));
}

// The major opcode (opcode field >> 8) the IAU and PEU mnemonics carry.
TEST(GenABruIauPeuLsuRows, MajorOpcodesOfIauAndPeu) {
    // Bits 6 and 7 of the opcode lie between the unit code and this number and are not covered, so
    // mnemonics may share a major opcode. IAU.XORT with 4422 and IAU.ALIGN with 4550 both give 17
    // and differ in those two bits.
    static const std::map<std::string, int> major = {
        {"IAU.ADDCI", 6}, {"IAU.AND", 16}, {"IAU.AVG", 8}, {"IAU.FEXTJI", 20}, {"IAU.FEXTJU", 21},
        {"IAU.FINSJ", 19}, {"IAU.LMULH", 5}, {"IAU.LMULL", 4}, {"IAU.MAXI", 1}, {"IAU.MAXU", 0},
        {"IAU.MINI", 3}, {"IAU.MINU", 2}, {"IAU.OR", 17}, {"IAU.SUBCI", 7}, {"IAU.XOR", 18},
        {"IAU.ABS", 4}, {"IAU.ABSCI", 4}, {"IAU.BSF", 9}, {"IAU.BSFINV", 9}, {"IAU.BSR", 8},
        {"IAU.BSRINV", 8}, {"IAU.NOT", 16}, {"IAU.ONES", 3}, {"IAU.RVRS", 18}, {"IAU.XORT", 17},
        {"IAU.ZEROS", 3}, {"IAU.ADD", 0}, {"IAU.ADDSI", 9}, {"IAU.ADDSU", 8}, {"IAU.MUL", 2},
        {"IAU.MULSI", 7}, {"IAU.MULSU", 6}, {"IAU.SUB", 1}, {"IAU.SUBSI", 11}, {"IAU.SUBSU", 10},
        {"IAU.ROL", 5}, {"IAU.SHL", 12}, {"IAU.SHD", 14}, {"IAU.SHR.I32", 14}, {"IAU.SHR.U32", 14},
        {"IAU.ALIGN", 17}, {"IAU.CLAMP0", 16}, {"IAU.CLAMP", 16}, {"IAU.CMPI", 6}, {"IAU.DECCMP", 6},
        {"IAU.FEXTI", 20}, {"IAU.FEXTU", 21}, {"IAU.FINS", 18}, {"IAU.INCS", 3},
        {"PEU.ANDACC", 2}, {"PEU.HOLD", 0}, {"PEU.ORACC", 3}, {"PEU.PC1C", 11}, {"PEU.PC1I", 9},
        {"PEU.PC1S", 10}, {"PEU.PC16C.AND", 1}, {"PEU.PC16C.OR", 1}, {"PEU.PC2C.AND", 1}, {"PEU.PC2C.OR", 1},
        {"PEU.PC2S.AND", 0}, {"PEU.PC2S.OR", 0}, {"PEU.PC4C.AND", 1}, {"PEU.PC4C.OR", 1},
        {"PEU.PC4S.AND", 0}, {"PEU.PC4S.OR", 0}, {"PEU.PC8C.AND", 1}, {"PEU.PC8C.OR", 1},
        {"PEU.PCC0I.AND", 4}, {"PEU.PCC0I.OR", 4}, {"PEU.PCC1I.AND", 4}, {"PEU.PCC1I.OR", 4},
        {"PEU.PCCX.EQ", 5}, {"PEU.PCCX.NEQ", 5}, {"PEU.PCIX.EQ", 5}, {"PEU.PCIX.NEQ", 5},
        {"PEU.PCXC", 3}, {"PEU.PCXS", 2}, {"PEU.PL0EN4.BYTE", 12}, {"PEU.PL0EN4.WORD", 12},
        {"PEU.PL1EN4.BYTE", 12}, {"PEU.PL1EN4.WORD", 12}, {"PEU.PSEN4.BYTE", 12}, {"PEU.PSEN4.WORD", 12},
        {"PEU.PVEN4.BYTE", 12}, {"PEU.PVEN4.WORD", 12}, {"PEU.PVEN8", 13}, {"PEU.PVEN8C", 14},
        {"PEU.PVL016", 11}, {"PEU.PVL032", 11}, {"PEU.PVL08", 11}, {"PEU.PVL116", 11}, {"PEU.PVL132", 11},
        {"PEU.PVL18", 11}, {"PEU.PVS16", 11}, {"PEU.PVS32", 11}, {"PEU.PVS8", 11}, {"PEU.PVV16", 11},
        {"PEU.PVV32", 11}, {"PEU.PVV8", 11},
    };
    EncodingTable rows = iauRows();
    EncodingTable peu = peuRows();
    // Joins both blocks into one table so that a single loop and a single map cover them.
    rows.insert(rows.end(), peu.begin(), peu.end());
    std::set<std::string> seen;
    for (const EncodingEntry& row : rows) {
        // Stops with the mnemonic's name when a row has no entry in the map, before at() would
        // throw on it.
        ASSERT_TRUE(major.count(row.mnemonic)) << row.mnemonic;
        EXPECT_EQ(opcodeField(row).arg >> 8, major.at(row.mnemonic)) << row.mnemonic;
        seen.insert(row.mnemonic);
    }
    // Checks the other direction. The loop proves that each row's name is in the map, and equal
    // sizes then prove that no map entry lacks a row.
    EXPECT_EQ(seen.size(), major.size());
}

// Every store family's opcode field is 1024 above that of its load family.
TEST(GenALsuRows, StoreOpcodesAre1024AboveTheirLoads) {
    // Conversions name their two types in the opposite order on the store side, so LDI.128.F16.F32
    // is paired with STI.128.F32.F16.
    static const char* const pairs[][2] = {
        {"LD.32", "ST.32"},        {"LDI.32", "STI.32"},         {"LDI.128.F16.F32", "STI.128.F32.F16"},
        {"LDA.8", "STA.8"},        {"LDO.64.L", "STO.64.L"},     {"LDX.16", "STX.16"},
        {"LDXV", "STXV"},          {"LDXVI", "STXVI"},           {"LDCV.X32", "STCV.X32"},
    };
    EncodingTable rows = lsuRows(GEN_A_LSU0);
    for (const auto& pair : pairs) {
        auto loads = rowsOf(rows, std::string("LSU0.") + pair[0]);
        auto stores = rowsOf(rows, std::string("LSU0.") + pair[1]);
        // Rows are paired by position, so both sides need the same number of forms in the same
        // order. The first form of LDI.128.F16.F32 has opcode 130 and must meet a store form with
        // 1154, and the second has 66 and must meet 1090.
        ASSERT_EQ(loads.size(), stores.size()) << pair[0];
        // Two empty lists would pass the size check and skip the loop, so a misspelt pair has to
        // be caught here.
        ASSERT_FALSE(loads.empty()) << pair[0];
        for (size_t i = 0; i < loads.size(); ++i)
            EXPECT_EQ(opcodeField(*loads[i]).arg + 1024, opcodeField(*stores[i]).arg) << pair[1];
    }
}

// Format codes and the register kind of operand 0, per suffix, in LD, LDI
// and LDX alike (and ST, STI, STX).
TEST(GenALsuRows, FormatCodesOfEverySuffix) {
    // Codes below 24 go with the vector register kind and codes from 24 up with the integer one.
    // The suffixes 16R, 32R and 8R have codes 9 to 11 and appear among the loads alone.
    static const std::pair<const char*, int> loadCodes[] = {
        {"128.F16.F32", 4}, {"128.I16.I32", 6}, {"128.I8.I16", 8}, {"128.RGB1555", 13}, {"128.RGB4444", 14},
        {"128.RGB565", 12}, {"128.U16.U32", 5}, {"128.U8.F16", 2}, {"128.U8F.F16", 3}, {"128.U8.U16", 7},
        {"16", 26}, {"16R", 10}, {"32", 25}, {"32.I16.I32", 28}, {"32.I8.I32", 29}, {"32R", 9},
        {"32.U16.U32", 30}, {"32.U8.U32", 31}, {"64", 24}, {"64.H", 0}, {"64.L", 1}, {"8", 27}, {"8R", 11},
    };
    static const std::pair<const char*, int> storeCodes[] = {
        {"64.H", 0}, {"64.L", 1}, {"128.F16.U8", 2}, {"128.F16.U8F", 3}, {"128.F32.F16", 4},
        {"128.U32.U16", 5}, {"128.I32.I16", 6}, {"128.U16.U8", 7}, {"128.I16.I8", 8}, {"128.RGB565", 12},
        {"128.RGB1555", 13}, {"128.RGB4444", 14}, {"64", 24}, {"32", 25}, {"16", 26}, {"8", 27},
        {"32.I32.I16", 28}, {"32.I32.I8", 29}, {"32.U32.U16", 30}, {"32.U32.U8", 31},
    };
    EncodingTable rows = lsuRows(GEN_A_LSU1);
    // Checks all rows of one family and suffix. An ASSERT in here returns from this lambda only,
    // so the loops that call it go on to the next suffix and a run can report several wrong
    // mnemonics.
    auto check = [&](const char* family, const char* suffix, int code, const char* vectorKind,
                     const char* integerKind) {
        std::string mnemonic = std::string("LSU1.") + family + "." + suffix;
        auto found = rowsOf(rows, mnemonic);
        ASSERT_FALSE(found.empty()) << mnemonic;
        for (const EncodingEntry* row : found) {
            // the format code is the 5-bit constant; operand 0 sits just above the opcode field
            auto codeField = std::find_if(row->fields.begin(), row->fields.end(),
                                          [](const EncodingField& f) { return f.width == 5 && std::strcmp(f.kind, "D") == 0; });
            // The field is searched for because its place varies: it comes first in LDX and second
            // in LD, after the one-bit constant. Register fields are 5 bits wide too but have
            // other kinds, so the search passes over them.
            ASSERT_NE(codeField, row->fields.end()) << mnemonic;
            EXPECT_EQ(codeField->arg, code) << mnemonic;
            const EncodingField& operand0 = row->fields[row->fields.size() - 2];
            EXPECT_EQ(operand0.arg, 0) << mnemonic;
            // Code 24, the plain 64 suffix, is the first to use the integer kind, while 64.H and
            // 64.L with codes 0 and 1 use the vector kind.
            EXPECT_STREQ(operand0.kind, code < 24 ? vectorKind : integerKind) << mnemonic;
        }
    };
    for (const auto& [suffix, code] : loadCodes)
        for (const char* family : {"LD", "LDI", "LDX"}) check(family, suffix, code, "VW", "IW");
    // Stores read operand 0, so the expected kinds are VR and IR in place of VW and IW. The limit
    // of 24 stays the same.
    for (const auto& [suffix, code] : storeCodes)
        for (const char* family : {"ST", "STI", "STX"}) check(family, suffix, code, "VR", "IR");
}

// Width codes of the absolute and offset forms.
TEST(GenALsuRows, WidthCodesOfAbsoluteAndOffsetForms) {
    // A separate numbering from the 5-bit format codes: the suffix 32 is 5 here but 25 there. The
    // two are not interchangeable, although 64.H and 64.L happen to be 0 and 1 in both.
    static const std::pair<const char*, int> widthCodes[] = {
        {"64.H", 0}, {"64.L", 1}, {"64", 4}, {"32", 5}, {"16", 6}, {"8", 7},
    };
    EncodingTable rows = lsuRows(GEN_A_LSU0);
    for (const auto& [suffix, code] : widthCodes) {
        for (const char* family : {"LDA", "LDO", "STA", "STO"}) {
            std::string mnemonic = std::string("LSU0.") + family + "." + suffix;
            auto found = rowsOf(rows, mnemonic);
            // The third letter tells the absolute families, LDA and STA, from the offset ones, LDO
            // and STO. An absolute mnemonic has two rows, one with kind 0x and one with kind E in
            // its segment field.
            ASSERT_EQ(found.size(), family[2] == 'A' ? 2u : 1u) << mnemonic;
            // absolute forms carry the segment field before the width code
            size_t widthAt = family[2] == 'A' ? 2 : 1;
            for (const EncodingEntry* row : found) {
                EXPECT_EQ(row->fields[widthAt].arg, code) << mnemonic;
                EXPECT_EQ(row->fields[widthAt].width, 3) << mnemonic;
                bool load = family[0] == 'L';
                // Codes 0 and 1, for 64.H and 64.L, take a vector register and codes 4 to 7 an
                // integer one. The family's first letter then chooses the W kind for a load or the
                // R kind for a store.
                const char* expectedKind = code < 4 ? (load ? "VW" : "VR") : (load ? "IW" : "IR");
                // Operand 0 is at index 3 in both layouts. The absolute form has address, segment
                // and width code before it, and the offset form has offset, width code and base
                // register.
                EXPECT_STREQ(row->fields[3].kind, expectedKind) << mnemonic;
            }
        }
    }
}

// Load and store format codes agree for the same width and, for the 128-bit
// conversions, for the two type names in the other order.
TEST(GenALsuRows, LoadAndStoreShareFormatCodes) {
    // The conversion pairs swap their type names, so LD.128.U8.F16 and ST.128.F16.U8 must both
    // carry code 2. Suffixes without a conversion pair, such as 64.H and 128.RGB565, are spelt
    // alike on both sides.
    static const char* const pairs[][2] = {
        {"LD.32", "ST.32"}, {"LD.128.U8.F16", "ST.128.F16.U8"}, {"LD.32.I16.I32", "ST.32.I32.I16"},
        {"LD.64.H", "ST.64.H"}, {"LD.128.RGB565", "ST.128.RGB565"},
    };
    EncodingTable rows = lsuRows(GEN_A_LSU0);
    for (const auto& pair : pairs) {
        auto load = rowsOf(rows, std::string("LSU0.") + pair[0]);
        auto store = rowsOf(rows, std::string("LSU0.") + pair[1]);
        // LD and ST have a single row per mnemonic, and the exact count also guards the [0]
        // lookups below.
        ASSERT_EQ(load.size(), 1u);
        ASSERT_EQ(store.size(), 1u);
        // The format code is at index 1 because LD and ST rows begin with the one-bit constant
        // {D,0,1}. LDX rows begin with the code itself, so this index would not suit them.
        EXPECT_EQ(load[0]->fields[1].arg, store[0]->fields[1].arg) << pair[0];
    }
}
