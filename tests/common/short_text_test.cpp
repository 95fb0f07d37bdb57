// Copies and compares of short texts: every size up to the limit and past
// it copies exactly its bytes, and nothing beside them; texts compare equal
// exactly when they are.

#include <gtest/gtest.h>

#include <string>

#include "common/short_text.h"

TEST(ShortTextTest, EverySizeCopiesItsBytesAndNothingElse) {
    std::string source;
    for (size_t i = 0; i < short_text::SHORT_COPY_LIMIT + 16; ++i) source.push_back(static_cast<char>('!' + i % 90));
    for (size_t size = 0; size <= short_text::SHORT_COPY_LIMIT + 8; ++size) {
        std::string destination(size + 16, '#');
        short_text::copyText(destination.data() + 8, source.data() + 3, size);
        EXPECT_EQ(destination.substr(0, 8), std::string(8, '#')) << size;
        EXPECT_EQ(destination.substr(8, size), source.substr(3, size)) << size;
        EXPECT_EQ(destination.substr(8 + size), std::string(8, '#')) << size;
    }
}

// Every size, with a difference at each position in turn (the first and
// last bytes included), and texts of different sizes that share a prefix.
TEST(ShortTextTest, TextsAreTheSameExactlyWhenEveryByteIs) {
    for (size_t size = 0; size <= 70; ++size) {
        std::string a;
        for (size_t i = 0; i < size; ++i) a.push_back(static_cast<char>('a' + i % 26));
        std::string b = a;
        EXPECT_TRUE(short_text::sameText(a, b)) << size;
        for (size_t at = 0; at < size; ++at) {
            std::string c = a;
            c[at] = static_cast<char>(c[at] ^ 0x20);
            EXPECT_FALSE(short_text::sameText(a, c)) << size << " " << at;
        }
        EXPECT_FALSE(short_text::sameText(a, a + "x")) << size;
    }
}
