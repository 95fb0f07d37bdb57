// The load/store rows of the generation-B resource table: where they stand,
// how the LSU1 rows follow from the LSU0 rows, their figures, the rows
// written out in full, and how a forced load delay moves them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyzer/instr_resource_table.h"
#include "analyzer/resource_names.h"
#include "analyzer/tables/resource_row_format.h"
#include "common/chip.h"
#include "common/instr_resource_record.h"
#include "support/gen_b_resource_row_queries.h"

// Named, so that its helpers stay apart from the other row tests'.
namespace gen_b_lsu_rows {

using gen_b_resource_row_queries::genBTableRows;
using gen_b_resource_row_queries::latencyOf;
using gen_b_resource_row_queries::parseUsageNotation;
using gen_b_resource_row_queries::resourceIdOf;
using gen_b_resource_row_queries::resourceNameOf;

// The prefix test accepts rows of both units, since LSU0 and LSU1 share the first three letters.
// The helpers that gather load/store rows, lsuStretch() and lsuRows(), both rest on this one test,
// so they can differ only when the rows are not contiguous.
bool isLsuRow(const InstrResourceRecord& row) { return std::string_view(row.mnemonic).starts_with("LSU"); }

// The rows of the load/store units as one contiguous stretch of the table.
struct Stretch {
    // Index into genBTableRows() of the first load/store row.
    std::size_t begin = 0;
    // Index one past the last row of the stretch, so begin == end means an empty stretch and
    // size() is a plain difference.
    std::size_t end = 0;
    std::size_t size() const { return end - begin; }
};

// Two forward scans find the stretch: the first skips rows until a load/store row appears, the
// second runs until a row of another unit or the end of the table. A load/store row standing after
// a gap is not included; the first test finds such a row by comparing with lsuRows(). If the table
// had no load/store row, both indexes would equal rows.size() and the size would be 0.
Stretch lsuStretch() {
    const ResourceRecords& rows = genBTableRows();
    Stretch stretch;
    while (stretch.begin < rows.size() && !isLsuRow(rows[stretch.begin])) ++stretch.begin;
    // The second scan has to start where the first one stopped; starting from 0 it would end at
    // once on the first row of another unit.
    stretch.end = stretch.begin;
    while (stretch.end < rows.size() && isLsuRow(rows[stretch.end])) ++stretch.end;
    return stretch;
}

// Collects from the whole table and not from lsuStretch(), so the result also holds rows that
// stand apart. The pointers refer to the records behind genBTableRows() and own nothing; the order
// is table order.
std::vector<const InstrResourceRecord*> lsuRows() {
    std::vector<const InstrResourceRecord*> rows;
    for (const InstrResourceRecord& row : genBTableRows())
        if (isLsuRow(row)) rows.push_back(&row);
    return rows;
}

// Cuts the text at each occurrence of the separator, so n separators give n + 1 parts. Empty parts
// are kept, and an empty text gives one empty part. The parts are views into the caller's
// characters, which must outlive them.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        // Dropping the part together with its separator lets the next find() start on fresh text,
        // and it is what makes the loop end.
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator is a part too; for a text without a separator it is the
    // whole text.
    parts.push_back(text);
    return parts;
}

// Builds the flag word by OR-ing the parts between plus signs, so order and repetition do not
// matter. "bit3" gives 1 << 3 = 8, "0" adds nothing, and "INSTR_CONFLICT_GROUP_B+bit22" sets the
// named flag and bit 22. An unknown word records a test failure and is left out of the result,
// while the remaining parts are still read.
InstrFlags flagsFromNotation(std::string_view text) {
    InstrFlags flags = 0;
    for (std::string_view part : splitAt(text, "+")) {
        if (part == "0") continue;
        if (part == "INSTR_CONFLICT_GROUP_B") flags |= INSTR_CONFLICT_GROUP_B;
        else if (part.starts_with("bit")) flags |= 1ULL << std::stoi(std::string(part.substr(3)));
        else ADD_FAILURE() << "unknown flag " << part;
    }
    return flags;
}

// One usage as five numbers, from "W op+15@6-7", "O IRFrp4", "RW op+0@0-1".
std::string usageFromNotation(std::string_view text) {
    // The structured binding fixes the order in which the five numbers come out of
    // parseUsageNotation(). The text is later compared with formatResourceRow() character by
    // character, so this order and the commas between the numbers must match what that function
    // prints.
    const auto [first, last, kind, from, to] = parseUsageNotation(text);
    return std::to_string(first) + "," + std::to_string(last) + "," + std::to_string(kind) + "," +
           std::to_string(from) + "," + std::to_string(to);
}

// A row written as MNEMONIC "SIG" [FLAGS]: USAGE, USAGE, ... turned into the
// text formatResourceRow makes of it.
std::string rowFromNotation(std::string_view text) {
    // The text is cut from the right-hand marks inwards: first the "]: " that ends the flags, then
    // the nearest " [" before it. For LSU1.LDIL "im" [bit3]: ... the " [" is at 14 and the "]: "
    // at 20, so the flag text is the 20 - 14 - 2 = 4 characters "bit3". Both marks must be
    // present, and at least one usage must follow.
    const std::size_t colon = text.find("]: ");
    const std::size_t open = text.rfind(" [", colon);
    // The head keeps the mnemonic and the quoted signature exactly as written, quotes and the
    // space between them included, because they go into the compared text unchanged.
    std::string_view head = text.substr(0, open);
    const InstrFlags flags = flagsFromNotation(text.substr(open + 2, colon - open - 2));
    // "0x", up to 16 hexadecimal digits of a 64-bit value and the closing null take 19 characters,
    // so 24 are enough.
    char hex[24];
    // The cast makes the argument match %llx whatever integer type InstrFlags is. The bit3 of a
    // LSU1.LDIL row comes out as 0x8.
    std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(flags));
    std::string row = std::string(head) + " " + hex;
    for (std::string_view usage : splitAt(text.substr(colon + 3), ", ")) row += " " + usageFromNotation(usage);
    return row;
}

// The pair by which a written row is looked up in a table. Both strings are copies, so a key does
// not depend on the text it was cut from.
struct MnemonicAndSignature {
    std::string mnemonic;
    std::string signature;
};

// Takes what stands before the first space and quote as the mnemonic and what stands between the
// quotes as the signature. An empty signature works: in LSU0.CLOCK_OFF "" the space is at 14 and
// the closing quote at 16, so the length is 16 - 14 - 2 = 0. The text must contain a quoted
// signature, even if it is empty.
MnemonicAndSignature keyOfNotation(std::string_view text) {
    const std::size_t quote = text.find(" \"");
    const std::size_t close = text.find('"', quote + 2);
    return {std::string(text.substr(0, quote)), std::string(text.substr(quote + 2, close - quote - 2))};
}

// Linear search that returns the first match, or null when the form has no row. For a form that
// stands twice this is the earlier row, which is enough here because
// DuplicatedFormsAreEqualRowPairs requires both rows to be equal. The pointer leads into the given
// records, so they must stay alive and unmoved while it is used.
const InstrResourceRecord* findRow(const ResourceRecords& rows, std::string_view mnemonic,
                                   std::string_view signature) {
    for (const InstrResourceRecord& row : rows)
        if (mnemonic == row.mnemonic && signature == row.signature) return &row;
    return nullptr;
}

