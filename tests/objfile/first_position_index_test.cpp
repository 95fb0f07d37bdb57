// The indexes of first positions: by name over a list they do not own, and
// by a number.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "objfile/first_position_index.h"
#include "support/work_growth.h"

namespace {

class FirstPositionIndexTest : public ::testing::Test {
protected:
    struct NameAt {
        const std::vector<std::string>* names;
        const std::string& operator()(uint32_t position) const { return (*names)[position]; }
    };

    void add(const std::string& name) {
        names.push_back(name);
        index.add(names.back(), static_cast<uint32_t>(names.size() - 1), NameAt{&names});
    }
    // The entry at the position takes another name, as a list tells it.
    void rename(uint32_t position, const std::string& name) {
        index.remove(names[position], position, NameAt{&names});
        names[position] = name;
        index.add(names[position], position, NameAt{&names});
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

TEST_F(FirstPositionIndexTest, ANameTakenOverFromAnEmptiedEntryIsFoundAtTheEntryThatTookIt) {
    add("X");
    add("Y");
    rename(0, "Y");
    rename(1, "");
    EXPECT_EQ(find("Y"), 0u);
    EXPECT_EQ(find("X"), FirstPositionIndex::NOT_FOUND);
    EXPECT_EQ(find(""), 1u);
}

// Entries that take and leave names in place, in every order: a name is
// found at the entry that has held it longest, and nowhere once no entry
// holds it.
TEST_F(FirstPositionIndexTest, RenamesInAnyOrderLeaveEachNameAtItsLongestHolder) {
    struct Step {
        int position;  // -1: a new entry
        const char* name;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::pair<const char*, uint32_t>> found;
    };
    const uint32_t none = FirstPositionIndex::NOT_FOUND;
    const std::vector<Case> cases = {
        {"renamed to a held name, the holder renamed away",
         {{-1, "X"}, {-1, "Y"}, {0, "Y"}, {1, "Z"}},
         {{"Y", 0}, {"Z", 1}, {"X", none}}},
        {"renamed to a held name, kept behind the holder",
         {{-1, "X"}, {-1, "Y"}, {0, "Y"}},
         {{"Y", 1}, {"X", none}}},
        {"the first of three leaves, then the second",
         {{-1, "X"}, {-1, "X"}, {-1, "X"}, {0, "A"}, {1, "B"}},
         {{"X", 2}, {"A", 0}, {"B", 1}}},
        {"the middle one of three leaves, then the first",
         {{-1, "X"}, {-1, "X"}, {-1, "X"}, {1, "A"}, {0, "B"}},
         {{"X", 2}, {"A", 1}, {"B", 0}}},
        {"the last of three leaves and comes back",
         {{-1, "X"}, {-1, "X"}, {-1, "X"}, {2, "A"}, {2, "X"}, {0, "B"}},
         {{"X", 1}, {"A", none}}},
        {"the first leaves and comes back behind the others",
         {{-1, "X"}, {-1, "X"}, {0, "A"}, {0, "X"}, {1, "B"}},
         {{"X", 0}, {"A", none}, {"B", 1}}},
        {"the only holder leaves and comes back",
         {{-1, "X"}, {0, "A"}, {0, "X"}},
         {{"X", 0}, {"A", none}}},
        {"two entries swap names through a third",
         {{-1, "X"}, {-1, "Y"}, {0, "T"}, {1, "X"}, {0, "Y"}},
         {{"X", 1}, {"Y", 0}, {"T", none}}},
        {"a name emptied, then added anew",
         {{-1, "X"}, {0, ""}, {-1, "X"}, {-1, ""}},
         {{"X", 1}, {"", 0}}},
        {"a ring of four loses every other holder",
         {{-1, "X"}, {-1, "X"}, {-1, "X"}, {-1, "X"}, {1, "A"}, {3, "B"}, {0, "C"}},
         {{"X", 2}, {"A", 1}, {"B", 3}, {"C", 0}}},
    };
    for (const Case& c : cases) {
        index.clear();
        names.clear();
        for (const Step& step : c.steps) {
            if (step.position < 0) add(step.name);
            else rename(static_cast<uint32_t>(step.position), step.name);
        }
        for (const auto& [name, position] : c.found) EXPECT_EQ(find(name), position) << c.what << ": " << name;
    }
}

// Every entry takes one name, which they then leave from the newest to the
// oldest: each step costs the same few probes however many share the name.
TEST_F(FirstPositionIndexTest, ManyEntriesTakeAndLeaveOneNameInProportionToTheirCount) {
    auto stepsFor = [this](uint32_t count) {
        index.clear();
        names.clear();
        const WorkTally tally{WorkKind::IndexProbes};
        for (uint32_t n = 0; n < count; ++n) add("n" + std::to_string(n));
        for (uint32_t n = 0; n < count; ++n) rename(n, "");
        for (uint32_t n = count; n-- > 1;) rename(n, "m" + std::to_string(n));
        EXPECT_EQ(find(""), 0u);
        for (uint32_t n = 1; n < count; n += 97) EXPECT_EQ(find("m" + std::to_string(n)), n);
        return tally.steps();
    };
    EXPECT_TRUE(stepsGrowAtMost(64, 1000, 32000, stepsFor));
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
