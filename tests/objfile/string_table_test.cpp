#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(StringTable, EveryTextIsFoundAfterTheIndexGrows) {
    StringTable table;
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) names.push_back("name" + std::to_string(i));
    for (const std::string& name : names) table.add(name);
    // Added again after growth: the first entries stay the ones found.
    for (const std::string& name : names) table.add(name);
    ASSERT_EQ(table.entries().size(), 6001u);
    for (size_t i = 0; i < names.size(); ++i) {
        const StringEntry* found = table.find(names[i]);
        ASSERT_NE(found, nullptr) << names[i];
        EXPECT_EQ(found, &table.entries()[i + 1]) << names[i];
    }
    EXPECT_EQ(table.find("name3000"), nullptr);
    EXPECT_EQ(table.find("name"), nullptr);
}

TEST(StringTable, TextsThatDifferOnlyInLengthOrPrefixAreApart) {
    StringTable table;
    table.add("ab");
    table.add("abc");
    table.add(".Iab");
    table.add("");
    EXPECT_EQ(table.find("ab"), &table.entries()[1]);
    EXPECT_EQ(table.find(".Iab"), &table.entries()[1]);
    EXPECT_EQ(table.find("abc"), &table.entries()[2]);
    EXPECT_EQ(table.find(".Iabc"), &table.entries()[2]);
    // An added empty text is an entry of its own, unlike the seed.
    EXPECT_EQ(table.find(""), &table.entries()[4]);
    EXPECT_EQ(table.find("a"), nullptr);
}

TEST(StringTable, ATextTakenFromTheTableItselfCanBeAddedAgain) {
    StringTable table;
    for (int i = 0; i < 63; ++i) table.add("entry" + std::to_string(i));
    // The text lives in an entry that moves when the list grows (64 entries
    // fill the capacity the doubling left).
    table.add(table.entries()[5].text);
    EXPECT_EQ(table.entries().back().text, "entry4");
    EXPECT_EQ(table.find("entry4"), &table.entries()[5]);
}

}  // namespace