// The LSU1 resource that stands where an LSU0 row names the given one.
const std::map<std::string_view, std::string_view> kLsu1PortOf = {
    {"LSU0", "LSU1"},     {"IRFrp4", "IRFrp6"}, {"IRFrp5", "IRFrp7"}, {"IRFrp8", "IRFrp9"},
    {"IRFrp9", "IRFrp8"}, {"IRFwp2", "IRFwp3"}, {"IRFwp4", "IRFwp5"}, {"IRFwp5", "IRFwp4"},
    {"VRFrp3", "VRFrp2"}, {"VRFrp4", "VRFrp5"}, {"VRFwp2", "VRFwp3"}, {"mem", "mem"},
};

// The runs of LSU0 rows, each followed at once by as many LSU1 rows, counted
// from the first LSU row.
struct LsuRunCase {
    // Used only as the trace label that tells which run a failure belongs to; no check depends on
    // it.
    const char* family;
    // Distance from the first load/store row to the first LSU0 row of the run. It is relative, so
    // rows added before the load/store stretch do not change it.
    std::size_t offset;
    // Number of LSU0 rows alone; the run with its LSU1 rows takes twice as many places in the
    // table.
    std::size_t rows;
};

// The runs must be listed in table order and without gaps, as each offset has to equal the
// previous offset plus twice the previous row count: 0 + 2 * 18 = 36, then 36 + 2 * 34 = 104, then
// 104 + 2 * 5 = 114. Adding one form to a run therefore moves the offsets of all runs after it by
// 2, and the positions in DuplicatedFormsAreEqualRowPairs that lie beyond it as well.
const LsuRunCase kLsuRuns[] = {
    {"CP with two operands", 0, 18},
    {"CP with three and four operands", 36, 34},
    {"LDA", 104, 5},
    {"LDCV.X32", 114, 1},
    {"LD and LDI with two operands", 116, 27},
    {"LDI with an increment register", 170, 9},
    {"LD and LDI with three and four operands", 188, 32},
    {"LDIH", 252, 1},
    {"LDIL", 254, 1},
    {"LDO", 256, 7},
    {"typed LD and LDI", 270, 60},
    {"typed LDI with an increment register", 390, 30},
    {"LDX", 450, 18},
    {"typed LDX", 486, 31},
    {"cache operations on two non-registers", 548, 5},
    {"cache on a register, whole cache, clock, bypass", 558, 12},
    {"STA", 582, 5},
    {"STCV.X32", 592, 1},
    {"ST and STI with two operands", 594, 27},
    {"STI with an increment register", 648, 9},
    {"ST and STI with three and four operands", 666, 32},
    {"STO", 730, 7},
    {"converting ST and STI", 744, 81},
    {"converting STI with an increment register", 906, 42},
    {"STX", 990, 18},
    {"converting STX", 1026, 45},
    {"SWZV8, SWZC8, SWZS8", 1116, 3},
    {"SWZMC4, SWZMS4, SWZMV4", 1122, 6},
    {"SWZMV8, SWZMC8, SWZMS8", 1134, 6},
};


TEST(GenBLsuRows, OneStretchOf1146RowsAfterTheBlocksBeforeIt) {
    const Stretch stretch = lsuStretch();
    EXPECT_EQ(stretch.size(), 1146u);
    // The stretch ends at the first gap while lsuRows() searches the whole table, so the two
    // counts agree only if no load/store row stands elsewhere.
    EXPECT_EQ(lsuRows().size(), stretch.size()) << "the load/store rows stand together";
    // Counts the rows of the other blocks over the whole table and not just up to the stretch. A
    // block of these that moved behind the load/store rows would still be counted and make the
    // number larger than stretch.begin, and an unlisted kind of row in front would make it
    // smaller.
    std::size_t rowsBefore = 0;
    for (const InstrResourceRecord& row : genBTableRows()) {
        const std::string_view mnemonic(row.mnemonic);
        if (mnemonic == "NOP" || mnemonic.starts_with("BRU.") || mnemonic.starts_with("CMU.") ||
            mnemonic.starts_with("IAU."))
            ++rowsBefore;
    }
    EXPECT_EQ(stretch.begin, rowsBefore);
}

// Walks the runs and compares each LSU0 row with the row run.rows places further on, usage by
// usage in the order in which they stand. Flags, signature, kinds and cycles must be equal; only
// the unit in the mnemonic and the fixed resources may differ, and those as kLsu1PortOf says. The
// map is not a plain shift by one: the pairs IRFrp8/IRFrp9 and IRFwp4/IRFwp5 change places.
TEST(GenBLsuRows, EachLsu0RunIsFollowedByItsLsu1Image) {
    const Stretch stretch = lsuStretch();
    const ResourceRecords& rows = genBTableRows();
    std::size_t expectedOffset = 0;
    for (const LsuRunCase& run : kLsuRuns) {
        SCOPED_TRACE(run.family);
        // Checks the table of runs against itself, so a wrong row count shows up at the next run
        // and not only as a series of mismatched rows.
        EXPECT_EQ(run.offset, expectedOffset);
        expectedOffset = run.offset + 2 * run.rows;
        for (std::size_t k = 0; k < run.rows; ++k) {
            const InstrResourceRecord& lsu0 = rows[stretch.begin + run.offset + k];
            // The partner has the same k within the second half of the run. In the first run, with
            // 18 rows, LSU0 row 0 is compared with row 18 and LSU0 row 17 with row 35.
            const InstrResourceRecord& lsu1 = rows[stretch.begin + run.offset + run.rows + k];
            // Stops the test when the row is not an LSU0 row, because the next line skips five
            // characters, the length of "LSU0.", and everything after it assumes a matching pair.
            ASSERT_TRUE(std::string_view(lsu0.mnemonic).starts_with("LSU0.")) << lsu0.mnemonic;
            EXPECT_EQ(std::string_view(lsu1.mnemonic), "LSU1." + std::string(lsu0.mnemonic + 5));
            EXPECT_EQ(lsu1.flags, lsu0.flags) << lsu1.mnemonic;
            EXPECT_STREQ(lsu1.signature, lsu0.signature) << lsu1.mnemonic;
            // Equal sizes are required before the loop, which uses one index for both usage lists.
            ASSERT_EQ(lsu1.usages.size(), lsu0.usages.size()) << lsu1.mnemonic;
            for (std::size_t u = 0; u < lsu0.usages.size(); ++u) {
                const ResourceUsage& a = lsu0.usages[u];
                const ResourceUsage& b = lsu1.usages[u];
                EXPECT_EQ(b.kind, a.kind);
                EXPECT_EQ(b.fromCycle, a.fromCycle);
                EXPECT_EQ(b.toCycle, a.toCycle);
                // A negative first marks a usage of an operand and not of a fixed resource.
                // Operands do not depend on the unit, so these numbers must be the same in both
                // rows.
                if (a.first < 0) {
                    EXPECT_EQ(b.first, a.first);
                    EXPECT_EQ(b.last, a.last);
                } else {
                    // A fixed resource is named one at a time, never as a range, and so it can be
                    // translated through a map of single names.
                    ASSERT_EQ(a.first, a.last);
                    // Asked before at(), which would throw for a missing name. A port that an LSU0
                    // row newly uses has to be added to kLsu1PortOf, and this line reports its
                    // name.
                    ASSERT_EQ(kLsu1PortOf.count(resourceNameOf(a.first)), 1u) << resourceNameOf(a.first);
                    // Position counts as well as name: LSU0.LDX.64 "iii" lists IRFwp4 and then
                    // IRFwp5, so its LSU1 row must list IRFwp5 and then IRFwp4.
                    EXPECT_EQ(resourceNameOf(b.first), kLsu1PortOf.at(resourceNameOf(a.first))) << lsu1.mnemonic << " usage " << u;
                    EXPECT_EQ(b.last, b.first);
                }
            }
        }
    }
    // Closes the chain of offsets: the last run starts at 1134 and has 2 * 6 rows, which gives
    // 1146. A run missing at the end of the list would leave rows unchecked, and this line would
    // show it.
    EXPECT_EQ(expectedOffset, stretch.size());
}

