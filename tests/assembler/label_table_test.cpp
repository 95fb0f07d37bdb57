// The label table: look-up by name and the delay-slot byte counts.

#include <gtest/gtest.h>

#include <string>

#include "assembler/label_table.h"
#include "support/work_growth.h"

namespace {

LabelRecord label(const std::string& name, int32_t delaySlots, uint32_t offset = 0) {
    return LabelRecord{name, offset, 1, delaySlots, 0};
}

TEST(LabelTableTest, CountsTheBytesOfTheSixDelaySlotBundles) {
    LabelTable table;
    table.insert(label("loop", 6));
    table.countBundle(4, 6, 1, 0);  // the label's own bundle
    for (uint32_t bytes = 1; bytes <= 6; ++bytes) {
        table.countBundle(bytes * 2, 6, 1, 0);
    }
    table.countBundle(100, 6, 1, 0);  // after the delay slots
    EXPECT_EQ(table.find("loop")->delaySlotBytes, 2u + 4 + 6 + 8 + 10 + 12);
    EXPECT_LT(table.find("loop")->countdown, 0);
}

TEST(LabelTableTest, MultiCycleBundleCountsOnceAndZeroCyclesKeepTheCountdown) {
    LabelTable table;
    table.insert(label("a", 6));
    table.countBundle(8, 6, 1, 0);
    table.countBundle(1, 6, 4, 0);   // a compressed NOP of four cycles
    EXPECT_EQ(table.find("a")->countdown, 1);
    table.countBundle(3, 6, 0, 0);   // no cycle
    EXPECT_EQ(table.find("a")->countdown, 1);
    table.countBundle(5, 6, 1, 0);
    table.countBundle(7, 6, 1, 0);
    EXPECT_EQ(table.find("a")->delaySlotBytes, 1u + 3 + 5 + 7);
    table.countBundle(9, 6, 1, 0);
    EXPECT_EQ(table.find("a")->delaySlotBytes, 1u + 3 + 5 + 7);
}

TEST(LabelTableTest, NegativeDelaySlotCountNeverCounts) {
    LabelTable table;
    table.insert(label("never", -1));
    table.countBundle(8, 6, 1, 0);
    table.countBundle(8, 6, 1, 0);
    EXPECT_EQ(table.find("never")->delaySlotBytes, 0u);
    EXPECT_EQ(table.find("never")->countdown, -1);
}

TEST(LabelTableTest, LabelsFollowedAtOnceEachCountTheirOwnSlots) {
    LabelTable table;
    table.insert(label("first", 2));
    table.countBundle(4, 2, 1, 0);
    table.insert(label("second", 2));
    table.countBundle(6, 2, 1, 0);
    table.countBundle(8, 2, 1, 0);
    table.countBundle(10, 2, 1, 0);
    EXPECT_EQ(table.find("first")->delaySlotBytes, 6u + 8);
    EXPECT_EQ(table.find("second")->delaySlotBytes, 8u + 10);
}

// Bundles of another section lie elsewhere: a label left while counting
// waits for its section, and other sections' labels count on meanwhile.
TEST(LabelTableTest, ALabelCountsOnlyTheBundlesOfItsOwnSection) {
    LabelTable table;
    LabelRecord loop = label("loop", 2);
    loop.section = 1;
    table.insert(loop);
    table.countBundle(4, 2, 1, 1);  // its own bundle
    table.countBundle(3, 2, 1, 1);
    table.countBundle(50, 2, 1, 2);  // another section
    LabelRecord other = label("other", 2);
    other.section = 2;
    table.insert(other);
    table.countBundle(60, 2, 1, 2);
    table.countBundle(7, 2, 1, 2);
    table.countBundle(70, 2, 1, 3);
    table.countBundle(5, 2, 1, 1);  // back in the first: the second slot
    table.countBundle(80, 2, 1, 1);
    table.countBundle(9, 2, 1, 2);  // the other's second slot
    EXPECT_EQ(table.find("loop")->delaySlotBytes, 3u + 5);
    EXPECT_EQ(table.find("other")->delaySlotBytes, 7u + 9);
    table.clear();
    table.insert(label("again", 2));
    table.countBundle(1, 2, 1, 0);
    table.countBundle(2, 2, 1, 0);
    EXPECT_EQ(table.find("again")->delaySlotBytes, 2u);
}

TEST(LabelTableTest, FindsEachNameAtItsFirstDefinition) {
    LabelTable table;
    table.insert(label("zeta", 6, 30));
    table.insert(label("alpha", 6, 10));
    table.insert(label("alpha", 6, 20));
    table.insert(label("Beta", 6, 40));
    EXPECT_EQ(table.find("never") , table.end());
    EXPECT_EQ(table.find("alph"), table.end());
    ASSERT_NE(table.find("alpha"), table.end());
    EXPECT_EQ(table.find("alpha")->offset, 10u);
    EXPECT_EQ(table.find("zeta")->offset, 30u);
    // The records stay in definition order; a repeated name is found at its first.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at(0).name, "zeta");
    EXPECT_EQ(table.at(2).offset, 20u);
    EXPECT_EQ(table.at(3).name, "Beta");
    table.insert(label("alpha", 6, 50));
    table.insert(label("Alpha", 6, 60));
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table.at(4).offset, 50u);
    EXPECT_EQ(table.at(5).name, "Alpha");
    EXPECT_EQ(table.find("alpha")->offset, 10u);
    EXPECT_EQ(table.find("Alpha")->offset, 60u);
    table.clear();
    EXPECT_EQ(table.find("zeta"), table.end());
    EXPECT_EQ(table.size(), 0u);
}

// A label is looked up at every label and symbol definition: thirty-two
// times the labels take about thirty-two times the probes of the name
// index; an index whose names all fell in one place, or that walked the
// labels, a thousand times as many. The names come in no order, as in a
// file.
TEST(LabelTableTest, DefiningManyLabelsStaysLinear) {
    auto stepsFor = [](uint32_t count) {
        LabelTable table;
        const WorkTally tally{WorkKind::IndexProbes};
        for (uint32_t n = 0; n < count; ++n) {
            std::string name = "label_" + std::to_string(uint64_t{n} * 7919 % count);
            if (table.find(name) == table.end()) {
                table.insert(label(name, 6, n));
            }
            table.countBundle(8, 6, 1, 0);
        }
        EXPECT_EQ(table.size(), count);
        return tally.steps();
    };
    EXPECT_TRUE(stepsGrowAtMost(64, 1000, 32000, stepsFor));
}

}  // namespace
