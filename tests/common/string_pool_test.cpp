#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/string_pool.h"

namespace {

uint32_t countOf(const std::string& text) { return StringPool::instance().countOf(text); }

TEST(PooledString, EmptyTextNeverTouchesThePool) {
    size_t before = StringPool::instance().size();
    std::string text;
    PooledString empty(std::move(text));
    PooledString copy(empty);
    PooledString moved(std::move(copy));
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(countOf(""), 0u);
    EXPECT_EQ(StringPool::instance().size(), before);
}

TEST(PooledString, EqualTextsShareOneCountedEntry) {
    const std::string text = "pool-shared-entry";
    {
        PooledString first(std::string{text});
        PooledString second(std::string{text});
        EXPECT_EQ(countOf(text), 2u);
        EXPECT_EQ(first.c_str(), second.c_str());  // one stored copy
        EXPECT_TRUE(first == second);
        {
            PooledString released(std::move(second));
        }
        EXPECT_EQ(countOf(text), 1u);
    }
    EXPECT_EQ(countOf(text), 0u);
    PooledString again(std::string{text});
    EXPECT_EQ(countOf(text), 1u);
}

TEST(PooledString, InterningLeavesTheCallersStringEmpty) {
    std::string fresh = "pool-caller-fresh";
    PooledString a(std::move(fresh));
    EXPECT_TRUE(fresh.empty());
    std::string pooled = "pool-caller-fresh";
    PooledString b(std::move(pooled));
    EXPECT_TRUE(pooled.empty());
    std::string empty;
    PooledString c(std::move(empty));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(countOf("pool-caller-fresh"), 2u);
}

TEST(PooledString, AssigningAnEqualTextToTheOnlyHandleKeepsTheEntry) {
    PooledString handle(std::string("pool-reassign"));
    const char* stored = handle.c_str();
    handle = std::string("pool-reassign");
    EXPECT_EQ(countOf("pool-reassign"), 1u);
    EXPECT_EQ(handle.c_str(), stored);
    handle = std::string("pool-reassign-other");
    EXPECT_EQ(countOf("pool-reassign"), 0u);
    EXPECT_EQ(countOf("pool-reassign-other"), 1u);
    handle = std::string();
    EXPECT_TRUE(handle.empty());
    EXPECT_EQ(countOf("pool-reassign-other"), 0u);
}

TEST(PooledString, MovesTransferWithoutCounting) {
    PooledString source(std::string("pool-move"));
    PooledString target(std::move(source));
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(countOf("pool-move"), 1u);

    PooledString assigned(std::string("pool-move-old"));
    assigned = std::move(target);
    EXPECT_TRUE(target.empty());
    EXPECT_EQ(assigned.str(), "pool-move");
    EXPECT_EQ(countOf("pool-move"), 1u);
    EXPECT_EQ(countOf("pool-move-old"), 0u);

    PooledString& alias = assigned;
    assigned = std::move(alias);
    EXPECT_EQ(assigned.str(), "pool-move");
    EXPECT_EQ(countOf("pool-move"), 1u);
}

TEST(PooledString, CopiesCountOnceEachAndSurviveContainerGrowth) {
    std::vector<PooledString> lines;
    PooledString file(std::string("pool-file.s"));
    for (int i = 0; i < 1000; ++i)
        lines.push_back(file);  // reallocations move and copy handles
    EXPECT_EQ(countOf("pool-file.s"), 1001u);
    PooledString copyAssigned;
    copyAssigned = file;
    copyAssigned = copyAssigned;
    EXPECT_EQ(countOf("pool-file.s"), 1002u);
    lines.clear();
    EXPECT_EQ(countOf("pool-file.s"), 2u);
}

TEST(PooledString, ManyDistinctTextsAreAllReleased) {
    size_t before = StringPool::instance().size();
    {
        std::vector<PooledString> handles;
        for (int i = 0; i < 5000; ++i)
            handles.emplace_back(std::string("pool-many-") + std::to_string(i));
        EXPECT_EQ(StringPool::instance().size(), before + 5000);
        EXPECT_EQ(handles[1234].str(), "pool-many-1234");
    }
    EXPECT_EQ(StringPool::instance().size(), before);
}

TEST(PooledString, ReadsLikeAString) {
    PooledString text("pool-read");
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "pool-read");
    EXPECT_TRUE(text == "pool-read");
    EXPECT_TRUE(text == std::string("pool-read"));
    EXPECT_FALSE(text == "pool-other");
    const std::string& view = text;
    EXPECT_EQ(view.size(), 9u);
    std::unordered_set<PooledString> set{text, PooledString("pool-read"), PooledString("pool-other")};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
