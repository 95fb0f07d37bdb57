#include <gtest/gtest.h>

#include <string>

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