// Tallies the table under text labels and compares selected totals. Flag figures count rows, while
// cycle and kind figures count usages, so one row can add several to the latter. Both units are
// counted together, which is why the expected totals are even.
TEST(GenBLsuRows, UsageAndFlagFigures) {
    std::map<std::string, int> figures;
    for (const InstrResourceRecord* row : lsuRows()) {
        // The label holds the whole flag word, so a row with two flags is counted once under their
        // combined value and not under each flag. That is why swizzle rows with and without
        // INSTR_CONFLICT_GROUP_B have separate totals.
        ++figures["flags " + std::to_string(row->flags)];
        for (const ResourceUsage& u : row->usages) {
            ++figures["cycles " + std::to_string(u.fromCycle) + "-" + std::to_string(u.toCycle)];
            ++figures["kind " + std::to_string(u.kind)];
            if (u.first == -3) ++figures["two lanes up"];
        }
    }
    // The totals can be derived. For 6-7, each unit has four LD.128 and LDI.128 rows that hold
    // just the write port for two cycles and two LDX.128 rows where operand and port both do, so 2
    // * (4 + 2 * 2) = 16. The swizzle rows are the last three runs, 2 * (3 + 6 + 6) = 30. For rows
    // without flags, 34 system control rows, these 30, and 10 rows from the five flags with two
    // rows each are taken from 1146, leaving 1072.
    const std::pair<std::string, int> expected[] = {
        {"cycles 6-6", 874},
        {"cycles 6-7", 16},
        {"cycles 7-7", 0},
        {"two lanes up", 8},
        {"kind 5", 2},
        {"kind 6", 2},
        {"flags " + std::to_string(INSTR_SYSTEM_CONTROL), 34},
        {"flags " + std::to_string(INSTR_SWIZZLE), 20},
        {"flags " + std::to_string(INSTR_SWIZZLE | INSTR_CONFLICT_GROUP_B), 10},
        {"flags " + std::to_string(INSTR_LOAD_LOW_HALF), 2},
        {"flags " + std::to_string(INSTR_LOAD_HIGH_HALF), 2},
        {"flags " + std::to_string(INSTR_STORE_OFFSET_WORD), 2},
        {"flags " + std::to_string(INSTR_LOAD_CONFIG_VECTOR), 2},
        {"flags " + std::to_string(INSTR_STORE_CONFIG_VECTOR), 2},
        {"flags 0", 1146 - 34 - 30 - 10},
    };
    // Indexing the map creates a zero entry for a label that was never counted, so an expected
    // total of 0, as for "cycles 7-7", is compared properly.
    for (const auto& [figure, count] : expected) EXPECT_EQ(figures[figure], count) << figure;
}

// Results land six cycles after issue (a plain 128-bit load holds its write
// port one more cycle), a post-modified address register one cycle after it,
// everything else in the issue cycle.
TEST(GenBLsuRows, LatencyOfEachFamily) {
    // Keys are the mnemonic without its unit, together with the signature. A converting load such
    // as LD.128.F16.F32 has a longer name and does not match; it holds its write port at cycle 6
    // alone.
    const std::set<std::pair<std::string, std::string>> twoCycleLoads = {
        {"LD.128", "vc"}, {"LD.128", "vi"}, {"LDI.128", "vi"}, {"LDI.128", "vii"}, {"LDX.128", "cci"}, {"LDX.128", "vii"}};
    std::map<int32_t, int> rowsByLatency;
    for (const InstrResourceRecord* row : lsuRows()) {
        // Skips "LSU0." or "LSU1.", both five characters, so that one expectation serves both
        // units.
        const std::string tail(row->mnemonic + 5);
        // The family is the text up to the next dot, or all of it when there is no dot, as in
        // CFLUSH. It is compared as a whole word, so LDIL and LDIH are not taken for LDI and keep
        // the expected latency 0.
        const std::string family = tail.substr(0, tail.find('.'));
        int32_t expected = 0;
        // This test must come before the family test, because these loads also belong to LD, LDI
        // or LDX and would otherwise be expected at 6. Of the stores, STI gets 1 from its address
        // write-back and STX.128 from reading its data over cycles 0-1.
        if (twoCycleLoads.count({tail, row->signature})) expected = 7;
        else if (family == "LD" || family == "LDI" || family == "LDA" || family == "LDO" || family == "LDX")
            expected = 6;
        else if (family == "STI" || tail == "STX.128") expected = 1;
        EXPECT_EQ(latencyOf(*row), expected) << row->mnemonic << " \"" << row->signature << "\"";
        ++rowsByLatency[latencyOf(*row)];
    }
    // Six forms on two units make 12. Without this count, an entry of twoCycleLoads that matched
    // no row would go unnoticed.
    EXPECT_EQ(rowsByLatency[7], 12);
}

// Each unit keeps to its own ports; no row names a register, a named
// register, a shared resource or a condition code as a fixed resource.
TEST(GenBLsuRows, EachUnitUsesItsOwnPortsAndMemoryOnly) {
    // The sets overlap on purpose of the ports themselves: IRFrp8, IRFrp9, IRFwp4, IRFwp5 and mem
    // occur for both units, while the remaining names belong to one of them. The key is the first
    // four characters of the mnemonic.
    const std::map<std::string, std::set<std::string_view>> allowed = {
        {"LSU0", {"LSU0", "IRFrp4", "IRFrp5", "IRFrp8", "IRFrp9", "IRFwp2", "IRFwp4", "IRFwp5", "VRFrp3",
                  "VRFrp4", "VRFwp2", "mem"}},
        {"LSU1", {"LSU1", "IRFrp6", "IRFrp7", "IRFrp8", "IRFrp9", "IRFwp3", "IRFwp4", "IRFwp5", "VRFrp2",
                  "VRFrp5", "VRFwp3", "mem"}},
    };
    for (const InstrResourceRecord* row : lsuRows()) {
        const std::set<std::string_view>& ports = allowed.at(std::string(row->mnemonic, 4));
        for (const ResourceUsage& u : row->usages) {
            // Operand usages have a negative first and name no resource, so they must be skipped
            // before resourceNameOf() is asked.
            if (u.first < 0) continue;
            EXPECT_EQ(u.first, u.last) << row->mnemonic;
            EXPECT_TRUE(ports.count(resourceNameOf(u.first))) << row->mnemonic << " names " << resourceNameOf(u.first);
            // Memory is the one resource that is written and not occupied, and its usage ends in
            // the issue cycle. The unit itself falls under the other branch and must be OCCUPY
            // like the ports.
            if (resourceNameOf(u.first) == "mem") {
                EXPECT_EQ(u.kind, WRITE) << row->mnemonic;
                EXPECT_EQ(u.toCycle, 0) << row->mnemonic;
            } else {
                EXPECT_EQ(u.kind, OCCUPY) << row->mnemonic;
            }
        }
    }
}

