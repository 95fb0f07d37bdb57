/*
 * Checks how number texts become 32-bit values, 64-bit literals, signed readings and half floats,
 * mostly through tables that pair a text with its expected outcome. Each loop presets the output
 * with a filler, calls the reader on every row and prints the text when a check fails. The 32-bit
 * and 64-bit readers follow different rules for the same text, so a row in one table says nothing
 * about the other reader. Later tables run the same text in a leading and a whole reading, which
 * differ in what may follow the number. Tests share only small row types and helpers, no state, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "common/numbers.h"

namespace {

// One row: the text, whether it must be read, and the 32-bit result. A float's value is its bit
// pattern, and the value of a refused row is ignored.
struct NumberCase {
    const char* text;
    bool ok;
    uint32_t value;
};

// Covers the leading reading, where the number at the start counts and most trailing text is
// ignored: "12abc" gives 12. Overflow depends on the base: "0x123456789" keeps its low 32 bits,
// 0x23456789, while decimal 4294967296 is refused and unsigned binary stops at 31 ones. An
// exponent needs a point or a float suffix to count, so "1e5" gives 1 but "1.0e1" gives the bits
// of 10.0f, 0x41200000.
TEST(ParseNumber, WorkedExamples) {
    static const NumberCase cases[] = {
        {"0x1F", true, 31},
        {"0X1f", true, 31},
        {"0x", true, 0},
        {"0x10:4", true, 16},
        {"0x10,5", true, 16},
        {"0x1G", false, 0},
        {"0x123456789", true, 0x23456789},
        {"0b101", true, 5},
        {"0B11", true, 3},
        {"0b2", false, 0},
        {"0b-1", true, 0xFFFFFFFF},
        {"0b1111111111111111111111111111111", true, 0x7FFFFFFF},
        {"0b11111111111111111111111111111111", false, 0},
        {"0b", false, 0},
        {"42", true, 42},
        {"0", true, 0},
        {"007", true, 7},
        {"10F32", true, 0x41200000},
        {"16F16", true, 0x4C00},
        {"12.", true, 0x41400000},
        {"-1", true, 0xFFFFFFFF},
        {"4294967295", true, 0xFFFFFFFF},
        {"4294967296", false, 0},
        {"-4294967296", false, 0},
        {"99999999999999999999999", false, 0},
        {"12abc", true, 12},
        {"1.5", true, 0x3FC00000},
        {"1.5x", true, 0x3FC00000},
        {"2F16", true, 0x4000},
        {"1.5F16", true, 0x3E00},
        {"1.5f16", true, 0x3E00},
        {"3f32", true, 0x40400000},
        {"3F32", true, 0x40400000},
        {"-2.0", true, 0xC0000000},
        {"1e5", true, 1},
        {"1.0e1", true, 0x41200000},
        {"1e50F32", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        // A number holds no blank: what follows one is not read as digits.
        {"0b 11", false, 0},
        {"-0b 11", false, 0},
        {"0b- 1", false, 0},
        {"- 5", false, 0},
        {"+ 5", false, 0},
        {"0x 11", true, 0},
        {"1 1", true, 1},
    };
    for (const NumberCase& c : cases) {
        // A filler that no row expects, so a reader that reports success without storing a result
        // fails the comparison below.
        uint32_t value = 0xDEADBEEF;
        bool ok = parseNumber(c.text, value);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The flag is reused across the calls without a reset, so the reader has to write both true and
// false. A plain hex or binary number clears it, while a sign after the binary prefix sets it:
// "0b1" is not decimal, "0b+1" is. Floats count as decimal too.
TEST(ParseNumber, DecimalFlag) {
    uint32_t value = 0;
    bool isDecimal = false;
    ASSERT_TRUE(parseNumber("42", value, isDecimal));
    EXPECT_TRUE(isDecimal);
    ASSERT_TRUE(parseNumber("0x2A", value, isDecimal));
    EXPECT_FALSE(isDecimal);
    ASSERT_TRUE(parseNumber("0b1", value, isDecimal));
    EXPECT_FALSE(isDecimal);
    ASSERT_TRUE(parseNumber("0b+1", value, isDecimal));
    EXPECT_TRUE(isDecimal);
    ASSERT_TRUE(parseNumber("1.5", value, isDecimal));
    EXPECT_TRUE(isDecimal);
}

// The float test agrees with what parseNumber gives: the bits of a float
// for these texts, the number itself for hex, binary and plain decimals.
TEST(IsFloatLiteral, AgreesWithTheNumberReader) {
    struct Case {
        const char* text;
        bool isFloat;
    };
    // In "0x1F32" the F32 is three hex digits and not a suffix, so the text is no float, whereas
    // "6F32" is one, even with a blank before the suffix. A plain integer such as "6" needs a
    // point or a suffix to become a float.
    static const Case cases[] = {
        {"6.0", true},  {".5", true},   {"6F32", true}, {"6 F32", true}, {"1.5f16", true},
        {"6", false},   {"-6", false},  {"0x1F32", false}, {"0b1", false}, {"0x1.5", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isFloatLiteral(c.text), c.isFloat) << c.text;
    }
}

// The cheap test before the reader may refuse a byte only when the reader
// refuses every text that begins with it.
TEST(MayBeginNumber, RefusesOnlyBytesNoNumberBeginsWith) {
    // Endings joined to every refused first byte. They hold plain digits, fractions, suffixes,
    // prefix letters with a digit, and the remainders of "inf." and "nan.", so a wrongly refused
    // sign, point, blank or letter would form a readable number here.
    static const char* const tails[] = {"", "1", "0", "5.", ".5", "nf", "nf.", "an.", "x1", "b1", "F16", "1.0F32", "e5"};
    for (int byte = 1; byte < 256; ++byte) {
        const char first = static_cast<char>(byte);
        // The rule runs one way: an accepted byte may still begin a text the reader refuses, so
        // accepted bytes are skipped rather than tested.
        if (mayBeginNumber(first)) continue;
        for (const char* tail : tails) {
            uint32_t value = 0;
            EXPECT_FALSE(parseNumber(std::string(1, first) + tail, value)) << byte << " " << tail;
        }
    }
    // The opposite direction: these texts are readable, so their first bytes must pass the cheap
    // test. They include leading blanks such as tab and vertical tab, and the words for infinity
    // and not-a-number in both cases, spelled with a closing point.
    for (const char* number : {"7", "+1", "-1", ".5", "inf.", "INF.", "nan.", "NaN.", "\t5", " 5", "\v5"}) {
        uint32_t value = 0;
        EXPECT_TRUE(mayBeginNumber(number[0])) << number;
        EXPECT_TRUE(parseNumber(number, value)) << number;
    }
}

// A refused text must not overwrite the caller's variable, so a default stored before the call
// survives.
TEST(ParseNumber, EmptyTextLeavesTheValueAlone) {
    uint32_t value = 77;
    EXPECT_FALSE(parseNumber("", value));
    EXPECT_EQ(value, 77u);
}

// The result is the number of characters consumed, with leading blanks and the sign included: " 7"
// and "-1" both give 2. Zero means nothing was converted, be it for want of digits or because the
// number passes 32 bits, as 4294967296 does while 4294967295 converts all 10 characters.
TEST(ParseDecimal, CharactersConverted) {
    struct Case {
        const char* text;
        size_t converted;
        uint32_t value;
    };
    static const Case cases[] = {
        {"12abc", 2, 12}, {"-1", 2, 0xFFFFFFFF}, {" 7", 2, 7},  {"+5", 2, 5},
        {"abc", 0, 0},    {"", 0, 0},            {"-", 0, 0},   {"4294967296", 0, 0},
        {"4294967295", 10, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(parseDecimal(std::string(c.text), value), c.converted) << c.text;
        // A count of zero also promises that the output still holds what the caller put there.
        EXPECT_EQ(value, c.converted ? c.value : 0xDEADBEEF) << c.text;
    }
}

// A row for the 64-bit reader, shared by the table of plain examples and the one for signs before
// prefixes. Negative results are written out to the full 64 bits.
struct Literal64Case {
    const char* text;
    bool ok;
    uint64_t value;
};

// Negative floats are sign extended: -2.5f has the bits 0xC0200000, which become
// 0xFFFFFFFFC0200000. Decimal integers wrap modulo 2^64, so 18446744073709551616 gives 0 instead
// of failing. This reader is stricter than the 32-bit one about a point without digits after it
// ("1.") and about exponents ("1e5"), yet it takes a lone "-" as zero.
TEST(ParseLiteral64, WorkedExamples) {
    static const Literal64Case cases[] = {
        {"0xFFFFFFFFFFFFFFFF", true, 0xFFFFFFFFFFFFFFFFull},
        {"0x10,5", true, 16},
        {"0x", true, 0},
        {"0x1G", false, 0},
        {"0b101", true, 5},
        {"0b102", false, 0},
        {"-12", true, 0xFFFFFFFFFFFFFFF4ull},
        {"12+3", true, 12},
        {"1.25", true, 0x3FA00000},
        {"-2.5", true, 0xFFFFFFFFC0200000ull},
        {".5", true, 0x3F000000},
        {"1.", false, 0},
        {"1.x", false, 0},
        {"1e5", false, 0},
        {"1F16", true, 0x3C00},
        {"1F32", true, 0x3F800000},
        {"-1F32", true, 0xFFFFFFFFBF800000ull},
        {"1F16x", false, 0},
        {"1F8", false, 0},
        {"  7", true, 7},
        {"   ", false, 0},
        {"", false, 0},
        {"-", true, 0},
        {"+5", true, 5},
        {"18446744073709551615", true, 0xFFFFFFFFFFFFFFFFull},
        {"18446744073709551616", true, 0},
        {"1.2.3", false, 0},
    };
    for (const Literal64Case& c : cases) {
        uint64_t value = 0xDEADBEEF;
        bool ok = parseLiteral64(c.text, value);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    uint64_t value = 0;
    // A null pointer counts as a text that cannot be read, and must not be dereferenced.
    EXPECT_FALSE(parseLiteral64(static_cast<const char*>(nullptr), value));
}

// Digits are summed in single precision one at a time, which differs from a
// correctly rounded conversion for long fractions.
TEST(ParseLiteral64, FractionDigitsSummedInSinglePrecision) {
    // The expected value is rebuilt with the same steps instead of being written as a float
    // constant, since 0.123456789f is rounded just once and may differ in its last bits.
    const char* text = "0.123456789";
    float accumulator = 0.0f;
    const char* digits = "123456789";
    for (int k = 1; k <= 9; ++k) {
        // The power is computed in double and then narrowed, so both the divisor and the quotient
        // are rounded to single precision. The digit 2 at k = 2, for example, adds 2.0f / 100.0f.
        // Changing the order or precision of these steps can change the expected bits.
        float scale = static_cast<float>(std::pow(10.0, k));
        float part = static_cast<float>(digits[k - 1] - '0') / scale;
        accumulator = accumulator + part;
    }
    uint64_t value = 0;
    ASSERT_TRUE(parseLiteral64(text, value));
    // Comparing all 64 bits also requires the upper half to be zero for a positive float.
    EXPECT_EQ(value, std::bit_cast<uint32_t>(accumulator));
}

// The digit at place k adds 7 / 10^k, so by the ninth it is only 7e-9, far below the tolerance.
// The thousands after it must leave the result alone, although powers beyond 10^38 no longer fit
// in a float.
TEST(ParseLiteral64, VeryLongFractionStaysDefined) {
    std::string text = "1." + std::string(5000, '7');
    uint64_t value = 0;
    ASSERT_TRUE(parseLiteral64(text, value));
    float result = std::bit_cast<float>(static_cast<uint32_t>(value));
    EXPECT_NEAR(result, 1.7777778f, 1e-6f);
}

// A sign before "0x" or "0b" applies to the number, in both readers, and a
// binary number may carry its one sign after the prefix instead; a signed
// number reads as a signed value, as its decimal spelling does.
TEST(ParseNumber, SignBeforeAPrefixAppliesToTheNumber) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    };
    // Negation wraps modulo 2^32, so "-0xFFFFFFFF" gives 1. Binary numbers keep to the signed
    // 32-bit range instead: a one followed by 31 zeros is 2^31, accepted with a minus as
    // 0x80000000 but refused with a plus, and one more below the minimum is refused too. Two signs
    // are refused wherever they stand.
    static const Case cases[] = {
        {"-0x10", true, 0xFFFFFFF0}, {"+0x10", true, 16},     {"-0X10", true, 0xFFFFFFF0}, {"-0x3", true, 0xFFFFFFFD},
        {"-0x", true, 0},            {"-0x0", true, 0},       {"-0xFFFFFFFF", true, 1},    {"-0x1G", false, 0},
        {"-0b101", true, 0xFFFFFFFB}, {"+0b101", true, 5},    {"-0B11", true, 0xFFFFFFFD}, {"-0b2", false, 0},
        {"-0x10:4", true, 0xFFFFFFF0}, {"+0x10,5", true, 16}, {"--0x10", false, 0},        {"-+0x10", false, 0},
        {"0b-101", true, 0xFFFFFFFB}, {"0b+101", true, 5},    {"0B-11", true, 0xFFFFFFFD}, {"0b-2", false, 0},
        {"-0b10000000000000000000000000000000", true, 0x80000000},
        {"0b-10000000000000000000000000000000", true, 0x80000000},
        {"+0b10000000000000000000000000000000", false, 0},
        {"-0b10000000000000000000000000000001", false, 0},
        {"-0b-1", false, 0}, {"+0b-1", false, 0}, {"-0b+1", false, 0}, {"0b--1", false, 0}, {"0b+-1", false, 0},
        {"0b-", false, 0},   {"0b+", false, 0},   {"-0b-", false, 0},
    };
    for (const Case& c : cases) {
        uint32_t value = 0xDEADBEEF;
        // Starts as false, so the check for true below can pass only if the reader sets it for
        // these signed texts.
        bool isDecimal = false;
        EXPECT_EQ(parseNumber(c.text, value, isDecimal), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_TRUE(isDecimal) << c.text;
        }
    }
    // Not a float: the sign belongs to the hex number that follows it.
    EXPECT_FALSE(isFloatLiteral("-0x1.5"));
    EXPECT_FALSE(isFloatLiteral("+0x10F32"));
    uint32_t value = 0;
    EXPECT_FALSE(parseNumber("-0x1.5", value));
    ASSERT_TRUE(parseNumber("-0x10F32", value));
    // F32 is again read as hex digits here, so the number is 0x10F32 as a whole, negated modulo
    // 2^32.
    EXPECT_EQ(value, 0u - 0x10F32u);
}

// The sign works on the full 64 bits: "-0x80000000" gives 0xFFFFFFFF80000000, not the 32-bit
// pattern padded with zeros. 0x8000000000000000 is its own negation. A sign after the binary
// prefix must be followed by a digit, so "0b-,1" is refused.
TEST(ParseLiteral64, SignBeforeAPrefixAppliesToTheNumber) {
    static const Literal64Case cases[] = {
        {"-0x10", true, 0xFFFFFFFFFFFFFFF0ull}, {"+0x10", true, 16},  {"-0X10", true, 0xFFFFFFFFFFFFFFF0ull},
        {"-0b101", true, 0xFFFFFFFFFFFFFFFBull}, {"+0b101", true, 5}, {"  -0x1", true, 0xFFFFFFFFFFFFFFFFull},
        {"-0x", true, 0},                       {"-0x1G", false, 0},  {"-0b12", false, 0},
        {"-0x8000000000000000", true, 0x8000000000000000ull},         {"-0x10,5", true, 0xFFFFFFFFFFFFFFF0ull},
        {"0b-101", true, 0xFFFFFFFFFFFFFFFBull}, {"0b+101", true, 5}, {"0B-1", true, 0xFFFFFFFFFFFFFFFFull},
        {"-0x80000000", true, 0xFFFFFFFF80000000ull},
        {"-0b10000000000000000000000000000000", true, 0xFFFFFFFF80000000ull},
        {"0b-10000000000000000000000000000000", true, 0xFFFFFFFF80000000ull},
        {"-0b-1", false, 0}, {"+0b-1", false, 0}, {"-0b+1", false, 0}, {"0b--1", false, 0}, {"0b-", false, 0},
        {"0b+", false, 0},   {"0b-,1", false, 0}, {"0b-2", false, 0},
    };
    for (const Literal64Case& c : cases) {
        uint64_t value = 0xDEADBEEF;
        EXPECT_EQ(parseLiteral64(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// Read whole, a text with anything after its number is no number; read
// leading, the number that begins it is taken.
template <typename Value>
struct SpanCase {
    // The two flags give the expected success of each reading. One value serves both, because a
    // text that is accepted whole gives the same number when read leading.
    const char* text;
    bool leading;
    bool whole;
    Value value;
};

// Runs every row under both spans, with the reader passed in as a callable taking the text, the
// output and the span. Value and the row count are deduced from the table, so a new row needs no
// other change.
template <typename Value, size_t count, typename Read>
void expectSpans(const SpanCase<Value> (&cases)[count], Read read) {
    for (const SpanCase<Value>& c : cases) {
        for (NumberSpan span : {NumberSpan::LEADING, NumberSpan::WHOLE}) {
            const bool expected = span == NumberSpan::LEADING ? c.leading : c.whole;
            Value value = 0xDEADBEEF;
            EXPECT_EQ(read(c.text, value, span), expected) << c.text;
            // The output is compared only after an expected success; what a refused read leaves in
            // it is not checked here.
            if (expected) {
                EXPECT_EQ(value, c.value) << c.text;
            }
        }
    }
}

// Texts meant for another notation show the difference: "0FFh" gives 0 and "1010b" gives decimal
// 1010 when read leading, and both are refused whole. A colon and what follows it belong to a hex
// number, while a comma ends it. A float suffix counts only if it ends the text: "1.5F16" gives
// the half 0x3E00, but "1.5F16x" falls back to the single-precision bits of 1.5.
TEST(ParseNumber, WholeSpanRefusesWhatFollowsTheNumber) {
    static const SpanCase<uint32_t> cases[] = {
        {"12abc", true, false, 12},      {"0FFh", true, false, 0},         {"1010b", true, false, 1010},
        {"1e5", true, false, 1},         {"2*8", true, false, 2},          {"0x10:4", true, true, 16},
        {"0x10,5", true, false, 16},     {"1.5x", true, false, 0x3FC00000}, {"-0x3q", false, false, 0},
        {"12", true, true, 12},          {"-12", true, true, 0xFFFFFFF4},  {" 7", true, true, 7},
        {"0x1F", true, true, 31},        {"-0x10", true, true, 0xFFFFFFF0}, {"0b101", true, true, 5},
        {"1.5", true, true, 0x3FC00000}, {"1.0e1", true, true, 0x41200000}, {"2F16", true, true, 0x4000},
        {"3f32", true, true, 0x40400000}, {"1.5F16", true, true, 0x3E00},  {"1e5F32", true, true, 0x47C35000},
        {"1.5F16x", true, false, 0x3FC00000}, {"", false, false, 0},       {"4294967296", false, false, 0},
        // No digit after the prefix: the 0 before its letter, and no more.
        {"0x", true, false, 0},          {"-0x", true, false, 0},          {"0x:4", true, false, 0},
        {"0X,5", true, false, 0},        {"0b", false, false, 0},
        // A blank ends a number, or makes none.
        {"1 1", true, false, 1},         {"0x 11", true, false, 0},        {"0x1 1", true, false, 1},
        {"0b 11", false, false, 0},      {"0b1 1", false, false, 0},       {"- 5", false, false, 0},
    };
    // The lambda picks the overload that takes a span; the bare name of an overloaded function
    // could not be deduced as the template's reader.
    expectSpans(cases, [](const char* text, uint32_t& value, NumberSpan span) { return parseNumber(text, value, span); });
    // The count the reader gives is what the whole span compares.
    uint32_t value = 0;
    bool isDecimal = false;
    size_t length = 0;
    // The length covers everything that belongs to the number: the ":4" here, the sign and prefix
    // in "-0x10", the suffix in "3f32". Whole "0x10:4" is thus 6 characters long, but "0x10,4"
    // stops at 4.
    ASSERT_TRUE(readNumber("0x10:4", value, isDecimal, length));
    EXPECT_EQ(length, 6u);
    ASSERT_TRUE(readNumber("0x10,4", value, isDecimal, length));
    EXPECT_EQ(length, 4u);
    ASSERT_TRUE(readNumber("-0x10+1", value, isDecimal, length));
    EXPECT_EQ(length, 5u);
    ASSERT_TRUE(readNumber("3f32", value, isDecimal, length));
    EXPECT_EQ(length, 4u);
    ASSERT_TRUE(readNumber("12abc", value, isDecimal, length));
    EXPECT_EQ(length, 2u);
    // A number read whole inside a longer text is no whole text.
    EXPECT_FALSE(parseNumber(std::string("12\0x", 4), value, NumberSpan::WHOLE));
}

// Where a number is stored, the text reads as one of four: the number, no
// number at all, a number that is malformed or followed by more, or an
// integer past 32 bits; the signed reading keeps the sign the text wrote.
TEST(ReadWholeNumber, TellsNoNumberFromAMalformedOrTooLargeOne) {
    // Each text carries two expected results, since the output type selects the reading:
    // "-4294967295" wraps to 1 in 32 bits but keeps its sign and size in the signed 64-bit output.
    // A float gives its bit pattern in both.
    struct Case {
        const char* text;
        NumberReading reading;
        uint32_t value;
        int64_t signedValue;
    };
    // Several rows fix which verdict wins. Trailing text outranks size, so "4294967296x" is
    // malformed while "4294967296" is out of range. A blank after a sign is malformed if a number
    // follows, as in "- 5", but "- x" is no number at all. Hex beyond 32 bits is out of range
    // here, where parseNumber would keep the low bits.
    static const Case cases[] = {
        {"12", NumberReading::NUMBER, 12, 12},
        {"-1", NumberReading::NUMBER, 0xFFFFFFFF, -1},
        {"4294967295", NumberReading::NUMBER, 0xFFFFFFFF, 4294967295},
        {"-4294967295", NumberReading::NUMBER, 1, -4294967295},
        {"0xFFFFFFFF", NumberReading::NUMBER, 0xFFFFFFFF, 4294967295},
        {"0x000000001", NumberReading::NUMBER, 1, 1},
        {"-0x10", NumberReading::NUMBER, 0xFFFFFFF0, -16},
        {"0b-1", NumberReading::NUMBER, 0xFFFFFFFF, -1},
        {"-0b1", NumberReading::NUMBER, 0xFFFFFFFF, -1},
        {"0b-101", NumberReading::NUMBER, 0xFFFFFFFB, -5},
        {"0b+101", NumberReading::NUMBER, 5, 5},
        {"-0b10000000000000000000000000000000", NumberReading::NUMBER, 0x80000000, -2147483648},
        {"0b-10000000000000000000000000000000", NumberReading::NUMBER, 0x80000000, -2147483648},
        {"-0b-1", NumberReading::MALFORMED, 0, 0},
        {"0b--1", NumberReading::MALFORMED, 0, 0},
        {"0b-", NumberReading::MALFORMED, 0, 0},
        {"0b+", NumberReading::MALFORMED, 0, 0},
        {"0b 11", NumberReading::MALFORMED, 0, 0},
        {"-0b 11", NumberReading::MALFORMED, 0, 0},
        {"0b- 1", NumberReading::MALFORMED, 0, 0},
        {"0b+\t1", NumberReading::MALFORMED, 0, 0},
        {"0x 11", NumberReading::MALFORMED, 0, 0},
        {"1 1", NumberReading::MALFORMED, 0, 0},
        {"0b1 1", NumberReading::MALFORMED, 0, 0},
        {"- 5", NumberReading::MALFORMED, 0, 0},
        {"+ 5", NumberReading::MALFORMED, 0, 0},
        {"-\t5", NumberReading::MALFORMED, 0, 0},
        {"- 0x5", NumberReading::MALFORMED, 0, 0},
        {" 5", NumberReading::NUMBER, 5, 5},
        {"- x", NumberReading::NO_NUMBER, 0, 0},
        {"0x10:4", NumberReading::NUMBER, 16, 16},
        {"1.5", NumberReading::NUMBER, 0x3FC00000, 0x3FC00000},
        {"", NumberReading::NO_NUMBER, 0, 0},
        {"abc", NumberReading::NO_NUMBER, 0, 0},
        {"-", NumberReading::NO_NUMBER, 0, 0},
        {"SYNC", NumberReading::NO_NUMBER, 0, 0},
        {".x", NumberReading::NO_NUMBER, 0, 0},
        {"12abc", NumberReading::MALFORMED, 0, 0},
        {"10h", NumberReading::MALFORMED, 0, 0},
        {"0x10h", NumberReading::MALFORMED, 0, 0},
        {"0x5g", NumberReading::MALFORMED, 0, 0},
        {"-0x1G", NumberReading::MALFORMED, 0, 0},
        {"0b12", NumberReading::MALFORMED, 0, 0},
        {"0x", NumberReading::MALFORMED, 0, 0},
        {"-0x", NumberReading::MALFORMED, 0, 0},
        {"0b", NumberReading::MALFORMED, 0, 0},
        {"0x5.0", NumberReading::MALFORMED, 0, 0},
        {"1e50F32", NumberReading::MALFORMED, 0, 0},
        {"2*3", NumberReading::MALFORMED, 0, 0},
        {"4294967296x", NumberReading::MALFORMED, 0, 0},
        {"4294967296", NumberReading::OUT_OF_RANGE, 0, 0},
        {"-4294967296", NumberReading::OUT_OF_RANGE, 0, 0},
        {"99999999999", NumberReading::OUT_OF_RANGE, 0, 0},
        {"0x100000000", NumberReading::OUT_OF_RANGE, 0, 0},
        {"0b11111111111111111111111111111111", NumberReading::OUT_OF_RANGE, 0, 0},
        {"+0b10000000000000000000000000000000", NumberReading::OUT_OF_RANGE, 0, 0},
        {"-0b10000000000000000000000000000001", NumberReading::OUT_OF_RANGE, 0, 0},
    };
    for (const Case& c : cases) {
        uint32_t value = 0xDEADBEEF;
        int64_t signedValue = 0x7EADBEEF;
        EXPECT_EQ(readWholeNumber(c.text, value), c.reading) << c.text;
        EXPECT_EQ(readWholeNumber(c.text, signedValue), c.reading) << c.text;
        const bool number = c.reading == NumberReading::NUMBER;
        // For every verdict other than NUMBER both outputs must stay untouched, so a caller may
        // keep a default in them.
        EXPECT_EQ(value, number ? c.value : 0xDEADBEEF) << c.text;
        EXPECT_EQ(signedValue, number ? c.signedValue : 0x7EADBEEF) << c.text;
    }
}

// The number that begins a text, with its sign, whatever follows it; an
// integer past 32 bits is out of range there too, and a text that only
// begins as a number does gives none.
TEST(ReadLeadingNumber, GivesTheSignedNumberATextBeginsWith) {
    struct Case {
        const char* text;
        NumberReading reading;
        int64_t value;
    };
    // Trailing text is allowed here, which changes the verdict on some texts: "4294967296x" is out
    // of range, not malformed, and "12x" gives 12. Digits that do not fit the prefix are still
    // malformed, as in "-0x1g" and "-0b12", so no shorter number is taken from them.
    static const Case cases[] = {
        {"12", NumberReading::NUMBER, 12},
        {"12x", NumberReading::NUMBER, 12},
        {"-5x", NumberReading::NUMBER, -5},
        {"-0", NumberReading::NUMBER, 0},
        {"+7;", NumberReading::NUMBER, 7},
        {"0xFFFFFFFF", NumberReading::NUMBER, 4294967295},
        {"-0x10*2", NumberReading::NUMBER, -16},
        {"-4294967295y", NumberReading::NUMBER, -4294967295},
        {"0b-1", NumberReading::NUMBER, -1},
        {"-0b10000000000000000000000000000000", NumberReading::NUMBER, -2147483648},
        {"1.5x", NumberReading::NUMBER, 0x3FC00000},
        {"4294967296", NumberReading::OUT_OF_RANGE, 0},
        {"4294967296x", NumberReading::OUT_OF_RANGE, 0},
        {"-4294967296x", NumberReading::OUT_OF_RANGE, 0},
        {"0x100000000", NumberReading::OUT_OF_RANGE, 0},
        {"0b11111111111111111111111111111111", NumberReading::OUT_OF_RANGE, 0},
        {"-0x1g", NumberReading::MALFORMED, 0},
        {"-0b12", NumberReading::MALFORMED, 0},
        {"-0b-1", NumberReading::MALFORMED, 0},
        {"0b-", NumberReading::MALFORMED, 0},
        {"0b 11", NumberReading::MALFORMED, 0},
        {"- 5", NumberReading::MALFORMED, 0},
        {"1 1", NumberReading::NUMBER, 1},
        {"abc", NumberReading::NO_NUMBER, 0},
        {"-", NumberReading::NO_NUMBER, 0},
        {"", NumberReading::NO_NUMBER, 0},
    };
    for (const Case& c : cases) {
        int64_t value = 0x7EADBEEF;
        EXPECT_EQ(readLeadingNumber(c.text, value), c.reading) << c.text;
        // As with the whole reading, a verdict other than NUMBER leaves the output alone.
        EXPECT_EQ(value, c.reading == NumberReading::NUMBER ? c.value : 0x7EADBEEF) << c.text;
    }
}

// Only the sign right after a binary prefix that begins a term is the
// number's own.
TEST(IsSignAfterBinaryPrefix, OnlyTheSignRightAfterAPrefixThatBeginsATerm) {
    // The position is the index of the character asked about, counted from zero; it may equal the
    // text's length, as in "0b" at 2, and the answer is then false.
    struct Case {
        const char* text;
        size_t at;
        bool own;
    };
    // In "e-s+0b-4" the minus at 6 follows a prefix that starts a term after the plus, so it
    // belongs to the number, while the plus at 3 is an operator. In "10b-1" and "x0b-1" the 0
    // continues a longer word, so no prefix begins there and the minus is not the number's own.
    static const Case cases[] = {
        {"0b-101", 2, true},   {"0B+1", 2, true},     {"0b-", 2, true},     {" 0b-1", 3, true},
        {"e-s+0b-4", 6, true}, {"-0b-1", 3, true},    {"(0b+1)", 3, true},  {"0b-1", 1, false},
        {"0b-1", 3, false},    {"x0b-1", 3, false},   {"10b-1", 3, false},  {"0x-1", 2, false},
        {"0b1-1", 3, false},   {"12-3", 2, false},    {"0b*1", 2, false},   {"0b", 2, false},
        {"e-s+0b-4", 3, false}, {"", 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSignAfterBinaryPrefix(c.text, c.at), c.own) << c.text << " at " << c.at;
}

// The leading reading is not as lenient as that of parseNumber: "12abc" and "0x10:4" are refused
// under both spans, while operators, commas and blanks may follow a literal. On the other hand ","
// and "0b" read leading as zero, and a lone "-" is zero even when read whole.
TEST(ParseLiteral64, WholeSpanRefusesWhatFollowsTheLiteral) {
    static const SpanCase<uint64_t> cases[] = {
        {"2*8", true, false, 2},     {"12+3", true, false, 12},   {"0x10,5", true, false, 16},
        {"8 4", true, false, 8},     {"8,", true, false, 8},      {",", true, false, 0},
        {"-0x10*2", true, false, 0xFFFFFFFFFFFFFFF0ull},          {"1F16 x", true, false, 0x3C00},
        {"16", true, true, 16},      {"  7", true, true, 7},      {"-0x10", true, true, 0xFFFFFFFFFFFFFFF0ull},
        {"0b100", true, true, 4},    {"1F16", true, true, 0x3C00}, {"1.25", true, true, 0x3FA00000},
        {"-", true, true, 0},        {"12abc", false, false, 0},  {"0x10:4", false, false, 0},
        {"0x", true, false, 0},      {"0b", true, false, 0},      {"-0X", true, false, 0},
        {"0b,1", true, false, 0},
        // A blank ends the literal: the data directives read it as a list.
        {"0b 11", true, false, 0},   {"0b- 1", false, false, 0},  {"0x 11", true, false, 0},
        {"1 1", true, false, 1},
    };
    // The text as a C string and as a string reads the same.
    expectSpans(cases, [](const char* text, uint64_t& value, NumberSpan span) {
        // Each row goes through both overloads. The string result has its own variable, so
        // agreement cannot come from a value left by the first call.
        uint64_t fromString = 0;
        const bool read = parseLiteral64(text, value, span);
        EXPECT_EQ(parseLiteral64(std::string(text), fromString, span), read) << text;
        if (read) {
            EXPECT_EQ(fromString, value) << text;
        }
        // The verdict is handed back so that expectSpans still checks it, and the value, against
        // the row.
        return read;
    });
    uint64_t value = 0;
    // The string holds four characters, with a zero byte after "16". The whole reading has to
    // compare against the string's own size; stopping at the zero byte would accept it as 16.
    EXPECT_FALSE(parseLiteral64(std::string("16\0x", 4), value, NumberSpan::WHOLE));
    EXPECT_FALSE(parseLiteral64(static_cast<const char*>(nullptr), value, NumberSpan::WHOLE));
}

// floatToHalf works on bit patterns, so the float inputs of the table are converted first.
uint32_t bitsOf(float value) { return std::bit_cast<uint32_t>(value); }

TEST(FloatToHalf, WorkedExamples) {
    struct Case {
        float input;
        uint32_t half;
    };
    // Finite values too large for a half stop at the largest one, 0x7BFF, and only infinity gives
    // 0x7C00. Near 2048 halves are 2 apart and ties go to the even pattern: 2049 falls to 2048
    // (0x6800), 2051 rises to 2052 (0x6802). Among the subnormals, 3 * 2^-25 is 1.5 units of 2^-24
    // and gives 1, where a tie to even would give 2. Values too small to represent become zero
    // with their sign kept.
    static const Case cases[] = {
        {1.0f, 0x3C00},         {-2.0f, 0xC000},           {0.1f, 0x2E66},
        {65504.0f, 0x7BFF},     {65520.0f, 0x7BFF},        {1e10f, 0x7BFF},
        {-1e10f, 0xFBFF},       {2049.0f, 0x6800},         {2051.0f, 0x6802},
        {std::ldexp(1.0f, -24), 0x0001}, {3.0f * std::ldexp(1.0f, -25), 0x0001}, {std::ldexp(1.0f, -14), 0x0400},
        {0.0f, 0x0000},         {-0.0f, 0x8000},           {std::numeric_limits<float>::infinity(), 0x7C00},
        {-std::numeric_limits<float>::infinity(), 0xFC00}, {1.5f, 0x3E00}, {std::ldexp(1.0f, -30), 0x0000},
        {std::numeric_limits<float>::denorm_min(), 0x0000}, {-std::numeric_limits<float>::denorm_min(), 0x8000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floatToHalf(bitsOf(c.input)), c.half) << c.input;
    // A NaN stays a NaN and keeps its sign. The input 0x7F800001 has only its lowest fraction bit
    // set, which a half has no room for; without the quiet bit in 0x7E00 the result would be the
    // pattern of infinity, 0x7C00. The inputs are given as bits so that no float operation can
    // alter them.
    EXPECT_EQ(floatToHalf(0x7FC00000u), 0x7E00u);
    EXPECT_EQ(floatToHalf(0x7F800001u), 0x7E00u);
    EXPECT_EQ(floatToHalf(0xFFC00000u), 0xFE00u);
}

}  // namespace
