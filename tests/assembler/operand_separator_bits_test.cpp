// The separators and blanks of short operand texts: every size up to the
// limit gives exactly the places a byte-by-byte walk finds (each text is
// copied into a buffer of its exact size, so that a read past its end is
// seen by the address sanitizer).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assembler/operand_separator_bits.h"

namespace {

// The text in a heap block of exactly its size.
std::unique_ptr<char[]> exactCopy(const std::string& text) {
    auto copy = std::make_unique<char[]>(text.size() + (text.empty() ? 1 : 0));
    text.copy(copy.get(), text.size());
    return copy;
}

}  // namespace

TEST(OperandSeparatorBitsTest, SeparatorsAndBlanksAreThoseOfAWalk) {
    const std::string alphabet = "I1, V2,\t3 ,,  x";
    for (size_t size = 0; size <= SEPARATOR_BITS_LIMIT; ++size) {
        std::string text;
        for (size_t at = 0; at < size; ++at) text.push_back(alphabet[(at * 7 + size) % alphabet.size()]);
        uint64_t separators = 0;
        uint64_t blanks = 0;
        for (size_t at = 0; at < size; ++at) {
            const bool blank = text[at] == ' ' || text[at] == '\t';
            blanks |= static_cast<uint64_t>(blank) << at;
            separators |= static_cast<uint64_t>(blank || text[at] == ',') << at;
        }
        const auto copy = exactCopy(text);
        const SeparatorBits bits = separatorBitsOf(copy.get(), size);
        EXPECT_EQ(bits.separators, separators) << size;
        EXPECT_EQ(bits.blanks, blanks) << size;
    }
}
