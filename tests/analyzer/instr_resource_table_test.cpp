// The sorted analyzer rows: choice by chip, the forced load delay, the sort
// order and the look-ups of the assembly pass and of operand resolution.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/instr_resource_table.h"
#include "analyzer/row_facts.h"
#include "common/chip.h"

namespace {

const InstrResourceTable& instrTableA() {
    static const InstrResourceTable table(chipCV6392.value, ForceLoadDelay{});
    return table;
}

int32_t latencyOf(const InstrResourceTable& table, const char* mnemonic) {
    uint32_t index = table.indexOf(mnemonic);
    EXPECT_NE(index, NO_ANALYZER_ROW) << mnemonic;
    return table.latency(static_cast<int32_t>(index));
}

TEST(InstrResourceTable, GenerationALatencies) {
    struct Case {
        const char* mnemonic;
        int32_t latency;
    };
    const Case cases[] = {
        {"VAU.ADD.F32", 2}, {"LSU0.LD.32", 6}, {"BRU.SWP", 6}, {"SAU.DIV.F32", 11},
        {"SAU.MOD.U32", 14}, {"NOP", 0},       {"BRU.BRA", 0}, {"LSU0.LDXV", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(latencyOf(instrTableA(), c.mnemonic), c.latency) << c.mnemonic;
    }
    EXPECT_EQ(instrTableA().maxLatency(), 14u);
    EXPECT_EQ(instrTableA().maxLatency(), 14u);
}

TEST(InstrResourceTable, IndexOfNamesTheShortestRowOfAnExactMnemonic) {
    uint32_t index = instrTableA().indexOf("LSU0.LDI.32");
    ASSERT_NE(index, NO_ANALYZER_ROW);
    EXPECT_STREQ(instrTableA().rows()[index].signature, "ii");
    EXPECT_EQ(instrTableA().indexOf("vau.add.f32"), NO_ANALYZER_ROW);
    EXPECT_EQ(instrTableA().indexOf("VAU.ADD"), NO_ANALYZER_ROW);
    EXPECT_EQ(instrTableA().indexOf(""), NO_ANALYZER_ROW);
    EXPECT_EQ(instrTableA().indexOf("ZZZ"), NO_ANALYZER_ROW);
}

TEST(InstrResourceTable, SortsByMnemonicThenSignatureLength) {
    InstrResourceRecord f16("VAU.ADD.F16", 0, "vvv", {ResourceUsage(2, 2, OCCUPY, 0, 0)});
    InstrResourceRecord f32("VAU.ADD.F32", 0, "vvv", {ResourceUsage(2, 2, OCCUPY, 0, 0)});
    InstrResourceRecord shortRow("LSU0.LDI.32", 0, "ii", {ResourceUsage(5, 5, OCCUPY, 0, 0)});
    InstrResourceRecord longRow("LSU0.LDI.32", 0, "vii", {ResourceUsage(5, 5, OCCUPY, 0, 0)});
    EXPECT_TRUE(InstrResourceTable::less(f16, f32));
    EXPECT_FALSE(InstrResourceTable::less(f32, f16));
    EXPECT_TRUE(InstrResourceTable::less(shortRow, longRow));
    EXPECT_FALSE(InstrResourceTable::less(longRow, shortRow));
    for (size_t i = 1; i < instrTableA().size(); ++i) {
        ASSERT_FALSE(InstrResourceTable::less(instrTableA().rows()[i], instrTableA().rows()[i - 1])) << i;
    }
}

// Rows equal in both keys keep the order in which they were built, so the
// first row of a mnemonic, and with it its category bits and latency, is the
// same in every run.
TEST(InstrResourceTable, RowsWithEqualKeysKeepTheirBuildOrder) {
    ResourceRecords rows;
    for (int32_t tag = 0; tag < 40; ++tag) {
        rows.emplace_back(tag % 2 == 0 ? "IAU.ADD" : "IAU.SUB", static_cast<InstrFlags>(tag), tag % 3 == 0 ? "iim" : "iii",
                          std::vector<ResourceUsage>{ResourceUsage(4, 4, OCCUPY, 0, 0)});
    }
    InstrResourceTable table(std::move(rows));
    InstrFlags previousAdd = 0;
    bool firstAdd = true;
    for (const ResourceRow& row : table.rows()) {
        if (std::string(row.mnemonic) != "IAU.ADD") continue;
        if (!firstAdd) {
            EXPECT_GT(row.flags, previousAdd);
        }
        previousAdd = row.flags;
        firstAdd = false;
    }
    EXPECT_EQ(table.flags(static_cast<int32_t>(table.indexOf("IAU.ADD"))), 0u);
    EXPECT_EQ(table.flags(static_cast<int32_t>(table.indexOf("IAU.SUB"))), 1u);
}

TEST(InstrResourceTable, VariantsAreAllRowsOfTheMnemonicWhateverTheHint) {
    uint32_t first = instrTableA().indexOf("LSU0.CP");
    ASSERT_NE(first, NO_ANALYZER_ROW);
    std::vector<uint32_t> expected = {first, first + 1, first + 2, first + 3};
    EXPECT_EQ(instrTableA().variants("LSU0.CP", first), expected);
    EXPECT_EQ(instrTableA().variants("LSU0.CP", first + 1), expected);
    EXPECT_EQ(instrTableA().variants("LSU0.CP", 0), expected);
    EXPECT_EQ(instrTableA().variants("LSU0.CP", -1), expected);
    EXPECT_EQ(instrTableA().variants("LSU0.CP", 1'000'000), expected);
    EXPECT_TRUE(instrTableA().variants("NO.SUCH", 0).empty());
    EXPECT_EQ(instrTableA().variants("NOP", instrTableA().indexOf("NOP")).size(), 1u);
}

TEST(InstrResourceTable, OutOfRangeRowsAnswerNothing) {
    EXPECT_EQ(instrTableA().flags(-1), 0u);
    EXPECT_EQ(instrTableA().latency(-1), 0);
    EXPECT_EQ(instrTableA().flags(static_cast<int32_t>(instrTableA().size())), 0u);
    EXPECT_EQ(instrTableA().latency(static_cast<int32_t>(instrTableA().size())), 0);
}

TEST(InstrResourceTable, ChipsOutsideTheFamiliesHaveNoRows) {
    InstrResourceTable none(chipNone.value, ForceLoadDelay{});
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(none.indexOf("NOP"), NO_ANALYZER_ROW);
    EXPECT_TRUE(none.variants("NOP", 0).empty());
    EXPECT_EQ(none.maxLatency(), 0u);
    EXPECT_EQ(none.maxLatency(), 0u);
}

TEST(InstrResourceTable, GenerationAIgnoresAForcedLoadDelay) {
    InstrResourceTable forced(chipCV6392.value, ForceLoadDelay{true, 10});
    EXPECT_EQ(latencyOf(forced, "LSU0.LD.32"), 6);
    EXPECT_EQ(forced.maxLatency(), 14u);
}

struct ForcedDelayCase {
    uint32_t cycles;
    int32_t loadLatency;
    int32_t wideFrom;
    int32_t wideTo;
    uint32_t maxLatency;
};

// The generation-B table as a run builds it, without and with the forced
// load delay: the load results of the LSU rows (a register write and its
// port at cycle 6, a wide write and its port over 6-7) move to the delay,
// while the reads, the other usages of those rows and the rows of other
// units at the same cycles stay.
TEST(InstrResourceTable, ForcedLoadDelayMovesOnlyTheLoadResults) {
    const ForcedDelayCase cases[] = {
        {10, 10, 10, 11, 14},
        {20, 20, 20, 21, 21},
        {3, 3, 3, 4, 14},
        {9, 9, 9, 10, 14},
    };
    const InstrResourceTable plain(chipCV6712.value, ForceLoadDelay{});
    const ResourceRow& plainLoad = plain.rows()[plain.indexOf("LSU0.LD.32")];
    EXPECT_EQ(plainLoad.usages[0].fromCycle, 6);
    EXPECT_EQ(plainLoad.usages[3].fromCycle, 6);
    EXPECT_EQ(latencyOf(plain, "LSU0.LD.32"), 6);
    const ResourceRow& plainWide = plain.rows()[plain.indexOf("LSU0.LDX.128")];
    EXPECT_EQ(plainWide.usages[0].fromCycle, 6);
    EXPECT_EQ(plainWide.usages[0].toCycle, 7);
    EXPECT_EQ(plainWide.usages[4].fromCycle, 6);
    EXPECT_EQ(plainWide.usages[4].toCycle, 7);
    EXPECT_EQ(plain.maxLatency(), 14u);
    for (const ForcedDelayCase& c : cases) {
        SCOPED_TRACE(c.cycles);
        const InstrResourceTable table(chipCV6712.value, ForceLoadDelay{true, c.cycles});
        EXPECT_TRUE(table.loadsMoved());
        const ResourceRow& load = table.rows()[table.indexOf("LSU0.LD.32")];
        EXPECT_EQ(load.usages[0].fromCycle, static_cast<int32_t>(c.cycles));
        EXPECT_EQ(load.usages[0].toCycle, static_cast<int32_t>(c.cycles));
        EXPECT_EQ(load.usages[1].fromCycle, 0);
        EXPECT_EQ(load.usages[3].fromCycle, static_cast<int32_t>(c.cycles));
        EXPECT_EQ(load.usages[4].toCycle, 0);
        EXPECT_EQ(latencyOf(table, "LSU0.LD.32"), c.loadLatency);
        const ResourceRow& wide = table.rows()[table.indexOf("LSU0.LDX.128")];
        EXPECT_EQ(wide.usages[0].fromCycle, c.wideFrom);
        EXPECT_EQ(wide.usages[0].toCycle, c.wideTo);
        // The port of the wide write: its second cycle, 7, moves to the
        // cycle after the delay.
        EXPECT_EQ(wide.usages[4].fromCycle, c.wideFrom);
        EXPECT_EQ(wide.usages[4].toCycle, c.wideTo);
        EXPECT_EQ(latencyOf(table, "LSU0.LDX.128"), c.wideTo);
        EXPECT_EQ(table.rows()[table.indexOf("BRU.SWP")].usages[2].fromCycle, 6);
        EXPECT_EQ(table.rows()[table.indexOf("SAU.DIV.F16")].usages[0].fromCycle, 7);
        EXPECT_EQ(table.maxLatency(), c.maxLatency);
    }
}

// What a forced load delay of n makes of a generation-B usage: an LSU
// row's usage from cycle 6 or 7 starts at n or n + 1 (and ends likewise when
// it ended at 6 or 7); every other usage keeps its cycles.
void expectMovedByLoadDelay(const char* mnemonic, const ResourceUsage& before, const ResourceUsage& after,
                            uint32_t forced) {
    auto movedCycle = [&](int32_t cycle) {
        return cycle == 6 ? static_cast<int32_t>(forced) : cycle == 7 ? static_cast<int32_t>(forced + 1) : cycle;
    };
    const bool shifts = std::string(mnemonic).starts_with("LSU") && (before.fromCycle == 6 || before.fromCycle == 7);
    EXPECT_EQ(after.first, before.first) << mnemonic;
    EXPECT_EQ(after.last, before.last) << mnemonic;
    EXPECT_EQ(after.kind, before.kind) << mnemonic;
    EXPECT_EQ(after.fromCycle, shifts ? movedCycle(before.fromCycle) : before.fromCycle) << mnemonic;
    EXPECT_EQ(after.toCycle, shifts ? movedCycle(before.toCycle) : before.toCycle) << mnemonic;
}

// Whatever the generation-B rows hold, the table built with a forced load
// delay holds them moved as stated above.
TEST(InstrResourceTable, ForcedLoadDelayOverTheGenerationBRows) {
    const uint32_t forced = 10;
    InstrResourceTable plain(chipCV6712.value, ForceLoadDelay{});
    InstrResourceTable moved(chipCV6712.value, ForceLoadDelay{true, forced});
    ASSERT_EQ(plain.size(), moved.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        const ResourceRow& before = plain.rows()[i];
        const ResourceRow& after = moved.rows()[i];
        ASSERT_STREQ(before.mnemonic, after.mnemonic);
        ASSERT_EQ(before.usages.size(), after.usages.size());
        for (size_t u = 0; u < before.usages.size(); ++u) {
            expectMovedByLoadDelay(before.mnemonic, before.usages[u], after.usages[u], forced);
        }
    }
}

TEST(InstrResourceTable, GenerationBChipsTakeTheGenerationBRows) {
    InstrResourceTable table(chipCV6712.value, ForceLoadDelay{});
    EXPECT_EQ(table.size(), makeResourceRecordsGenB().size());
    InstrResourceTable family(chipCV6x5x.value, ForceLoadDelay{});
    EXPECT_EQ(family.size(), makeResourceRecordsGenB().size());
}

// With the analyzer off the pass learns the latest cycle without building
// the rows; it must be the figure the built table gives, on every chip and
// under every forced load delay the option accepts.
TEST(InstrResourceTable, LatestCycleKnownWithoutTheRowsMatchesTheBuiltTable) {
    const ChipDescriptor chips[] = {chipCV6322, chipCV6392, chipCV6399, chipCV6792, chipCV6799, chipCV6712,
                                    chipCV6719, chipCV6752, chipCV6759, chipKOR6x1x, chipNone};
    std::vector<ForceLoadDelay> delays = {ForceLoadDelay{}};
    for (uint32_t cycles = 0; cycles <= 64; ++cycles) delays.push_back(ForceLoadDelay{true, cycles});
    for (const ChipDescriptor& chip : chips) {
        for (const ForceLoadDelay& delay : {delays.front(), delays[1], delays[8], delays[14], delays.back()}) {
            InstrResourceTable table(chip.value, delay);
            EXPECT_EQ(InstrResourceTable::maxLatencyOf(chip.value, delay), table.maxLatency())
                << std::hex << chip.value << std::dec << " delay " << delay.set << "/" << delay.cycles;
        }
    }
    // Every accepted delay on one generation-B chip.
    for (const ForceLoadDelay& delay : delays) {
        InstrResourceTable table(chipCV6752.value, delay);
        EXPECT_EQ(InstrResourceTable::maxLatencyOf(chipCV6752.value, delay), table.maxLatency()) << delay.cycles;
    }
}

// The rows of a table in the order their builder made them, as rows a
// caller gives.
ResourceRecords givenRowsOf(const InstrResourceTable& table) {
    ResourceRecords rows;
    for (const uint32_t index : table.buildOrder()) {
        const ResourceRow& row = table.rows()[index];
        rows.emplace_back(row.mnemonic, row.flags, row.signature,
                          std::vector<ResourceUsage>(row.usages.begin(), row.usages.end()));
    }
    return rows;
}

// The tables the build wrote are the builders' rows, sorted and indexed as
// a table made from the builders' rows at run time is: same rows in the same
// order, same usages, mnemonic ranges, latencies and build order; and a
// forced load delay patches them into the builders' rows moved as stated
// above, with the latencies, facts and figures a table made of those moved
// rows at run time gives.
TEST(InstrResourceTable, ConstantTablesAreTheBuildersRows) {
    struct Case {
        ChipDescriptor chip;
        ResourceRecords (*build)();
        ForceLoadDelay delay;
    };
    const Case cases[] = {
        {chipCV6392, makeResourceRecordsGenA, ForceLoadDelay{}},
        {chipCV6392, makeResourceRecordsGenA, ForceLoadDelay{true, 9}},
        {chipCV6712, makeResourceRecordsGenB, ForceLoadDelay{}},
        {chipCV6752, makeResourceRecordsGenB, ForceLoadDelay{true, 3}},
        {chipCV6752, makeResourceRecordsGenB, ForceLoadDelay{true, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chip.value) + " delay " + std::to_string(c.delay.set) + "/" +
                     std::to_string(c.delay.cycles));
        const bool moved = c.delay.set && isGenerationB(c.chip);
        const InstrResourceTable table(c.chip.value, c.delay);
        EXPECT_EQ(table.loadsMoved(), moved);
        const InstrResourceTable builders(c.build());
        // The table's own rows made into a table at run time: what its
        // latencies, mnemonic ranges, facts and figures must be.
        const InstrResourceTable expected(givenRowsOf(table));
        ASSERT_EQ(table.size(), builders.size());
        ASSERT_EQ(table.size(), expected.size());
        for (size_t i = 0; i < table.size(); ++i) {
            const ResourceRow& row = table.rows()[i];
            const ResourceRow& made = builders.rows()[i];
            const ResourceRow& want = expected.rows()[i];
            ASSERT_STREQ(row.mnemonic, made.mnemonic) << i;
            ASSERT_STREQ(row.signature, made.signature) << i;
            EXPECT_EQ(row.flags, made.flags) << i;
            ASSERT_STREQ(row.mnemonic, want.mnemonic) << i;
            ASSERT_STREQ(row.signature, want.signature) << i;
            EXPECT_EQ(row.flags, want.flags) << i;
            EXPECT_EQ(row.mnemonicLength, want.mnemonicLength) << i;
            EXPECT_EQ(row.signatureLength, want.signatureLength) << i;
            EXPECT_EQ(row.groupFirst, want.groupFirst) << i;
            EXPECT_EQ(row.groupEnd, want.groupEnd) << i;
            EXPECT_EQ(row.latency, want.latency) << i;
            if (!moved) {
                EXPECT_EQ(row.latency, made.latency) << i;
            }
            // The facts the build wrote, and patched for a load delay, are
            // those worked out from the rows as built.
            const RowFacts facts = rowFactsOf(std::string_view(want.mnemonic, want.mnemonicLength), want.flags,
                                              want.usages, isGenerationB(c.chip));
            EXPECT_TRUE(row.facts.known) << i;
            EXPECT_EQ(row.facts.readWritePosition, facts.readWritePosition) << i;
            EXPECT_EQ(row.facts.halvedOperands, facts.halvedOperands) << i;
            EXPECT_EQ(row.facts.elementWidth, facts.elementWidth) << i;
            EXPECT_EQ(row.facts.reach, facts.reach) << i;
            EXPECT_EQ(row.facts.unitPosition, facts.unitPosition) << i;
            EXPECT_EQ(row.facts.unitPositionKnown, facts.unitPositionKnown) << i;
            ASSERT_EQ(row.usages.size(), made.usages.size()) << i;
            for (size_t u = 0; u < row.usages.size(); ++u) {
                const ResourceUsage& a = row.usages[u];
                const ResourceUsage& b = made.usages[u];
                if (moved) {
                    expectMovedByLoadDelay(made.mnemonic, b, a, c.delay.cycles);
                } else {
                    EXPECT_TRUE(a.first == b.first && a.last == b.last && a.kind == b.kind &&
                                a.fromCycle == b.fromCycle && a.toCycle == b.toCycle)
                        << row.mnemonic << " usage " << u;
                }
            }
        }
        EXPECT_TRUE(std::equal(table.buildOrder().begin(), table.buildOrder().end(), builders.buildOrder().begin(),
                               builders.buildOrder().end()));
        EXPECT_TRUE(std::equal(table.buildOrder().begin(), table.buildOrder().end(), expected.buildOrder().begin(),
                               expected.buildOrder().end()));
        EXPECT_EQ(table.maxLatency(), expected.maxLatency());
        EXPECT_EQ(table.longestUnitHold(), expected.longestUnitHold());
        if (!moved) {
            EXPECT_EQ(table.maxLatency(), builders.maxLatency());
            EXPECT_EQ(table.longestUnitHold(), builders.longestUnitHold());
        }
    }
}

}  // namespace
