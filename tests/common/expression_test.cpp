/*
 * Tests the integer expression evaluator in its 32-bit and 64-bit forms, and the functions that
 * replace parenthesised groups within a text by their values. Apart from short lone numbers, an
 * expression is converted to postfix order and then evaluated, so errors of form are found before
 * errors of arithmetic. The fixture sends the shared logger's output to a string, which lets the
 * tests compare messages as well as results. Loops over failing cases empty that string and the
 * counts before each row. Two tests use very long inputs to show that neither nesting nor length
 * is limited by recursion.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/expression.h"
#include "diag/logger.h"

namespace {

// Captures what the evaluator reports, one printed line per message.
class ExpressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The logger is a single shared object, so counts and output from an earlier test have to
        // go before this one attaches its own stream.
        Logger::instance().resetForTesting();
        Logger::instance().setOutput(&captured);
    }
    void TearDown() override { Logger::instance().resetForTesting(); }

    std::vector<std::string> reportedLines() const {
        std::vector<std::string> lines;
        std::istringstream in(captured.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Both the text and the counters must be reset: the loops expect exactly one line and an error
    // count of 1 for each row.
    void clearReports() {
        captured.str("");
        Logger::instance().resetCounts();
    }

    std::ostringstream captured;
};

struct ValueCase {
    const char* expression;
    int32_t value;
};

// Results wrap to 32 bits and are read as signed. Power groups from the right, 2 ** (3 ** 2) =
// 512, and binds tighter than a leading minus, so -2 ** 2 is -4. Shift counts use their low five
// bits: 33 acts as 1, and -1 as 31. Fractions are cut before the sum, so 1.9 + 1 is 2. Hexadecimal
// numbers keep their low 32 bits, so 0x100000000 is 0. In "5 | 2 ^ 3" the ^ goes first: 2 ^ 3 = 1,
// then 5 | 1 = 5.
static const ValueCase valueCases[] = {
    {"1 + 2 * 3", 7},
    {"(1 + 2) * 3", 9},
    {"2 ** 3 ** 2", 512},
    {"10 - 4 - 3", 3},
    {"~0", -1},
    {"!5", 0},
    {"!0", 1},
    {"1 < 2 && 3 > 2", 1},
    {"5 | 2 ^ 3", 5},
    {"-5", -5},
    {"-2 * 3", -6},
    {"-2 ** 2", -4},
    {"(-3)", -3},
    {"2 * -3", -6},
    {"8 / -2", -4},
    {"2 - -3", 5},
    {"0x10 + 1", 17},
    {"0xffffffff", -1},
    {"0x100000000", 0},
    {"1.9 + 1", 2},
    {"7 / 2", 3},
    {"-7 / 2", -3},
    {"-7 % 3", -1},
    {"7 % -3", 1},
    {"1 << 33", 2},
    {"-8 >> 1", -4},
    {"1 << -1", static_cast<int32_t>(0x80000000u)},
    {"2 ** 31", static_cast<int32_t>(0x80000000u)},
    {"2 ** -1", 0},
    {"1 ** -5", 1},
    {"0 - 1 ** -3", -1},
    {"(0 - 1) ** -3", -1},
    {"(0 - 1) ** -2", 1},
    {"0 ** -1", static_cast<int32_t>(0x80000000u)},
    {"0 ** 0", 1},
    {"3 ** 19", 1162261467},
    {"3 ** 21", static_cast<int32_t>(10460353203ull & 0xFFFFFFFFu)},
    {"2 ** 32", 0},
    {"7 ** 0", 1},
    {"1 <= 1", 1},
    {"2 >= 3", 0},
    {"2 == 2", 1},
    {"2 <> 2", 0},
    {"2 != 3", 1},
    {"6 & 3", 2},
    {"0 || 0", 0},
    {"0 || 7", 1},
    {"2 && 0", 0},
    {"((((1))))", 1},
    {"  42  ", 42},
    {"1 +\t2", 3},
    {"- -3", 3},
    {"(- 3) * 2", -6},
    {"-(2 + 3)", -5},
    {"2147483647 + 1", static_cast<int32_t>(0x80000000u)},
    {"65536 * 65536", 0},
    {"0x80000000 / -1", static_cast<int32_t>(0x80000000u)},
    {"0x80000000 % -1", 0},
    {"-2147483648 / -1", static_cast<int32_t>(0x80000000u)},
    // Lone numbers, read without the postfix conversion up to the longest
    // numbers that cannot overflow, and by the general path beyond.
    {"(5)", 5},
    {" ( 0x1F ) ", 31},
    {"0XfF", 255},
    {"999999999", 999999999},
    {"4294967295", -1},
    {"0x123456789", 0x23456789},
    {"007", 7},
};

TEST_F(ExpressionTest, Values32) {
    for (const ValueCase& c : valueCases) {
        // Starts from a value that no row expects, so a call that reports success without writing
        // the result is caught.
        uint32_t result = 0xDEADBEEF;
        EXPECT_EQ(evaluateExpression(c.expression, result, "main.s", 3), 0) << c.expression;
        EXPECT_EQ(static_cast<int32_t>(result), c.value) << c.expression;
    }
    EXPECT_TRUE(reportedLines().empty()) << captured.str();
    EXPECT_EQ(Logger::instance().errorCount(), 0);
}

struct ErrorCase {
    const char* expression;
    int32_t status;
    const char* line;
};

// Characters that are neither blanks, digits nor parentheses are gathered into one operator, so
// "2*-3" fails on "*-" while "2 * -3" is accepted. A tab in front of an operator joins it too,
// though one after it does no harm, as "1 +\t2" shows in the table of values. Decimal 4294967296
// is refused, unlike 0x100000000, which wraps to 0.
static const ErrorCase errorCases[] = {
    {"1 / 0", 6, "corvAsm: ERROR: Division by zero in file <main.s> at line 12"},
    {"1 % 0", 6, "corvAsm: ERROR: Division by zero in file <main.s> at line 12"},
    {"2*-3", 5, "corvAsm: ERROR: Invalid operator *- in file <main.s> at line 12"},
    {"a+1", 5, "corvAsm: ERROR: Invalid operator a+ in file <main.s> at line 12"},
    {"1 $ 2", 5, "corvAsm: ERROR: Invalid operator $ in file <main.s> at line 12"},
    {"", 9, "corvAsm: ERROR: Empty expression in file <main.s> at line 12"},
    {"   ", 9, "corvAsm: ERROR: Empty expression in file <main.s> at line 12"},
    {"()", 9, "corvAsm: ERROR: Empty expression in file <main.s> at line 12"},
    {"(1", 1, "corvAsm: ERROR: Too many open parentheses in file <main.s> at line 12"},
    {"1)", 2, "corvAsm: ERROR: Too many close parentheses 1) in file <main.s> at line 12"},
    {"(1))", 2, "corvAsm: ERROR: Too many close parentheses (1)) in file <main.s> at line 12"},
    {"5 +", 4, "corvAsm: ERROR: Too many operators in file <main.s> at line 12"},
    {"+", 4, "corvAsm: ERROR: Too many operators in file <main.s> at line 12"},
    {"-", 4, "corvAsm: ERROR: Too many operators in file <main.s> at line 12"},
    {"5 3", 3, "corvAsm: ERROR: Too many operands in file <main.s> at line 12"},
    {"(1)(2)", 3, "corvAsm: ERROR: Too many operands in file <main.s> at line 12"},
    {"4294967296", 7, "corvAsm: ERROR: Evaluator error in file <main.s> at line 12"},
    {"4294967296.5", 7, "corvAsm: ERROR: Evaluator error in file <main.s> at line 12"},
    // A prefix with no digit after it is no number.
    {"0x", 7, "corvAsm: ERROR: Evaluator error in file <main.s> at line 12"},
    {"(0x)", 7, "corvAsm: ERROR: Evaluator error in file <main.s> at line 12"},
    {"0b", 5, "corvAsm: ERROR: Invalid operator b in file <main.s> at line 12"},
    // The evaluator reads no binary number, whatever its sign: the 'b' and
    // what follows it up to a digit is an operator it does not know.
    {"0b101", 5, "corvAsm: ERROR: Invalid operator b in file <main.s> at line 12"},
    {"(0b-101)", 5, "corvAsm: ERROR: Invalid operator b- in file <main.s> at line 12"},
    {"0b+101 * 2", 5, "corvAsm: ERROR: Invalid operator b+ in file <main.s> at line 12"},
    {"-0b10000000000000000000000000000000", 5, "corvAsm: ERROR: Invalid operator b in file <main.s> at line 12"},
    {"-0x", 7, "corvAsm: ERROR: Evaluator error in file <main.s> at line 12"},
    {"1\t+ 2", 5, "corvAsm: ERROR: Invalid operator \t+ in file <main.s> at line 12"},
    {"\t5", 5, "corvAsm: ERROR: Invalid operator in file <main.s> at line 12"},
    {"(5", 1, "corvAsm: ERROR: Too many open parentheses in file <main.s> at line 12"},
    // An error in the conversion is found before one in the evaluation.
    {"1 / 0 + x", 5, "corvAsm: ERROR: Invalid operator x in file <main.s> at line 12"},
};

TEST_F(ExpressionTest, ErrorsReportOneMessageAtTheCallersLine) {
    for (const ErrorCase& c : errorCases) {
        clearReports();
        uint32_t result = 0xDEADBEEF;
        EXPECT_EQ(evaluateExpression(c.expression, result, "main.s", 12), c.status) << c.expression;
        // A failure also writes the result: it becomes 0 and does not keep the caller's old value.
        EXPECT_EQ(result, 0u) << c.expression;
        EXPECT_EQ(reportedLines(), std::vector<std::string>{c.line}) << c.expression;
        EXPECT_EQ(Logger::instance().errorCount(), 1) << c.expression;
    }
}

TEST_F(ExpressionTest, OperatorTable) {
    static const char* const symbols[] = {"+",  "-",  "*", "/", "%", "<",  "<=", ">",  ">=", "==", "<>", "!=",
                                          "~",  "!",  "|", "&", "^", "&&", "||", "**", "(",  ")",  "<<", ">>"};
    // An operator's index is its identity, so this list must follow the order of EXPR_OPERATORS. A
    // new entry there needs one here at the same place, or the loop would read past the end of
    // symbols.
    for (int32_t i = 0; i < EXPR_OPERATOR_COUNT; ++i) {
        EXPECT_STREQ(EXPR_OPERATORS[i].symbol, symbols[i]);
        EXPECT_EQ(findExprOperator(symbols[i]), i);
    }
    // Entry 19 is "**". A higher precedence binds tighter: 14 here against 6 for "|" and 4 for
    // "||".
    EXPECT_EQ(EXPR_OPERATORS[19].precedence, 14u);
    EXPECT_EQ(EXPR_OPERATORS[19].rightAssoc, 1u);
    EXPECT_EQ(EXPR_OPERATORS[12].arity, 1u);
    EXPECT_EQ(EXPR_OPERATORS[18].precedence, 4u);
    EXPECT_EQ(EXPR_OPERATORS[14].precedence, 6u);
    // Look-up needs the complete symbol, with no fallback to a shorter one. That is why "2*-3" is
    // an invalid operator and not a product.
    EXPECT_EQ(findExprOperator("*-"), -1);
    EXPECT_EQ(findExprOperator(""), -1);
}

struct Value64Case {
    const char* expression;
    int64_t value;
};

// The 64-bit evaluator as the 64-bit data directives reach it: the expression
// as one parenthesised group, replaced by its signed value or by "ERROR".
std::string value64Of(const std::string& expression, const std::string& file, uint32_t line) {
    return evaluateParenthesizedGroups64("(" + expression + ")", file, line);
}

TEST_F(ExpressionTest, Values64) {
    // Shift counts use six bits here, so 64 acts as 0 and 65 as 1. 3 ** 40 lies above the largest
    // signed value and is read as the negative number with the same bits. 0x80000000 is an
    // ordinary positive number at this width, so negating it gives -2147483648.
    static const Value64Case cases[] = {
        {"1 << 40", 1099511627776LL},
        {"0x100000000 * 2", 8589934592LL},
        {"-1 >> 63", -1},
        {"1 << 64", 1},
        {"1 << 65", 2},
        {"3 ** 40", static_cast<int64_t>(12157665459056928801ULL)},
        {"2 ** 63", INT64_MIN},
        {"2 ** 64", 0},
        {"0 ** -2", INT64_MIN},
        {"0x8000000000000000 / -1", INT64_MIN},
        {"0x8000000000000000 % -1", 0},
        {"4294967296", 4294967296LL},
        {"-7 % 3", -1},
        {"1.5 + 1", 2},
        {"9223372036854775807 + 1", INT64_MIN},
        {"2 ** 3 ** 2", 512},
        {"-0x80000000", -2147483648LL},
    };
    for (const Value64Case& c : cases) {
        // The helper returns decimal text, so the expected number is turned into text too.
        EXPECT_EQ(value64Of(c.expression, "main.s", 1), std::to_string(c.value)) << c.expression;
    }
    EXPECT_TRUE(reportedLines().empty()) << captured.str();
}

TEST_F(ExpressionTest, Errors64) {
    EXPECT_EQ(value64Of("1 / 0", "data.s", 4), "ERROR");
    // The helper adds its own pair, so "(1" becomes "((1)" and one parenthesis stays open.
    EXPECT_EQ(value64Of("(1", "data.s", 5), "ERROR");
    EXPECT_EQ(reportedLines(), (std::vector<std::string>{
                                   "corvAsm: ERROR: Division by zero in file <data.s> at line 4",
                                   "corvAsm: ERROR: Too many open parentheses in file <data.s> at line 5",
                               }));
}

TEST_F(ExpressionTest, DeepNestingNeedsNoRecursion) {
    // With one call per parenthesis, two million levels would exhaust the stack. The group
    // functions get the same text because they have to find the matching parenthesis themselves.
    const size_t depth = 2000000;
    std::string expression(depth, '(');
    expression += "7";
    expression.append(depth, ')');
    uint32_t result = 0;
    EXPECT_EQ(evaluateExpression(expression, result, "deep.s", 1), 0);
    EXPECT_EQ(result, 7u);
    // Text outside the group, blanks included, is copied unchanged.
    EXPECT_EQ(evaluateParenthesizedGroups("x " + expression + " y", "deep.s", 1), "x 7 y");
    EXPECT_EQ(evaluateParenthesizedGroups64("x " + expression + " y", "deep.s", 1), "x 7 y");
}

TEST_F(ExpressionTest, LongChainsOfOperators) {
    std::string expression = "1";
    for (int i = 0; i < 200000; ++i)
        expression += " + 1";
    uint32_t result = 0;
    EXPECT_EQ(evaluateExpression(expression, result, "long.s", 1), 0);
    EXPECT_EQ(result, 200001u);
    expression = "2";
    // Power groups from the right, so no operator can be applied before the end is reached and all
    // 100000 are pending at once. The sums above can be reduced as they are read. Every inner
    // power is 1, which leaves 2 ** 1 = 2.
    for (int i = 0; i < 100000; ++i)
        expression += " ** 1";
    EXPECT_EQ(evaluateExpression(expression, result, "long.s", 1), 0);
    EXPECT_EQ(result, 2u);
}

struct GroupCase {
    const char* text;
    const char* result;
};

TEST_F(ExpressionTest, ParenthesizedGroups) {
    // An outermost group is replaced as a whole: ((1+2)*3) becomes 9, with no parentheses left.
    // The value is written as a signed number, so 0x7fffffff + 1 wraps to -2147483648.
    static const GroupCase cases[] = {
        {"A (1+2) B (4*4)", "A 3 B 16"},
        {"(0-5)", "-5"},
        {"x ((1+2)*3) y", "x 9 y"},
        {"", ""},
        {"no groups here", "no groups here"},
        {"(0x7fffffff + 1)", "-2147483648"},
        {"(-1)", "-1"},
    };
    for (const GroupCase& c : cases)
        EXPECT_EQ(evaluateParenthesizedGroups(c.text, "main.s", 2), c.result) << c.text;
    EXPECT_TRUE(reportedLines().empty()) << captured.str();
}

TEST_F(ExpressionTest, ParenthesizedGroupFailures) {
    struct Case {
        const char* text;
        const char* line;
    };
    static const Case cases[] = {
        {"(1/0)", "corvAsm: ERROR: Division by zero in file <main.s> at line 8"},
        {"x)", "corvAsm: ERROR: Too many close parentheses x) in file <main.s> at line 8"},
        // An unclosed group is reported instead of dropping the rest of the text.
        {"1 + (2", "corvAsm: ERROR: Too many open parentheses in file <main.s> at line 8"},
        {"(1) (2", "corvAsm: ERROR: Too many open parentheses in file <main.s> at line 8"},
        {"(a)", "corvAsm: ERROR: Invalid operator a in file <main.s> at line 8"},
    };
    for (const Case& c : cases) {
        clearReports();
        // One bad group replaces the entire text by "ERROR". In "(1) (2" the first group is valid,
        // yet its value is not returned either.
        EXPECT_EQ(evaluateParenthesizedGroups(c.text, "main.s", 8), "ERROR") << c.text;
        EXPECT_EQ(reportedLines(), std::vector<std::string>{c.line}) << c.text;
    }
}

TEST_F(ExpressionTest, ParenthesizedGroups64) {
    // The comma lies outside the groups and survives, so one text can hold several values. 1 << 40
    // would be 256 with 32-bit shift counts.
    EXPECT_EQ(evaluateParenthesizedGroups64("(1 << 40), (0-1)", "main.s", 1), "1099511627776, -1");
    EXPECT_EQ(evaluateParenthesizedGroups64("(0x8000000000000000)", "main.s", 1), "-9223372036854775808");
    EXPECT_EQ(evaluateParenthesizedGroups64("(1", "main.s", 1), "ERROR");
    // Nothing is cleared between the calls, so the single line also shows that the first two
    // reported nothing.
    EXPECT_EQ(reportedLines(),
              std::vector<std::string>{"corvAsm: ERROR: Too many open parentheses in file <main.s> at line 1"});
}

}  // namespace
