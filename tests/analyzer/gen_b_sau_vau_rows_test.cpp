// The generation-B rows of the scalar and vector arithmetic units: block
// figures, family order, rows written out in full, latencies, and the clashes
// the analyzer finds with them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "analyzer/instr_resource_table.h"
#include "analyzer/resource_names.h"
#include "analyzer/tables/gen_b_blocks.h"
#include "support/conflict_report_lines.h"
#include "support/gen_b_resource_row_queries.h"
#include "analyzer_fixture.h"
#include "common/instr_resource_record.h"

// Named, so that its helpers hide those of test files built in one batch with it.
namespace gen_b_sau_vau_rows_test {

using conflict_report_lines::clashDetail;
using gen_b_resource_row_queries::blockRows;
using gen_b_resource_row_queries::latencyOf;
using gen_b_resource_row_queries::parseUsagesNotation;
using gen_b_resource_row_queries::usageTuplesOf;

// The block is built on the first call and kept for the whole run, so the tests can hold
// references and row pointers into it without copying. It is const because the tests share it: a
// change made by one would show up in the next.
const ResourceRecords& sauRows() {
    static const ResourceRecords rows = blockRows(appendSauResourceRowsGenB);
    return rows;
}

// Same arrangement as sauRows(), over the vector block.
const ResourceRecords& vauRows() {
    static const ResourceRecords rows = blockRows(appendVauResourceRowsGenB);
    return rows;
}

// Cuts out the part between the first and second dot: in "SAU.ADD.I32" the dots are at 3 and 7, so
// three characters from position 4 give "ADD". A mnemonic without a type, such as "SAU.ADDCI", has
// no second dot and yields everything after the first.
std::string familyOf(const InstrResourceRecord& row) {
    std::string_view mnemonic(row.mnemonic);
    const std::size_t first = mnemonic.find('.');
    const std::size_t second = mnemonic.find('.', first + 1);
    return std::string(mnemonic.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                   : second - first - 1));
}

// Both strings must match in full, because a mnemonic can have two rows that differ only in
// signature. The result points into the caller's rows, and is null when the form has no row, so
// callers check it before reading through it.
const InstrResourceRecord* findRow(const ResourceRecords& rows, std::string_view mnemonic,
                                   std::string_view signature) {
    for (const InstrResourceRecord& row : rows)
        if (mnemonic == row.mnemonic && signature == row.signature) return &row;
    return nullptr;
}

// Resource ids and cycles are both inclusive ranges, and one usage has to cover the id and the
// cycle together. Two usages that each cover one of them do not count.
bool holds(const InstrResourceRecord& row, int32_t id, int32_t cycle) {
    for (const ResourceUsage& usage : row.usages)
        if (usage.first <= id && id <= usage.last && usage.fromCycle <= cycle && cycle <= usage.toCycle)
            return true;
    return false;
}

// Families in table order with their row counts.
using FamilyCounts = std::vector<std::pair<std::string, std::size_t>>;

// Counts runs of neighbouring rows, not distinct names. Five ABS rows followed by sixteen ACCP
// rows give {ABS, 5}, {ACCP, 16}; if a stray ABS row followed, a third entry {ABS, 1} would
// appear. Comparing the result with an expected list therefore checks order, grouping and counts
// at once.
FamilyCounts familyCountsOf(const ResourceRecords& rows) {
    FamilyCounts counts;
    for (const InstrResourceRecord& row : rows) {
        const std::string family = familyOf(row);
        if (counts.empty() || counts.back().first != family) counts.emplace_back(family, 0);
        ++counts.back().second;
    }
    return counts;
}

// Resource ids as they appear in ResourceUsage. They are spelled as numbers here, so they have to
// be changed together with the ids the tables use.
const int32_t kSharedResource0 = 553;
const int32_t kSharedResource2A = 558;
const int32_t kSharedResource2D = 561;

// The totals depend on each other. No mnemonic has more than two rows, so rows minus mnemonics is
// the number of mnemonics with two: 407 - 237 = 170 for SAU and 319 - 181 = 138 for VAU, the
// figures SisterRowsDifferOnlyByTheirLastOperand expects. A row added to a block changes several
// of these tests together.
TEST(GenBSauVauRows, BlockFigures) {
    struct Figures {
        const char* unit;
        // A reference is enough because the rows live in the function-local statics of sauRows()
        // and vauRows().
        const ResourceRecords& rows;
        std::size_t rowCount, mnemonics, families;
    };
    const Figures blocks[] = {
        {"SAU", sauRows(), 407, 237, 59},
        {"VAU", vauRows(), 319, 181, 36},
    };
    for (const Figures& block : blocks) {
        std::set<std::string> mnemonics;
        std::set<std::pair<std::string, std::string>> forms;
        for (const InstrResourceRecord& row : block.rows) {
            mnemonics.insert(row.mnemonic);
            forms.emplace(row.mnemonic, row.signature);
            // Four characters are compared so that the dot is included and the unit name has to
            // match as a whole.
            EXPECT_EQ(std::string_view(row.mnemonic).substr(0, 4), std::string(block.unit) + ".") << row.mnemonic;
        }
        EXPECT_EQ(block.rows.size(), block.rowCount) << block.unit;
        EXPECT_EQ(mnemonics.size(), block.mnemonics) << block.unit;
        // This is the number of runs, so a family split into two places raises it even when no new
        // name appears.
        EXPECT_EQ(familyCountsOf(block.rows).size(), block.families) << block.unit;
        // The set drops repeated pairs of mnemonic and signature, so its size falls below the row
        // count as soon as one form is listed twice. findRow would return just the first of such a
        // pair.
        EXPECT_EQ(forms.size(), block.rows.size()) << block.unit << ": a form occurs twice";
    }
}

