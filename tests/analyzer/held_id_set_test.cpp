// The bit set that lets a placement pass over a slot without looking at its
// reservations: it must never answer no for an id it holds.

#include <gtest/gtest.h>

#include <vector>

#include "analyzer/held_id_set.h"

namespace {

struct RangeCase {
    std::vector<int32_t> held;
    int32_t first;
    int32_t last;
    bool expected;
};

TEST(HeldIdSet, AnswersForRangesAcrossWordBoundaries) {
    const std::vector<RangeCase> cases = {
        {{}, 0, 1023, false},
        {{0}, 0, 0, true},
        {{0}, 1, 1023, false},
        {{63}, 64, 64, false},
        {{63}, 63, 63, true},
        {{64}, 0, 63, false},
        {{64}, 0, 64, true},
        {{64}, 60, 70, true},
        {{200}, 10, 1000, true},    // a set word in the middle of the range
        {{200}, 201, 1000, false},  // the same word, below the range
        {{1023}, 1023, 1023, true},
        {{1023}, 960, 1022, false},
        {{5, 700}, 6, 699, false},
        {{5, 700}, 5, 5, true},
        {{5}, 5, 4, false},    // an empty range holds nothing
        {{5}, -3, 2, true},    // ids outside the set are never passed over
        {{5}, 1000, 2000, true},
    };
    for (const RangeCase& c : cases) {
        HeldIdSet set;
        for (int32_t id : c.held) set.add(id);
        EXPECT_EQ(set.mayHoldAnyOf(c.first, c.last), c.expected) << c.first << ".." << c.last;
    }
}

TEST(HeldIdSet, AnIdBeyondTheCapacityMakesEveryRangeSuspect) {
    HeldIdSet set;
    set.add(HeldIdSet::CAPACITY);
    EXPECT_TRUE(set.mayHoldAnyOf(0, 0));
    EXPECT_FALSE(set.mayHoldAnyOf(3, 2));
    set.clear();
    EXPECT_FALSE(set.mayHoldAnyOf(0, HeldIdSet::CAPACITY - 1));
    set.add(-1);
    EXPECT_TRUE(set.mayHoldAnyOf(7, 7));
}

TEST(HeldIdSet, ClearForgetsEveryId) {
    HeldIdSet set;
    for (int32_t id = 0; id < HeldIdSet::CAPACITY; id += 37) set.add(id);
    set.clear();
    EXPECT_FALSE(set.mayHoldAnyOf(0, HeldIdSet::CAPACITY - 1));
}

// A range added at once answers every question exactly as its ids added one
// by one would.
TEST(HeldIdSet, AddedRangesAnswerLikeTheirIds) {
    const std::vector<std::pair<int32_t, int32_t>> added = {
        {0, 0}, {3, 2}, {60, 70}, {64, 127}, {63, 64}, {10, 1000}, {1023, 1023}, {0, 1023}, {130, 140},
    };
    const std::vector<std::pair<int32_t, int32_t>> asked = {
        {0, 0}, {1, 1}, {59, 59}, {60, 60}, {70, 70}, {71, 71}, {62, 62}, {128, 128}, {9, 9},
        {1001, 1001}, {1022, 1022}, {1023, 1023}, {129, 129}, {141, 141}, {0, 1023}, {200, 300},
    };
    for (const auto& [first, last] : added) {
        HeldIdSet byRange;
        HeldIdSet byId;
        byRange.addRange(first, last);
        for (int32_t id = first; id <= last; ++id) byId.add(id);
        for (const auto& [low, high] : asked) {
            EXPECT_EQ(byRange.mayHoldAnyOf(low, high), byId.mayHoldAnyOf(low, high))
                << "added " << first << ".." << last << ", asked " << low << ".." << high;
        }
    }
}

TEST(HeldIdSet, ARangeReachingBeyondTheCapacityMakesEveryRangeSuspect) {
    for (const auto& [first, last] : std::vector<std::pair<int64_t, int64_t>>{
             {1000, HeldIdSet::CAPACITY}, {-1, 5}, {0x7FFFFFFE, 0x7FFFFFFF}}) {
        HeldIdSet set;
        set.addRange(first, last);
        EXPECT_TRUE(set.mayHoldAnyOf(7, 7)) << first << ".." << last;
    }
}

}  // namespace

namespace {

// One word's bits answer and add exactly as the range they stand for.
TEST(HeldIdSet, OneWordOfARangeStandsForTheRange) {
    const std::vector<std::pair<int32_t, int32_t>> ranges = {
        {0, 0}, {0, 63}, {5, 9}, {63, 63}, {64, 64}, {64, 127}, {960, 1023}, {1023, 1023}, {200, 203},
    };
    const std::vector<int32_t> held = {0, 4, 5, 9, 10, 63, 64, 127, 128, 200, 203, 204, 1023};
    for (const auto& [first, last] : ranges) {
        HeldIdWord word = HeldIdSet::wordOf(first, last);
        ASSERT_NE(word.bits, 0u) << first << ".." << last;
        HeldIdWord known = HeldIdSet::wordOfOneWordRange(static_cast<uint32_t>(first), static_cast<uint32_t>(last));
        EXPECT_EQ(known.word, word.word) << first << ".." << last;
        EXPECT_EQ(known.bits, word.bits) << first << ".." << last;
        for (int32_t id : held) {
            HeldIdSet set;
            set.add(id);
            EXPECT_EQ(set.mayHoldAnyOf(word), set.mayHoldAnyOf(first, last)) << first << ".." << last << " " << id;
        }
        HeldIdSet byWord;
        HeldIdSet byRange;
        byWord.add(word);
        byRange.addRange(first, last);
        for (int32_t id = 0; id < HeldIdSet::CAPACITY; ++id) {
            EXPECT_EQ(byWord.mayHoldAnyOf(id, id), byRange.mayHoldAnyOf(id, id)) << first << ".." << last << " " << id;
        }
    }
}

TEST(HeldIdSet, RangesOutsideOneWordHaveNoWord) {
    const std::vector<std::pair<int64_t, int64_t>> ranges = {
        {63, 64}, {0, 64}, {5, 4}, {-1, 0}, {-1, -1}, {1023, 1024}, {1024, 1024}, {0x7FFFFFFE, 0x7FFFFFFF},
    };
    for (const auto& [first, last] : ranges) {
        EXPECT_EQ(HeldIdSet::wordOf(first, last).bits, 0u) << first << ".." << last;
    }
}

// Once an id beyond the capacity is held, every word answers yes, whether
// asked by range or by word, and a clear forgets it.
TEST(HeldIdSet, AnIdBeyondTheCapacityMakesEveryWordSuspect) {
    HeldIdSet set;
    set.add(HeldIdSet::CAPACITY + 5);
    EXPECT_TRUE(set.mayHoldAnyOf(HeldIdSet::wordOf(0, 0)));
    EXPECT_TRUE(set.mayHoldAnyOf(HeldIdSet::wordOf(1023, 1023)));
    set.add(HeldIdSet::wordOf(3, 4));
    EXPECT_TRUE(set.mayHoldAnyOf(100, 100));
    set.clear();
    EXPECT_FALSE(set.mayHoldAnyOf(HeldIdSet::wordOf(0, 63)));
}

}  // namespace
