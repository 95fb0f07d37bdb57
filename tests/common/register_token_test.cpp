// The register-name reader: which texts name a register, what it reads from
// them, and how it says the name was written, from which the operand split,
// the analyzer, the register fields, the call-frame directives and the
// preprocessor each take what they accept.

#include <gtest/gtest.h>

#include <string>

#include "common/register_token.h"

namespace {

TEST(RegisterTokenReader, WorkedExamples) {
    struct Case {
        const char* text;
        bool ok;
        const char* name;
    };
    static const Case cases[] = {
        {"I5", true, "I5"},     {"V31, x", true, "V31"}, {"I32", false, ""},  {"V3.15", true, "V3.15"},
        {"V3.16", false, ""},   {"V3.0x3", true, "V3.0x3"}, {"I7.l", true, "I7.l"}, {"I7.H", true, "I7.H"},
        {"I7.X", false, ""},    {"I5.", true, "I5."},    {"R5", false, ""},   {"I", false, ""},
        {"i0 rest", true, "i0"}, {"V", false, ""},       {"I5x", false, ""},  {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseRegisterToken(c.text).letter != 0, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(registerTokenText(c.text), c.name) << c.text;
        }
    }
}

constexpr uint8_t POINTED = RegisterToken::POINTED;
constexpr uint8_t SHORT_NUMBER = RegisterToken::SHORT_NUMBER;
constexpr uint8_t NUMBER_LEADING_ZERO = RegisterToken::NUMBER_LEADING_ZERO;
constexpr uint8_t SHORT_SELECTOR = RegisterToken::SHORT_SELECTOR;
constexpr uint8_t SELECTOR_LEADING_ZERO = RegisterToken::SELECTOR_LEADING_ZERO;
constexpr uint8_t WHOLE_TEXT = RegisterToken::WHOLE_TEXT;

struct RegisterTokenCase {
    const char* text;
    char letter;  // 0: no register name
    uint8_t number;
    uint8_t written;
    char selector;
    uint8_t selectorDigits;
    uint8_t selectorNumber;
};

// What is read, and how it was written: the plain spellings, the number
// reader's spellings of the number ("I+5", "I005") and of the selector
// ("V3.0x3", "V3.015", read whole for their value), and where the token
// ends. A selector that only begins with a number names no part.
TEST(RegisterTokenReader, ReadsHowTheNameWasWritten) {
    static const RegisterTokenCase cases[] = {
        {"I5", 'I', 5, SHORT_NUMBER | WHOLE_TEXT, 0, 0, 0},
        {"v31", 'V', 31, SHORT_NUMBER | WHOLE_TEXT, 0, 0, 0},
        {"I05", 'I', 5, SHORT_NUMBER | NUMBER_LEADING_ZERO | WHOLE_TEXT, 0, 0, 0},
        {"I00", 'I', 0, SHORT_NUMBER | NUMBER_LEADING_ZERO | WHOLE_TEXT, 0, 0, 0},
        {"I005", 'I', 5, WHOLE_TEXT, 0, 0, 0},
        {"I+5", 'I', 5, WHOLE_TEXT, 0, 0, 0},
        {"I-0", 'I', 0, WHOLE_TEXT, 0, 0, 0},
        {"I\t7", 'I', 7, WHOLE_TEXT, 0, 0, 0},
        {"I5 ", 'I', 5, SHORT_NUMBER, 0, 0, 0},
        {"I5,I6", 'I', 5, SHORT_NUMBER, 0, 0, 0},
        {"V3.1", 'V', 3, POINTED | SHORT_NUMBER | SHORT_SELECTOR | WHOLE_TEXT, '1', 1, 1},
        {"V3.10", 'V', 3, POINTED | SHORT_NUMBER | SHORT_SELECTOR | WHOLE_TEXT, 0, 2, 10},
        {"V3.05", 'V', 3, POINTED | SHORT_NUMBER | SHORT_SELECTOR | SELECTOR_LEADING_ZERO | WHOLE_TEXT, 0, 2, 5},
        {"V03.1", 'V', 3, POINTED | SHORT_NUMBER | NUMBER_LEADING_ZERO | SHORT_SELECTOR | WHOLE_TEXT, '1', 1, 1},
        {"i2.l", 'I', 2, POINTED | SHORT_NUMBER | WHOLE_TEXT, 'L', 0, 0},
        {"I2.H ,x", 'I', 2, POINTED | SHORT_NUMBER, 'H', 0, 0},
        {"V3.", 'V', 3, POINTED | SHORT_NUMBER | WHOLE_TEXT, 0, 0, 0},
        {"V3.0x3", 'V', 3, POINTED | SHORT_NUMBER | WHOLE_TEXT, 0, 1, 3},
        {"V3.015", 'V', 3, POINTED | SHORT_NUMBER | WHOLE_TEXT, 0, 2, 15},
        {"V3.0b101", 'V', 3, POINTED | SHORT_NUMBER | WHOLE_TEXT, 0, 1, 5},
        // A sign after a binary prefix is a sign as one before it is: the
        // part begins with no digit of its own.
        {"V3.+0b101", 'V', 3, POINTED | SHORT_NUMBER | WHOLE_TEXT, 0, 0, 5},
        {"V3.0b+101", 'V', 3, POINTED | SHORT_NUMBER | WHOLE_TEXT, 0, 0, 5},
        {"V3.0B-0", 'V', 3, POINTED | SHORT_NUMBER | WHOLE_TEXT, 0, 0, 0},
        {"V3.0XF, x", 'V', 3, POINTED | SHORT_NUMBER, 0, 1, 15},
        {"I+5.3", 'I', 5, POINTED | SHORT_SELECTOR | WHOLE_TEXT, '3', 1, 3},
        // Not register names.
        {"I32", 0, 0, 0, 0, 0, 0},
        {"I0000000032", 0, 0, 0, 0, 0, 0},
        {"I99999999999", 0, 0, 0, 0, 0, 0},
        {"I-1", 0, 0, 0, 0, 0, 0},
        {"I 5", 0, 0, 0, 0, 0, 0},
        {"I.5", 0, 0, 0, 0, 0, 0},
        {"I5\t", 0, 0, 0, 0, 0, 0},
        {"V3.16", 0, 0, 0, 0, 0, 0},
        {"V3.LH", 0, 0, 0, 0, 0, 0},
        {"V3.-1", 0, 0, 0, 0, 0, 0},
        {"V3..1", 0, 0, 0, 0, 0, 0},
        {"V1.00E0", 0, 0, 0, 0, 0, 0},
        {"V1.0.0", 0, 0, 0, 0, 0, 0},
        {"V1.5h", 0, 0, 0, 0, 0, 0},
        {"V1.12abc", 0, 0, 0, 0, 0, 0},
        {"V1.0x", 0, 0, 0, 0, 0, 0},
        {"V1.0b", 0, 0, 0, 0, 0, 0},
        {"V1.0b-1", 0, 0, 0, 0, 0, 0},
        {"V1.-0b-1", 0, 0, 0, 0, 0, 0},
        {"V1.0b+", 0, 0, 0, 0, 0, 0},
        {"V1.0x5g", 0, 0, 0, 0, 0, 0},
        {"V1.0x100000005", 0, 0, 0, 0, 0, 0},
        {"VALUE", 0, 0, 0, 0, 0, 0},
        {"X5", 0, 0, 0, 0, 0, 0},
        {"\xC9" "5", 0, 0, 0, 0, 0, 0},
    };
    for (const RegisterTokenCase& c : cases) {
        const RegisterToken token = parseRegisterToken(c.text);
        EXPECT_EQ(token.letter, c.letter) << c.text;
        EXPECT_EQ(token.number, c.number) << c.text;
        EXPECT_EQ(token.written, c.written) << c.text;
        EXPECT_EQ(token.selector, c.selector) << c.text;
        EXPECT_EQ(token.selectorDigits, c.selectorDigits) << c.text;
        EXPECT_EQ(token.selectorNumber, c.selectorNumber) << c.text;
    }
}

// The reader reads only the text it is given, not what follows it in the
// line it was cut from.
TEST(RegisterTokenReader, ReadsNoFurtherThanItsText) {
    const std::string line = "V3.12, I45";
    for (size_t size = 0; size <= line.size(); ++size) {
        const std::string_view cut(line.data(), size);
        const RegisterToken fromCut = parseRegisterToken(cut);
        const RegisterToken fromCopy = parseRegisterToken(std::string(cut));
        EXPECT_EQ(fromCut.letter, fromCopy.letter) << size;
        EXPECT_EQ(fromCut.written, fromCopy.written) << size;
        EXPECT_EQ(fromCut.selectorNumber, fromCopy.selectorNumber) << size;
    }
    EXPECT_EQ(parseRegisterToken(std::string_view(line.data(), 4)).selectorNumber, 1);
    EXPECT_TRUE(parseRegisterToken(std::string_view(line.data(), 4)).has(WHOLE_TEXT));
}

}  // namespace