// The counts of each list add up to the block totals in BlockFigures, 407 over 59 families and 319
// over 36, so a changed count here needs the matching change there.
TEST(GenBSauVauRows, FamiliesStandInTableOrderWithTheirRowCounts) {
    const FamilyCounts sau = {
        {"ABS", 5},    {"ACCP", 16},  {"ACCN", 16},   {"ACCPZ", 16},    {"ACCNZ", 16}, {"ACCPW", 16},
        {"ACCNW", 16}, {"ADD", 11},   {"ADDCI", 1},   {"ADIFF", 9},     {"ALIGNBYTE", 1}, {"AND", 1},
        {"ANDX", 5},   {"ATN", 2},    {"AVG", 3},     {"BSF", 3},       {"BSFINV", 3}, {"BSR", 3},
        {"BSRINV", 3}, {"CMB", 1},    {"COS", 2},     {"DIV", 6},       {"EXP2", 2},   {"FRAC", 2},
        {"IADDS", 12}, {"ILMULH", 6}, {"IMULS", 12},  {"ISUBS", 12},    {"LOG2", 2},   {"MACP", 18},
        {"MACPZ", 18}, {"MACN", 16},  {"MACNZ", 16},  {"MACNW", 10},    {"MACPW", 18}, {"MOD", 8},
        {"MUL", 11},   {"NOT", 1},    {"ONESX", 3},   {"ZEROSX", 3},    {"OR", 1},     {"ORX", 5},
        {"RCP", 2},    {"ROL", 6},    {"RQT", 2},     {"SHD", 6},       {"SHL", 6},    {"SHR", 12},
        {"SIGM", 2},   {"SIN", 2},    {"SQT", 2},     {"SUB", 12},      {"SUBCI", 1},  {"SUMC", 1},
        {"SUMX", 13},  {"SWZ", 1},    {"TANH", 2},    {"XOR", 1},       {"XORX", 5},
    };
    const FamilyCounts vau = {
        {"ABS", 5},    {"ACCP", 18},  {"ACCN", 16},    {"ACCPZ", 18}, {"ACCNZ", 16}, {"ACCPW", 18},
        {"ACCNW", 10}, {"ADD", 11},   {"ADDCI", 1},    {"ADIFF", 9},  {"ALIGNBYTE", 1}, {"AND", 1},
        {"AVG", 3},    {"CMB", 2},    {"IADDS", 12},   {"ILMULH", 6}, {"IMULS", 12}, {"ISUBS", 12},
        {"MACP", 18},  {"MACPZ", 18}, {"MACN", 10},    {"MACNZ", 10}, {"MACNW", 10}, {"MACPW", 18},
        {"MUL", 11},   {"NOT", 1},    {"ONESX", 4},    {"ZEROSX", 4}, {"OR", 1},     {"ROL", 6},
        {"SHD", 6},    {"SHL", 6},    {"SHR", 12},     {"SUB", 11},   {"SUBCI", 1},  {"XOR", 1},
    };
    EXPECT_EQ(familyCountsOf(sauRows()), sau);
    EXPECT_EQ(familyCountsOf(vauRows()), vau);
}

// Figures that only these two blocks contribute to in the whole table.
TEST(GenBSauVauRows, AccumulatorLettersAndFlags) {
    // Every signature letter is counted, but just the four accumulator letters are checked below.
    // A letter that never occurs reads as zero, since operator[] creates the missing entry.
    std::map<char, std::size_t> letters;
    std::size_t accumulate = 0, accumulateWrite = 0, elementMask = 0, otherFlags = 0;
    for (const ResourceRecords* rows : {&sauRows(), &vauRows()}) {
        for (const InstrResourceRecord& row : *rows) {
            for (const char* letter = row.signature; *letter != '\0'; ++letter) ++letters[*letter];
            // The flags are compared as whole values, not tested bit by bit. A row that combined
            // two of them would match none of the three and land in otherFlags, which must stay
            // zero.
            if (row.flags == INSTR_ACCUMULATE) ++accumulate;
            else if (row.flags == INSTR_ACC_WRITE_FORM) ++accumulateWrite;
            else if (row.flags == INSTR_ELEMENT_MASK_CMB) ++elementMask;
            else if (row.flags != 0) ++otherFlags;
        }
    }
    // The scalar ACC families have 6 * 16 = 96 rows and the scalar MAC families 18 + 18 + 16 + 16
    // + 10 + 18 = 96. Those 192 rows split evenly between 's' and 't'.
    EXPECT_EQ(letters['s'], 96u);
    EXPECT_EQ(letters['t'], 96u);
    // The vector ACC families have 96 rows and the vector MAC families 84, which makes 180, split
    // evenly between 'w' and 'z'.
    EXPECT_EQ(letters['w'], 90u);
    EXPECT_EQ(letters['z'], 90u);
    EXPECT_EQ(accumulate, 290u);
    // These are the scalar ACCPW, ACCNW, MACNW and MACPW rows, 16 + 16 + 10 + 18 = 60, and the
    // vector MACNW and MACPW rows, 10 + 18 = 28. The vector ACCPW and ACCNW rows carry
    // INSTR_ACCUMULATE instead and so belong to the count above.
    EXPECT_EQ(accumulateWrite, 88u);
    EXPECT_EQ(elementMask, 2u);
    EXPECT_EQ(otherFlags, 0u);
}