// Operand usages lead, then the unit, then the ports; a store through an
// address ends with its memory write. Only the cache operations on an
// address register put their port before the unit.
TEST(GenBLsuRows, UsageOrder) {
    // These names are compared with the whole mnemonic after the unit, and only the "im" signature
    // counts; the "mm" form of the same operation names no address register and follows the usual
    // order.
    const std::set<std::string> portFirst = {"CPFL1", "CPFL1L", "CPFL2", "CFLUSH", "CINVAL"};
    int portFirstRows = 0;
    for (const InstrResourceRecord* row : lsuRows()) {
        SCOPED_TRACE(std::string(row->mnemonic) + " \"" + row->signature + "\"");
        const std::string tail(row->mnemonic + 5);
        const std::string family = tail.substr(0, tail.find('.'));
        // Counts the leading operand usages. The loop after it then requires that no operand usage
        // follows the first fixed resource, so this number is also the index of the first fixed
        // resource.
        std::size_t operands = 0;
        while (operands < row->usages.size() && row->usages[operands].first < 0) ++operands;
        for (std::size_t u = operands; u < row->usages.size(); ++u) EXPECT_GE(row->usages[u].first, 0);
        std::size_t unitAt = operands;
        if (portFirst.count(tail) && std::string_view(row->signature) == "im") {
            ++portFirstRows;
            // Exactly one operand, one port and the unit are expected, as in LSU0.CFLUSH "im": R
            // op+0, O IRFrp4, O LSU0. The size is asserted because indexes 1 and 2 are read next.
            ASSERT_EQ(row->usages.size(), 3u);
            // Only the first five characters are compared, because the port number depends on the
            // unit: IRFrp4 for LSU0 and IRFrp6 for LSU1.
            EXPECT_EQ(resourceNameOf(row->usages[1].first).substr(0, 5), "IRFrp");
            unitAt = 2;
        }
        // Guards the index below against a row that consists of operand usages alone.
        ASSERT_LT(unitAt, row->usages.size());
        EXPECT_EQ(resourceNameOf(row->usages[unitAt].first), std::string_view(row->mnemonic, 4));
        // STX is left out deliberately by the check: its rows end with a read port and not with
        // mem, for example LSU0.STX.8 "cii" with IRFrp5. The comparison below works both ways, so
        // a memory write at the end of any other family fails too.
        const bool writesMemory = family == "ST" || family == "STI" || family == "STA" || family == "STO";
        EXPECT_EQ(resourceNameOf(row->usages.back().first) == "mem", writesMemory);
    }
    EXPECT_EQ(portFirstRows, 10);
}

// Eight forms stand twice, as two equal rows; no other load/store form does.
TEST(GenBLsuRows, DuplicatedFormsAreEqualRowPairs) {
    const Stretch stretch = lsuStretch();
    const ResourceRecords& rows = genBTableRows();
    struct Twice {
        const char* mnemonic;
        // Both positions count from the first load/store row, like the offsets in kLsuRuns.
        std::size_t first;
        std::size_t second;
    };
    // The LSU1 positions follow from the LSU0 ones by adding the length of the run. The typed LDX
    // run has 31 rows, so 491 and 492 become 522 and 523; the converting STX run has 45, so 1062
    // and 1066 become 1107 and 1111. The two rows of a form need not be neighbours.
    const Twice expected[] = {
        {"LSU0.LDX.128.U8.U32", 491, 492},   {"LSU1.LDX.128.U8.U32", 522, 523},
        {"LSU0.STX.16.I32.I16", 1047, 1049}, {"LSU0.STX.16.I32.I16S", 1048, 1050},
        {"LSU0.STX.16.I8.I4", 1062, 1066},   {"LSU1.STX.16.I32.I16", 1092, 1094},
        {"LSU1.STX.16.I32.I16S", 1093, 1095}, {"LSU1.STX.16.I8.I4", 1107, 1111},
    };
    // Rows are visited in table order, so the positions of each form are ascending and can be
    // compared directly with first and second.
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> positions;
    for (std::size_t i = stretch.begin; i < stretch.end; ++i)
        positions[{rows[i].mnemonic, rows[i].signature}].push_back(i - stretch.begin);
    std::size_t formsTwice = 0;
    for (const auto& [form, at] : positions) {
        EXPECT_LE(at.size(), 2u) << form.first;
        if (at.size() == 2) ++formsTwice;
    }
    // Eight forms occur twice, and the loop below finds each of the eight listed ones at two
    // positions; together this proves that there is no further duplicate.
    EXPECT_EQ(formsTwice, std::size(expected));
    for (const Twice& twice : expected) {
        // The duplicated loads have the signature "vii" and the duplicated stores "iii", so the
        // signature is derived here and not listed.
        const bool load = std::string_view(twice.mnemonic).find(".LDX.") != std::string_view::npos;
        const std::string signature = load ? "vii" : "iii";
        const std::pair<std::string, std::string> form(twice.mnemonic, signature);
        // A form that is missing from the map yields an empty list here and fails the comparison.
        EXPECT_EQ(positions[form], (std::vector<std::size_t>{twice.first, twice.second})) << twice.mnemonic;
        EXPECT_EQ(formatResourceRow(rows[stretch.begin + twice.first]),
                  formatResourceRow(rows[stretch.begin + twice.second]));
    }
}

// The sorted table answers for each written form with its own row, and the
// three integer forms that ST lacks stay without a row.
TEST(GenBLsuRows, SortedTableLookups) {
    const InstrResourceTable table(chipCV6752.value, ForceLoadDelay{});
    // Gathers the signatures of all variants the table returns for a mnemonic. A multiset makes
    // the result independent of the order of the variants and still keeps duplicates, which a set
    // would hide.
    auto signaturesOf = [&](const std::string& mnemonic) {
        std::multiset<std::string> signatures;
        for (uint32_t i : table.variants(mnemonic, -1)) signatures.insert(table.rows()[i].signature);
        return signatures;
    };
    EXPECT_EQ(signaturesOf("LSU0.STI.8"), (std::multiset<std::string>{"ci", "ri", "cii", "rii", "vii", "iii"}));
    // The form that stands twice in the source rows is still there twice after sorting; the table
    // does not merge equal rows.
    EXPECT_EQ(signaturesOf("LSU1.LDX.128.U8.U32"), (std::multiset<std::string>{"vii", "vii"}));
    EXPECT_EQ(signaturesOf("LSU1.LD.8").size(), 12u);
    EXPECT_EQ(signaturesOf("LSU0.LD.64").size(), 9u);
    EXPECT_EQ(signaturesOf("LSU0.CFLUSH"), (std::multiset<std::string>{"mm", "im"}));
    EXPECT_EQ(table.flags(static_cast<int32_t>(table.indexOf("LSU1.CFLUSH"))), INSTR_SYSTEM_CONTROL);
    // LDI.64 has variants with two and with three operands. This pins that indexOf() leads to one
    // with two, which matters to callers that look up a mnemonic without a signature.
    EXPECT_EQ(std::string_view(table.rows()[table.indexOf("LSU0.LDI.64")].signature).size(), 2u);
    for (const char* unit : {"LSU0", "LSU1"}) {
        for (const char* pair : {"F32.F16", "I32.I16", "I32.I16S"}) {
            // The STI check on the next line uses the same type pairs and must succeed, so a
            // misspelt pair cannot make the missing ST rows look right.
            EXPECT_EQ(table.indexOf(std::string(unit) + ".ST.16." + pair), NO_ANALYZER_ROW) << unit << pair;
            EXPECT_NE(table.indexOf(std::string(unit) + ".STI.16." + pair), NO_ANALYZER_ROW) << unit << pair;
        }
    }
}

