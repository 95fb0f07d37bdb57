// The generation-B resource rows of the NOP, branch, CMU, IAU and predicate
// blocks as the builder hands them over: block sizes and places, the CMU copy
// runs among the other CMU families, their build order, flags and cycles,
// usage totals, and the rows written out in full, field by field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <string_view>
#include <tuple>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/instr_resource_table.h"
#include "analyzer/resource_names.h"
#include "analyzer/resource_table.h"
#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer_fixture.h"
#include "assembler/asm_instruction.h"
#include "common/chip.h"
#include "common/instr_resource_record.h"
#include "analyzer/tables/gen_b_blocks.h"
#include "support/gen_b_resource_row_queries.h"

namespace gen_b_nop_bru_cmu_iau_peu_rows {

using gen_b_resource_row_queries::blockRows;
using gen_b_resource_row_queries::genBTableRows;
using gen_b_resource_row_queries::latencyOf;
using gen_b_resource_row_queries::parseUsagesNotation;
using gen_b_resource_row_queries::resourceIdOf;
using gen_b_resource_row_queries::usageTuplesOf;

// The prefix is matched literally, dots included, so callers choose with the trailing dot whether
// a longer family name counts. "CMU.CLAMP." leaves out CMU.CLAMP0.F32, and "LSU" without a dot
// takes whatever name starts with those letters. The text must be a terminated string, because its
// length is measured here.
bool startsWith(const char* text, std::string_view prefix) { return std::string_view(text).starts_with(prefix); }

bool isCopyRow(const InstrResourceRecord& row) { return startsWith(row.mnemonic, "CMU.CP."); }

// The occurrence-th row (0 the first) of a mnemonic and signature.
const InstrResourceRecord* findRow(const ResourceRecords& rows, std::string_view mnemonic,
                                   std::string_view signature, int occurrence = 0) {
    // The countdown stands last in the condition, so short-circuiting lowers it just for rows that
    // match both texts. With occurrence 1 the first match compares 1 with 0, fails and leaves 0,
    // and the second match is returned. The pointer leads into rows, which must therefore outlive
    // it.
    for (const InstrResourceRecord& row : rows)
        if (mnemonic == row.mnemonic && signature == row.signature && occurrence-- == 0) return &row;
    // Null means the form has fewer matches than asked for. The missing-form test relies on this
    // result, and tests that go on to use the row have to assert against null first.
    return nullptr;
}

// Finds the first row of a form by position instead of by pointer, so that a caller can walk on to
// the rows that follow it in build order.
std::size_t indexOfRow(const ResourceRecords& rows, std::string_view mnemonic, std::string_view signature) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (mnemonic == rows[i].mnemonic && signature == rows[i].signature) return i;
    // An absent form yields the table size, one past the last index. The caller adds the length of
    // a non-empty stretch to it and compares with the table size, so a missing first row fails
    // that check before anything is indexed.
    return rows.size();
}

// Expected totals of one builder's output. The six kind counts must add up to the usage total,
// because each usage is counted under one kind: for NOP and BRU 29 + 32 + 38 + 1 = 100, for PEU 53
// + 42 = 95. When a row is added or changed, rows, usages, operandUsages and the kind counts have
// to be brought along together.
struct Block {
    const char* name;
    void (*append)(ResourceRecords&);
    std::size_t rows;
    std::size_t usages;
    // Counts the usages whose first id is negative, which is how a row refers to one of its
    // operands instead of a fixed resource. They are included in the usage total as well, so the
    // PEU block, with 0 here, names fixed resources alone.
    std::size_t operandUsages;
    std::size_t kindCounts[6];  // OCCUPY, READ, WRITE, READ_WRITE, WRITE_LOW, WRITE_HIGH
};

// The row counts also fix the block positions used further down: 21 NOP and BRU rows put CMU at
// index 21, 21 + 666 = 687 is the first IAU row, and 687 + 63 = 750 is the index after the last
// one. A changed count here moves those numbers too.
const Block kBlocks[] = {
    {"NOP and BRU", appendNopBruResourceRowsGenB, 21, 100, 7, {29, 32, 38, 1, 0, 0}},
    {"CMU", appendCmuResourceRowsGenB, 666, 4084, 1432, {2570, 812, 678, 24, 0, 0}},
    {"IAU", appendIauResourceRowsGenB, 63, 447, 155, {222, 95, 126, 4, 0, 0}},
    {"PEU", appendPeuResourceRowsGenB, 53, 95, 0, {53, 42, 0, 0, 0, 0}},
};

TEST(GenBNopBruCmuIauPeuRows, BlocksHoldTheirRowsAndUsages) {
    for (const Block& block : kBlocks) {
        // Each builder runs on its own here, so a wrong total points to one block and does not
        // depend on what stands before it in the full table.
        const ResourceRecords rows = blockRows(block.append);
        EXPECT_EQ(rows.size(), block.rows) << block.name;
        std::size_t usages = 0;
        std::size_t operandUsages = 0;
        std::size_t kinds[6] = {};
        for (const InstrResourceRecord& row : rows) {
            usages += row.usages.size();
            for (const ResourceUsage& usage : row.usages) {
                operandUsages += usage.first < 0 ? 1 : 0;
                // These two checks are assertions, not expectations, because the kind becomes an
                // array index right after them. Kinds start at 1, hence the subtraction: OCCUPY is
                // counted in slot 0 and WRITE_HIGH in slot 5. A kind outside that range ends the
                // test before the array is touched.
                ASSERT_GE(usage.kind, OCCUPY) << row.mnemonic;
                ASSERT_LE(usage.kind, WRITE_HIGH) << row.mnemonic;
                ++kinds[usage.kind - 1];
            }
        }
        EXPECT_EQ(usages, block.usages) << block.name;
        EXPECT_EQ(operandUsages, block.operandUsages) << block.name;
        for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(kinds[kind], block.kindCounts[kind]) << block.name << kind;
    }
}

