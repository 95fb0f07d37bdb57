// Copies of short texts: every size up to the limit and past it copies
// exactly its bytes, and nothing beside them.

#include <gtest/gtest.h>

#include <string>

#include "common/short_copy.h"

TEST(ShortCopyTest, EverySizeCopiesItsBytesAndNothingElse) {
    std::string source;
    for (size_t i = 0; i < short_copy::SHORT_COPY_LIMIT + 16; ++i) source.push_back(static_cast<char>('!' + i % 90));
    for (size_t size = 0; size <= short_copy::SHORT_COPY_LIMIT + 8; ++size) {
        std::string destination(size + 16, '#');
        short_copy::copyText(destination.data() + 8, source.data() + 3, size);
        EXPECT_EQ(destination.substr(0, 8), std::string(8, '#')) << size;
        EXPECT_EQ(destination.substr(8, size), source.substr(3, size)) << size;
        EXPECT_EQ(destination.substr(8 + size), std::string(8, '#')) << size;
    }
}