TEST(GenBLsuRows, RowsWrittenOutInFull) {
    // Mnemonic and signature of each string are the lookup key, and the rest is the expected
    // content. Close relatives can differ, so one row cannot be written by analogy with another:
    // LDI.64 "ii" writes op+0 while LDI.64 "iii" writes op+1, and LD.128 "vc" ends its operand
    // write at 6 while its port is held until 7. Most strings are LSU0 rows; the remaining LSU1
    // rows are covered by the comparison of the runs.
    const char* const written[] = {
        "LSU0.CP.16 \"rc\" [0]: W op+0, R op+1, O LSU0, O VRFrp4, O IRFwp4",
        "LSU0.CP.64 \"ii\" [0]: W op+1, R op+1, O LSU0, O IRFrp8, O IRFrp9, O IRFwp4, O IRFwp5",
        "LSU0.CP.128 \"vi\" [0]: W op+15, R op+3, O LSU0, O IRFrp8, O IRFrp9, O IRFrp4, O IRFrp5, O VRFwp2",
        "LSU1.LDA.64 \"imm\" [0]: W op+1@6, O LSU1, O IRFwp5@6, O IRFwp4@6",
        "LSU1.STO.64 \"iim\" [0]: R op+1, R op+0, O LSU1, O IRFrp6, O IRFrp9, O IRFrp8, W mem",
        "LSU1.LDIL \"im\" [bit3]: WL op+0, O LSU1, O IRFwp5",
        "LSU0.LDX.16 \"cci\" [0]: W op+1@6, R op+3, R op+0, O LSU0, O VRFwp2@6, O VRFrp3, O IRFrp5",
        "LSU0.LDX.64 \"ici\" [0]: W op+1@6, R op+3, R op+0, O LSU0, O IRFwp4@6, O IRFwp5@6, O VRFrp3, O IRFrp5",
        "LSU0.LDX.64 \"iii\" [0]: W op+0@6, R op+0, R op+0, O LSU0, O IRFwp4@6, O IRFwp5@6, O IRFrp5, O IRFrp4",
        "LSU0.LDX.128 \"cci\" [0]: W op+7@6-7, R op+3, R op+0, O LSU0, O VRFwp2@6-7, O VRFrp3, O IRFrp5",
        "LSU0.LDX.128 \"vii\" [0]: W op+15@6-7, R op+0, R op+0, O LSU0, O VRFwp2@6-7, O IRFrp5, O IRFrp4",
        "LSU1.LDX.64 \"iii\" [0]: W op+0@6, R op+0, R op+0, O LSU1, O IRFwp5@6, O IRFwp4@6, O IRFrp7, O IRFrp6",
        "LSU1.LDX.8 \"cci\" [0]: W op+0@6, R op+3, R op+0, O LSU1, O VRFwp3@6, O VRFrp2, O IRFrp7",
        "LSU0.STX.8 \"cii\" [0]: R op+0, R op+3, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5",
        "LSU0.STX.16 \"cii\" [0]: R op+1, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5",
        "LSU0.STX.64 \"ici\" [0]: R op+0, R op+3, R op+0, O LSU0, O IRFrp8, O VRFrp3, O IRFrp5",
        "LSU0.STX.128 \"vii\" [0]: R op+15@0-1, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5",
        "LSU1.STX.16.U32.U16 \"iii\" [0]: R op+0, R op+0, R op+0, O LSU1, O IRFwp5, O IRFrp7, O IRFrp6",
        "LSU1.STX.128 \"vci\" [0]: R op+15@0-1, R op+3, R op+0, O LSU1, O VRFrp5, O VRFrp2, O IRFrp7",
        "LSU0.CFLUSH \"im\" [bit0]: R op+0, O IRFrp4, O LSU0",
        "LSU1.CFLUSH \"im\" [bit0]: R op+0, O IRFrp6, O LSU1",
        "LSU0.CLOCK_OFF \"\" [bit0]: O LSU0",
        "LSU0.SWZMC8.H \"\" [INSTR_CONFLICT_GROUP_B+bit22]: O LSU0",
        "LSU0.LD.8 \"cc\" [0]: W op+0@6, R op+3, O LSU0, O VRFwp2@6, O VRFrp3",
        "LSU0.LD.16 \"rc\" [0]: W op+0@6, R op+3, O LSU0, O IRFwp4@6, O VRFrp3",
        "LSU0.LD.32 \"ci\" [0]: W op+3@6, R op+0, O LSU0, O VRFwp2@6, O IRFrp4",
        "LSU0.LD.64 \"ii\" [0]: W op+1@6, R op+0, O LSU0, O IRFwp4@6, O IRFwp5@6, O IRFrp4",
        "LSU0.LD.128 \"vc\" [0]: W op+15@6, R op+3, O LSU0, O VRFwp2@6-7, O VRFrp3",
        "LSU0.LDI.16 \"ci\" [0]: W op+1@6, RW op+0@0-1, O LSU0, O VRFwp2@6, O IRFwp2@1, O IRFrp4",
        "LSU0.LDI.64 \"ii\" [0]: W op+0@6, RW op+0@0-1, O LSU0, O IRFwp4@6, O IRFwp2@1, O IRFrp4",
        "LSU0.LDI.128 \"vi\" [0]: W op+15@6, RW op+0@0-1, O LSU0, O VRFwp2@6-7, O IRFwp2@1, O IRFrp4",
        "LSU0.LDI.8 \"rii\" [0]: W op+0@6, RW op+0@0-1, R op+0, O LSU0, O IRFwp4@6, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU0.LDI.16 \"cii\" [0]: W op+0@6, RW op+0@0-1, R op+0, O LSU0, O VRFwp2@6, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU0.LDI.32 \"cii\" [0]: W op+0@6, RW op+0@0-1, R op+0, O LSU0, O VRFwp2@6, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU0.LDI.64 \"cii\" [0]: W op+0@6, RW op+0@0-1, R op+0, O LSU0, O VRFwp2@6, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU0.LDI.64 \"iii\" [0]: W op+1@6, RW op+0@0-1, R op+0, O LSU0, O IRFwp4@6, O IRFwp5@6, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU0.LDI.128 \"vii\" [0]: W op+3@6, RW op+0@0-1, R op+0, O LSU0, O VRFwp2@6-7, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU1.LD.64 \"ic\" [0]: W op+1@6, R op+3, O LSU1, O IRFwp5@6, O IRFwp4@6, O VRFrp2",
        "LSU1.LDI.8 \"rii\" [0]: W op+0@6, RW op+0@0-1, R op+0, O LSU1, O IRFwp5@6, O IRFwp3@1, O IRFrp6, O IRFrp7",
        "LSU0.LD.8 \"vvii\" [0]: W op+15@6, R op+15, R op+0, R op+0, O LSU0, O VRFwp2@6, O VRFrp3, O IRFrp9, O IRFrp5",
        "LSU0.LD.64 \"cvi\" [0]: W op+7@6, R op+15, R op+0, O LSU0, O VRFwp2@6, O VRFrp3, O IRFrp5",
        "LSU0.LD.16 \"vci\" [0]: W op+15@6, R op+3, R op+0, O LSU0, O VRFwp2@6, O VRFrp3, O IRFrp9",
        "LSU0.LD.16 \"ici\" [0]: W op+0@6, R op+3, R op+0, O LSU0, O IRFwp4@6, O VRFrp3, O IRFrp9",
        "LSU0.LD.64 \"ivi\" [0]: W op+0@6, R op+15, R op+0, O LSU0, O IRFwp4@6, O VRFrp3, O IRFrp5",
        "LSU0.LD.32 \"vii\" [0]: W op+15@6, R op+0, R op+0, O LSU0, O VRFwp2@6, O IRFrp9, O IRFrp4",
        "LSU0.LDI.8 \"vii\" [0]: W op+15@6, RW op+0@1, R op+0, O LSU0, O VRFwp2@6, O IRFwp2@1, O VRFrp3, O IRFrp9, O IRFrp4",
        "LSU0.LDI.16 \"iii\" [0]: W op+0@6, RW op+0@1, R op+0, O LSU0, O IRFwp4@6, O IRFwp2@1, O IRFrp9, O IRFrp4",
        "LSU0.LDI.64 \"vii\" [0]: W op+15@6, RW op+0@1, R op+0, O LSU0, O VRFwp2@6, O IRFwp2@1, O IRFrp9, O IRFrp4",
        "LSU1.LD.8 \"vvii\" [0]: W op+15@6, R op+15, R op+0, R op+0, O LSU1, O VRFwp3@6, O VRFrp2, O IRFrp8, O IRFrp7",
        "LSU1.LDI.8 \"vii\" [0]: W op+15@6, RW op+0@1, R op+0, O LSU1, O VRFwp3@6, O IRFwp3@1, O VRFrp2, O IRFrp8, O IRFrp6",
        "LSU0.LD.128.F16.F32 \"vi\" [0]: W op+15@6, R op+0, O LSU0, O VRFwp2@6, O IRFrp4",
        "LSU0.LD.32.U8F.F16 \"ii\" [0]: W op+0@6, R op+0, O LSU0, O IRFwp4@6, O IRFrp4",
        "LSU0.LDI.128.RAW12.U32 \"vi\" [0]: W op+15@6, RW op+0@0-1, O LSU0, O VRFwp2@6, O IRFwp2@1, O IRFrp4",
        "LSU0.LDI.32.I4.I8 \"ii\" [0]: W op+0@6, RW op+0@0-1, O LSU0, O IRFwp4@6, O IRFwp2@1, O IRFrp4",
        "LSU0.LDI.128.64.R \"vii\" [0]: W op+15@6, RW op+0@0-1, R op+0, O LSU0, O VRFwp2@6, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU0.LDI.32.8.R \"iii\" [0]: W op+0@6, RW op+0@0-1, R op+0, O LSU0, O IRFwp4@6, O IRFwp2@1, O IRFrp4, O IRFrp5",
        "LSU1.LDI.128.U8.F16 \"vii\" [0]: W op+15@6, RW op+0@0-1, R op+0, O LSU1, O VRFwp3@6, O IRFwp3@1, O IRFrp6, O IRFrp7",
        "LSU0.ST.16 \"rc\" [0]: R op+0, R op+0, O LSU0, O VRFrp3, O IRFrp8, W mem",
        "LSU0.STI.16 \"cii\" [0]: R op+3, RW op+0@0-1, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5, O IRFwp2@1, W mem",
        "LSU0.STI.128 \"vii\" [0]: R op+15, RW op+0@0-1, R op+0, O LSU0, O IRFrp4, O IRFrp5, O VRFrp4, O IRFwp2@1, W mem",
        "LSU0.ST.8 \"cc\" [0]: R op+0, R op+3, O LSU0, O VRFrp4, O VRFrp3, W mem",
        "LSU0.ST.8 \"rc\" [0]: R op+0, R op+3, O LSU0, O VRFrp3, O IRFrp8, W mem",
        "LSU0.ST.64 \"ic\" [0]: R op+1, R op+3, O LSU0, O VRFrp3, O IRFrp8, O IRFrp9, W mem",
        "LSU1.ST.64 \"ii\" [0]: R op+1, R op+0, O LSU1, O IRFrp9, O IRFrp8, O IRFrp6, W mem",
        "LSU0.ST.128 \"vc\" [0]: R op+15, R op+3, O LSU0, O VRFrp4, O VRFrp3, W mem",
        "LSU0.STI.32 \"ci\" [0]: R op+3, RW op+0@0-1, O LSU0, O VRFrp4, O IRFrp4, O IRFwp2@1, W mem",
        "LSU1.STI.128 \"vi\" [0]: R op+15, RW op+0@0-1, O LSU1, O VRFrp5, O IRFrp6, O IRFwp3@1, W mem",
        "LSU0.STI.64 \"iii\" [0]: R op+1, RW op+0@0-1, R op+0, O LSU0, O IRFrp4, O IRFrp5, O IRFrp8, O IRFrp9, O IRFwp2@1, W mem",
        "LSU1.STI.8 \"rii\" [0]: R op+0, RW op+0@0-1, R op+0, O LSU1, O IRFrp6, O IRFrp7, O IRFrp9, O IRFwp3@1, W mem",
        "LSU0.ST.8 \"vvii\" [0]: R op+15, R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O VRFrp3, O IRFrp9, O IRFrp5, W mem",
        "LSU0.ST.64 \"cvi\" [0]: R op+7, R op+15, R op+0, O LSU0, O VRFrp4, O VRFrp3, O IRFrp5, W mem",
        "LSU0.ST.8 \"vci\" [0]: R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O VRFrp3, O IRFrp9, W mem",
        "LSU0.ST.64 \"vci\" [0]: R op+15, R op+3, R op+0, O LSU0, O VRFrp4, O VRFrp3, O IRFrp9, W mem",
        "LSU0.ST.16 \"ici\" [0]: R op+0, R op+3, R op+0, O LSU0, O IRFrp8, O VRFrp3, O IRFrp5, W mem",
        "LSU0.ST.64 \"ivi\" [0]: R op+1, R op+15, R op+0, O LSU0, O IRFrp8, O IRFrp9, O VRFrp3, O IRFrp5, W mem",
        "LSU1.ST.8 \"ivii\" [0]: R op+0, R op+15, R op+0, R op+0, O LSU1, O IRFrp9, O VRFrp2, O IRFrp8, O IRFrp7, W mem",
        "LSU1.ST.32 \"vii\" [0]: R op+15, R op+0, R op+0, O LSU1, O VRFrp5, O IRFrp6, O IRFrp8, W mem",
        "LSU0.STI.8 \"iii\" [0]: R op+0, RW op+0@0-1, R op+0, O LSU0, O IRFrp8, O IRFrp4, O IRFrp9, O IRFwp2@1, W mem",
        "LSU1.STI.64 \"vii\" [0]: R op+15, RW op+0@0-1, R op+0, O LSU1, O VRFrp5, O IRFrp6, O IRFrp8, O IRFwp3@1, W mem",
        "LSU0.ST.64.F32.F16 \"vi\" [0]: R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp4, W mem",
        "LSU1.ST.16.I8.I4S \"ii\" [0]: R op+0, R op+0, O LSU1, O IRFrp9, O IRFrp6, W mem",
        "LSU0.STI.64.F16.U8 \"vi\" [0]: R op+15, RW op+0@0-1, O LSU0, O VRFrp4, O IRFrp4, O IRFwp2@1, W mem",
        "LSU1.STI.40.U32.RAW10 \"vi\" [0]: R op+15, RW op+0@0-1, O LSU1, O VRFrp5, O IRFrp6, O IRFwp3@1, W mem",
        "LSU0.STI.16.F32.F16 \"iii\" [0]: R op+0, RW op+0@0-1, R op+0, O LSU0, O IRFrp8, O IRFrp4, O IRFrp5, O IRFwp2@1, W mem",
        "LSU1.STI.48.U32.RAW12 \"vii\" [0]: R op+15, RW op+0@0-1, R op+0, O LSU1, O VRFrp5, O IRFrp6, O IRFrp7, O IRFwp3@1, W mem",
        "LSU0.CP.8 \"vvii\" [0]: W op+15, R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.8 \"cvi\" [0]: W op+0, R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.8 \"vci\" [0]: W op+15, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O VRFwp2",
        "LSU0.CP.8 \"viii\" [0]: W op+15, R op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.8 \"cii\" [0]: W op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp5, O VRFwp2",
        "LSU0.CP.8 \"vri\" [0]: W op+15, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O VRFwp2",
        "LSU0.CP.8 \"ivii\" [0]: W op+0, R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5, O IRFwp4",
        "LSU0.CP.8 \"rvi\" [0]: W op+0, R op+15, R op+0, O LSU0, O IRFrp4, O VRFrp4, O IRFwp4",
        "LSU0.CP.8 \"ici\" [0]: W op+0, R op+0, R op+0, O LSU0, O IRFrp5, O VRFrp4, O IRFwp4",
        "LSU0.CP.8 \"iiii\" [0]: W op+0, R op+0, R op+0, R op+0, O LSU0, O IRFrp4, O IRFrp5, O IRFrp8, O IRFwp4",
        "LSU0.CP.8 \"rii\" [0]: W op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O IRFwp4",
        "LSU0.CP.8 \"iri\" [0]: W op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp5, O IRFwp4",
        "LSU0.CP.16 \"vvii\" [0]: W op+15, R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.16 \"cvi\" [0]: W op+0, R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp4, O VRFwp2",
        "LSU0.CP.16 \"vci\" [0]: W op+15, R op+1, R op+0, O LSU0, O VRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.16 \"viii\" [0]: W op+15, R op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.16 \"cii\" [0]: W op+1, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O VRFwp2",
        "LSU0.CP.16 \"vri\" [0]: W op+15, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O VRFwp2",
        "LSU0.CP.16 \"ivii\" [0]: W op+0, R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5, O IRFwp4",
        "LSU0.CP.16 \"rvi\" [0]: W op+0, R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFwp4",
        "LSU0.CP.16 \"ici\" [0]: W op+0, R op+1, R op+0, O LSU0, O VRFrp4, O IRFrp5, O IRFwp4",
        "LSU0.CP.16 \"iiii\" [0]: W op+0, R op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O IRFrp5, O IRFwp4",
        "LSU0.CP.16 \"rii\" [0]: W op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp4, O IRFwp4",
        "LSU0.CP.16 \"iri\" [0]: W op+0, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp5, O IRFwp4",
        "LSU0.CP.32 \"vvii\" [0]: W op+15, R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp9, O IRFrp4, O VRFwp2",
        "LSU0.CP.32 \"cvi\" [0]: W op+3, R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp4, O VRFwp2",
        "LSU0.CP.32 \"vci\" [0]: W op+15, R op+3, R op+0, O LSU0, O VRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.32 \"vii\" [0]: W op+15, R op+0, R op+0, O LSU0, O IRFrp8, O IRFrp5, O VRFwp2",
        "LSU0.CP.32 \"ivi\" [0]: W op+0, R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFwp4",
        "LSU0.CP.64 \"vvii\" [0]: W op+15, R op+15, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.64 \"cvi\" [0]: W op+7, R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp4, O VRFwp2",
        "LSU0.CP.64 \"vci\" [0]: W op+15, R op+7, R op+0, O LSU0, O VRFrp4, O IRFrp5, O VRFwp2",
        "LSU0.CP.64 \"vii\" [0]: W op+15, R op+1, R op+0, O LSU0, O IRFrp8, O IRFrp9, O IRFrp4, O VRFwp2",
        "LSU0.CP.64 \"ivi\" [0]: W op+1, R op+15, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFwp4, O IRFwp5",
        "LSU0.LDA.64 \"cmm\" [0]: W opH+1@6, O LSU0, O VRFwp2@6",
        "LSU0.LDA.64 \"imm\" [0]: W op+1@6, O LSU0, O IRFwp4@6, O IRFwp5@6",
        "LSU0.LDA.32 \"imm\" [0]: W op+0@6, O LSU0, O IRFwp4@6",
        "LSU0.LDA.16 \"rmm\" [0]: W op+0@6, O LSU0, O IRFwp4@6",
        "LSU0.LDA.8 \"rmm\" [0]: W op+0@6, O LSU0, O IRFwp4@6",
        "LSU0.LDCV.X32 \"\" [bit26]: O LSU0",
        "LSU0.LDIH \"im\" [bit4]: WH op+0, O LSU0, O IRFwp4",
        "LSU0.LDIL \"im\" [bit3]: WL op+0, O LSU0, O IRFwp4",
        "LSU0.LDO.64 \"cim\" [0]: W op+7@6, R op+0, O LSU0, O VRFwp2@6, O IRFrp4",
        "LSU0.LDO.64 \"iim\" [0]: W op+1@6, R op+0, O LSU0, O IRFwp4@6, O IRFwp5@6, O IRFrp4",
        "LSU0.LDO.64.H \"vim\" [0]: W opH+1@6, R op+0, O LSU0, O VRFwp2@6, O IRFrp4",
        "LSU0.LDO.64.L \"vim\" [0]: W op+1@6, R op+0, O LSU0, O VRFwp2@6, O IRFrp4",
        "LSU0.LDO.32 \"iim\" [0]: W op+0@6, R op+0, O LSU0, O IRFwp4@6, O IRFrp4",
        "LSU0.LDO.16 \"rim\" [0]: W op+0@6, R op+0, O LSU0, O IRFwp4@6, O IRFrp4",
        "LSU0.LDO.8 \"rim\" [0]: W op+0@6, R op+0, O LSU0, O IRFwp4@6, O IRFrp4",
        "LSU0.STA.64 \"cmm\" [0]: R op+1, O LSU0, O VRFrp4, W mem",
        "LSU0.STA.64 \"imm\" [0]: R op+1, O LSU0, O IRFrp8, O IRFrp9, W mem",
        "LSU0.STA.32 \"imm\" [0]: R op+0, O LSU0, O IRFrp8, W mem",
        "LSU0.STA.16 \"rmm\" [0]: R op+0, O LSU0, O IRFrp8, W mem",
        "LSU0.STA.8 \"rmm\" [0]: R op+0, O LSU0, O IRFrp8, W mem",
        "LSU0.STCV.X32 \"\" [bit27]: O LSU0",
        "LSU0.STO.64 \"cim\" [0]: R opH+1, R op+0, O LSU0, O IRFrp4, O VRFrp4, W mem",
        "LSU0.STO.64 \"iim\" [0]: R op+1, R op+0, O LSU0, O IRFrp4, O IRFrp8, O IRFrp9, W mem",
        "LSU0.STO.64.H \"vim\" [0]: R opH+1, R op+0, O LSU0, O IRFrp4, O VRFrp4, W mem",
        "LSU0.STO.64.L \"vim\" [0]: R op+1, R op+0, O LSU0, O IRFrp4, O VRFrp4, W mem",
        "LSU0.STO.32 \"iim\" [bit10]: R op+0, R op+0, O LSU0, O IRFrp4, O IRFrp8, W mem",
        "LSU0.STO.16 \"rim\" [0]: R op+0, R op+0, O LSU0, O IRFrp4, O IRFrp8, W mem",
        "LSU0.STO.8 \"rim\" [0]: R op+0, R op+0, O LSU0, O IRFrp4, O IRFrp8, W mem",
    };
    for (const char* text : written) {
        const MnemonicAndSignature key = keyOfNotation(text);
        const InstrResourceRecord* row = findRow(genBTableRows(), key.mnemonic, key.signature);
        // A missing row ends the test here, since the pointer is dereferenced next. The message
        // shows the whole written row because the loop sets no trace.
        ASSERT_NE(row, nullptr) << text;
        // Both sides are brought to the same text form, so a failure shows the two rows side by
        // side, flags and usage order included.
        EXPECT_EQ(formatResourceRow(*row), rowFromNotation(text));
    }
}

