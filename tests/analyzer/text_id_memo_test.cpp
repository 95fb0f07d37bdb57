// The operand-id memo: every text kept is found again with its own id, across
// growth and whatever the texts' hashes share.

#include <gtest/gtest.h>

#include <string>

#include "analyzer/text_id_memo.h"

namespace {

void expectKept(const TextIdMemo& memo, const std::string& text, int32_t id) {
    const int32_t* found = memo.find(text);
    ASSERT_NE(found, nullptr) << text;
    EXPECT_EQ(*found, id) << text;
}

TEST(TextIdMemo, KnowsOnlyWhatItKept) {
    TextIdMemo memo;
    EXPECT_EQ(memo.find("I1"), nullptr);
    memo.insert("I1", 9);
    memo.insert("", 251);
    expectKept(memo, "I1", 9);
    expectKept(memo, "", 251);
    EXPECT_EQ(memo.find("I10"), nullptr);
    EXPECT_EQ(memo.find("I"), nullptr);
    EXPECT_EQ(memo.size(), 2u);
}

TEST(TextIdMemo, KeepsEveryTextThroughGrowth) {
    TextIdMemo memo;
    const int32_t count = 20'000;  // many doublings, and many shared probe runs
    for (int32_t i = 0; i < count; ++i) memo.insert("V" + std::to_string(i) + ".0", i);
    EXPECT_EQ(memo.size(), static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t* id = memo.find("V" + std::to_string(i) + ".0");
        ASSERT_NE(id, nullptr) << i;
        EXPECT_EQ(*id, i);
    }
    EXPECT_EQ(memo.find("V" + std::to_string(count) + ".0"), nullptr);
}

TEST(TextIdMemo, InsertingAKnownTextReplacesItsId) {
    TextIdMemo memo;
    memo.insert("0x10", 1);
    memo.insert("0x10", 2);
    EXPECT_EQ(memo.size(), 1u);
    EXPECT_EQ(*memo.find("0x10"), 2);
}

// Between two files the memo forgets its texts, and takes new ones as before.
TEST(TextIdMemo, ClearedMemoKnowsNothingAndKeepsAnew) {
    TextIdMemo memo;
    for (int32_t i = 0; i < 1000; ++i) memo.insert("L" + std::to_string(i), i);
    memo.clear();
    EXPECT_EQ(memo.size(), 0u);
    for (int32_t i = 0; i < 1000; ++i) EXPECT_EQ(memo.find("L" + std::to_string(i)), nullptr) << i;
    memo.insert("L7", 70);
    memo.insert("", 3);
    expectKept(memo, "L7", 70);
    expectKept(memo, "", 3);
    EXPECT_EQ(memo.size(), 2u);
}

}  // namespace
