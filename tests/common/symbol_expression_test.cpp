// The one reading of symbol expressions: what each written shape reads as,
// before any user decides what to store, relocate or refuse.

#include <gtest/gtest.h>

#include <string>

#include "common/symbol_expression.h"

namespace {

struct ExpressionReadingCase {
    const char* text;
    SymbolExpressionKind kind;
    const char* name;
    const char* subtrahend;
    uint32_t addend;
    bool numberFirst;
    bool unreadableOffset;
    bool operatorJoinsName;
};

constexpr SymbolExpressionKind K_CONSTANT = SymbolExpressionKind::CONSTANT;
constexpr SymbolExpressionKind K_SYMBOL = SymbolExpressionKind::SYMBOL;
constexpr SymbolExpressionKind K_DIFFERENCE = SymbolExpressionKind::DIFFERENCE;
constexpr SymbolExpressionKind K_OTHER = SymbolExpressionKind::OTHER;

const ExpressionReadingCase EXPRESSION_READING_CASES[] = {
    {"sym", K_SYMBOL, "sym", "", 0, false, false, false},
    {"sym+1", K_SYMBOL, "sym", "", 1, false, false, true},
    {"sym-2", K_SYMBOL, "sym", "", 0xFFFFFFFEu, false, false, true},
    {" sym + 0x10 ", K_SYMBOL, "sym", "", 16, false, false, false},
    {"sym+-4", K_SYMBOL, "sym", "", 0xFFFFFFFCu, false, false, true},
    {"sym-2+8", K_SYMBOL, "sym", "", 6, false, false, true},
    {"1+sym", K_SYMBOL, "sym", "", 1, true, true, true},
    {"4+.5", K_SYMBOL, ".5", "", 4, true, false, true},
    {"a-b", K_DIFFERENCE, "a", "b", 0, false, false, true},
    {"a - b+4", K_DIFFERENCE, "a", "b", 4, false, false, false},
    {".Lb-.La", K_DIFFERENCE, ".Lb", ".La", 0, false, false, true},
    {".La+8", K_SYMBOL, ".La", "", 8, false, false, true},
    {"a-b-4", K_DIFFERENCE, "a", "b", 0xFFFFFFFCu, false, false, true},
    {" e - s - 0x4 ", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, false, false},
    {"e-4-s", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, false, true},
    {"e+4-s", K_DIFFERENCE, "e", "s", 4, false, false, true},
    {"e-s+6-2", K_DIFFERENCE, "e", "s", 4, false, false, true},
    {"4+e-s", K_OTHER, "", "", 0, false, true, true},
    {"a+b", K_OTHER, "", "", 0, false, true, true},
    {"e--s", K_OTHER, "", "", 0, false, false, true},
    {"e-s-t", K_OTHER, "", "", 0, false, false, true},
    {"e-s-4abc", K_OTHER, "", "", 0, false, false, true},
    // Every number of a difference is read as a data word reads it, after
    // a '-' as after a '+': a float as its bits, a binary number whole.
    {"e-s-1.5", K_DIFFERENCE, "e", "s", 0u - 0x3FC00000u, false, false, true},
    {"e-s+1.5", K_DIFFERENCE, "e", "s", 0x3FC00000u, false, false, true},
    {"e-s-0b100", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, false, true},
    {"e-0b100-s", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, false, true},
    {"e-s+0b100", K_DIFFERENCE, "e", "s", 4, false, false, true},
    {"e-s-0b102", K_OTHER, "", "", 0, false, false, true},
    // A binary number's sign after its prefix is its own, joining no terms,
    // after a '-' as after a '+'.
    {"e-s+0b-100", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, false, true},
    {"sym+0b-100", K_SYMBOL, "sym", "", 0xFFFFFFFCu, false, false, true},
    {"sym+0b+100", K_SYMBOL, "sym", "", 4, false, false, true},
    {"0b-100+sym", K_SYMBOL, "sym", "", 0xFFFFFFFCu, true, true, true},
    {"e-s-0b-100", K_DIFFERENCE, "e", "s", 4, false, false, true},
    {"e-s-0b+", K_OTHER, "", "", 0, false, false, true},
    {"0b+", K_CONSTANT, "", "", 0, false, false, false},
    {"e-s-", K_OTHER, "", "", 0, false, false, true},
    // A name takes any number of whole numbers, each added or taken away,
    // blanks or none around each sign; a number after a sign may carry its
    // own, as in a difference.
    {"sym-4-4", K_SYMBOL, "sym", "", 0xFFFFFFF8u, false, false, true},
    {"sym - 4 - 4", K_SYMBOL, "sym", "", 0xFFFFFFF8u, false, false, false},
    {"sym -4 -4", K_SYMBOL, "sym", "", 0xFFFFFFF8u, false, false, false},
    {"sym +4 -4", K_SYMBOL, "sym", "", 0, false, false, false},
    {"sym+4-4", K_SYMBOL, "sym", "", 0, false, false, true},
    {"sym+1+2+3", K_SYMBOL, "sym", "", 6, false, false, true},
    {"sym-+4", K_SYMBOL, "sym", "", 0xFFFFFFFCu, false, false, true},
    {"e - s -4 -4", K_DIFFERENCE, "e", "s", 0xFFFFFFF8u, false, false, false},
    {"e-s--4", K_DIFFERENCE, "e", "s", 4, false, false, true},
    {"sym-4-4-x", K_DIFFERENCE, "sym", "x", 0xFFFFFFF8u, false, false, true},
    // A term taken away that is both a name and a number is the name taken
    // away unless another name is.
    {"a-.5-4", K_DIFFERENCE, "a", ".5", 0xFFFFFFFCu, false, false, true},
    {"e-.5-s", K_DIFFERENCE, "e", "s", 0u - 0x3F000000u, false, false, true},
    {"sym+4+x", K_OTHER, "", "", 0, false, true, true},
    {"sym+4-x*2", K_OTHER, "", "", 0, false, false, true},
    {"sym*2", K_OTHER, "", "", 0, false, false, true},
    {"(sym)", K_OTHER, "", "", 0, false, false, true},
    {"sym+", K_OTHER, "", "", 0, false, true, true},
    {"-sym", K_OTHER, "", "", 0, false, false, true},
    {"4+5", K_CONSTANT, "", "", 0, false, false, false},
    {"12", K_CONSTANT, "", "", 0, false, false, false},
    {"'q'", K_CONSTANT, "", "", 0, false, false, false},
    {"^+4", K_SYMBOL, "^", "", 4, false, false, false},
};

TEST(SymbolExpressionReading, EachShapeReadsAsWhatItIs) {
    for (const ExpressionReadingCase& c : EXPRESSION_READING_CASES) {
        const std::string text = c.text;
        const SymbolExpression reading = symbolExpressionOf(text);
        EXPECT_EQ(reading.kind, c.kind) << c.text;
        EXPECT_EQ(reading.name, c.name) << c.text;
        EXPECT_EQ(reading.subtrahend, c.subtrahend) << c.text;
        EXPECT_EQ(reading.addend, c.addend) << c.text;
        EXPECT_EQ(reading.numberFirst, c.numberFirst) << c.text;
        EXPECT_EQ(reading.unreadableOffset, c.unreadableOffset) << c.text;
        EXPECT_EQ(reading.operatorJoinsName, c.operatorJoinsName) << c.text;
        EXPECT_EQ(operatorJoinsName(text), c.operatorJoinsName) << c.text;
    }
}

// The offset a name-first reading fails on is the first term a '+' joins
// that is no number, as written: the message that refuses it names it.
TEST(SymbolExpressionReading, AnUnreadableOffsetIsTheTermAfterItsPlus) {
    const struct {
        const char* text;
        const char* offset;
    } cases[] = {{"sym+x", "x"},         {"sym+4+x", "x"},   {"sym -4 + x*2", "x*2"}, {"4+sym", "sym"},
                 {"4+second-first", "second"}, {"sym+", ""}, {"sym + 4*2", "4*2"}};
    for (const auto& c : cases) {
        const SymbolExpression reading = symbolExpressionOf(c.text);
        EXPECT_TRUE(reading.unreadableOffset) << c.text;
        EXPECT_EQ(reading.unreadableOffsetText, c.offset) << c.text;
    }
}

struct TermListCase {
    const char* text;
    SymbolTerms terms;
};

constexpr SymbolTerms T_NEITHER = SymbolTerms::NEITHER;
constexpr SymbolTerms T_NAME_AND_NUMBERS = SymbolTerms::NAME_AND_NUMBERS;
constexpr SymbolTerms T_TWO_NAMES = SymbolTerms::TWO_NAMES;

// The same texts read as lists of terms: split at '+', '-', ',' and blanks,
// a quoted string being one term, a number being whatever the number reader
// takes (its leading digits, a float, "inf." and the like).
const TermListCase TERM_LIST_CASES[] = {
    {"sym+4", T_NAME_AND_NUMBERS},
    {"4+sym+8", T_NAME_AND_NUMBERS},
    {"sym - 0x10", T_NAME_AND_NUMBERS},
    {"a-b", T_TWO_NAMES},
    {".-start", T_TWO_NAMES},
    {"a-b-4", T_TWO_NAMES},
    {"0xa+a-b", T_TWO_NAMES},
    {"a+b", T_TWO_NAMES},
    {"a, b", T_TWO_NAMES},
    {"a,b,4", T_TWO_NAMES},
    {"\"x\" \"y\"", T_TWO_NAMES},
    {"\"x y\"-b", T_TWO_NAMES},
    {"a\t-\tb", T_TWO_NAMES},
    {"\t+4", T_NAME_AND_NUMBERS},
    {"a-.5", T_NAME_AND_NUMBERS},
    {"inf.x-b", T_NAME_AND_NUMBERS},
    {"sym+4*2", T_NAME_AND_NUMBERS},
    {"sym", T_NEITHER},
    {"", T_NEITHER},
    {"4", T_NEITHER},
    {".5-.6", T_NEITHER},
    {"2*sym", T_NEITHER},
    {"a+b+c", T_NEITHER},
    {"a b c", T_NEITHER},
    {"(4)", T_NEITHER},
    {"a-b+(2)", T_NEITHER},
    {"\"row 1\\n\"", T_NEITHER},
};

TEST(SymbolExpressionReading, ListsOfTermsCountTheirNames) {
    for (const TermListCase& c : TERM_LIST_CASES) {
        const std::string text = c.text;
        const SymbolExpression reading = symbolExpressionOf(text);
        EXPECT_EQ(reading.terms, c.terms) << c.text;
    }
}

struct MinusSidesCase {
    const char* text;
    const char* beforeMinus;
    const char* afterMinus;
    bool afterMinusWritten;
};

// The sides of a two-name text's first '-', as a size directive takes them.
const MinusSidesCase MINUS_SIDES_CASES[] = {
    {"a-b", "a", "b", true},
    {" . - start ", ".", "start", true},
    {"a-b+4", "a", "b+4", true},
    {"a - - b", "a", "b", true},
    {"4 + a - b", "4 + a", "b", true},
    {"a+b-", "a+b", "", false},
    {"a+b", "a+b", "", false},
    {"a, b", "a, b", "", false},
    {"a-\t", "a", "", true},
};

TEST(SymbolExpressionReading, TwoNamesAreSplitAtTheirFirstMinus) {
    for (const MinusSidesCase& c : MINUS_SIDES_CASES) {
        const std::string text = c.text;
        const SymbolExpression reading = symbolExpressionOf(text);
        ASSERT_EQ(reading.terms, SymbolTerms::TWO_NAMES) << c.text;
        EXPECT_EQ(reading.beforeMinus, c.beforeMinus) << c.text;
        EXPECT_EQ(reading.afterMinus, c.afterMinus) << c.text;
        EXPECT_EQ(reading.afterMinusWritten, c.afterMinusWritten) << c.text;
    }
}

// A difference is its two names and the sum of its numbers, whatever the
// blanks and number forms it was written with.
TEST(SymbolExpressionReading, DifferencesKeepTheirTwoNamesAndTheSumOfTheirNumbers) {
    const struct {
        const char* text;
        uint32_t addend;
    } cases[] = {{"a-b", 0}, {"a - b + 0x4", 4}, {"a-b+-4", 0xFFFFFFFCu}, {"a-b+0", 0}, {"a-b+0x80000000", 0x80000000u}};
    for (const auto& c : cases) {
        const SymbolExpression reading = symbolExpressionOf(c.text);
        EXPECT_EQ(reading.kind, SymbolExpressionKind::DIFFERENCE) << c.text;
        EXPECT_EQ(reading.name, "a") << c.text;
        EXPECT_EQ(reading.subtrahend, "b") << c.text;
        EXPECT_EQ(reading.addend, c.addend) << c.text;
    }
}

TEST(SymbolExpressionReading, LoneNumbersHoldNoOperatorOrSecondWord) {
    uint32_t value = 0;
    EXPECT_TRUE(readLoneNumber("0x10", value));
    EXPECT_EQ(value, 16u);
    EXPECT_TRUE(readLoneNumber("-4", value));
    EXPECT_EQ(value, 0xFFFFFFFCu);
    for (const char* text : {"", "4*2", "4 2", "4-1", "x", "1+"}) EXPECT_FALSE(readLoneNumber(text, value)) << text;
    EXPECT_FALSE(holdsOperator("1e+5"));
    EXPECT_TRUE(holdsOperator("0x1e+5"));
}

}  // namespace
