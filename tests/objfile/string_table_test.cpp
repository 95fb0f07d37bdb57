#include <gtest/gtest.h>

#include "objfile/string_table.h"

namespace {

TEST(StringTable, StartsWithTheEmptyTextThatIsNeverFound) {
    StringTable table;
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.find(""), nullptr);
    EXPECT_EQ(table.find("main"), nullptr);
}

TEST(StringTable, InternalPrefixAndPlainNameShareOneEntry) {
    StringTable table;
    table.add(".Ilocal");
    ASSERT_NE(table.find("local"), nullptr);
    EXPECT_EQ(table.find(".Ilocal"), table.find("local"));
    EXPECT_EQ(table.find("local")->text, "local");
    EXPECT_EQ(table.find("local")->offset, 1u);
    EXPECT_EQ(table.size(), 7u);
}

TEST(StringTable, TextAddedTwiceGetsTwoEntriesAndTheFirstIsFound) {
    StringTable table;
    table.add("abc");
    table.add("zz");
    table.add("abc");
    ASSERT_EQ(table.entries().size(), 4u);
    EXPECT_EQ(table.entries()[1].offset, 1u);
    EXPECT_EQ(table.entries()[2].offset, 5u);
    EXPECT_EQ(table.entries()[3].offset, 8u);
    EXPECT_EQ(table.find("abc"), &table.entries()[1]);
    EXPECT_EQ(table.size(), 12u);
}

TEST(StringTable, ResetGoesBackToTheSeedEntry) {
    StringTable table;
    table.add("x");
    table.reset();
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.find("x"), nullptr);
    table.add("y");
    EXPECT_EQ(table.find("y")->offset, 1u);
}

}  // namespace