// Goes through both blocks once and checks each row on its own: which usages it may hold, in what
// order and up to which cycle. Along the way it compares rows that share a mnemonic and counts
// those that hold shared resource 0 at issue.
TEST(GenBSauVauRows, RulesEveryRowKeeps) {
    struct Block {
        const char* unit;
        const ResourceRecords& rows;
        // unitId is the resource each row of the block occupies for its own unit, maxCycle the
        // latest cycle a usage may reach, and foreignShared a shared resource that must not turn
        // up in this block.
        int32_t unitId, maxCycle, foreignShared;
        // For VAU this equals the row count, so every vector row holds shared resource 0 in cycle
        // 0. For SAU it is 132 of 407; scalar rows without it, such as the divisions, can go into
        // one pipe with a vector instruction, as the last two clash tests show.
        std::size_t withSharedResource0AtIssue;
    };
    const Block blocks[] = {
        {"SAU", sauRows(), 3, 14, kSharedResource2D, 132},
        {"VAU", vauRows(), 2, 4, kSharedResource2A, 319},
    };
    for (const Block& block : blocks) {
        std::size_t withShared0 = 0;
        std::map<std::string, std::pair<InstrFlags, int32_t>> firstOfMnemonic;
        for (const InstrResourceRecord& row : block.rows) {
            const std::string name = std::string(row.mnemonic) + " \"" + row.signature + "\"";
            std::size_t unitUsages = 0, operandUsages = 0, readWrites = 0;
            // Becomes true at the unit's own usage. Operand usages have to come before that point,
            // so the order of usages within a row matters, not just their set.
            bool afterUnit = false;
            for (const ResourceUsage& usage : row.usages) {
                // Both ends are compared, so the unit must be listed as a single resource; a wider
                // range that merely contains its id is not counted and the check for exactly one
                // unit usage would fail.
                if (usage.first == block.unitId && usage.last == block.unitId) {
                    ++unitUsages;
                    afterUnit = true;
                    EXPECT_EQ(usage.kind, OCCUPY) << name;
                    EXPECT_EQ(usage.toCycle, 0) << name;
                }
                // An id of -1 marks a usage that refers to an operand of the instruction, written
                // "op" in the notation, in place of a fixed resource. It is the one negative id
                // allowed, as the else branch shows.
                if (usage.first == -1) {
                    EXPECT_FALSE(afterUnit) << name << ": operand usage after the unit";
                    ++operandUsages;
                } else {
                    EXPECT_GE(usage.first, 0) << name;
                    EXPECT_LE(usage.last, 654) << name;
                    EXPECT_NE(usage.first, block.foreignShared) << name;
                    EXPECT_NE(usage.first, 594) << name << ": no arithmetic row touches memory";
                }
                // Counted because no row may use this kind. A resource that is read and also
                // written has two usages with their own cycles: SAU.ADDCI reads C_STATE.SCI at
                // issue and writes it at cycle 1.
                if (usage.kind == READ_WRITE) ++readWrites;
                EXPECT_LE(usage.fromCycle, usage.toCycle) << name;
                // The bounds are tight: SAU.MOD.I32 writes its result at cycle 14, and
                // VAU.MACP.F32 writes its accumulators at cycle 4.
                EXPECT_LE(usage.toCycle, block.maxCycle) << name;
                // Vector rows have a stricter rule than scalar ones: each usage lasts a single
                // cycle.
                if (block.unitId == 2) {
                    EXPECT_EQ(usage.fromCycle, usage.toCycle) << name;
                }
            }
            EXPECT_EQ(unitUsages, 1u) << name;
            EXPECT_EQ(readWrites, 0u) << name;
            // Every register operand, and nothing else, has its usage.
            std::size_t registerLetters = 0;
            // The letters i, r, v and c are the ones that bring an operand usage. The letters m,
            // s, t, w and z do not count: "iim" needs two usages, as in SAU.ADD.F32 with one write
            // and one read, and "iiis" needs three, as in SAU.MACNW.F32.
            for (const char* letter = row.signature; *letter != '\0'; ++letter)
                if (std::string_view("irvc").find(*letter) != std::string_view::npos) ++registerLetters;
            EXPECT_EQ(operandUsages, registerLetters) << name;
            if (holds(row, kSharedResource0, 0)) ++withShared0;
            // The pass reads flags and latency from whichever row of a
            // mnemonic sorts first, so they must not differ.
            auto [it, inserted] = firstOfMnemonic.emplace(row.mnemonic, std::make_pair(row.flags, latencyOf(row)));
            // The first row of a mnemonic is stored by emplace; for a later one emplace leaves the
            // stored pair alone, and the row is compared with it.
            if (!inserted) {
                EXPECT_EQ(it->second.first, row.flags) << name;
                EXPECT_EQ(it->second.second, latencyOf(row)) << name;
            }
        }
        EXPECT_EQ(withShared0, block.withSharedResource0AtIssue) << block.unit;
    }
}

// The two rows of one mnemonic have signatures of one length, so neither
// sorts first by rule; they differ only where their operands differ.
TEST(GenBSauVauRows, SisterRowsDifferOnlyByTheirLastOperand) {
    using Usages = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>>;
    // Copies the usages as tuples that can be compared, leaving out the one at index dropPosition
    // and those whose first id is dropId. Callers pass -1 and -100 to drop nothing: no index is -1
    // and no usage has the id -100. Passing -1 as dropId would remove the operand usages, because
    // that is their id.
    auto usagesOf = [](const InstrResourceRecord& row, int32_t dropPosition, int32_t dropId) {
        Usages usages;
        for (std::size_t i = 0; i < row.usages.size(); ++i) {
            const ResourceUsage& u = row.usages[i];
            if (static_cast<int32_t>(i) == dropPosition || u.first == dropId) continue;
            usages.emplace_back(u.first, u.last, u.kind, u.fromCycle, u.toCycle);
        }
        return usages;
    };
    // Works on its own copy and changes just the usages that name the single resource from. A
    // range that starts there is left alone, because moving one end would change what it covers.
    auto renamed = [](Usages usages, int32_t from, int32_t to) {
        for (auto& u : usages)
            if (std::get<0>(u) == from && std::get<1>(u) == from) std::get<0>(u) = std::get<1>(u) = to;
        return usages;
    };
    // Ids of the accumulators and register read ports in which sister rows may differ. Like the
    // shared resource ids above, they must agree with the tables.
    const int32_t S_ACC0 = 639, S_ACC1 = 640, IRFrp2 = 566, IRFrp3 = 567, VRFrp1 = 583, VRFrp2 = 584;
    std::size_t pairs = 0;
    for (const ResourceRecords* rows : {&sauRows(), &vauRows()}) {
        // The map groups by mnemonic, and each vector keeps table order. That matters below,
        // because the two last letters are joined in that order: "iii" before "iim" gives "im",
        // and the reverse would give "mi" and fail.
        std::map<std::string, std::vector<const InstrResourceRecord*>> byMnemonic;
        for (const InstrResourceRecord& row : *rows) byMnemonic[row.mnemonic].push_back(&row);
        for (const auto& [mnemonic, sisters] : byMnemonic) {
            // The comparison below handles exactly two rows, so a third would go unchecked. The
            // assertion ends the test instead.
            ASSERT_LE(sisters.size(), 2u) << mnemonic;
            if (sisters.size() < 2) continue;
            ++pairs;
            const InstrResourceRecord& a = *sisters[0];
            const InstrResourceRecord& b = *sisters[1];
            const std::string first = a.signature, second = b.signature;
            ASSERT_EQ(first.size(), second.size()) << mnemonic;
            // The signatures must agree up to the last letter, which lets the branches below
            // decide by the last letters alone.
            ASSERT_EQ(first.substr(0, first.size() - 1), second.substr(0, second.size() - 1)) << mnemonic;
            const std::string ends = first.substr(first.size() - 1) + second.substr(second.size() - 1);
            // Both accumulator letters lead to the same usages, V_ACC00..V_ACC03, so nothing is
            // dropped or renamed.
            if (ends == "wz") {
                EXPECT_EQ(usagesOf(a, -1, -100), usagesOf(b, -1, -100)) << mnemonic;
            } else if (ends == "st") {
                // The scalar accumulators are separate resources. Once S_ACC0 is renamed to S_ACC1
                // in the "s" row, it must equal the "t" row.
                EXPECT_EQ(renamed(usagesOf(a, -1, -100), S_ACC0, S_ACC1), usagesOf(b, -1, -100)) << mnemonic;
            } else if (ends == "im" && first == "iii") {
                // The form ending in m lacks the second register read and its port. In SAU.SUB.U8F
                // "iii" the usages start with W op+0@2, R op+0, R op+0; leaving out index 2 and
                // IRFrp3 gives exactly the "iim" row. Another signature ending this way, with a
                // different prefix, goes to the last branch and fails there.
                EXPECT_EQ(usagesOf(a, 2, IRFrp3), usagesOf(b, -1, -100)) << mnemonic;
            } else if (ends == "vm") {
                // The vector counterpart: index 2 is again the second register read, and VRFrp1 is
                // the port it needs.
                EXPECT_EQ(usagesOf(a, 2, VRFrp1), usagesOf(b, -1, -100)) << mnemonic;
            } else if (ends == "rc") {
                // The same operation reads its source through a different register file, so just
                // the read port changes, from IRFrp2 to VRFrp2.
                EXPECT_EQ(renamed(usagesOf(a, -1, -100), IRFrp2, VRFrp2), usagesOf(b, -1, -100)) << mnemonic;
            } else {
                // A reduction's register form reads one register where its
                // vector form reads four lanes.
                EXPECT_TRUE(ends == "vi" || ends == "iv") << mnemonic << " " << first << " " << second;
            }
        }
    }
    // Guards against a loop that compared too little: 170 scalar and 138 vector mnemonics must
    // have gone through the branches.
    EXPECT_EQ(pairs, 170u + 138u);
}

