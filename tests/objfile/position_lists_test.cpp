// Positions by key over a list whose entries change their keys in place:
// candidates kept in order, looked at against the list, dropped once gone.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "objfile/position_lists.h"

namespace {

class PositionListsTest : public ::testing::Test {
protected:
    // The list: the key each entry has now.
    std::vector<uint64_t> keys;
    PositionLists lists;
    std::vector<uint32_t> looked;

    void add(uint64_t key) {
        keys.push_back(key);
        lists.note(key, static_cast<uint32_t>(keys.size() - 1));
    }
    // Entries whose key is `key` and whose position is in `sought` match.
    auto lookFor(uint64_t key, std::vector<uint32_t> sought) {
        return [this, key, sought](uint32_t position) {
            looked.push_back(position);
            if (keys[position] != key) return Candidate::Gone;
            for (uint32_t s : sought)
                if (s == position) return Candidate::Match;
            return Candidate::Skip;
        };
    }
    std::vector<uint32_t> all(uint64_t key) {
        std::vector<uint32_t> seen;
        lists.each(
            key, [&](uint32_t position) { return keys[position] == key; },
            [&](uint32_t position) { seen.push_back(position); });
        return seen;
    }
};

TEST_F(PositionListsTest, FirstAndLastOfOneKeyAmongOthers) {
    for (uint64_t key : {7u, 9u, 7u, 0u, 7u}) add(key);
    EXPECT_EQ(lists.first(7, lookFor(7, {0, 2, 4})), 0u);
    EXPECT_EQ(lists.last(7, lookFor(7, {0, 2, 4})), 4u);
    EXPECT_EQ(lists.first(7, lookFor(7, {2})), 2u);
    EXPECT_EQ(lists.first(0, lookFor(0, {3})), 3u);
    EXPECT_EQ(lists.first(9, lookFor(9, {})), PositionLists::NOT_FOUND);
    EXPECT_EQ(lists.first(8, lookFor(8, {0})), PositionLists::NOT_FOUND);
    EXPECT_EQ(all(7), (std::vector<uint32_t>{0, 2, 4}));
    EXPECT_EQ(all(5), std::vector<uint32_t>{});
}

TEST_F(PositionListsTest, AnEntryThatChangedItsKeyIsFoundUnderTheNewOneAndDroppedFromTheOld) {
    for (uint64_t key : {1u, 2u, 1u}) add(key);
    keys[0] = 2;  // noted again, out of order, under its new key
    lists.note(2, 0);
    lists.note(2, 0);  // twice is once
    EXPECT_EQ(all(2), (std::vector<uint32_t>{0, 1}));
    looked.clear();
    EXPECT_EQ(lists.first(1, lookFor(1, {0, 2})), 2u);
    EXPECT_EQ(looked, (std::vector<uint32_t>{0, 2}));
    looked.clear();
    EXPECT_EQ(lists.first(1, lookFor(1, {0, 2})), 2u);
    EXPECT_EQ(looked, std::vector<uint32_t>{2}) << "a gone position is looked at once";
    // A key's only position gone, then the key taken again.
    keys[1] = 3;
    lists.note(3, 1);
    EXPECT_EQ(lists.last(3, lookFor(3, {1})), 1u);
    keys[1] = 4;
    EXPECT_EQ(lists.first(3, lookFor(3, {1})), PositionLists::NOT_FOUND);
    EXPECT_EQ(all(3), std::vector<uint32_t>{});
    keys[1] = 3;
    lists.note(3, 1);
    EXPECT_EQ(all(3), std::vector<uint32_t>{1});
}

TEST_F(PositionListsTest, ManyKeysOnNeighbouringHomesAndAClear) {
    // Enough keys to grow the table many times; keys a few bits apart and
    // keys of one home after the multiplication alike.
    for (uint64_t i = 0; i < 20000; ++i) add(i % 2 ? i << 32 : i);
    for (uint32_t i = 0; i < 20000; i += 997) {
        const uint64_t key = i % 2 ? uint64_t{i} << 32 : i;
        EXPECT_EQ(lists.first(key, lookFor(key, {i})), i);
    }
    lists.clear();
    EXPECT_EQ(lists.first(2, lookFor(2, {2})), PositionLists::NOT_FOUND);
    lists.note(2, 2);
    EXPECT_EQ(lists.first(2, lookFor(2, {2})), 2u);
}

}  // namespace