// Every row holds its unit once, directly after its operand usages, and
// names no id outside the generation's table.
TEST(GenBNopBruCmuIauPeuRows, EveryRowHoldsItsUnitOnceAfterItsOperandUsages) {
    // Ties a builder to the id of the execution unit its rows must occupy and to the prefix of its
    // mnemonics. The four units have ids 1, 7, 4 and 0, all within 0 to 7, which is the range the
    // loop over the remaining usages excludes.
    struct UnitCase {
        void (*append)(ResourceRecords&);
        int32_t unit;
        std::string_view prefix;
    };
    const UnitCase cases[] = {
        {appendNopBruResourceRowsGenB, 1, "BRU."}, {appendCmuResourceRowsGenB, 7, "CMU."},
        {appendIauResourceRowsGenB, 4, "IAU."},    {appendPeuResourceRowsGenB, 0, "PEU."},
    };
    for (const UnitCase& c : cases) {
        for (const InstrResourceRecord& row : blockRows(c.append)) {
            // NOP is named separately because it sits in the branch block and occupies the branch
            // unit, yet has no "BRU." in front of its name.
            EXPECT_TRUE(startsWith(row.mnemonic, c.prefix) || std::string_view(row.mnemonic) == "NOP") << row.mnemonic;
            // Counts the leading run of operand usages, which stops at the first id that is not
            // negative. For CMU.ALIGNVEC "vvvi" the run is four long, so the unit is expected at
            // index 4; for NOP it is empty and the unit stands at index 0.
            std::size_t operandUsages = 0;
            while (operandUsages < row.usages.size() && row.usages[operandUsages].first < 0) ++operandUsages;
            // Strictly less, since one more usage must follow the operands for the unit to exist.
            // Without this a row made up of operand usages alone would be read past its end on the
            // next line.
            ASSERT_LT(operandUsages, row.usages.size()) << row.mnemonic;
            const ResourceUsage& unit = row.usages[operandUsages];
            // The whole tuple is compared, so the unit must be a single id, be occupied and not
            // read or written, and be held in cycle 0 alone. A unit held over a range of ids or in
            // a later cycle fails here.
            EXPECT_EQ(std::make_tuple(unit.first, unit.last, unit.kind, unit.fromCycle, unit.toCycle),
                      std::make_tuple(c.unit, c.unit, int32_t{OCCUPY}, 0, 0))
                << row.mnemonic << " \"" << row.signature << "\"";
            // Behind the unit, an id above 7 rules out two things at once: a second unit, whose id
            // would lie in 0 to 7, and an operand usage out of place, whose id would be negative.
            // The upper bound 654 is the last id of a table of 655 names, the size that the
            // number-operand test below starts from.
            for (std::size_t j = operandUsages + 1; j < row.usages.size(); ++j) {
                const ResourceUsage& usage = row.usages[j];
                EXPECT_GT(usage.first, 7) << row.mnemonic << " \"" << row.signature << "\" usage " << j;
                EXPECT_LE(usage.last, 654) << row.mnemonic;
                EXPECT_LE(usage.first, usage.last) << row.mnemonic;
            }
            // An operand contributes at most one usage, so a row cannot have more of them than its
            // signature has characters. It may have fewer: IAU.FINS "iimm" has four characters and
            // two operand usages.
            EXPECT_LE(operandUsages, std::strlen(row.signature)) << row.mnemonic << " \"" << row.signature << "\"";
        }
    }
}

// The blocks follow one another in the table: NOP and BRU, CMU, IAU, the LSU
// rows, then PEU.
TEST(GenBNopBruCmuIauPeuRows, BlocksStandInBuildOrder) {
    const ResourceRecords& rows = genBTableRows();
    std::size_t position = 0;
    std::size_t lsuRows = 0;
    // The LSU rows are counted over the whole table, but the sum 750 + lsuRows is right for the
    // PEU block only if they all stand between IAU and PEU. An LSU row placed after PEU would push
    // the computed start too far and make the comparison below fail.
    for (const InstrResourceRecord& row : rows) lsuRows += startsWith(row.mnemonic, "LSU") ? 1 : 0;
    struct Placed {
        void (*append)(ResourceRecords&);
        std::size_t first;
    };
    const Placed placed[] = {
        {appendNopBruResourceRowsGenB, 0},
        {appendCmuResourceRowsGenB, 21},
        {appendIauResourceRowsGenB, 687},
        {appendPeuResourceRowsGenB, 750 + lsuRows},
    };
    for (const Placed& block : placed) {
        const ResourceRecords own = blockRows(block.append);
        // Bounds the whole block before the loop indexes the table, so a table that is too short
        // ends the test instead of being read past its end.
        ASSERT_LE(block.first + own.size(), rows.size());
        // Compares the block built alone with the same stretch of the full table, in mnemonic,
        // signature, flags and usages. Both come from the builders, so this proves place and
        // order; the contents themselves are checked against hand-written values in the other
        // tests.
        for (std::size_t i = 0; i < own.size(); ++i) {
            position = block.first + i;
            EXPECT_STREQ(rows[position].mnemonic, own[i].mnemonic) << position;
            EXPECT_STREQ(rows[position].signature, own[i].signature) << position;
            EXPECT_EQ(rows[position].flags, own[i].flags) << position;
            EXPECT_EQ(usageTuplesOf(rows[position]), usageTuplesOf(own[i])) << position;
        }
    }
    // For a table of 2675 rows the PEU block must begin at 1896, which amounts to 1896 - 750 =
    // 1146 LSU rows. With another table size the position is held just by the row comparison
    // above.
    if (rows.size() == 2675) {
        EXPECT_EQ(750 + lsuRows, 1896u);
    }
    EXPECT_EQ(std::string_view(rows[0].mnemonic), "NOP");
    // Index 749 is the last IAU row, 687 + 63 - 1. Together with the check on row 0 it pins the
    // two ends of the first three blocks by name, without going through the builders.
    EXPECT_EQ(std::string_view(rows[749].mnemonic), "IAU.XORT");
}

// Positions of the CMU block that start or end a family run, and the runs of
// typed copies between them.
TEST(GenBNopBruCmuIauPeuRows, CmuCopyRunsStandBetweenTheOtherFamilies) {
    const ResourceRecords& rows = genBTableRows();
    // Both ends are inclusive and are indices into the full table, not into the CMU block. The
    // runs hold 34, 45, 260 and 102 rows, together 441, which is the number of rows the flag test
    // expects to carry INSTR_CONFLICT_GROUP_A.
    const std::pair<std::size_t, std::size_t> copyRuns[] = {{118, 151}, {153, 197}, {217, 476}, {562, 663}};
    // Indices 21 to 686 are the 666 CMU rows. Equality with inRun checks both directions: a copy
    // outside the runs fails, and so does another family's row inside one. Inserting a row
    // therefore shifts the runs behind it and has to be followed up in copyRuns and in the
    // landmarks.
    for (std::size_t i = 21; i <= 686; ++i) {
        bool inRun = false;
        for (auto [first, last] : copyRuns) inRun = inRun || (i >= first && i <= last);
        EXPECT_EQ(isCopyRow(rows[i]), inRun) << i << " " << rows[i].mnemonic;
    }
    struct Landmark {
        std::size_t index;
        const char* mnemonic;
        const char* signature;
    };
    // The landmarks name the rows on either side of a border. CMU.CPIT at 152 is the single row
    // between the first two runs, 198 to 216 separate the second from the third, and 477 to 561
    // the third from the fourth. Rows 217 to 219 also show the form order: two conversions in "cc"
    // before the first returns in "cr".
    const Landmark landmarks[] = {
        {21, "CMU.ALIGNVEC", "vvvm"},         {29, "CMU.CLAMP0.F32", "vvv"},
        {70, "CMU.CLAMPAB.U8", "vvv"},        {71, "CMU.CMASK", "vim"},
        {72, "CMU.CMII.F32", "ii"},           {117, "CMU.CMZ.I8", "v"},
        {118, "CMU.CP.8", "cc"},              {137, "CMU.CP.128", "iv"},
        {138, "CMU.CP.8", "vvii"},            {151, "CMU.CP.64", "ivi"},
        {152, "CMU.CPIT", "mi"},              {153, "CMU.CP.128.32.R", "vi"},
        {156, "CMU.CP.128.U32.U16.R", "vi"},  {197, "CMU.CP.128.U8F.F16.R", "vr"},
        {198, "CMU.CPTI", "im"},              {216, "CMU.CPZI", "i3"},
        {217, "CMU.CP.8.F16.U8FS", "cc"},     {218, "CMU.CP.8.F32.U8FS", "cc"},
        {219, "CMU.CP.8.F16.U8FS", "cr"},     {476, "CMU.CP.128.I16.I32", "ic"},
        {477, "CMU.LUT.I32", "ii0"},          {515, "CMU.LUTW.X8", "ii3"},
        {516, "CMU.MAX.F32", "iii"},          {551, "CMU.MIN.U8", "vvv"},
        {552, "CMU.SHLIV.X32", "vvi"},        {561, "CMU.ROT4R", "vv"},
        {562, "CMU.CP.16.U8.F16", "cc"},      {663, "CMU.CP.128.U16.U32", "ic"},
        {664, "CMU.VDILV.X32", "vvvv"},       {686, "CMU.VSZM.BYTE", "iim"},
    };
    for (const Landmark& landmark : landmarks) {
        EXPECT_EQ(std::string_view(rows[landmark.index].mnemonic), landmark.mnemonic) << landmark.index;
        EXPECT_EQ(std::string_view(rows[landmark.index].signature), landmark.signature) << landmark.index;
    }
}

