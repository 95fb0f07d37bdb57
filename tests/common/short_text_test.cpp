// Copies, compares and searches of short texts: every size up to the limit
// and past it copies exactly its bytes, and nothing beside them; texts
// compare equal exactly when they are.

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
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

// The search answers as a byte-by-byte search does for every text size,
// start and place of the byte (a match before the start included), and
// reads nothing past the text: the text ends where an unreadable page
// begins.
TEST(ShortTextTest, FindByteFindsTheFirstFromItsStartAndReadsOnlyTheText) {
    const long pageSize = sysconf(_SC_PAGESIZE);
    void* pages = mmap(nullptr, static_cast<size_t>(2 * pageSize), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(static_cast<char*>(pages) + pageSize, static_cast<size_t>(pageSize), PROT_NONE), 0);
    char* const pageEnd = static_cast<char*>(pages) + pageSize;
    for (size_t size = 0; size <= 70; ++size) {
        char* const text = pageEnd - size;
        for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
        for (size_t match = 0; match <= size; ++match) {
            if (match < size) text[match] = '|';
            for (size_t from = 0; from <= size; ++from) {
                const char* expected = std::find(text + from, pageEnd, '|');
                EXPECT_EQ(short_text::findByte(text, text + from, pageEnd, '|'), expected)
                    << size << " " << match << " " << from;
            }
            if (match < size) text[match] = static_cast<char>('a' + match % 26);
        }
    }
    munmap(pages, static_cast<size_t>(2 * pageSize));
}
