// The indexes of first positions: by name over a list they do not own, and
// by a number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objfile/first_position_index.h"

namespace {

class FirstPositionIndexTest : public ::testing::Test {
protected:
    struct NameAt {
        const std::vector<std::string>* names;
        const std::string& operator()(uint32_t position) const { return (*names)[position]; }
    };

    void add(const std::string& name) {
        names.push_back(name);
        index.addIfAbsent(names.back(), static_cast<uint32_t>(names.size() - 1), NameAt{&names});
    }
    uint32_t find(const std::string& name) const { return index.find(name, NameAt{&names}); }

    std::vector<std::string> names;
    FirstPositionIndex index;
};

TEST_F(FirstPositionIndexTest, PositionZeroIsFoundAndUnknownNamesAreNot) {
    EXPECT_EQ(find("a"), FirstPositionIndex::NOT_FOUND);
    add("a");
    EXPECT_EQ(find("a"), 0u);
    EXPECT_EQ(find(""), FirstPositionIndex::NOT_FOUND);
    add("");
    EXPECT_EQ(find(""), 1u);
}

TEST_F(FirstPositionIndexTest, TheFirstOfEqualNamesStaysTheOneFound) {
    add("x");
    add("y");
    add("x");
    EXPECT_EQ(find("x"), 0u);
    EXPECT_EQ(find("y"), 1u);
}

TEST_F(FirstPositionIndexTest, NamesThatShareAPrefixOrALengthAreApart) {
    for (const char* name : {"ab", "abc", "ba", "a", "abd"}) add(name);
    EXPECT_EQ(find("ab"), 0u);
    EXPECT_EQ(find("abc"), 1u);
    EXPECT_EQ(find("ba"), 2u);
    EXPECT_EQ(find("a"), 3u);
    EXPECT_EQ(find("abd"), 4u);
    EXPECT_EQ(find("abcd"), FirstPositionIndex::NOT_FOUND);
}

// Far more names than the first table holds: many share a slot and the
// table grows several times; every name keeps its first position.
TEST_F(FirstPositionIndexTest, EveryNameIsFoundAfterTheTableGrows) {
    const int count = 5000;
    for (int i = 0; i < count; ++i) add("n" + std::to_string(i));
    for (int i = 0; i < count; ++i) add("n" + std::to_string(i));
    for (int i = 0; i < count; ++i) ASSERT_EQ(find("n" + std::to_string(i)), static_cast<uint32_t>(i)) << i;
    EXPECT_EQ(find("n5000"), FirstPositionIndex::NOT_FOUND);
}

TEST_F(FirstPositionIndexTest, ClearForgetsEveryName) {
    for (int i = 0; i < 100; ++i) add("n" + std::to_string(i));
    index.clear();
    names.clear();
    EXPECT_EQ(find("n1"), FirstPositionIndex::NOT_FOUND);
    add("n1");
    EXPECT_EQ(find("n1"), 0u);
}

// Emptied after lists of every size (a table kept and emptied, or dropped
// for a small one), the index serves the next list as a fresh one: names of
// the last list only are gone, and names of both take their new positions.
TEST_F(FirstPositionIndexTest, AnIndexEmptiedAfterAnyListServesTheNextAsNew) {
    for (int earlier : {100, 3000, 20000}) {
        index.clear();
        names.clear();
        for (int i = 0; i < earlier; ++i) add("old" + std::to_string(i));
        for (int i = 0; i < 50; ++i) add("both" + std::to_string(i));
        index.clear();
        names.clear();
        for (int i = 49; i >= 0; --i) add("both" + std::to_string(i));
        for (int i = 0; i < 200; ++i) add("new" + std::to_string(i));
        for (int i = 0; i < 50; ++i) ASSERT_EQ(find("both" + std::to_string(i)), static_cast<uint32_t>(49 - i)) << earlier;
        for (int i = 0; i < 200; ++i) ASSERT_EQ(find("new" + std::to_string(i)), static_cast<uint32_t>(50 + i)) << earlier;
        for (int i = 0; i < earlier; i += 97)
            ASSERT_EQ(find("old" + std::to_string(i)), FirstPositionIndex::NOT_FOUND) << earlier << " " << i;
    }
}

// Keys of every kind: 0, the largest, keys that share a slot before the
// table grows, and keys added again with a later index.
TEST(FirstIndexByKeyTest, EveryKeyKeepsItsFirstIndexThroughGrowthAndClear) {
    FirstIndexByKey index;
    EXPECT_EQ(index.find(0), FirstIndexByKey::NOT_FOUND);
    index.addIfAbsent(0, 7);
    index.addIfAbsent(0xFFFFFFFF, 8);
    index.addIfAbsent(0, 9);
    EXPECT_EQ(index.find(0), 7u);
    EXPECT_EQ(index.find(0xFFFFFFFF), 8u);
    const uint32_t count = 20000;
    for (uint32_t i = 1; i <= count; ++i) index.addIfAbsent(i * 13, i);
    for (uint32_t i = 1; i <= count; ++i) index.addIfAbsent(i * 13, i + count);
    for (uint32_t i = 1; i <= count; ++i) ASSERT_EQ(index.find(i * 13), i) << i;
    EXPECT_EQ(index.find(14), FirstIndexByKey::NOT_FOUND);
    EXPECT_EQ(index.find(0), 7u);
    index.clear();
    EXPECT_EQ(index.find(13), FirstIndexByKey::NOT_FOUND);
    index.addIfAbsent(13, 2);
    EXPECT_EQ(index.find(13), 2u);
}

}  // namespace
