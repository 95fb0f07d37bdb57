#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preprocessor/asm_line.h"

// Statement nodes come from a pool that gives its older slabs back whenever
// no node is in use; lists built after that, across several slabs, and lists
// that empty and fill again must keep every statement intact.
TEST(NodePoolTest, ListsSurviveEmptyingAndRefilling) {
    for (int round = 0; round < 3; ++round) {
        AsmLineList lines;
        for (uint32_t i = 0; i < 20000; ++i) lines.emplace_back(PooledString("n" + std::to_string(i % 97)), i, "f.s");
        AsmLineList other;
        other.emplace_back(PooledString("kept"), 1, "g.s");
        uint32_t expected = 0;
        for (const AsmLine& line : lines) {
            ASSERT_EQ(line.line, expected);
            ASSERT_EQ(line.text.str(), "n" + std::to_string(expected % 97));
            ++expected;
        }
        lines.clear();
        ASSERT_EQ(other.front().text.str(), "kept");
        other.clear();
        for (int cycle = 0; cycle < 1000; ++cycle) {
            AsmLineList single;
            single.emplace_back(PooledString("one"), static_cast<uint32_t>(cycle), "h.s");
            single.splice(single.end(), lines);
            ASSERT_EQ(single.back().line, static_cast<uint32_t>(cycle));
        }
    }
}

namespace node_pool_drain {

// A pool of its own size, which no list of the program uses.
using Pool = FixedBlockPool<24, 8>;

void fill(void* block, uint64_t value) {
    auto* words = static_cast<uint64_t*>(block);
    for (int i = 0; i < 3; ++i) words[i] = value + i;
}

bool holds(void* block, uint64_t value) {
    auto* words = static_cast<uint64_t*>(block);
    return words[0] == value && words[1] == value + 1 && words[2] == value + 2;
}

// Blocks freed from the front leave the blocks behind them intact; once no
// block is in use the pool keeps one slab and serves again from it.
void freesFromTheFront(size_t count, size_t slabs) {
    std::vector<void*> blocks;
    for (size_t i = 0; i < count; ++i) {
        blocks.push_back(Pool::allocate());
        fill(blocks.back(), 3 * i);
    }
    ASSERT_EQ(Pool::slabCount(), slabs);
    for (size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(holds(blocks[i], 3 * i)) << i;
        Pool::deallocate(blocks[i]);
    }
    EXPECT_EQ(Pool::slabCount(), 1u);
    void* again = Pool::allocate();
    fill(again, 7);
    EXPECT_TRUE(holds(again, 7));
    Pool::deallocate(again);
    EXPECT_EQ(Pool::slabCount(), 1u);
}

TEST(NodePoolDrainTest, FreedFromTheFrontTheRestStaysIntact) {
    freesFromTheFront(Pool::blocksPerSlab() * 7 / 2, 4);
}

// Past a few megabytes the slabs are cut from huge-page regions; they serve
// and go back all the same.
TEST(NodePoolDrainTest, SlabsCutFromHugePageRegionsServeAlike) {
    freesFromTheFront(Pool::blocksPerSlab() * 81 / 2, 41);
}

// A freed block is the next one handed out.
TEST(NodePoolDrainTest, FreedBlocksAreReused) {
    void* first = Pool::allocate();
    void* second = Pool::allocate();
    Pool::deallocate(first);
    void* third = Pool::allocate();
    EXPECT_EQ(third, first);
    Pool::deallocate(second);
    Pool::deallocate(third);
}

// Consuming a list of statements from the front while lines are still
// added at its end: every statement keeps its text and number to the last.
TEST(NodePoolDrainTest, AStatementListDrainsIntact) {
    AsmLineList lines;
    for (uint32_t i = 0; i < 30000; ++i) lines.emplace_back(PooledString("s" + std::to_string(i % 101)), i, "f.s");
    uint32_t next = 0;
    uint32_t added = 30000;
    while (!lines.empty()) {
        ASSERT_EQ(lines.front().line, next);
        ASSERT_EQ(lines.front().text.str(), "s" + std::to_string(next % 101));
        lines.pop_front();
        ++next;
        if (next % 1000 == 0 && added < 33000) {
            lines.emplace_back(PooledString("s" + std::to_string(added % 101)), added, "f.s");
            ++added;
        }
    }
    EXPECT_EQ(next, added);
}

}  // namespace node_pool_drain
