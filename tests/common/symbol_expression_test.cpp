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
    NumberFault numberFault;
    bool operatorJoinsName;
};

constexpr SymbolExpressionKind K_CONSTANT = SymbolExpressionKind::CONSTANT;
constexpr SymbolExpressionKind K_SYMBOL = SymbolExpressionKind::SYMBOL;
constexpr SymbolExpressionKind K_DIFFERENCE = SymbolExpressionKind::DIFFERENCE;
constexpr SymbolExpressionKind K_OTHER = SymbolExpressionKind::OTHER;
constexpr NumberFault F_NONE = NumberFault::NONE;
constexpr NumberFault F_TERM = NumberFault::TERM;
constexpr NumberFault F_NO_NUMBER = NumberFault::NO_NUMBER_AFTER_SIGN;
constexpr NumberFault F_SUM = NumberFault::SUM_OUT_OF_RANGE;

const ExpressionReadingCase EXPRESSION_READING_CASES[] = {
    {"sym", K_SYMBOL, "sym", "", 0, false, F_NONE, false},
    {"sym+1", K_SYMBOL, "sym", "", 1, false, F_NONE, true},
    {"sym-2", K_SYMBOL, "sym", "", 0xFFFFFFFEu, false, F_NONE, true},
    {" sym + 0x10 ", K_SYMBOL, "sym", "", 16, false, F_NONE, false},
    {"sym+-4", K_SYMBOL, "sym", "", 0xFFFFFFFCu, false, F_NONE, true},
    {"sym-2+8", K_SYMBOL, "sym", "", 6, false, F_NONE, true},
    {"1+sym", K_SYMBOL, "sym", "", 1, true, F_NONE, true},
    {"4+.5", K_SYMBOL, ".5", "", 4, true, F_NONE, true},
    {"a-b", K_DIFFERENCE, "a", "b", 0, false, F_NONE, true},
    {"a - b+4", K_DIFFERENCE, "a", "b", 4, false, F_NONE, false},
    {".Lb-.La", K_DIFFERENCE, ".Lb", ".La", 0, false, F_NONE, true},
    {".La+8", K_SYMBOL, ".La", "", 8, false, F_NONE, true},
    {"a-b-4", K_DIFFERENCE, "a", "b", 0xFFFFFFFCu, false, F_NONE, true},
    {" e - s - 0x4 ", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, F_NONE, false},
    {"e-4-s", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, F_NONE, true},
    {"e+4-s", K_DIFFERENCE, "e", "s", 4, false, F_NONE, true},
    {"e-s+6-2", K_DIFFERENCE, "e", "s", 4, false, F_NONE, true},
    {"4+e-s", K_OTHER, "", "", 0, false, F_NONE, true},
    {"a+b", K_OTHER, "", "", 0, false, F_TERM, true},
    {"e--s", K_OTHER, "", "", 0, false, F_NONE, true},
    {"e-s-t", K_OTHER, "", "", 0, false, F_NONE, true},
    {"e-s-4abc", K_OTHER, "", "", 0, false, F_NONE, true},
    // Every number of a difference is read as a data word reads it, after
    // a '-' as after a '+': a float as its bits, a binary number whole.
    {"e-s-1.5", K_DIFFERENCE, "e", "s", 0u - 0x3FC00000u, false, F_NONE, true},
    {"e-s+1.5", K_DIFFERENCE, "e", "s", 0x3FC00000u, false, F_NONE, true},
    {"e-s-0b100", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, F_NONE, true},
    {"e-0b100-s", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, F_NONE, true},
    {"e-s+0b100", K_DIFFERENCE, "e", "s", 4, false, F_NONE, true},
    {"e-s-0b102", K_OTHER, "", "", 0, false, F_NONE, true},
    // A binary number's sign after its prefix is its own, joining no terms,
    // after a '-' as after a '+'.
    {"e-s+0b-100", K_DIFFERENCE, "e", "s", 0xFFFFFFFCu, false, F_NONE, true},
    {"sym+0b-100", K_SYMBOL, "sym", "", 0xFFFFFFFCu, false, F_NONE, true},
    {"sym+0b+100", K_SYMBOL, "sym", "", 4, false, F_NONE, true},
    {"0b-100+sym", K_SYMBOL, "sym", "", 0xFFFFFFFCu, true, F_NONE, true},
    {"e-s-0b-100", K_DIFFERENCE, "e", "s", 4, false, F_NONE, true},
    {"e-s-0b+", K_OTHER, "", "", 0, false, F_NONE, true},
    {"0b+", K_CONSTANT, "", "", 0, false, F_NONE, false},
    {"e-s-", K_OTHER, "", "", 0, false, F_NO_NUMBER, true},
    // A name takes any number of whole numbers, each added or taken away,
    // blanks or none around each sign; a number after a sign may carry its
    // own, as in a difference.
    {"sym-4-4", K_SYMBOL, "sym", "", 0xFFFFFFF8u, false, F_NONE, true},
    {"sym - 4 - 4", K_SYMBOL, "sym", "", 0xFFFFFFF8u, false, F_NONE, false},
    {"sym -4 -4", K_SYMBOL, "sym", "", 0xFFFFFFF8u, false, F_NONE, false},
    {"sym +4 -4", K_SYMBOL, "sym", "", 0, false, F_NONE, false},
    {"sym+4-4", K_SYMBOL, "sym", "", 0, false, F_NONE, true},
    {"sym+1+2+3", K_SYMBOL, "sym", "", 6, false, F_NONE, true},
    {"sym-+4", K_SYMBOL, "sym", "", 0xFFFFFFFCu, false, F_NONE, true},
    {"e - s -4 -4", K_DIFFERENCE, "e", "s", 0xFFFFFFF8u, false, F_NONE, false},
    {"e-s--4", K_DIFFERENCE, "e", "s", 4, false, F_NONE, true},
    {"sym-4-4-x", K_DIFFERENCE, "sym", "x", 0xFFFFFFF8u, false, F_NONE, true},
    // A term taken away that is both a name and a number is the name taken
    // away unless another name is.
    {"a-.5-4", K_DIFFERENCE, "a", ".5", 0xFFFFFFFCu, false, F_NONE, true},
    {"e-.5-s", K_DIFFERENCE, "e", "s", 0u - 0x3F000000u, false, F_NONE, true},
    {"sym+4+x", K_OTHER, "", "", 0, false, F_TERM, true},
    {"sym+4-x*2", K_OTHER, "", "", 0, false, F_NONE, true},
    {"sym*2", K_OTHER, "", "", 0, false, F_NONE, true},
    {"(sym)", K_OTHER, "", "", 0, false, F_NONE, true},
    {"sym+", K_OTHER, "", "", 0, false, F_NO_NUMBER, true},
    {"-sym", K_OTHER, "", "", 0, false, F_NONE, true},
    {"4+5", K_CONSTANT, "", "", 0, false, F_NONE, false},
    {"12", K_CONSTANT, "", "", 0, false, F_NONE, false},
    {"'q'", K_CONSTANT, "", "", 0, false, F_NONE, false},
    {"^+4", K_SYMBOL, "^", "", 4, false, F_NONE, false},
    {"-4+sym", K_SYMBOL, "sym", "", 0xFFFFFFFCu, true, F_NONE, true},
    {"sym-", K_OTHER, "", "", 0, false, F_NO_NUMBER, true},
    {"sym+-", K_OTHER, "", "", 0, false, F_NO_NUMBER, true},
    {"sym-4294967296", K_OTHER, "", "", 0, false, F_TERM, true},
    // The numbers of a name sum with their signs, and the sum lies where one
    // number may: past 4294967295 in magnitude it is refused, never cut to
    // 32 bits; within it, it is the addend whatever the sums on the way.
    {"sym+2147483648+2147483648", K_OTHER, "", "", 0, false, F_SUM, true},
    {"sym-2147483648-2147483649", K_OTHER, "", "", 0, false, F_SUM, true},
    {"sym+0xFFFFFFFF+1", K_OTHER, "", "", 0, false, F_SUM, true},
    {"sym+-4294967295-1", K_OTHER, "", "", 0, false, F_SUM, true},
    {"e-s+4294967295+1", K_OTHER, "", "", 0, false, F_SUM, true},
    {"e-4294967295-s-1", K_OTHER, "", "", 0, false, F_SUM, true},
    {"sym+2147483647+1", K_SYMBOL, "sym", "", 0x80000000u, false, F_NONE, true},
    {"sym+4294967295-1", K_SYMBOL, "sym", "", 0xFFFFFFFEu, false, F_NONE, true},
    {"sym+4294967295+1-2", K_SYMBOL, "sym", "", 0xFFFFFFFEu, false, F_NONE, true},
    {"sym+-4294967295", K_SYMBOL, "sym", "", 1, false, F_NONE, true},
    {"e-s-4294967295", K_DIFFERENCE, "e", "s", 1, false, F_NONE, true},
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
        EXPECT_EQ(reading.numberFault, c.numberFault) << c.text;
        EXPECT_EQ(reading.operatorJoinsName, c.operatorJoinsName) << c.text;
        EXPECT_EQ(operatorJoinsName(text), c.operatorJoinsName) << c.text;
    }
}