// Compares whole rows with expected ones in a compact text form, where the other tests check
// totals or rules. The samples mix families, types and signatures, so an edit to one row's cycles
// or shared resources shows up with its exact form.
TEST(GenBSauVauRows, RowsWrittenOutInFull) {
    struct Case {
        const char* mnemonic;
        const char* signature;
        InstrFlags flags;
        // Usages are separated by commas. Each has a letter for its kind, a resource or operand,
        // and after "@" its cycle; without "@" the cycle is 0. Two dots give a range: "W
        // CCR.SAU0..CCR.SAU1@2" is one usage over both resources at cycle 2.
        const char* usages;
    };
    const InstrFlags ACC = INSTR_ACCUMULATE, ACCW = INSTR_ACC_WRITE_FORM;
    // Neighbouring resources may be one range or several usages, and the text must follow the row:
    // VAU.ADD.I32 writes C_STATE.VCI_0 to C_STATE.VCI_3 as four usages, VAU.SUB.I32 as one range.
    // In scalar rows "R op+3" is the four-lane read of a vector operand, as in SAU.SUMX.F16 "iv".
    const Case cases[] = {
        {"SAU.ADD.I32", "iii", 0,
         "W op+0@1, R op+0, R op+0, O SAU, O IRFwp1@1, O IRFrp2, O IRFrp3, W C_STATE.SCI@1, W CCR.SAU0@1, "
         "O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_A, O SHARED_RESOURCE_2_A, O SHARED_RESOURCE_2_B, "
         "O SHARED_RESOURCE_3_A"},
        {"SAU.ABS.I8", "ii", 0,
         "W op+0, R op+0, O SAU, O IRFrp2, O IRFwp1, W CCR.SAU0..CCR.SAU3, O SHARED_RESOURCE_0"},
        {"SAU.ADD.F32", "iim", 0,
         "W op+0@2, R op+0, O SAU, O IRFwp1@2, O IRFrp2, W CCR.SAU0@2, O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_B, "
         "O SHARED_RESOURCE_1_C@1, O SHARED_RESOURCE_2_A, O SHARED_RESOURCE_2_B"},
        {"SAU.ADDCI", "iii", 0,
         "W op+0@1, R op+0, R op+0, O SAU, O IRFwp1@1, O IRFrp2, O IRFrp3, R C_STATE.SCI, W C_STATE.SCI@1, "
         "W CCR.SAU0@1, O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_A, O SHARED_RESOURCE_2_A, O SHARED_RESOURCE_2_B, "
         "O SHARED_RESOURCE_3_A"},
        {"SAU.ADIFF.F16", "iii", 0,
         "W op+0@2, R op+0, R op+0, O SAU, O IRFwp1@2, O IRFrp2, O IRFrp3, W CCR.SAU0..CCR.SAU1@2, "
         "O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_A, O SHARED_RESOURCE_1_B, O SHARED_RESOURCE_1_C@1, "
         "O SHARED_RESOURCE_2_A, O SHARED_RESOURCE_2_B"},
        {"SAU.ALIGNBYTE", "iiim", 0,
         "W op+0, R op+0, R op+0, O SAU, O IRFwp1, O IRFrp2, O IRFrp3, W CCR.SAU0..CCR.SAU3, O SHARED_RESOURCE_0"},
        {"SAU.IMULS.I16", "iii", 0,
         "W op+0@2, R op+0, R op+0, O SAU, O IRFwp1@2, O IRFrp2, O IRFrp3, W CCR.SAU0..CCR.SAU1@2, "
         "O SHARED_RESOURCE_0"},
        {"SAU.SHR.U32", "iim", 0,
         "W op+0@1, R op+0, O SAU, O IRFwp1@1, O IRFrp2, W C_STATE.SCI@1, W CCR.SAU0@1, O SHARED_RESOURCE_0"},
        {"SAU.SUB.U8F", "iii", 0,
         "W op+0@2, R op+0, R op+0, O SAU, O IRFwp1@2, O IRFrp2, O IRFrp3, W CCR.SAU0..CCR.SAU1@2, "
         "O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_A, O SHARED_RESOURCE_2_A, O SHARED_RESOURCE_2_B, "
         "O SHARED_RESOURCE_3_A"},
        {"SAU.SUB.U8F", "iim", 0,
         "W op+0@2, R op+0, O SAU, O IRFwp1@2, O IRFrp2, W CCR.SAU0..CCR.SAU1@2, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_1_A, O SHARED_RESOURCE_2_A, O SHARED_RESOURCE_2_B, O SHARED_RESOURCE_3_A"},
        {"SAU.MUL.F16", "iii", 0,
         "W op+0@2, R op+0, R op+0, O SAU, O IRFwp1@2, O IRFrp2, O IRFrp3, W CCR.SAU0@2, O SHARED_RESOURCE_0"},
        {"SAU.ACCP.F32", "is", ACC, "R op+0, O SAU, O IRFrp2, W S_ACC0@2"},
        {"SAU.ACCN.I8", "it", ACC, "R op+0, O SAU, O IRFrp2, W S_ACC1"},
        {"SAU.ACCPW.F16", "iit", ACCW,
         "W op+0@2, R op+0, O SAU, O IRFwp1@2, O IRFrp2, W S_ACC1@2, W CCR.SAU0..CCR.SAU1@2, "
         "O SHARED_RESOURCE_1_C@1"},
        {"SAU.ACCNW.U32", "iis", ACCW, "W op+0@1, R op+0, O SAU, O IRFwp1@1, O IRFrp2, W S_ACC0, W CCR.SAU0@1"},
        {"SAU.MACP.U8F", "iis", ACC,
         "R op+0, R op+0, O SAU, O IRFrp2, O IRFrp3, W S_ACC0@4, O SHARED_RESOURCE_2_A@2, O SHARED_RESOURCE_2_C@2"},
        {"SAU.MACN.I32", "iit", ACC,
         "R op+0, R op+0, O SAU, O IRFrp2, O IRFrp3, W S_ACC1@2, O SHARED_RESOURCE_2_A@2, O SHARED_RESOURCE_2_C@2"},
        {"SAU.MACNW.F32", "iiis", ACCW,
         "W op+0@4, R op+0, R op+0, O SAU, O IRFwp1@4, O IRFrp2, O IRFrp3, W S_ACC0@4, W CCR.SAU0@4, "
         "O SHARED_RESOURCE_2_A@2, O SHARED_RESOURCE_2_C@2, O SHARED_RESOURCE_3_B@3"},
        {"SAU.MACPW.U8F", "iiit", ACCW,
         "W op+0@3, R op+0, R op+0, O SAU, O IRFwp1@3, O IRFrp2, O IRFrp3, W S_ACC1@2, W CCR.SAU0..CCR.SAU3@3, "
         "O SHARED_RESOURCE_1_D@1, O SHARED_RESOURCE_2_A@2, O SHARED_RESOURCE_2_C@2"},
        {"SAU.DIV.F32", "iii", 0,
         "W op+0@11, R op+0, R op+0, O SAU, O IRFwp1@11, O IRFrp2, O IRFrp3, W CCR.SAU0@11"},
        {"SAU.DIV.U16", "iii", 0,
         "W op+0@8, R op+0, R op+0, O SAU, O IRFwp1@8, O IRFrp2, O IRFrp3, W CCR.SAU0..CCR.SAU1@8"},
        {"SAU.MOD.I32", "iim", 0, "W op+0@14, R op+0, O SAU, O IRFwp1@14, O IRFrp2, W CCR.SAU0@14"},
        {"SAU.SQT", "ic", 0, "W op+0@4, R op+0, O SAU, O IRFwp1@4, O VRFrp2, W CCR.SAU0..CCR.SAU1@4"},
        {"SAU.TANH", "ir", 0, "W op+0@4, R op+0, O SAU, O IRFwp1@4, O IRFrp2, W CCR.SAU0..CCR.SAU3@4"},
        {"SAU.ANDX.X32", "iv", 0, "W op+0, R op+3, O SAU, O IRFwp1, O VRFrp2, W CCR.SAU0"},
        {"SAU.ORX.X8", "ii", 0, "W op+0, R op+0, O SAU, O IRFwp1, O IRFrp2, W CCR.SAU0..CCR.SAU3"},
        {"SAU.SUMX.F16", "iv", 0, "W op+0@4, R op+3, O SAU, O IRFwp1@4, O VRFrp2, W CCR.SAU0..CCR.SAU1@4"},
        {"SAU.SUMX.U8", "ii", 0, "W op+0@1, R op+0, O SAU, O IRFwp1@1, O IRFrp2, W CCR.SAU0..CCR.SAU3@1"},
        {"SAU.SUMC", "iv", 0, "W op+0@1, R op+3, O SAU, O IRFwp1@1, O VRFrp2, W CCR.SAU0..CCR.SAU3@1"},
        {"SAU.ONESX.X128", "iv", 0, "W op+0@1, R op+0, O SAU, O IRFwp1@1, O VRFrp2, W CCR.SAU0@1"},
        {"SAU.BSR.X8", "ii", 0, "W op+0@1, R op+0, O SAU, O IRFwp1@1, O IRFrp2, W CCR.SAU0@1"},
        {"SAU.FRAC.F16", "ii", 0, "W op+0@1, R op+0, O SAU, O IRFwp1@1, O IRFrp2, W CCR.SAU0..CCR.SAU1@1"},

        {"VAU.AND", "vvv", 0,
         "W op+15, R op+15, R op+15, O VAU, O VRFwp0, O VRFrp0, O VRFrp1, O SHARED_RESOURCE_0"},
        {"VAU.ADD.I32", "vvv", 0,
         "W op+15@1, R op+15, R op+15, O VAU, O VRFwp0@1, O VRFrp0, O VRFrp1, W C_STATE.VCI_0@1, "
         "W C_STATE.VCI_1@1, W C_STATE.VCI_2@1, W C_STATE.VCI_3@1, O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_C, "
         "O SHARED_RESOURCE_2_C, O SHARED_RESOURCE_2_D, O SHARED_RESOURCE_3_B"},
        {"VAU.ACCPW.F32", "vvz", ACC,
         "W op+15@2, R op+15, O VAU, O VRFrp0, O VRFwp0@2, W V_ACC00..V_ACC03@2, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_1_A@1"},
        {"VAU.MACNW.I16", "vvvw", ACCW,
         "W op+15@3, R op+15, R op+15, O VAU, O VRFwp0@3, O VRFrp0, O VRFrp1, W V_ACC00..V_ACC03@2, "
         "O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_B@1, O SHARED_RESOURCE_2_B@2, O SHARED_RESOURCE_2_D@2"},
        {"VAU.ABS.F32", "vv", 0, "W op+15, R op+15, O VAU, O VRFwp0, O VRFrp0, O SHARED_RESOURCE_0"},
        {"VAU.ALIGNBYTE", "vvvm", 0,
         "W op+15, R op+15, R op+15, O VAU, O VRFwp0, O VRFrp0, O VRFrp1, O SHARED_RESOURCE_0"},
        {"VAU.CMB.BYTE", "vvm", INSTR_ELEMENT_MASK_CMB,
         "W op+15, R op+15, O VAU, O VRFwp0, O VRFrp0, O SHARED_RESOURCE_0"},
        {"VAU.ILMULH.U32", "vvv", 0,
         "W op+15@2, R op+15, R op+15, O VAU, O VRFwp0@2, O VRFrp0, O VRFrp1, O SHARED_RESOURCE_0"},
        {"VAU.MUL.F32", "vvm", 0, "W op+15@2, R op+15, O VAU, O VRFwp0@2, O VRFrp0, O SHARED_RESOURCE_0"},
        {"VAU.SHL.X8", "vvv", 0,
         "W op+15@1, R op+15, R op+15, O VAU, O VRFwp0@1, O VRFrp0, O VRFrp1, O SHARED_RESOURCE_0"},
        {"VAU.SHR.I32", "vvm", 0,
         "W op+15@1, R op+15, O VAU, O VRFwp0@1, O VRFrp0, R C_STATE.VCI_0..C_STATE.VCI_3, "
         "W C_STATE.VCI_0..C_STATE.VCI_3@1, O SHARED_RESOURCE_0"},
        {"VAU.SHR.I16", "vvm", 0, "W op+15@1, R op+15, O VAU, O VRFwp0@1, O VRFrp0, O SHARED_RESOURCE_0"},
        {"VAU.ADD.F16", "vvm", 0,
         "W op+15@2, R op+15, O VAU, O VRFwp0@2, O VRFrp0, O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_A@1, "
         "O SHARED_RESOURCE_1_D, O SHARED_RESOURCE_2_C, O SHARED_RESOURCE_2_D"},
        {"VAU.ADD.I32", "vvm", 0,
         "W op+15@1, R op+15, O VAU, O VRFwp0@1, O VRFrp0, W C_STATE.VCI_0@1, W C_STATE.VCI_1@1, "
         "W C_STATE.VCI_2@1, W C_STATE.VCI_3@1, O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_C, O SHARED_RESOURCE_2_C, "
         "O SHARED_RESOURCE_2_D, O SHARED_RESOURCE_3_B"},
        {"VAU.ADDCI", "vvv", 0,
         "W op+15@1, R op+15, R op+15, O VAU, O VRFwp0@1, O VRFrp0, O VRFrp1, R C_STATE.VCI_0..C_STATE.VCI_3, "
         "W C_STATE.VCI_0..C_STATE.VCI_3@1, O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_C, O SHARED_RESOURCE_2_C, "
         "O SHARED_RESOURCE_2_D, O SHARED_RESOURCE_3_B"},
        {"VAU.ADIFF.F32", "vvv", 0,
         "W op+15@2, R op+15, R op+15, O VAU, O VRFwp0@2, O VRFrp0, O VRFrp1, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_1_A@1, O SHARED_RESOURCE_1_D, O SHARED_RESOURCE_2_C, O SHARED_RESOURCE_2_D"},
        {"VAU.IADDS.U8", "vvv", 0,
         "W op+15@1, R op+15, R op+15, O VAU, O VRFwp0@1, O VRFrp0, O VRFrp1, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_1_C, O SHARED_RESOURCE_2_C, O SHARED_RESOURCE_2_D, O SHARED_RESOURCE_3_B"},
        {"VAU.SUB.I32", "vvm", 0,
         "W op+15@1, R op+15, O VAU, O VRFwp0@1, O VRFrp0, R C_STATE.VCI_0..C_STATE.VCI_3, "
         "W C_STATE.VCI_0..C_STATE.VCI_3@1, O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_C, O SHARED_RESOURCE_2_C, "
         "O SHARED_RESOURCE_2_D, O SHARED_RESOURCE_3_B"},
        {"VAU.ACCP.F32", "vw", ACC, "R op+15, O VAU, O VRFrp0, W V_ACC00..V_ACC03@2, O SHARED_RESOURCE_0"},
        {"VAU.ACCN.U8", "vz", ACC, "R op+15, O VAU, O VRFrp0, W V_ACC00..V_ACC03, O SHARED_RESOURCE_0"},
        {"VAU.ACCPW.I32", "vvw", ACC,
         "W op+15@1, R op+15, O VAU, O VRFrp0, O VRFwp0@1, W V_ACC00..V_ACC03, O SHARED_RESOURCE_0"},
        {"VAU.ACCNW.F16", "vvz", ACC,
         "W op+15@2, R op+15, O VAU, O VRFrp0, O VRFwp0@2, W V_ACC00..V_ACC03@2, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_1_A@1"},
        {"VAU.MACP.F32", "vvz", ACC,
         "R op+15, R op+15, O VAU, O VRFrp0, O VRFrp1, W V_ACC00..V_ACC03@4, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_2_B@2, O SHARED_RESOURCE_2_D@2"},
        {"VAU.MACPZ.F16", "vvw", 0,
         "R op+15, R op+15, O VAU, O VRFrp0, O VRFrp1, W V_ACC00..V_ACC03@4, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_2_B@2, O SHARED_RESOURCE_2_D@2"},
        {"VAU.MACPZ.F32", "vvw", ACC,
         "R op+15, R op+15, O VAU, O VRFrp0, O VRFrp1, W V_ACC00..V_ACC03@4, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_2_B@2, O SHARED_RESOURCE_2_D@2"},
        {"VAU.MACN.I8", "vvw", ACC,
         "R op+15, R op+15, O VAU, O VRFrp0, O VRFrp1, W V_ACC00..V_ACC03@2, O SHARED_RESOURCE_0, "
         "O SHARED_RESOURCE_2_B@2, O SHARED_RESOURCE_2_D@2"},
        {"VAU.MACPW.F16", "vvvw", ACCW,
         "W op+15@4, R op+15, R op+15, O VAU, O VRFwp0@4, O VRFrp0, O VRFrp1, W V_ACC00..V_ACC03@4, "
         "O SHARED_RESOURCE_0, O SHARED_RESOURCE_2_B@2, O SHARED_RESOURCE_2_D@2, O SHARED_RESOURCE_3_A@3"},
        {"VAU.MACPW.U8F", "vvvz", ACCW,
         "W op+15@3, R op+15, R op+15, O VAU, O VRFwp0@3, O VRFrp0, O VRFrp1, W V_ACC00..V_ACC03@2, "
         "O SHARED_RESOURCE_0, O SHARED_RESOURCE_1_B@1, O SHARED_RESOURCE_2_B@2, O SHARED_RESOURCE_2_D@2"},
        {"VAU.ONESX.X32", "vv", ACC,
         "W op+15, R op+15, O VAU, O VRFrp0, O VRFwp0@1, W V_ACC00..V_ACC03@2, O SHARED_RESOURCE_0"},
        {"VAU.XOR", "vvv", 0,
         "W op+15, R op+15, R op+15, O VAU, O VRFwp0, O VRFrp0, O VRFrp1, O SHARED_RESOURCE_0"},
    };
    for (const Case& c : cases) {
        // The first letter picks the block, which is enough while the mnemonics begin with "SAU."
        // or "VAU.".
        const ResourceRecords& rows = c.mnemonic[0] == 'S' ? sauRows() : vauRows();
        const InstrResourceRecord* row = findRow(rows, c.mnemonic, c.signature);
        // An assertion, since the lines below read through the pointer. The first missing form
        // ends the test, and the cases after it are not checked.
        ASSERT_NE(row, nullptr) << c.mnemonic << " \"" << c.signature << "\"";
        EXPECT_EQ(row->flags, c.flags) << c.mnemonic << " \"" << c.signature << "\"";
        EXPECT_EQ(usageTuplesOf(*row), parseUsagesNotation(c.usages)) << c.mnemonic << " \"" << c.signature << "\"";
    }
}

