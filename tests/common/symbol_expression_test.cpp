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
    {"a-b-4", K_OTHER, "", "", 0, false, false, true},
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

TEST(SymbolExpressionReading, DifferencesAreNamedWithTheirNumber) {
    EXPECT_EQ(differenceName(symbolExpressionOf("a-b")), "a-b");
    EXPECT_EQ(differenceName(symbolExpressionOf("a - b + 0x4")), "a-b+4");
    EXPECT_EQ(differenceName(symbolExpressionOf("a-b+-4")), "a-b-4");
    EXPECT_EQ(differenceName(symbolExpressionOf("a-b+0")), "a-b");
    EXPECT_EQ(differenceName(symbolExpressionOf("a-b+0x80000000")), "a-b-2147483648");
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