// A forced load delay of n moves what happened at cycle 6 to n and at cycle 7
// to n + 1; the address write-back, the issue cycle and the stores stay.
struct ForcedDelayRowCase {
    // The forced delay n, counted in cycles from issue.
    uint32_t cycles;
    // The complete row expected after the move, in the same notation as the rows written out
    // above; its head also serves as the lookup key.
    const char* row;
    // In these cases it equals the largest cycle in the written row, so it need not equal the
    // delay: n + 1 when a write port is held for two cycles, and 1 or 0 when the delay does not
    // decide it.
    int32_t latency;
};

TEST(GenBLsuRows, ForcedLoadDelayMovesTheLoadResults) {
    // With a delay of 3, LD.128 "vi" moves its port from 6-7 to 3-4 and gets latency 4. With a
    // delay of 0, LDI.8 "ri" has its result at 0, but the address write-back stays at cycle 1, so
    // the latency is 1. The STX, LDIL and CP rows are there to show that rows without a load
    // result from memory keep their cycles even under a delay of 3 or 64.
    const ForcedDelayRowCase cases[] = {
        {9, "LSU0.LD.32 \"ii\" [0]: W op+0@9, R op+0, O LSU0, O IRFwp4@9, O IRFrp4", 9},
        {3, "LSU0.LD.32 \"ii\" [0]: W op+0@3, R op+0, O LSU0, O IRFwp4@3, O IRFrp4", 3},
        {3, "LSU0.LD.128 \"vi\" [0]: W op+15@3, R op+0, O LSU0, O VRFwp2@3-4, O IRFrp4", 4},
        {3, "LSU0.LDI.128 \"vi\" [0]: W op+15@3, RW op+0@0-1, O LSU0, O VRFwp2@3-4, O IRFwp2@1, O IRFrp4", 4},
        {3, "LSU0.STX.128 \"vii\" [0]: R op+15@0-1, R op+0, R op+0, O LSU0, O VRFrp4, O IRFrp4, O IRFrp5", 1},
        {0, "LSU0.LD.128 \"vi\" [0]: W op+15@0, R op+0, O LSU0, O VRFwp2@0-1, O IRFrp4", 1},
        {0, "LSU0.LDI.8 \"ri\" [0]: W op+0@0, RW op+0@0-1, O LSU0, O IRFwp4@0, O IRFwp2@1, O IRFrp4", 1},
        {9, "LSU1.LDX.128 \"cci\" [0]: W op+7@9-10, R op+3, R op+0, O LSU1, O VRFwp3@9-10, O VRFrp2, O IRFrp7", 10},
        {9, "LSU0.LDA.64 \"cmm\" [0]: W opH+1@9, O LSU0, O VRFwp2@9", 9},
        {64, "LSU1.LD.64 \"ii\" [0]: W op+1@64, R op+0, O LSU1, O IRFwp5@64, O IRFwp4@64, O IRFrp6", 64},
        {64, "LSU0.LDIL \"im\" [bit3]: WL op+0, O LSU0, O IRFwp4", 0},
        {64, "LSU0.CP.64 \"ii\" [0]: W op+1, R op+1, O LSU0, O IRFrp8, O IRFrp9, O IRFwp4, O IRFwp5", 0},
    };
    for (const ForcedDelayRowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cycles) + ": " + c.row);
        // The delay is given when a table is built, so each case needs a table of its own.
        const InstrResourceTable table(chipCV6712.value, ForceLoadDelay{true, c.cycles});
        const MnemonicAndSignature key = keyOfNotation(c.row);
        ResourceRecords tableRows;
        // The built table has its own row type, while findRow(), formatResourceRow() and
        // latencyOf() are used here with records. Each row is therefore copied into a record, its
        // usages into a vector, before the search.
        for (const ResourceRow& built : table.rows()) {
            tableRows.emplace_back(built.mnemonic, built.flags, built.signature,
                                   std::vector<ResourceUsage>(built.usages.begin(), built.usages.end()));
        }
        // The pointer leads into tableRows and is valid only within this pass of the loop;
        // tableRows must not grow after this line.
        const InstrResourceRecord* row = findRow(tableRows, key.mnemonic, key.signature);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(formatResourceRow(*row), rowFromNotation(c.row));
        EXPECT_EQ(latencyOf(*row), c.latency);
    }
}

// The table's largest latency follows the longest load when that outlasts
// every other row.
TEST(GenBLsuRows, ForcedLoadDelayRaisesTheLargestLatency) {
    // A delay of 30 was chosen large enough for a load to determine the maximum. A plain 128-bit
    // load then holds its write port over cycles 30-31, so the largest latency is 31 and not 30.
    const InstrResourceTable table(chipCV6752.value, ForceLoadDelay{true, 30});
    EXPECT_EQ(table.maxLatency(), 31u);
    // Ties the maximum to a row that reaches it. Both signatures of LDI.128 hold the port for the
    // additional cycle, so the result does not depend on which variant indexOf() returns.
    EXPECT_EQ(table.latency(static_cast<int32_t>(table.indexOf("LSU1.LDI.128"))), 31);
}

}  // namespace gen_b_lsu_rows
