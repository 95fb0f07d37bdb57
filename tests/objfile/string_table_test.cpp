/*
 * Checks a table of zero-terminated texts held in one byte string, where a text is known by the
 * offset of its first byte. Adding appends an entry even for a text already present, and finding
 * gives the offset of the first entry with that text. The tests compare raw bytes with offsets,
 * across growth, reset and the two ways of treating the ".I" mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "objfile/string_table.h"

namespace {

using namespace std::string_literals;

constexpr uint32_t NONE = StringTable::NOT_FOUND;

TEST(StringTable, StartsWithTheEmptyTextThatIsNeverFound) {
    StringTable table;
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.count(), 1u);
    // The s suffix keeps the zero bytes in the expected text; a plain literal would end at the
    // first one.
    EXPECT_EQ(table.bytes(), "\0"s);
    EXPECT_EQ(table.find(""), NONE);
    EXPECT_EQ(table.find("main"), NONE);
}

TEST(StringTable, InternalPrefixAndPlainNameShareOneEntry) {
    StringTable table;
    // The mark is dropped both when adding and when finding, so either spelling leads to offset 1.
    // The size is the seed's byte, five letters and a terminator: 7.
    table.add(".Ilocal");
    EXPECT_EQ(table.find("local"), 1u);
    EXPECT_EQ(table.find(".Ilocal"), 1u);
    EXPECT_EQ(table.bytes(), "\0local\0"s);
    EXPECT_EQ(table.size(), 7u);
}

TEST(StringTable, TextAddedTwiceGetsTwoEntriesAndTheFirstIsFound) {
    StringTable table;
    table.add("abc");
    table.add("zz");
    table.add("abc");
    EXPECT_EQ(table.count(), 4u);
    EXPECT_EQ(table.bytes(), "\0abc\0zz\0abc\0"s);
    // The seed takes byte 0, so "abc" starts at 1, "zz" at 5 and the second "abc" at 8, which ends
    // the table at 12.
    EXPECT_EQ(table.find("abc"), 1u);
    EXPECT_EQ(table.find("zz"), 5u);
    EXPECT_EQ(table.size(), 12u);
}

TEST(StringTable, ResetGoesBackToTheSeedEntry) {
    StringTable table;
    table.add("x");
    table.reset();
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.count(), 1u);
    EXPECT_EQ(table.find("x"), NONE);
    table.add("y");
    EXPECT_EQ(table.find("y"), 1u);
}

TEST(StringTable, EveryTextIsFoundAfterTheIndexGrows) {
    StringTable table;
    std::vector<std::string> names;
    std::vector<uint32_t> offsets;
    for (int i = 0; i < 3000; ++i) names.push_back("name" + std::to_string(i));
    for (const std::string& name : names) {
        // Read before the add, since a new text starts where the table ends.
        offsets.push_back(table.size());
        table.add(name);
    }
    // Added again after growth: the first entries stay the ones found.
    for (const std::string& name : names) table.add(name);
    // The seed and two entries for each of the 3000 names.
    ASSERT_EQ(table.count(), 6001u);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(table.find(names[i]), offsets[i]) << names[i];
        // One byte more than the name is compared, so the terminator is checked too.
        EXPECT_EQ(table.bytes().substr(offsets[i], names[i].size() + 1), names[i] + '\0');
    }
    EXPECT_EQ(table.find("name3000"), NONE);
    // A prefix of every stored name, yet never added itself, so whole texts must be compared.
    EXPECT_EQ(table.find("name"), NONE);
}

TEST(StringTable, TextsThatDifferOnlyInLengthOrPrefixAreApart) {
    StringTable table;
    table.add("ab");
    table.add("abc");
    table.add(".Iab");
    table.add("");
    // The third text loses its mark and becomes a second "ab" at offset 8. The empty text is a
    // lone terminator at offset 11, so the bytes end in two zeros.
    EXPECT_EQ(table.bytes(), "\0ab\0abc\0ab\0\0"s);
    EXPECT_EQ(table.find("ab"), 1u);
    EXPECT_EQ(table.find(".Iab"), 1u);
    EXPECT_EQ(table.find("abc"), 4u);
    EXPECT_EQ(table.find(".Iabc"), 4u);
    // An added empty text is an entry of its own, unlike the seed.
    EXPECT_EQ(table.find(""), 11u);
    EXPECT_EQ(table.find("a"), NONE);
}

TEST(StringTable, ATextTakenFromTheTableItselfCanBeAddedAgain) {
    StringTable table;
    for (int i = 0; i < 63; ++i) table.add("entry" + std::to_string(i));
    // Four entries of seven bytes follow the seed, so "entry4" starts at 29. This offset must stay
    // the answer after 200 more copies.
    const uint32_t offset = table.find("entry4");
    // The view is into the table's own bytes, which move when they grow;
    // the first adds fill the room, the last moves them.
    for (int i = 0; i < 200; ++i) table.add(std::string_view(table.bytes()).substr(offset, 6));
    const std::string& bytes = table.bytes();
    // Two copies of six letters and a terminator make 14 bytes, so the last adds are seen to have
    // copied the text intact.
    EXPECT_EQ(bytes.substr(bytes.size() - 14), "entry4\0entry4\0"s);
    EXPECT_EQ(table.find("entry4"), offset);
    EXPECT_EQ(table.count(), 264u);
}

TEST(StringTable, SectionNamesKeepTheLocalMark) {
    // With the mark kept, ".Idata" and "data" are different texts, and the second starts at 8,
    // after six letters and a terminator.
    StringTable table(StringTable::LocalMark::Kept);
    table.add(".Idata");
    table.add("data");
    EXPECT_EQ(table.bytes(), "\0.Idata\0data\0"s);
    EXPECT_EQ(table.find(".Idata"), 1u);
    EXPECT_EQ(table.find("data"), 8u);
}

}  // namespace
