#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/text_hash.h"

// The tail of a text is read with short overlapping loads; for every length
// the hash must depend on every byte of the text and on nothing around it.
TEST(TextHashTest, EveryLengthReadsExactlyItsOwnBytes) {
    for (size_t length = 1; length <= 48; ++length) {
        std::string zeros(length + 32, '\0');
        std::string ones(length + 32, '\xFF');
        for (size_t i = 0; i < length; ++i) zeros[16 + i] = ones[16 + i] = static_cast<char>('a' + i % 26);
        const std::string_view text(zeros.data() + 16, length);
        const uint64_t hash = text_hash::hashText(text);
        EXPECT_EQ(hash, text_hash::hashText(std::string_view(ones.data() + 16, length))) << "length " << length;
        for (size_t changed = 0; changed < length; ++changed) {
            std::string other(text);
            other[changed] = static_cast<char>(other[changed] ^ 0x20);
            EXPECT_NE(hash, text_hash::hashText(other)) << "length " << length << ", byte " << changed;
        }
    }
}

TEST(TextHashTest, TrailingZeroBytesChangeTheHash) {
    const std::string_view withZeros("abc\0\0", 5);
    EXPECT_NE(text_hash::hashText("abc"), text_hash::hashText(withZeros));
    EXPECT_NE(text_hash::hashText(std::string(16, 'x')), text_hash::hashText(std::string(16, 'x') + '\0'));
}