// Stretches of the copy grids in their build order: form by form, line by line
// within a form, and the rows placed outside that order.
TEST(GenBNopBruCmuIauPeuRows, CopyGridsBuildFormByForm) {
    // A list of forms that must follow one another in the table without a gap. Where the stretch
    // stands is not written down; it is looked up from its first row, so a stretch stays valid
    // when rows are added elsewhere.
    struct Stretch {
        const char* name;
        std::vector<std::pair<const char*, const char*>> rows;
    };
    // Several lists end with the first row of the next form, which proves that the previous form
    // is complete. In the first one, three conversions come in their "c" destination from a
    // vector, the same three from a register, five in the "i" forms, and then U8F.F32 "ic" opens
    // the next form. The second letter may differ between lines of one form: the conversions to
    // U8FS have "cv" where their neighbours have "cc".
    const Stretch stretches[] = {
        {"size-32 U8F and float-width grid",
         {{"CMU.CP.32.U8F.F32", "cc"}, {"CMU.CP.32.F32.U8FS", "cv"}, {"CMU.CP.32.F16.F32", "cc"},
          {"CMU.CP.32.U8F.F32", "cr"}, {"CMU.CP.32.F32.U8FS", "ci"}, {"CMU.CP.32.F16.F32", "cr"},
          {"CMU.CP.32.U8F.F32", "ir"}, {"CMU.CP.32.F32.U8FS", "ii"}, {"CMU.CP.32.F16.F32", "ir"},
          {"CMU.CP.32.U8F.F16", "ir"}, {"CMU.CP.32.F16.U8FS", "ii"}, {"CMU.CP.32.U8F.F32", "ic"}}},
        {"signed size-64 float-to-integer grid",
         {{"CMU.CP.64.F16.I8S", "cv"}, {"CMU.CP.64.F32.I16S", "cv"}, {"CMU.CP.64.F16.I8S", "ci"},
          {"CMU.CP.64.F32.I16S", "ci"}, {"CMU.CP.64.F16.I16S", "ii"}, {"CMU.CP.64.F16.I8S", "ii"},
          {"CMU.CP.64.F32.I16S", "ii"}, {"CMU.CP.64.F16.I8S", "iv"}, {"CMU.CP.64.F32.I16S", "iv"}}},
        {"signed size-128 integer-to-float vector-integer column",
         {{"CMU.CP.128.I8.F16", "vi"}, {"CMU.CP.128.I8.F32", "vi"}, {"CMU.CP.128.I16.F32", "vi"},
          {"CMU.CP.128.I16.F32", "vi"}, {"CMU.CP.128.I16.F16", "vi"}, {"CMU.CP.128.I32.F32", "vi"},
          {"CMU.CP.128.I8.F16", "ii"}}},
        {"unsigned size-128 integer-to-float vector-integer column",
         {{"CMU.CP.128.U8.F16", "vi"}, {"CMU.CP.128.U8.F32", "vi"}, {"CMU.CP.128.U16.F32", "vi"},
          {"CMU.CP.128.U16.F16", "vi"}, {"CMU.CP.128.U8.F16", "ii"}}},
        {"unsigned size-64 integer-width grid",
         {{"CMU.CP.64.U16.U8S", "cv"}, {"CMU.CP.64.U32.U16S", "cv"}, {"CMU.CP.64.U16.U8S", "ci"},
          {"CMU.CP.64.U32.U16S", "ci"}, {"CMU.CP.64.U16.U8S", "ii"}, {"CMU.CP.64.U32.U16S", "ii"},
          {"CMU.CP.64.U16.U8S", "iv"}, {"CMU.CP.64.U32.U16S", "iv"}, {"CMU.CP.64.U8.U16", "ii"},
          {"CMU.CP.128.U8.U16", "vc"}}},
        {"signed size-32 integer-width grid",
         {{"CMU.CP.32.I8.I32", "cc"}, {"CMU.CP.32.I32.I8S", "cv"}, {"CMU.CP.32.I16.I32", "cc"},
          {"CMU.CP.32.I8.I32", "cr"}, {"CMU.CP.32.I32.I8S", "ci"}, {"CMU.CP.32.I16.I32", "cr"},
          {"CMU.CP.32.I8.I32", "ir"}, {"CMU.CP.32.I32.I8S", "ii"}, {"CMU.CP.32.I16.I32", "ir"},
          {"CMU.CP.32.I8.I16", "ir"}, {"CMU.CP.32.I16.I8S", "ii"}, {"CMU.CP.32.I8.I32", "ic"}}},
        {"unsigned size-16 integer-to-float grid, without its U32 row in the integer form",
         {{"CMU.CP.16.U8.F16", "cc"}, {"CMU.CP.16.U16.F16", "cc"}, {"CMU.CP.16.U32.F16", "cc"},
          {"CMU.CP.16.U8.F16", "cr"}, {"CMU.CP.16.U16.F16", "cr"}, {"CMU.CP.16.U32.F16", "ci"},
          {"CMU.CP.16.U8.F16", "rr"}, {"CMU.CP.16.U16.F16", "rr"}, {"CMU.CP.16.U8.F16", "rc"}}},
        {"the whole-vector copies from one integer register",
         {{"CMU.CP.128.32.R", "vi"}, {"CMU.CP.128.16.R", "vr"}, {"CMU.CP.128.8.R", "vr"},
          {"CMU.CP.128.U32.U16.R", "vi"}, {"CMU.CP.128.U32.U8.R", "vi"}, {"CMU.CP.128.U32.F32.R", "vi"},
          {"CMU.CP.128.U32.F16.R", "vi"}, {"CMU.CP.128.U16.U32.R", "vr"}}},
        {"the plain copies",
         {{"CMU.CP.8", "cc"}, {"CMU.CP.8", "cr"}, {"CMU.CP.8", "rr"}, {"CMU.CP.8", "rc"}, {"CMU.CP.16", "cc"}}},
        {"the end of the float-to-integer rows",
         {{"CMU.CP.128.F32.U32S", "iv"}, {"CMU.CP.16.I8.F16", "cc"}}},
    };
    const ResourceRecords& rows = genBTableRows();
    for (const Stretch& stretch : stretches) {
        // The lookup takes the first occurrence, so a stretch should open with a form that is
        // unique in the table. The doubled CMU.CP.128.I16.F32 "vi" therefore stands inside its
        // list, where both rows are expected one after the other.
        const std::size_t first = indexOfRow(rows, stretch.rows[0].first, stretch.rows[0].second);
        ASSERT_LE(first + stretch.rows.size(), rows.size()) << stretch.name;
        for (std::size_t i = 0; i < stretch.rows.size(); ++i) {
            EXPECT_EQ(std::string_view(rows[first + i].mnemonic), stretch.rows[i].first) << stretch.name << " " << i;
            EXPECT_EQ(std::string_view(rows[first + i].signature), stretch.rows[i].second) << stretch.name << " " << i;
        }
    }
}

