#pragma once
// The integer expression evaluator: numbers, parentheses, blanks and the 24
// operators of EXPR_OPERATORS, converted to postfix order with an operator
// stack and evaluated with a value stack. Errors are reported through the
// Logger at the caller's file and line; the status tells the caller that it
// failed (0 success, else the error code; 9 for an empty expression or
// exhausted memory) and the result is then 0.

#include <cstdint>
#include <string>
#include <string_view>

struct ExprOperator {
    const char* symbol;
    uint32_t arity;       // 0 for the parentheses, 1 unary, 2 binary
    uint32_t precedence;  // higher binds tighter
    uint32_t rightAssoc;  // 1 groups right to left
};

inline constexpr int EXPR_OPERATOR_COUNT = 24;
extern const ExprOperator EXPR_OPERATORS[EXPR_OPERATOR_COUNT];

// Error codes of the evaluator, as reportEvaluatorError takes them.
enum ExprError : int32_t {
    EXPR_ERR_MANY_OPEN_PARENTHESES = 1,
    EXPR_ERR_MANY_CLOSE_PARENTHESES = 2,
    EXPR_ERR_MANY_OPERANDS = 3,
    EXPR_ERR_MANY_OPERATORS = 4,
    EXPR_ERR_INVALID_OPERATOR = 5,
    EXPR_ERR_DIVISION_BY_ZERO = 6,
    EXPR_ERR_EVALUATOR = 7,
    EXPR_ERR_EMPTY_EXPRESSION = 8,
};

inline constexpr int32_t EXPR_STATUS_EMPTY = 9;

// The value of a text that is one short number between blanks: a decimal of
// at most 9 digits or "0x"/"0X" with 1 to 8 hex digits, read as the number
// reader reads them. False for anything else, which the caller then gives to
// the general path; the fast paths of the evaluator and the data directives.
bool readPlainNumber(std::string_view text, uint32_t& value);

// Index in EXPR_OPERATORS of the operator written exactly as `text`, or -1.
int32_t findExprOperator(const std::string& text);

void reportEvaluatorError(int32_t code, const std::string& file, uint32_t line, const std::string& detail = std::string());

int32_t evaluateExpression(const std::string& expression, uint32_t& result, const std::string& file, uint32_t line);

// Replaces every top-level parenthesised group by its signed decimal value;
// the whole result is "ERROR" when a group fails or the parentheses do not
// match (the failure has been reported).
std::string evaluateParenthesizedGroups(const std::string& text, const std::string& file, uint32_t line);
std::string evaluateParenthesizedGroups64(const std::string& text, const std::string& file, uint32_t line);