// The family test does not look at types or signatures. This one fixes them at the edges of each
// block, where the first type differs: SAU starts with ABS.I32, VAU with ABS.F32.
TEST(GenBSauVauRows, BlocksBeginAndEndWithTheirFirstAndLastFamilies) {
    // front() and back() are undefined on an empty vector, so the test has to stop here if a block
    // has no rows.
    ASSERT_FALSE(sauRows().empty());
    ASSERT_FALSE(vauRows().empty());
    EXPECT_STREQ(sauRows().front().mnemonic, "SAU.ABS.I32");
    EXPECT_STREQ(sauRows().back().mnemonic, "SAU.XORX.X8");
    EXPECT_STREQ(sauRows().back().signature, "ii");
    EXPECT_STREQ(vauRows().front().mnemonic, "VAU.ABS.F32");
    EXPECT_STREQ(vauRows().back().mnemonic, "VAU.XOR");
    EXPECT_STREQ(vauRows().back().signature, "vvv");
}

// Brace forms spell one row per type and signature, type by type; the
// signature order differs between families.
TEST(GenBSauVauRows, SignatureOrderWithinAType) {
    struct Case {
        const char* mnemonic;
        // The full list for the mnemonic, in table order. A single entry also says that there is
        // no second form: SAU.SUMX.I32 has "iv" alone, while SAU.SUMX.I16 has "ii" and then "iv".
        std::vector<std::string> signatures;
    };
    const Case cases[] = {
        {"SAU.ANDX.X16", {"iv", "ii"}}, {"SAU.SUMX.I16", {"ii", "iv"}}, {"SAU.SUMX.I32", {"iv"}},
        {"SAU.ADD.F16", {"iii", "iim"}}, {"SAU.ATN", {"ir", "ic"}},     {"SAU.MACNW.I8", {"iiis", "iiit"}},
        {"VAU.ACCP.U8F", {"vw", "vz"}},  {"VAU.MUL.U8F", {"vvv"}},      {"VAU.IMULS.I8", {"vvv", "vvm"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        // Searching both blocks is harmless, because the unit prefix keeps their mnemonics apart.
        // A mnemonic without rows leaves found empty and fails the comparison.
        for (const ResourceRecords* rows : {&sauRows(), &vauRows()})
            for (const InstrResourceRecord& row : *rows)
                if (std::string_view(row.mnemonic) == c.mnemonic) found.emplace_back(row.signature);
        EXPECT_EQ(found, c.signatures) << c.mnemonic;
    }
}

// Forms the instruction set has but these units do not provide stay without
// a row, so the analyzer stops rather than guess.
TEST(GenBSauVauRows, MissingFormsStayMissing) {
    // Many of these have a close relative that does exist, which makes them easy to add by
    // mistake. SAU.SUB.U8F has an "iim" row and SAU.ADD.U8F does not, in line with 12 rows for SUB
    // and 11 for ADD; SAU.MACP.U8F exists and SAU.MACN.U8F does not.
    const std::pair<const char*, const char*> absent[] = {
        {"SAU.ACCP.U8F", "is"},   {"SAU.ACCPZ.U8F", "is"}, {"SAU.ACCPW.U8F", "iis"}, {"SAU.MACN.U8F", "iis"},
        {"SAU.MACNW.U32", "iiis"}, {"SAU.DIV.I32", "iim"}, {"SAU.MOD.I8", "iii"},    {"SAU.ADD.U8F", "iim"},
        {"SAU.SUMX.F32", "ii"},   {"SAU.ANDX.X32", "ii"},  {"SAU.ABS.U32", "ii"},    {"SAU.MUL.U8F", "iim"},
        {"VAU.ACCN.U8F", "vw"},   {"VAU.ACCNW.U32", "vvw"}, {"VAU.MACN.U8", "vvw"},  {"VAU.MACNW.U8F", "vvvw"},
        {"VAU.ADDCI", "vvm"},     {"VAU.ADIFF.F32", "vvm"}, {"VAU.ILMULH.I32", "vvm"}, {"VAU.MUL.U8F", "vvm"},
        {"VAU.ONESX.X64", "vv"},  {"VAU.CMB.WORD", "vvv"},
    };
    for (auto [mnemonic, signature] : absent) {
        const ResourceRecords& rows = mnemonic[0] == 'S' ? sauRows() : vauRows();
        // A misspelled mnemonic or signature also gives null, so this passes for any name that is
        // not in the block. Check the spelling of a new entry by hand.
        EXPECT_EQ(findRow(rows, mnemonic, signature), nullptr) << mnemonic << " \"" << signature << "\"";
    }
}

// The latency the pass reads for a mnemonic, through the sorted table of a
// generation-B chip; a forced load delay moves only load rows.
TEST(GenBSauVauRows, LatenciesThroughTheSortedTable) {
    // The figures agree with the latest cycle of the rows written out above: 14 for SAU.MOD.I32,
    // 11 for SAU.DIV.F32. An instruction without a result register still has a latency through its
    // accumulator, as SAU.MACP.U8F does with 4.
    const std::pair<const char*, int32_t> cases[] = {
        {"SAU.MOD.I32", 14}, {"SAU.MOD.U32", 14}, {"SAU.MOD.U16", 9},  {"SAU.DIV.I32", 13}, {"SAU.DIV.F32", 11},
        {"SAU.DIV.I16", 8},  {"SAU.DIV.F16", 7},  {"SAU.ACCP.I32", 0}, {"SAU.ACCP.F16", 2}, {"SAU.MACP.U8F", 4},
        {"SAU.MACP.U8", 2},  {"SAU.MACPW.U8F", 3}, {"SAU.ACCNW.U16", 1}, {"SAU.SUMX.F32", 4}, {"SAU.ANDX.X8", 0},
        {"SAU.SUB.U8F", 2},  {"SAU.ADD.U8F", 1},  {"VAU.ACCP.I8", 0},  {"VAU.ACCP.F32", 2}, {"VAU.ONESX.X4", 2},
        {"VAU.MACNW.I32", 3}, {"VAU.MACP.F16", 4}, {"VAU.MUL.I8", 2},  {"VAU.SHR.U8", 1},   {"VAU.ADD.U8F", 1},
        {"VAU.ABS.F32", 0},
    };
    // The same expectations hold for both runs, so an arithmetic latency that moved with the load
    // delay would fail in the second. The message says which run it was.
    for (bool forced : {false, true}) {
        ForceLoadDelay loadDelay;
        loadDelay.set = forced;
        loadDelay.cycles = 3;
        const InstrResourceTable table(chipCV6752.value, loadDelay);
        for (auto [mnemonic, latency] : cases) {
            const uint32_t index = table.indexOf(mnemonic);
            // Checked first because NO_ANALYZER_ROW is a marker for a missing mnemonic, not an
            // index that latency() could take.
            ASSERT_NE(index, NO_ANALYZER_ROW) << mnemonic;
            EXPECT_EQ(table.latency(static_cast<int32_t>(index)), latency) << mnemonic << " forced " << forced;
        }
        if (!forced) {
            // The maximum is taken over the whole table, not just these two blocks, and equals the
            // latency of SAU.MOD.I32. It is checked without a forced load delay only.
            EXPECT_EQ(table.maxLatency(), 14u);
        }
    }
}

// The clashes these rows make, replayed by a generation-B analyzer. The
// cycles between the two instructions are filled with vector logic, which
// meets neither of them.
class GenBSauVauClashes : public AnalyzerFixture {
protected:
    // Built on first use and shared by the tests of this fixture, so it is not constructed again
    // for each of them.
    CodeAnalyzer& analyzer() override {
        static CodeAnalyzer generationB(chipCV6752, ForceLoadDelay{});
        return generationB;
    }

    // Adds one pipe per cycle. The line number is passed by reference and moves on with each pipe,
    // so the caller's next instruction gets the right line for the expected message. With zero
    // cycles nothing is added.
    void fillCycles(uint32_t cycles, uint32_t& line) {
        for (uint32_t i = 0; i < cycles; ++i) pipe({"VAU.AND V20, V21, V22"}, line++);
    }
};

// Fills in the source name these tests expect in a report. The call is qualified because the plain
// name would find just this function, which takes three arguments.
std::string conflictError(const std::string& instruction, const std::string& details, int line) {
    return conflict_report_lines::conflictError("a.s", instruction, details, line);
}

TEST_F(GenBSauVauClashes, LongDivisionMeetsAnAddTwelveCyclesLaterOnTheWritePort) {
    uint32_t line = 1;
    pipe({"SAU.DIV.I32 I1, I2, I3"}, line++);
    fillCycles(11, line);
    pipe({"SAU.ADD.I32 I4, I5, I6"}, line++);
    EXPECT_EQ(analyse(), conflictError("SAU.ADD.I32",
                                       clashDetail("IRFwp1", "used", "SAU.DIV.I32", 1) +
                                           clashDetail("CCR.SAU0", "written", "SAU.DIV.I32", 1),
                                       13));
}

// With one filler less the add is issued in cycle 11 and writes at 12, a cycle before the division
// does. Together with the test above this fixes the exact cycle of the clash.
TEST_F(GenBSauVauClashes, AnAddElevenCyclesAfterTheDivisionIsFree) {
    uint32_t line = 1;
    pipe({"SAU.DIV.I32 I1, I2, I3"}, line++);
    fillCycles(10, line);
    pipe({"SAU.ADD.I32 I4, I5, I6"}, line++);
    EXPECT_EQ(analyse(), "");
}

// The multiply writes two cycles after issue and the shift one. Issued one after the other, both
// reach VRFwp0 in cycle 2, although they write different registers.
TEST_F(GenBSauVauClashes, MultiplyAndShiftMeetOnTheVectorWritePort) {
    pipe({"VAU.MUL.I16 V1, V2, V3"}, 1);
    pipe({"VAU.SHL.X16 V4, V5, V6"}, 2);
    EXPECT_EQ(analyse(), conflictError("VAU.SHL.X16", clashDetail("VRFwp0", "used", "VAU.MUL.I16", 1), 2));
}

// The multiply names V_ACC10 and the accumulate V_ACC00, yet both rows write V_ACC00..V_ACC03. The
// first is issued in cycle 0 and writes at 2; the other is issued in cycle 2 and writes at once.
// The range is reported as one clash per accumulator, in ascending order, so the expected text is
// built in a loop.
TEST_F(GenBSauVauClashes, BothAccumulatorNamesWriteTheSameAccumulator) {
    pipe({"VAU.MACP.I32 V1, V2, V_ACC10"}, 1);
    pipe({"VAU.AND V20, V21, V22"}, 2);
    pipe({"VAU.ACCP.I32 V3, V_ACC00"}, 3);
    std::string details;
    for (const char* accumulator : {"V_ACC00", "V_ACC01", "V_ACC02", "V_ACC03"})
        details += clashDetail(accumulator, "written", "VAU.MACP.I32", 1);
    EXPECT_EQ(analyse(), conflictError("VAU.ACCP.I32", details, 3));
}

TEST_F(GenBSauVauClashes, ScalarArithmeticAndAnyVectorInstructionShareNoPipe) {
    pipe({"SAU.AND I1, I2, I3", "VAU.NOT V1, V2"}, 1);
    EXPECT_EQ(analyse(), conflictError("VAU.NOT", clashDetail("A shared resource", "used", "SAU.AND", 1), 1));
}

// The counterpart of the test above: the division rows hold no shared resource and use the ports
// of the scalar register file, so nothing meets the vector instruction and the report is empty.
TEST_F(GenBSauVauClashes, ScalarDivisionAndAVectorInstructionShareAPipe) {
    pipe({"SAU.DIV.I32 I1, I2, I3", "VAU.NOT V1, V2"}, 1);
    EXPECT_EQ(analyse(), "");
}

}  // namespace gen_b_sau_vau_rows_test