// The CMU rows carry these flags and no others; every typed copy carries the
// conflict-group bit alone.
TEST(GenBNopBruCmuIauPeuRows, CmuFlagsStandOnTheirFamilies) {
    const ResourceRecords rows = blockRows(appendCmuResourceRowsGenB);
    struct FlagCount {
        InstrFlags flag;
        std::size_t rows;
    };
    // The counts are per bit and may overlap, so they do not add up to the number of flagged rows.
    // CMU.CPIT carries both INSTR_NAMED_REGISTER_OPERAND and INSTR_LOOP_REGISTER_OPERAND and is
    // counted under each.
    const FlagCount counts[] = {
        {INSTR_CONFLICT_GROUP_A, 441},     {INSTR_NAMED_REGISTER_OPERAND, 7}, {INSTR_LOOP_REGISTER_OPERAND, 1},
        {INSTR_REGISTER_SPAN_OPERAND, 4},  {INSTR_LANE_PAIR_MASK, 1},         {INSTR_LANE_PAIR_READ, 1},
        {INSTR_ELEMENT_MASK_VSZM, 3},
    };
    // Collects the listed bits while the counts are checked, so this loop has to finish before the
    // next one uses the mask. A new flag on a CMU row must be entered in counts, or the row fails
    // the check for unknown bits.
    InstrFlags known = 0;
    for (const FlagCount& count : counts) {
        known |= count.flag;
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [&](const InstrResourceRecord& row) { return (row.flags & count.flag) != 0; }),
                  static_cast<std::ptrdiff_t>(count.rows))
            << std::hex << count.flag;
    }
    for (const InstrResourceRecord& row : rows) {
        EXPECT_EQ(row.flags & ~known, 0u) << row.mnemonic;
        // Compares the complete flag word, so a copy with a second flag fails, as does another row
        // with just this bit. A row of another family that paired the bit with a different flag
        // would pass here but raise the count above 441.
        EXPECT_EQ(isCopyRow(row), row.flags == INSTR_CONFLICT_GROUP_A)
            << row.mnemonic << " \"" << row.signature << "\"";
    }
}

// A CMU row writes its results at issue or one cycle later; the families that
// write one cycle later are these, and the copies between a float and a
// non-float type.
TEST(GenBNopBruCmuIauPeuRows, CmuLatenciesFollowTheFamily) {
    // The dots keep the prefixes apart, which is why CMU.CLAMP., CMU.CLAMP0. and CMU.CLAMPAB. are
    // listed one by one. CMU.LUTW matches neither CMU.LUT. nor CMU.LUTR. and is thus expected at
    // 0, in line with CMU.LUTW.X16 "ii0", whose written-out usages have no later cycle.
    const char* const lateFamilies[] = {"CMU.CLAMP.", "CMU.CLAMP0.", "CMU.CLAMPAB.", "CMU.MAX.",
                                        "CMU.MIN.",   "CMU.LUT.",    "CMU.LUTR."};
    std::size_t lateWholeVectorCopies = 0;
    std::size_t lateCopies = 0;
    for (const InstrResourceRecord& row : blockRows(appendCmuResourceRowsGenB)) {
        const int32_t latency = latencyOf(row);
        EXPECT_TRUE(latency == 0 || latency == 1) << row.mnemonic;
        if (isCopyRow(row)) {
            // Adding the latency counts the late copies, because it is 0 or 1 as checked just
            // before. Copies skip the family check below: whether one is late depends on its types
            // and form, so they are held by totals instead.
            lateCopies += latency;
            // The .R copies are counted twice on purpose of the two totals: once in lateCopies
            // with the rest, and once here, so that their share of 28 can be checked separately.
            if (std::string_view(row.mnemonic).ends_with(".R")) lateWholeVectorCopies += latency;
            continue;
        }
        bool late = false;
        for (const char* family : lateFamilies) late = late || startsWith(row.mnemonic, family);
        EXPECT_EQ(latency, late ? 1 : 0) << row.mnemonic << " \"" << row.signature << "\"";
    }
    EXPECT_EQ(lateWholeVectorCopies, 28u);
    // U8F/float 36 of 51, float to integer 104, integer to float 103, .R 28.
    EXPECT_EQ(lateCopies, 36u + 104u + 103u + 28u);
}

// One row written by hand. In the usage notation O, R, W and RW give the kind, op+N stands for an
// operand usage, other words are resource names, two names joined by ".." form a range, and @N
// gives a cycle other than 0. The order is that of the row: operands, then the unit, then the
// remaining resources.
struct WrittenRow {
    const char* mnemonic;
    const char* signature;
    int occurrence;  // 1 for the second row of a form that has two
    InstrFlags flags;
    const char* usages;
};

