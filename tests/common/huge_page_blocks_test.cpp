#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "common/huge_page_blocks.h"

namespace huge_page_blocks_test {

bool isAlignedTo(const void* address, size_t alignment) {
    return reinterpret_cast<uintptr_t>(address) % alignment == 0;
}

TEST(HugePageBlocks, RegionsAreAlignedToTheirSizeAndWritableToTheEnd) {
    for (size_t bytes : {size_t{1} << 16, size_t{1} << 18, huge_pages::BLOCK_BYTES}) {
        for (bool hugePages : {false, true}) {
            void* region = huge_pages::mapAlignedRegion(bytes, hugePages);
            ASSERT_TRUE(isAlignedTo(region, bytes)) << bytes;
            auto* bytesOf = static_cast<unsigned char*>(region);
            std::memset(bytesOf, 0xA5, bytes);
            EXPECT_EQ(bytesOf[0], 0xA5);
            EXPECT_EQ(bytesOf[bytes - 1], 0xA5);
            huge_pages::unmapRegion(region, bytes);
        }
    }
}

// Bringing pages in changes nothing of what they hold, wherever the range
// starts and ends.
TEST(HugePageBlocks, PopulatedRangesKeepTheirContents) {
    const size_t bytes = size_t{1} << 18;
    auto* region = static_cast<unsigned char*>(huge_pages::mapAlignedRegion(bytes, false));
    region[100] = 7;
    huge_pages::populateRange(region + 100, 5000);
    huge_pages::populateRange(region + 9000, bytes - 9000);
    EXPECT_EQ(region[100], 7);
    EXPECT_EQ(region[99], 0);
    EXPECT_EQ(region[bytes - 1], 0);
    region[bytes - 1] = 9;
    EXPECT_EQ(region[bytes - 1], 9);
    huge_pages::unmapRegion(region, bytes);
}

// Advice over the heap's room for growth touches neither the memory around
// the huge pages inside the range nor what is already there.
TEST(HugePageBlocks, AdviceKeepsContentsAroundAndInside) {
    const size_t bytes = 3 * huge_pages::BLOCK_BYTES;
    auto* region = static_cast<unsigned char*>(huge_pages::mapAlignedRegion(4 * huge_pages::BLOCK_BYTES, false));
    region[12345] = 3;
    region[huge_pages::BLOCK_BYTES + 7] = 4;
    huge_pages::adviseHugePages(region + 12345, bytes);
    huge_pages::adviseHugePages(region + 5, 100);
    EXPECT_EQ(region[12345], 3);
    EXPECT_EQ(region[huge_pages::BLOCK_BYTES + 7], 4);
    std::memset(region, 0x5A, 4 * huge_pages::BLOCK_BYTES);
    EXPECT_EQ(region[4 * huge_pages::BLOCK_BYTES - 1], 0x5A);
    huge_pages::unmapRegion(region, 4 * huge_pages::BLOCK_BYTES);
}

// A block given back is the next one taken, as long as few are kept; an
// owner gives its block back once, whether moved or not.
TEST(HugePageBlocks, GivenBackBlocksServeTheNextOwners) {
    const char* firstAddress = nullptr;
    {
        HugePageBlock first;
        ASSERT_TRUE(isAlignedTo(first.data(), huge_pages::BLOCK_BYTES));
        first.data()[huge_pages::BLOCK_BYTES - 1] = 'x';
        firstAddress = first.data();
        HugePageBlock moved(std::move(first));
        EXPECT_EQ(moved.data(), firstAddress);
    }
    HugePageBlock again;
    EXPECT_EQ(again.data(), firstAddress);
    HugePageBlock other;
    EXPECT_NE(other.data(), again.data());
    other = std::move(again);
    EXPECT_EQ(other.data(), firstAddress);
}

}  // namespace huge_page_blocks_test