// A name-first reading that fails in its numbers names what is wrong as
// written: the term that is no number, or the whole text for a sign with no
// number after it and for numbers whose sum passes what one number may
// hold. A text that begins with a number notes no fault.
TEST(SymbolExpressionReading, AFaultInTheNumbersIsNamedAsWritten) {
    const struct {
        const char* text;
        NumberFault fault;
        const char* faultyNumber;
    } cases[] = {
        {"sym+x", F_TERM, "x"},
        {"sym+4+x", F_TERM, "x"},
        {"sym -4 + x*2", F_TERM, "x*2"},
        {"sym + 4*2", F_TERM, "4*2"},
        {"sym-4294967296", F_TERM, "4294967296"},
        {"sym+4abc", F_TERM, "4abc"},
        {"e-s-99999999999", F_TERM, "99999999999"},
        {"sym+", F_NO_NUMBER, "sym+"},
        {" sym - ", F_NO_NUMBER, "sym -"},
        {"sym+++4", F_NO_NUMBER, "sym+++4"},
        {"sym+2147483648+2147483648", F_SUM, "sym+2147483648+2147483648"},
        {" e - s + 4294967295 + 1 ", F_SUM, "e - s + 4294967295 + 1"},
        {"4+sym", F_NONE, ""},
        {"-4+sym", F_NONE, ""},
        {"4+second-first", F_NONE, ""},
        {"a-b-c+x", F_NONE, ""},
        {"e--s", F_NONE, ""},
        {"e-s-4abc", F_NONE, ""},
    };
    for (const auto& c : cases) {
        const SymbolExpression reading = symbolExpressionOf(c.text);
        EXPECT_EQ(reading.numberFault, c.fault) << c.text;
        EXPECT_EQ(reading.faultyNumber, c.faultyNumber) << c.text;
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
    int64_t value = 0;
    EXPECT_TRUE(readLoneNumber("0x10", value));
    EXPECT_EQ(value, 16);
    EXPECT_TRUE(readLoneNumber("-4", value));
    EXPECT_EQ(value, -4);
    EXPECT_TRUE(readLoneNumber("4294967295", value));
    EXPECT_EQ(value, 4294967295);
    EXPECT_TRUE(readLoneNumber("-0xFFFFFFFF", value));
    EXPECT_EQ(value, -4294967295);
    for (const char* text : {"", "4*2", "4 2", "4-1", "x", "1+"}) EXPECT_FALSE(readLoneNumber(text, value)) << text;
    EXPECT_FALSE(holdsOperator("1e+5"));
    EXPECT_TRUE(holdsOperator("0x1e+5"));
}

}  // namespace