// The doubled form CMU.CP.128.I16.F32 "vi" appears twice, told apart by the occurrence. Occurrence
// 0 reads op+0 through IRFrp7, and occurrence 1 reads op+1 through IRFrp7 and IRFrp6. Swapping the
// two rows in the builder would make both entries fail.
const WrittenRow kWrittenRows[] = {
    {"NOP", "", 0, INSTR_NOP,
     "O BRU"},
    {"BRU.NOP", "", 0, INSTR_NOP,
     "O BRU"},
    {"BRU.INC", "", 0, INSTR_NOP,
     "O BRU, R B_IP_0, R B_IP_0"},
    {"BRU.BRA", "m", 0, INSTR_BRANCH,
     "O BRU, R B_IP_0, R B_IP_0"},
    {"BRU.JMP", "i", 0, INSTR_JUMP,
     "R op+0, O BRU, O IRFrp10, R B_IP_0"},
    {"BRU.RPI", "i", 0, INSTR_REPEAT_INSTRUCTION,
     "R op+0, O BRU, O IRFrp10, W B_STATE.SLINF, W B_STATE.SLOOP"},
    {"BRU.RPI", "im", 0, INSTR_REPEAT_INSTRUCTION,
     "R op+0, O BRU, O IRFrp10, R B_RFB.BASE, W B_STATE.SLINF, W B_STATE.SLOOP, W B_RFB.BASE,"
     " W B_RFB.RMOD, W B_SREPS"},
    {"BRU.RPIM", "m", 0, INSTR_REPEAT_COUNT,
     "O BRU, R B_IP_0, R B_IP_0, W B_STATE.SLINF, W B_STATE.SLOOP, W B_SREPS"},
    {"BRU.RPL", "ii", 0, INSTR_REPEAT_LOOP,
     "R op+0, R op+0, O BRU, O IRFrp10, O IRFrp2, R B_IP_0, R B_IP_0, W B_STATE.MLINF,"
     " W B_STATE.MLOOP, W B_MREPS, W B_LEND, W B_LBEG"},
    {"BRU.RPS", "im", 0, INSTR_REPEAT_LOOP,
     "R op+0, O BRU, O IRFrp10, R B_IP_0, R B_IP_0, W B_STATE.MLINF, W B_STATE.MLOOP,"
     " W B_MREPS, W B_LEND, W B_LBEG"},
    {"BRU.SWIC", "m", 0, INSTR_SYSTEM_CONTROL,
     "O BRU, R B_IP_0, R B_IP_0, W dcu"},
    {"BRU.SWIH", "m", 0, INSTR_SYSTEM_CONTROL | INSTR_SWIH,
     "O BRU, R B_IP_0, R B_IP_0, W dcu"},
    {"BRU.SWP", "i", 0, INSTR_JUMP,
     "RW op+0, O BRU, O IRFwp2@6, O IRFrp10, R B_IP_0, R B_IP_0"},
    {"IAU.CMPI", "im", 0, 0,
     "R op+0, O IAU, O IRFrp0, W CCR.IAU, W CCR.IAU"},
    {"IAU.DECCMP", "im", 0, 0,
     "RW op+0, O IAU, O IRFwp0, O IRFrp0, W CCR.IAU, W CCR.IAU"},
    {"IAU.FINS", "iimm", 0, 0,
     "RW op+0, R op+0, O IAU, O IRFwp0, O IRFrp0, O IRFrp1, W CCR.IAU"},
    {"IAU.FINSJ", "iii", 0, 0,
     "RW op+0, R op+0, R op+0, O IAU, O IRFwp0, O IRFrp0, O IRFrp1, O IRFrp11, W CCR.IAU"},
    {"IAU.INCS", "im", 0, 0,
     "RW op+0, O IAU, O IRFwp0, O IRFrp0, W CCR.IAU"},
    {"PEU.PCC1I.OR", "m", 0, INSTR_PREDICATE_COMPUTE,
     "O PEU, R CCR.CMU8, R CCR.IAU"},
    {"PEU.PC16C.AND", "m", 0, INSTR_PREDICATE_COMPUTE,
     "O PEU, R CCR.CMU0..CCR.CMU15"},
    {"PEU.PVEN8", "m", 0, INSTR_PREDICATE_COMPUTE | INSTR_VECTOR_PREDICATE | INSTR_LANE_ENABLE_MASK,
     "O PEU"},
    {"PEU.PVS16", "m", 0, INSTR_PREDICATE_COMPUTE | INSTR_VECTOR_PREDICATE,
     "O PEU, R CCR.CMU0..CCR.CMU1"},
    {"CMU.CMII.U8", "ii", 0, 0,
     "R op+0, R op+0, O CMU, O IRFrp7, O IRFrp6, W CCR.CMU0..CCR.CMU3"},
    {"CMU.CMVV.F32", "vv", 0, 0,
     "R op+15, R op+15, O CMU, O VRFrp3, O VRFrp2, W CCR.CMU0"},
    {"CMU.CMVV.I32", "vv", 0, 0,
     "R op+15, R op+15, O CMU, O VRFrp3, O VRFrp2, W CCR.CMU0..CCR.CMU3"},
    {"CMU.CMVVABS.I8", "vv", 0, 0,
     "R op+15, R op+15, O CMU, O VRFrp3, O VRFrp2, W CCR.CMU0..CCR.CMU15"},
    {"CMU.CMPI", "im", 0, 0,
     "R op+0, O CMU, O IRFrp7, W CCR.CMU0"},
    {"CMU.CMTI.C16", "im", 0, INSTR_NAMED_REGISTER_OPERAND,
     "R op+0, R op+0, O CMU, O IRFrp7, W CCR.CMU0..CCR.CMU15"},
    {"CMU.CMZ.U8F", "v", 0, 0,
     "R op+15, O CMU, O VRFrp3, W CCR.CMU0..CCR.CMU15"},
    {"CMU.CMZ.I32", "m", 0, INSTR_NAMED_REGISTER_OPERAND,
     "R op+0, O CMU, W CCR.CMU0"},
    {"CMU.CLAMP0.F16", "iii", 0, 0,
     "W op+0@1, R op+0, R op+0, O CMU, O IRFwp3@1, O IRFrp7, O IRFrp6"},
    {"CMU.CLAMPAB.U8", "vvv", 0, 0,
     "RW op+15@1, R op+15, R op+15, O CMU, O VRFwp1@1, O VRFrp3, O VRFrp2, O VRFrp4"},
    {"CMU.MAX.I32", "iii", 0, 0,
     "W op+0@1, R op+0, R op+0, O CMU, O IRFwp3@1, O IRFrp7, O IRFrp6, W CCR.CMU0..CCR.CMU15@1"},
    {"CMU.MIN.F32", "vvv", 0, 0,
     "W op+15@1, R op+15, R op+15, O CMU, O VRFwp1@1, O VRFrp3, O VRFrp2,"
     " W CCR.CMU0..CCR.CMU15@1"},
    {"CMU.CPIT", "mi", 0, INSTR_NAMED_REGISTER_OPERAND | INSTR_LOOP_REGISTER_OPERAND,
     "W op+0, R op+0, O CMU, O IRFrp7"},
    {"CMU.CPVCR.X16", "cc", 0, INSTR_LANE_PAIR_READ,
     "W op+7, R op+1, O CMU, O VRFwp1, O VRFrp3, O VRFrp2, O VRFrp4, O VRFrp5"},
    {"CMU.CPZV", "v3", 0, 0,
     "W op+63, O CMU, O VRFwp1, O VRFwp4, O VRFwp5, O VRFwp3"},
    {"CMU.CPZT", "m2", 0, INSTR_REGISTER_SPAN_OPERAND,
     "W op+0, O CMU"},
    {"CMU.CPZI", "i2", 0, 0,
     "W op+2, O CMU, O IRFwp3, O IRFwp1, O IRFwp4"},
    {"CMU.LUT.U16", "ii2", 0, 0,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFrp7, O VRFrp3"},
    {"CMU.LUTR.X8", "ir", 0, 0,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFrp7, O VRFrp3"},
    {"CMU.LUTW.X16", "ii0", 0, 0,
     "R op+0, R op+0, O CMU, O VRFwp1, O IRFrp7, O IRFrp6"},
    {"CMU.ALIGNVEC", "vvvi", 0, 0,
     "W op+15, R op+15, R op+15, R op+0, O CMU, O VRFwp1, O VRFrp3, O VRFrp2, O IRFrp7"},
    {"CMU.SHRIV.X16", "vvi", 0, 0,
     "RW op+15, W op+15, R op+0, O CMU, O VRFwp1, O IRFrp7, O VRFrp3"},
    {"CMU.ROT4L", "vv", 0, 0,
     "W op+15, R op+15, O CMU, O VRFwp1, O VRFwp4, O VRFwp5, O VRFwp3, O VRFrp3, O VRFrp2,"
     " O VRFrp4, O VRFrp5"},
    {"CMU.VNZD.X8", "ivm", 0, 0,
     "W op+0, R op+31, O CMU, O IRFwp3, O VRFrp3, O VRFrp2"},
    {"CMU.VSZM.BYTE", "iim", 0, INSTR_ELEMENT_MASK_VSZM,
     "W op+0, R op+0, O CMU, O IRFwp3, O IRFrp7"},
    {"CMU.CP.64", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+7, R op+1, O CMU, O VRFwp1, O IRFrp7, O IRFrp6"},
    {"CMU.CP.128", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3, R op+3, O CMU, O IRFwp3, O IRFwp1, O IRFwp4, O IRFwp5, O IRFrp7, O IRFrp6,"
     " O IRFrp10, O IRFrp5"},
    {"CMU.CP.32.F32.U8FS", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+3, O CMU, O VRFwp1@1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.16.F32.F16", "rc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0, R op+3, O CMU, O IRFwp3, O VRFrp3"},
    {"CMU.CP.16", "cr", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0, R op+0, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.32", "cc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0, R op+3, O CMU, O VRFwp1, O VRFrp3"},
    {"CMU.CP.32", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0, R op+0, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.128.16.R", "vr", 0, INSTR_CONFLICT_GROUP_A,
     "W op+15, R op+0, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.128.I16.F32.R", "vr", 0, INSTR_CONFLICT_GROUP_A,
     "W op+15@1, R op+0, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.128.F32.F16.R", "vi", 0, INSTR_CONFLICT_GROUP_A,
     "W op+15, R op+0, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.16.F16.U8FS", "ri", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFrp7"},
    {"CMU.CP.32.F32.U8FS", "iv", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+15, O CMU, O IRFwp3@1, O VRFrp3"},
    {"CMU.CP.64.F32.F16", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+7, R op+3, O CMU, O VRFwp1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.128.U8F.F16", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+1, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFwp4@1, O IRFwp5@1, O IRFrp7,"
     " O IRFrp6"},
    {"CMU.CP.16.F32.F16", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0, R op+1, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.64.F16.U8FS", "cv", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+15, O CMU, O VRFwp1@1, O VRFrp3"},
    {"CMU.CP.64.F32.F16", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+1@1, R op+3, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.32.F32.I8S", "cv", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+15, O CMU, O VRFwp1@1, O VRFrp3"},
    {"CMU.CP.64.F16.I8S", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+1@1, R op+3, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.64.F32.U16S", "cv", 0, INSTR_CONFLICT_GROUP_A,
     "W op+7@1, R op+15, O CMU, O VRFwp1@1, O VRFrp3"},
    {"CMU.CP.128.F16.I32S", "ic", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+7, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFwp4@1, O IRFwp5@1, O VRFrp3"},
    {"CMU.CP.8.F16.I8S", "cr", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+1, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.8.F32.I8S", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+3, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.16.F16.I16S", "rc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+1@1, R op+0, O CMU, O IRFwp3@1, O VRFrp3"},
    {"CMU.CP.16.F32.I16S", "rc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+0, O CMU, O IRFwp3@1, O VRFrp3"},
    {"CMU.CP.32.F32.I8S", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+0, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.32.F16.I8S", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+1@1, R op+0, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFrp7"},
    {"CMU.CP.128.F16.I32S", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+3, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFwp4@1, O IRFwp5@1, O IRFrp7,"
     " O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.32.F16.U8S", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFrp7"},
    {"CMU.CP.16.I32.F16", "ri", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFrp7"},
    {"CMU.CP.32.I8.F32", "cr", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+0, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.64.I32.F16", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+7@1, R op+3, O CMU, O VRFwp1@1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.128.I16.F32", "vi", 1, INSTR_CONFLICT_GROUP_A,
     "W op+15@1, R op+1, O CMU, O VRFwp1@1, O IRFrp7, O IRFrp6"},
    {"CMU.CP.32.I8.F32", "cc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+0, O CMU, O VRFwp1@1, O VRFrp3"},
    {"CMU.CP.32.I16.F32", "cc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+1, O CMU, O VRFwp1@1, O VRFrp3"},
    {"CMU.CP.64.I8.F16", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+1, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFrp7"},
    {"CMU.CP.128.I8.F32", "vi", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3@1, R op+0, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.128.I16.F32", "vi", 0, INSTR_CONFLICT_GROUP_A,
     "W op+15@1, R op+0, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.64.U32.F16", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+7@1, R op+0, O CMU, O VRFwp1@1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.64.U32.F16", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.64.U8.F16", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFrp7"},
    {"CMU.CP.64.U16.F16", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+0, O CMU, O IRFwp3@1, O IRFwp1@1, O IRFrp7, O IRFrp6"},
    {"CMU.CP.64.U32.F16", "iv", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0@1, R op+15, O CMU, O IRFwp3@1, O IRFwp1@1, O VRFrp3"},
    {"CMU.CP.128.U8.F32", "vi", 0, INSTR_CONFLICT_GROUP_A,
     "W op+15@1, R op+1, O CMU, O VRFwp1@1, O IRFrp7"},
    {"CMU.CP.16.U8.U16", "cr", 0, INSTR_CONFLICT_GROUP_A,
     "W op+1, R op+0, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.32.I32.I8S", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3, R op+3, O CMU, O VRFwp1, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.64.I8.I16", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+1, R op+0, O CMU, O IRFwp3, O IRFwp1, O IRFrp7"},
    {"CMU.CP.128.I8.I16", "ic", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3, R op+7, O CMU, O IRFwp3, O IRFwp1, O IRFwp4, O IRFwp5, O VRFrp3"},
    {"CMU.CP.8.I16.I8S", "rc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+1, R op+0, O CMU, O IRFwp3, O IRFrp7"},
    {"CMU.CP.8.I32.I8S", "rc", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3, R op+0, O CMU, O IRFwp3, O VRFrp3"},
    {"CMU.CP.32.I8.I32", "ic", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0, R op+3, O CMU, O IRFwp3, O VRFrp3"},
    {"CMU.CP.64.I16.I8S", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+7, R op+3, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.64.I32.I16S", "ci", 0, INSTR_CONFLICT_GROUP_A,
     "W op+7, R op+3, O CMU, O VRFwp1, O IRFrp7"},
    {"CMU.CP.32.U32.U8S", "ii", 0, INSTR_CONFLICT_GROUP_A,
     "W op+0, R op+0, O CMU, O IRFwp3, O IRFrp7, O IRFrp6, O IRFrp10, O IRFrp5"},
    {"CMU.CP.128.U16.U32", "vi", 0, INSTR_CONFLICT_GROUP_A,
     "W op+3, R op+1, O CMU, O VRFwp1, O IRFrp7, O IRFrp6"},
    {"BRU.RFB32.I", "m", 0, INSTR_SYSTEM_CONTROL | INSTR_REGISTER_FILE_BASE,
     "O BRU, R B_RFB.BASE, W B_RFB.BASE, W B_RFB.RMOD"},
    {"BRU.RFB8.Z", "m", 0, INSTR_SYSTEM_CONTROL | INSTR_REGISTER_FILE_BASE,
     "O BRU, R B_RFB.BASE, W B_RFB.BASE, W B_RFB.RMOD"},
    {"PEU.PVS8", "m", 0, INSTR_PREDICATE_COMPUTE | INSTR_VECTOR_PREDICATE, "O PEU, R CCR.CMU0..CCR.CMU3"},
    {"PEU.PVC8", "m", 0, INSTR_PREDICATE_COMPUTE | INSTR_VECTOR_PREDICATE, "O PEU, R CCR.CMU0..CCR.CMU15"},
    {"PEU.PCXS", "mm", 0, INSTR_PREDICATE_COMPUTE, "O PEU, R CCR.SAU0..CCR.SAU3"},
    {"PEU.PCIX", "m", 0, INSTR_PREDICATE_COMPUTE | INSTR_PREDICATE_X_FORM, "O PEU, R CCR.IAU"},
    {"PEU.HOLD", "", 0, INSTR_PREDICATE_ACCUMULATE, "O PEU"},
};

// Checks the table's contents against values that do not come from the builders, which the
// comparisons between two builds cannot do.
TEST(GenBNopBruCmuIauPeuRows, WrittenOutRowsHoldEveryField) {
    const ResourceRecords& rows = genBTableRows();
    for (const WrittenRow& expected : kWrittenRows) {
        const InstrResourceRecord* row = findRow(rows, expected.mnemonic, expected.signature, expected.occurrence);
        // Has to be an assertion, since the row is dereferenced on the next line. It ends the
        // whole test, so the entries after a missing form go unchecked until that form is found
        // again.
        ASSERT_NE(row, nullptr) << expected.mnemonic << " \"" << expected.signature << "\"";
        // Flags are compared as a whole word, so an entry of 0 demands a row without flags, and an
        // extra bit fails just as a missing one does.
        EXPECT_EQ(row->flags, expected.flags) << expected.mnemonic << " \"" << expected.signature << "\"";
        EXPECT_EQ(usageTuplesOf(*row), parseUsagesNotation(expected.usages))
            << expected.mnemonic << " \"" << expected.signature << "\" " << expected.usages;
    }
}

// Forms the table leaves without a row, and the one form it holds twice.
TEST(GenBNopBruCmuIauPeuRows, MissingFormsStayMissingAndTheDuplicateStays) {
    const ResourceRecords& rows = genBTableRows();
    // Many of these have close relatives that do exist, so the match must be exact.
    // CMU.CP.128.U32.F32 "vi" is absent while CMU.CP.128.U32.F32.R "vi" is present, and
    // CMU.CP.64.I8.I16 is there as "ii" but not as "ic". CMU.CP.16.U32.F16 "ri" is the gap that
    // the unsigned size-16 stretch above steps over.
    const std::pair<const char*, const char*> missing[] = {
        {"CMU.CP.64.F16.U8FS", "ii"}, {"CMU.CP.64.U8F.F16", "ic"}, {"CMU.CP.64.I8.F16", "ic"},
        {"CMU.CP.64.U8.F16", "ic"},   {"CMU.CP.16.U32.F16", "ri"}, {"CMU.CP.128.U32.F32", "vi"},
        {"CMU.CP.64.I8.I16", "ic"},   {"CMU.CP.64.U8.U16", "ic"},  {"CMU.CLAMP.U32", "iii"},
        {"CMU.VSZM.WORD", "iim"},     {"CMU.CP.32.F32.F32", "cc"}, {"CMU.CP.16.F16.U8FS", "cc"},
    };
    for (auto [mnemonic, signature] : missing)
        EXPECT_EQ(findRow(rows, mnemonic, signature), nullptr) << mnemonic << " \"" << signature << "\"";
    // The occurrence counts from 0, so finding number 1 and not finding number 2 means the table
    // holds the form twice and no more.
    EXPECT_NE(findRow(rows, "CMU.CP.128.I16.F32", "vi", 1), nullptr);
    EXPECT_EQ(findRow(rows, "CMU.CP.128.I16.F32", "vi", 2), nullptr);
    // Every other mnemonic and signature of these blocks occurs once.
    std::vector<std::string> forms;
    // Joins mnemonic and signature into one text per row of the four blocks, with a space and
    // quotes between them so that the two parts cannot run together into another form's text.
    for (auto append : {appendNopBruResourceRowsGenB, appendCmuResourceRowsGenB, appendIauResourceRowsGenB,
                        appendPeuResourceRowsGenB})
        for (const InstrResourceRecord& row : blockRows(append))
            forms.push_back(std::string(row.mnemonic) + " \"" + row.signature + "\"");
    // Sorting brings equal forms side by side, so comparing neighbours is enough to find repeats.
    // A form present three times would be listed twice, which is why the expected list with one
    // entry also rules out a third copy.
    std::sort(forms.begin(), forms.end());
    std::vector<std::string> repeated;
    for (std::size_t i = 1; i < forms.size(); ++i)
        if (forms[i] == forms[i - 1]) repeated.push_back(forms[i]);
    EXPECT_EQ(repeated, std::vector<std::string>{"CMU.CP.128.I16.F32 \"vi\""});
}

// Builds the table a second time and compares it with the one the other tests use. A builder that
// kept something from an earlier call, or appended to a shared list, would show up as a different
// size, mnemonic or usage.
TEST(GenBNopBruCmuIauPeuRows, EveryCallBuildsAnEqualTable) {
    const ResourceRecords again = makeResourceRecordsGenB();
    // Equal sizes are asserted first because the loop uses one index for both tables.
    ASSERT_EQ(again.size(), genBTableRows().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_STREQ(again[i].mnemonic, genBTableRows()[i].mnemonic) << i;
        EXPECT_EQ(usageTuplesOf(again[i]), usageTuplesOf(genBTableRows()[i])) << i;
    }
}

// CMU.CPVRC.X16 narrows the lane mask to the pair of its element; an element
// text without a number, without a point, or with a number past the eight
// pairs of the mask leaves every lane open instead of shifting out of range.
TEST(GenBNopBruCmuIauPeuRows, LanePairMaskCoversOneOfEightPairsOrAll) {
    struct MaskCase {
        std::vector<std::string> operands;
        uint32_t mask;
    };
    // The mask is the two bits of one pair: 3 shifted left by twice the element number. Element 5
    // gives 3 << 10 = 0x0C00 and element 7 gives 3 << 14 = 0xC000, the last pair in sixteen lanes.
    // The number comes from the first operand; had V4.1 been used, the first three cases would all
    // give 0x000C.
    const MaskCase cases[] = {
        {{"V3.0", "V4.1"}, 0x0003u},  {{"V3.5", "V4.1"}, 0x0C00u},   {{"V3.7", "V4.1"}, 0xC000u},
        {{"V3.8", "V4.1"}, ALL_PORTS}, {{"V3.16", "V4.1"}, ALL_PORTS}, {{"V3.31", "V4.1"}, ALL_PORTS},
        {{"V3.4294967295"}, ALL_PORTS}, {{"V3.-1"}, ALL_PORTS},        {{"V3"}, ALL_PORTS},
        {{"V3."}, ALL_PORTS},          {{}, ALL_PORTS},
    };
    // The mask is asked for with the flags of the real row, so the test covers the flag on
    // CMU.CPVRC.X16 together with the mask computation. A row that lost INSTR_LANE_PAIR_MASK would
    // be noticed here as well as in the flag count.
    const InstrResourceRecord* row = findRow(genBTableRows(), "CMU.CPVRC.X16", "cc");
    ASSERT_NE(row, nullptr);
    for (const MaskCase& c : cases)
        EXPECT_EQ(portMaskFor(row->flags, c.operands), c.mask) << (c.operands.empty() ? "" : c.operands[0]);
}

// A number operand's id is the table size plus its magnitude while that is
// an id; past it, the most negative number included, it is the table size.
TEST(GenBNopBruCmuIauPeuRows, NumberOperandIdsStayInRange) {
    static ResourceTable table(chipCV6712);
    struct IdCase {
        const char* text;
        int32_t id;
    };
    // With a table of 655 names, "3" and "-3" both give 655 + 3 = 658. "0xFFFFFFFF" is taken as
    // the 32-bit value -1 and gives 656. "2147482992" is the last magnitude that fits, since 655 +
    // 2147482992 = 2147483647; one more would overflow int32_t and falls back to 655. "0x80000000"
    // is the most negative number, whose magnitude has no int32_t value.
    const IdCase cases[] = {
        {"0", 655},           {"3", 658},           {"-3", 658},          {"0xFFFFFFFF", 656},
        {"2147482992", 2147483647}, {"2147482993", 655}, {"0x7FFFFFFF", 655}, {"-2147483648", 655},
        {"-2147483647", 655}, {"0x80000000", 655},
    };
    for (const IdCase& c : cases) EXPECT_EQ(table.idOf(c.text), c.id) << c.text;
}

// What the assembly pass takes from the sorted table: the first row of a
// mnemonic gives its flags and latency, and of two signatures the shorter
// comes first. A forced load delay leaves these blocks alone.
TEST(GenBNopBruCmuIauPeuRows, SortedTableAnswersThePass) {
    // What a lookup by mnemonic alone must return. The signature shows which row was picked, while
    // flags and latency are the values taken from that row.
    struct FirstRowCase {
        const char* mnemonic;
        const char* signature;  // null where rows of equal length may come first
        InstrFlags flags;
        int32_t latency;
    };
    // BRU.SWP has latency 6, matching the IRFwp2@6 in its written-out row, and IAU.MUL has 1,
    // which the report cases below depend on. CMU.CPIT is listed with 0 although a copy into a
    // loop register is treated as landing later; that extra cycle is not part of the row's
    // latency.
    const FirstRowCase cases[] = {
        {"NOP", "", INSTR_NOP, 0},
        {"BRU.BRA", "m", INSTR_BRANCH, 0},
        {"BRU.SWP", "i", INSTR_JUMP, 6},
        {"BRU.RPI", "i", INSTR_REPEAT_INSTRUCTION, 0},
        {"BRU.RPIM", "m", INSTR_REPEAT_COUNT, 0},
        {"BRU.RPL", "ii", INSTR_REPEAT_LOOP, 0},
        {"BRU.SWIH", "m", INSTR_SYSTEM_CONTROL | INSTR_SWIH, 0},
        {"IAU.MUL", nullptr, 0, 1},
        {"IAU.LMULL", "iii", 0, 1},
        {"CMU.CMZ.I32", nullptr, 0, 0},
        {"CMU.MAX.U32", nullptr, 0, 1},
        {"CMU.CPIT", "mi", INSTR_NAMED_REGISTER_OPERAND | INSTR_LOOP_REGISTER_OPERAND, 0},
        {"CMU.CPVRC.X16", "cc", INSTR_LANE_PAIR_MASK, 0},
        {"CMU.VSZM.BYTE", "vvm", INSTR_ELEMENT_MASK_VSZM, 0},
        {"CMU.CP.128.U8F.F32.R", "vr", INSTR_CONFLICT_GROUP_A, 1},
        {"PEU.PVEN8", "m", INSTR_PREDICATE_COMPUTE | INSTR_VECTOR_PREDICATE | INSTR_LANE_ENABLE_MASK, 0},
        {"PEU.ORACC", "", INSTR_PREDICATE_ACCUMULATE, 0},
    };
    // Runs the same expectations without a forced delay and with one of 9 cycles. Since the
    // expected latencies do not change between the two rounds, a delay that leaked into a BRU,
    // IAU, CMU or PEU row would fail in the second, and the message prints the delay.
    for (const uint32_t loadDelay : {0u, 9u}) {
        ForceLoadDelay forced;
        forced.set = loadDelay != 0;
        forced.cycles = loadDelay;
        const InstrResourceTable table(chipCV6712.value, forced);
        for (const FirstRowCase& c : cases) {
            const uint32_t index = table.indexOf(c.mnemonic);
            // The index is checked against the not-found value before it is cast to int32_t and
            // passed on to the flag and latency lookups.
            ASSERT_NE(index, NO_ANALYZER_ROW) << c.mnemonic;
            if (c.signature != nullptr) {
                EXPECT_EQ(table.signatureOf(index), c.signature) << c.mnemonic;
            }
            EXPECT_EQ(table.flags(static_cast<int32_t>(index)), c.flags) << c.mnemonic;
            EXPECT_EQ(table.latency(static_cast<int32_t>(index)), c.latency) << c.mnemonic << " " << loadDelay;
        }
    }
}

// The rows at work in a generation-B analysis, fed the way the pass feeds it.
class GenBNopBruCmuIauPeuRowsAnalysis : public AnalyzerFixture {
protected:
    // One analyzer is built on the first call and shared by later calls, so whatever it gathers
    // from one case is still there for the next. That is why the test resets it before feeding
    // each case.
    CodeAnalyzer& analyzer() override {
        static CodeAnalyzer generationB(chipCV6712, ForceLoadDelay{});
        return generationB;
    }
};

std::string writtenBy(const std::string& resource, const std::string& earlier) {
    return "\n " + resource + " is already written at this cycle by " + earlier + " at line 2";
}

TEST_F(GenBNopBruCmuIauPeuRowsAnalysis, RowsDecideTheReports) {
    // One short program with the exact text the analysis must return for it. An empty output means
    // that nothing at all may be reported.
    struct ReportCase {
        const char* name;
        std::vector<std::string> lines;  // one instruction per cycle, from line 2
        std::string output;
    };
    // In the first case CMU.MAX.I32 issues in cycle 0 and writes CCR.CMU0 to CCR.CMU15 in cycle 1,
    // where the compare issues and writes its condition codes. With a NOP between them the compare
    // moves to cycle 2 and nothing meets. The multiply and add collide in the same way over the
    // write port IRFwp0.
    const ReportCase cases[] = {
        // MAX writes all sixteen condition codes one cycle late, where the
        // compare after it writes its own: condition codes alone only may
        // conflict.
        {"a compare one cycle after a maximum",
         {"CMU.MAX.I32 I1, I2, I3", "CMU.CMII.I32 I4, I5"},
         "corvAsm: WARNING 38: Instruction CMU.CMII.I32 may be conflicting: " + writtenBy("CCR.CMU0", "CMU.MAX.I32") +
             " in file <a.s> at line 3\n"},
        {"a compare two cycles after a maximum",
         {"CMU.MAX.I32 I1, I2, I3", "NOP", "CMU.CMII.I32 I4, I5"}, ""},
        {"the multiply's result meets the add's",
         {"IAU.MUL I1, I2, I3", "IAU.ADD I4, I5, I6"},
         "corvAsm: ERROR: Instruction IAU.ADD is conflicting: \n IRFwp0 is already used at this cycle by IAU.MUL at "
         "line 2. in file <a.s> at line 3\n"},
        // Writing a loop bound switches the analysis off.
        {"the same after a copy into the loop start",
         {"CMU.CPIT B_LBEG, I7", "IAU.MUL I1, I2, I3", "IAU.ADD I4, I5, I6"}, ""},
        {"the same after a copy into the loop end",
         {"CMU.CPIT B_LEND, I7", "IAU.MUL I1, I2, I3", "IAU.ADD I4, I5, I6"}, ""},
        // A copy into a loop register lands one cycle late; into another
        // special register in the issue cycle.
        {"a loop start after a copy into the repeat count",
         {"CMU.CPIT B_MREPS, I7", "BRU.RPL I1, I2"},
         "corvAsm: ERROR: Instruction BRU.RPL is conflicting: " + writtenBy("B_MREPS", "CMU.CPIT") +
             ". in file <a.s> at line 3\n"},
        {"a loop start after a copy into the instruction pointer",
         {"CMU.CPIT B_IP_0, I7", "BRU.RPL I1, I2"}, ""},
        // CLAMPAB reads and writes its destination one cycle late.
        {"an add after a clamp into the same register",
         {"CMU.CLAMPAB.I32 I1, I2, I3", "IAU.ADD I1, I5, I6"},
         "corvAsm: ERROR: Instruction IAU.ADD is conflicting: " + writtenBy("I1", "CMU.CLAMPAB.I32") +
             ". in file <a.s> at line 3\n"},
    };
    for (const ReportCase& c : cases) {
        // Must come before the first instruction of a case, because the shared analyzer would
        // otherwise carry resource use, or an analysis switched off by a loop-bound copy, into the
        // next case.
        analyzer().resetForNextFile();
        uint32_t line = 2;
        for (const std::string& instruction : c.lines) {
            // A NOP goes in through the fixture's own call instead of as an instruction text. It
            // still takes a cycle and a line: the line counter below moves on for both branches,
            // which keeps the line numbers in the reports in step with the list.
            if (instruction == "NOP") {
                nops(1);
            } else {
                pipe({instruction}, line);
            }
            ++line;
        }
        // Runs the analysis over what was fed and compares the complete text, so an additional
        // report fails a case just as a missing or reworded one does.
        EXPECT_EQ(analyse(), c.output) << c.name;
    }
}

}  // namespace gen_b_nop_bru_cmu_iau_peu_rows
