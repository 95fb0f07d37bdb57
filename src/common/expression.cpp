/*
 * Evaluates integer expressions written as text, at 32 or 64 bits. At 32 bits evaluate first tries
 * a lone number; otherwise PostfixConverter reorders the text into postfix items, which
 * evaluatePostfix computes with a value stack. evaluateGroups runs the same path on each top-level
 * parenthesized group and puts the decimal value in its place. Width fixes the word size for the
 * whole path, and EXPR_OPERATORS gives both stages their operator rules. Errors are logged where
 * they are found, so callers pass the status on without logging again.
 */
#include "common/expression.h"

#include <limits>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/numbers.h"
#include "diag/logger.h"
#include "diag/messages.h"

// Each row holds symbol, arity, precedence and a flag for right-to-left grouping. A higher
// precedence binds tighter: in 2 + 3 * 4 the 13 of * beats the 12 of +. The row number is the
// OperatorIndex value, so rows and enum have to change together.
const ExprOperator EXPR_OPERATORS[EXPR_OPERATOR_COUNT] = {
    {"+", 2, 12, 0},  {"-", 2, 12, 0},  {"*", 2, 13, 0},  {"/", 2, 13, 0},  {"%", 2, 13, 0},
    {"<", 2, 10, 0},  {"<=", 2, 10, 0}, {">", 2, 10, 0},  {">=", 2, 10, 0}, {"==", 2, 9, 0},
    {"<>", 2, 9, 0},  {"!=", 2, 9, 0},  {"~", 1, 14, 1},  {"!", 1, 14, 1},  {"|", 2, 6, 0},
    {"&", 2, 8, 0},   {"^", 2, 7, 0},   {"&&", 2, 5, 0},  {"||", 2, 4, 0},  {"**", 2, 14, 1},
    {"(", 0, 0, 0},   {")", 0, 0, 0},   {"<<", 2, 11, 0}, {">>", 2, 11, 0},
};

namespace {

enum OperatorIndex : uint8_t {
    OP_ADD = 0, OP_SUB = 1, OP_MUL = 2, OP_DIV = 3, OP_MOD = 4,
    OP_LT = 5, OP_LE = 6, OP_GT = 7, OP_GE = 8, OP_EQ = 9, OP_NE_ANGLE = 10, OP_NE = 11,
    OP_NOT = 12, OP_LOGICAL_NOT = 13, OP_OR = 14, OP_AND = 15, OP_XOR = 16,
    OP_LOGICAL_AND = 17, OP_LOGICAL_OR = 18, OP_POWER = 19, OP_OPEN = 20, OP_CLOSE = 21,
    OP_SHL = 22, OP_SHR = 23,
};

// A negating '-' binds like the unary operators and groups right to left.
constexpr uint32_t kNegationPrecedence = 14;

// Precedence is stored beside the index because a negating '-' is stacked with 14, not with the 12
// of its row.
struct StackedOperator {
    uint8_t index;
    uint8_t precedence;
};

// One postfix item: an operand (its text inside the expression) or an operator.
struct PostfixItem {
    // A view into the expression's characters, so the expression string has to outlive the postfix
    // list.
    std::string_view operand;
    int8_t op;  // -1 for an operand
};

const std::string_view kZeroOperand = "0";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// An operator token runs up to one of these characters, so <= is read whole. Two operators in a
// row need a blank between them: 2* -3 gives -6, while *- would be looked up as one token and
// rejected.
bool endsOperatorToken(char c) { return isDigit(c) || c == ' ' || c == '\t' || c == '(' || c == ')'; }

int32_t statusOf(int32_t code) { return code == EXPR_ERR_EMPTY_EXPRESSION ? EXPR_STATUS_EMPTY : code; }

// The arithmetic of one width: values are kept unsigned so that every sum,
// difference, product and shift wraps with defined behaviour.
template <typename UnsignedT>
struct Width {
    using Unsigned = UnsignedT;
    using Signed = std::make_signed_t<UnsignedT>;
    static constexpr unsigned bits = std::numeric_limits<UnsignedT>::digits;
    static constexpr Unsigned signBit = Unsigned(1) << (bits - 1);
};

// The integer part of an operand that holds a '.': the digits before it.
bool readIntegerPart(std::string_view digits, uint32_t& value) {
    uint64_t magnitude = 0;
    for (char c : digits) {
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        if (magnitude > LARGEST_NUMBER_MAGNITUDE)
            return false;
    }
    value = static_cast<uint32_t>(magnitude);
    return true;
}

bool readIntegerPart(std::string_view digits, uint64_t& value) {
    uint64_t result = 0;
    for (char c : digits)
        result = result * 10 + static_cast<uint64_t>(c - '0');
    value = result;
    return true;
}

// An operand with a '.' loses its fraction, so 7.9 reads as 7. The type of value selects this
// 32-bit overload or the 64-bit one below.
bool readOperand(std::string_view operand, uint32_t& value) {
    size_t point = operand.find('.');
    if (point != std::string_view::npos)
        return readIntegerPart(operand.substr(0, point), value);
    return parseNumber(std::string(operand), value, NumberSpan::WHOLE);
}

bool readOperand(std::string_view operand, uint64_t& value) {
    size_t point = operand.find('.');
    if (point != std::string_view::npos)
        return readIntegerPart(operand.substr(0, point), value);
    return parseLiteral64(std::string(operand), value, NumberSpan::WHOLE);
}

template <typename W>
typename W::Unsigned power(typename W::Unsigned base, typename W::Unsigned exponent) {
    using U = typename W::Unsigned;
    using S = typename W::Signed;
    if (static_cast<S>(exponent) < 0) {
        // A fraction truncated toward zero: only 1 and -1 survive; 0 has no
        // value and gives the most negative number.
        if (base == 1)
            return 1;
        // The low bit of a negative exponent still tells odd from even: -3 ends in a 1 bit, so -1
        // raised to it gives -1.
        if (base == static_cast<U>(-1))
            return (exponent & 1) ? static_cast<U>(-1) : U(1);
        return base == 0 ? W::signBit : U(0);
    }
    U result = 1;
    // Squares the base once per exponent bit and multiplies it in where the bit is 1: for 3 ** 5
    // the bits are 101, so result becomes 3 and then 3 * 81 = 243. An exponent of 0 skips the loop
    // and gives 1, for base 0 too.
    while (exponent != 0) {
        if (exponent & 1)
            result *= base;
        base *= base;
        exponent >>= 1;
    }
    return result;
}

// Order comparisons, division, remainder and right shift use the signed views. The caller must
// have excluded a zero divisor. Both operands are already computed, so && and || do not skip their
// right side: 0 && 1 / 0 is a division error.
template <typename W>
typename W::Unsigned applyBinary(int op, typename W::Unsigned a, typename W::Unsigned b) {
    using U = typename W::Unsigned;
    using S = typename W::Signed;
    const S sa = static_cast<S>(a);
    const S sb = static_cast<S>(b);
    switch (op) {
        case OP_ADD: return a + b;
        case OP_SUB: return a - b;
        case OP_MUL: return static_cast<U>(a * b);
        // The most negative value divided by -1 wraps to itself, remainder 0.
        case OP_DIV: return sb == -1 ? U(0) - a : static_cast<U>(sa / sb);
        case OP_MOD: return sb == -1 ? U(0) : static_cast<U>(sa % sb);
        case OP_LT: return sa < sb;
        case OP_LE: return sa <= sb;
        case OP_GT: return sa > sb;
        case OP_GE: return sa >= sb;
        case OP_EQ: return a == b;
        case OP_NE_ANGLE:
        case OP_NE: return a != b;
        case OP_OR: return a | b;
        case OP_AND: return a & b;
        case OP_XOR: return a ^ b;
        case OP_LOGICAL_AND: return a != 0 && b != 0;
        case OP_LOGICAL_OR: return a != 0 || b != 0;
        case OP_POWER: return power<W>(a, b);
        // The count is taken modulo the width, since a shift by the full width or more is
        // undefined in C++: at 32 bits, << 33 shifts by 1.
        case OP_SHL: return static_cast<U>(a << (b & (W::bits - 1)));
        // Shifts the signed value, so the sign is kept: -8 >> 1 gives -4.
        case OP_SHR: return static_cast<U>(sa >> (b & (W::bits - 1)));
        default: return 0;
    }
}

template <typename W>
typename W::Unsigned applyUnary(int op, typename W::Unsigned a) {
    return op == OP_NOT ? static_cast<typename W::Unsigned>(~a) : typename W::Unsigned(a == 0);
}

// Operands go straight out, while an operator waits on the stack until a later one of lower
// precedence (or equal, if that one groups left to right), a ')' or the end arrives: 2 + 3 * 4
// becomes 2 3 4 * +. The position is not reset, so an object serves one convert call.
class PostfixConverter {
public:
    explicit PostfixConverter(const std::string& expressionText) : text(expressionText) {}

    // 0, or the error code (already reported) at which the conversion stopped.
    int32_t convert(std::vector<PostfixItem>& postfix, const std::string& file, uint32_t line);

private:
    void skipBlanks() {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }
    void skipBlanksAndTabs() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
    }
    // A '-' that follows the start, a '(' or an operator negates: its zero
    // left operand goes out first.
    void noteNegation(std::vector<PostfixItem>& postfix) {
        if (at < text.size() && text[at] == '-') {
            postfix.push_back({kZeroOperand, -1});
            negationPending = true;
        }
    }
    std::string_view readOperandText();

    const std::string& text;
    size_t at = 0;
    // Tells the operator branch that the '-' it reads next is a negation, whose zero operand is
    // already out.
    bool negationPending = false;
    std::vector<StackedOperator> stack;
};

std::string_view PostfixConverter::readOperandText() {
    size_t start = at;
    if (text[at] == '0' && at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        at += 2;
        while (at < text.size() && isHexDigit(text[at]))
            ++at;
    } else {
        ++at;
        while (at < text.size() && (isDigit(text[at]) || text[at] == '.'))
            ++at;
    }
    return std::string_view(text).substr(start, at - start);
}

int32_t PostfixConverter::convert(std::vector<PostfixItem>& postfix, const std::string& file, uint32_t line) {
    skipBlanks();
    noteNegation(postfix);
    for (;;) {
        skipBlanks();
        if (at >= text.size())
            break;
        const char c = text[at];
        if (isDigit(c)) {
            postfix.push_back({readOperandText(), -1});
            negationPending = false;
            continue;
        }
        if (c == '(') {
            // The stacked '(' acts as a floor: operators below it stay until its ')' arrives.
            stack.push_back({OP_OPEN, 0});
            ++at;
            skipBlanks();
            noteNegation(postfix);
            continue;
        }
        if (c == ')') {
            for (;;) {
                if (stack.empty()) {
                    reportEvaluatorError(EXPR_ERR_MANY_CLOSE_PARENTHESES, file, line, text);
                    return EXPR_ERR_MANY_CLOSE_PARENTHESES;
                }
                StackedOperator top = stack.back();
                stack.pop_back();
                // The '(' is dropped, not sent out, so no parenthesis reaches evaluatePostfix.
                if (top.index == OP_OPEN)
                    break;
                postfix.push_back({{}, static_cast<int8_t>(top.index)});
            }
            ++at;
            negationPending = false;
            continue;
        }
        size_t start = at++;
        while (at < text.size() && !endsOperatorToken(text[at]))
            ++at;
        std::string token = text.substr(start, at - start);
        int32_t index = findExprOperator(token);
        if (index < 0) {
            reportEvaluatorError(EXPR_ERR_INVALID_OPERATOR, file, line, token);
            return EXPR_ERR_INVALID_OPERATOR;
        }
        const ExprOperator& op = EXPR_OPERATORS[index];
        // A negating '-' ranks with ** and groups right to left, so -2 ** 2 becomes 0 2 2 ** -,
        // which is -4.
        uint32_t precedence = negationPending ? kNegationPrecedence : op.precedence;
        bool rightAssoc = negationPending || op.rightAssoc == 1;
        negationPending = false;
        // Left grouping pops equals: 8 - 3 - 2 sends the first '-' out before the second is
        // stacked, giving 3 rather than 7. Right grouping keeps equals waiting, so 2 ** 3 ** 2 is
        // 2 ** 9 = 512.
        while (!stack.empty() && stack.back().index != OP_OPEN &&
               (stack.back().precedence > precedence || (!rightAssoc && stack.back().precedence == precedence))) {
            postfix.push_back({{}, static_cast<int8_t>(stack.back().index)});
            stack.pop_back();
        }
        skipBlanksAndTabs();
        // Has to follow the pops: in 4 * 2 + -1 the * must go out before the zero of -1, giving 4
        // 2 * 0 1 - +.
        noteNegation(postfix);
        stack.push_back({static_cast<uint8_t>(index), static_cast<uint8_t>(precedence)});
    }
    while (!stack.empty()) {
        StackedOperator top = stack.back();
        stack.pop_back();
        if (top.index == OP_OPEN) {
            reportEvaluatorError(EXPR_ERR_MANY_OPEN_PARENTHESES, file, line);
            return EXPR_ERR_MANY_OPEN_PARENTHESES;
        }
        postfix.push_back({{}, static_cast<int8_t>(top.index)});
    }
    return 0;
}

template <typename W>
int32_t evaluatePostfix(const std::vector<PostfixItem>& postfix, typename W::Unsigned& result,
                        const std::string& file, uint32_t line) {
    using U = typename W::Unsigned;
    std::vector<U> values;
    values.reserve(postfix.size());
    for (const PostfixItem& item : postfix) {
        if (item.op < 0) {
            U value = 0;
            if (!readOperand(item.operand, value)) {
                reportEvaluatorError(EXPR_ERR_EVALUATOR, file, line);
                return EXPR_ERR_EVALUATOR;
            }
            values.push_back(value);
            continue;
        }
        const uint32_t arity = EXPR_OPERATORS[item.op].arity;
        // The text "3 +" reaches its operator with one value on the stack and is reported here.
        if (values.size() < arity) {
            reportEvaluatorError(EXPR_ERR_MANY_OPERATORS, file, line);
            return EXPR_ERR_MANY_OPERATORS;
        }
        if (arity == 1) {
            values.back() = applyUnary<W>(item.op, values.back());
            continue;
        }
        U right = values.back();
        values.pop_back();
        U left = values.back();
        if ((item.op == OP_DIV || item.op == OP_MOD) && right == 0) {
            reportEvaluatorError(EXPR_ERR_DIVISION_BY_ZERO, file, line);
            return EXPR_ERR_DIVISION_BY_ZERO;
        }
        values.back() = applyBinary<W>(item.op, left, right);
    }
    // Operands with no operator between them, as in 2 3, leave a value too many.
    if (values.size() > 1) {
        reportEvaluatorError(EXPR_ERR_MANY_OPERANDS, file, line);
        return EXPR_ERR_MANY_OPERANDS;
    }
    result = values.empty() ? U(0) : values.front();
    return 0;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// One number, alone or in one pair of parentheses: the postfix conversion
// would give the same value.
template <typename W>
bool readLoneNumber(std::string_view text, typename W::Unsigned& value) {
    // readPlainNumber yields 32 bits, so the 64-bit path goes through the full conversion for
    // every expression.
    if constexpr (W::bits != 32) {
        return false;
    } else {
        text = trimBlanks(text);
        // (1)+(2) also begins and ends with parentheses, but the remaining 1)+(2 is no plain
        // number, so it goes to the full conversion.
        if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
            text = text.substr(1, text.size() - 2);
        return readPlainNumber(text, value);
    }
}

template <typename W>
int32_t evaluate(const std::string& expression, typename W::Unsigned& result, const std::string& file, uint32_t line) {
    // Cleared first, so a caller that gets an error status finds 0.
    result = 0;
    typename W::Unsigned lone = 0;
    if (readLoneNumber<W>(expression, lone)) {
        result = lone;
        return 0;
    }
    try {
        std::vector<PostfixItem> postfix;
        int32_t code = PostfixConverter(expression).convert(postfix, file, line);
        if (code != 0)
            return statusOf(code);
        // Blank text and () end up here, having neither operand nor operator.
        if (postfix.empty()) {
            reportEvaluatorError(EXPR_ERR_EMPTY_EXPRESSION, file, line);
            return EXPR_STATUS_EMPTY;
        }
        typename W::Unsigned value = 0;
        code = evaluatePostfix<W>(postfix, value, file, line);
        if (code != 0)
            return statusOf(code);
        result = value;
        return 0;
    } catch (const std::bad_alloc&) {
        Logger::instance().log(Log::MSG_ASM_ERR_UNSUCCESSFUL_MEMORY_ALLOCATION());
        return EXPR_STATUS_EMPTY;
    }
}

template <typename W>
std::string signedDecimal(typename W::Unsigned value) {
    return std::to_string(static_cast<typename W::Signed>(value));
}

// Copies the text outside parentheses and replaces each top-level group,
// parentheses included, by its value. Depth is only counted, so nesting of
// any depth costs no stack.
template <typename W>
std::string evaluateGroups(const std::string& text, const std::string& file, uint32_t line) {
    // Returned for the whole text when a group fails; the values of earlier groups are dropped.
    static const std::string failed = "ERROR";
    std::string result;
    result.reserve(text.size());
    size_t depth = 0;
    size_t groupStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            if (depth++ == 0)
                groupStart = i;
            continue;
        }
        if (c == ')') {
            if (depth == 0) {
                reportEvaluatorError(EXPR_ERR_MANY_CLOSE_PARENTHESES, file, line, text);
                return failed;
            }
            // Inner groups only change the depth; evaluate resolves them once the outermost ')' is
            // reached. So 4 + ((1 + 1) * 3) becomes 4 + 6.
            if (--depth == 0) {
                typename W::Unsigned value = 0;
                if (evaluate<W>(text.substr(groupStart, i + 1 - groupStart), value, file, line) != 0)
                    return failed;
                result += signedDecimal<W>(value);
            }
            continue;
        }
        if (depth == 0)
            result += c;
    }
    if (depth != 0) {
        // An unclosed group is an error, not a silent end of the text.
        reportEvaluatorError(EXPR_ERR_MANY_OPEN_PARENTHESES, file, line);
        return failed;
    }
    return result;
}

}  // namespace

bool readPlainNumber(std::string_view text, uint32_t& value) {
    const size_t MAX_DECIMAL_DIGITS = 9;  // below 2^32 whatever the digits
    const size_t MAX_HEX_DIGITS = 8;
    text = trimBlanks(text);
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = hex ? text.substr(2) : text;
    // Nine decimal or eight hex digits fit 32 bits whatever they are, so the loop needs no
    // overflow test. False means only that this short form does not apply, and value is left
    // alone.
    if (digits.empty() || digits.size() > (hex ? MAX_HEX_DIGITS : MAX_DECIMAL_DIGITS))
        return false;
    uint32_t result = 0;
    for (char c : digits) {
        if (hex ? !isHexDigit(c) : !isDigit(c))
            return false;
        const uint32_t digit = isDigit(c) ? static_cast<uint32_t>(c - '0') : static_cast<uint32_t>((c | 0x20) - 'a' + 10);
        result = hex ? (result << 4) | digit : result * 10 + digit;
    }
    value = result;
    return true;
}

int32_t findExprOperator(const std::string& text) {
    // The whole token is compared, so < does not match the start of <=, and the order of rows does
    // not matter here.
    for (int32_t i = 0; i < EXPR_OPERATOR_COUNT; ++i) {
        if (text == EXPR_OPERATORS[i].symbol)
            return i;
    }
    return -1;
}

void reportEvaluatorError(int32_t code, const std::string& file, uint32_t line, const std::string& detail) {
    Logger& logger = Logger::instance();
    switch (code) {
        case EXPR_ERR_MANY_OPEN_PARENTHESES:
            logger.log(Log::MSG_ASM_ERR_MANY_OPEN_PARANTHESIS(file, line, detail));
            break;
        case EXPR_ERR_MANY_CLOSE_PARENTHESES:
            logger.log(Log::MSG_ASM_ERR_MANY_CLOSE_PARANTHESIS(file, line, detail));
            break;
        case EXPR_ERR_MANY_OPERANDS:
            logger.log(Log::MSG_ASM_ERR_MANY_OPERANDS(file, line, detail));
            break;
        case EXPR_ERR_MANY_OPERATORS:
            logger.log(Log::MSG_ASM_ERR_MANY_OPERATORS(file, line, detail));
            break;
        case EXPR_ERR_INVALID_OPERATOR:
            logger.log(Log::MSG_ASM_ERR_INVALID_OPERATOR(file, line, detail));
            break;
        case EXPR_ERR_DIVISION_BY_ZERO:
            logger.log(Log::MSG_ASM_ERR_DIVISION_BY_ZERO(file, line, detail));
            break;
        case EXPR_ERR_EMPTY_EXPRESSION:
            logger.log(Log::MSG_ASM_ERR_EMPTY_EXPRESSION(file, line, detail));
            break;
        // Codes without a case of their own, such as that of an unreadable operand, get the
        // general message.
        default:
            logger.log(Log::MSG_ASM_ERR_EVALUATOR(file, line, detail));
            break;
    }
}

int32_t evaluateExpression(const std::string& expression, uint32_t& result, const std::string& file, uint32_t line) {
    // A negative result comes back in two's complement: 2 - 3 gives 0xFFFFFFFF.
    return evaluate<Width<uint32_t>>(expression, result, file, line);
}

std::string evaluateParenthesizedGroups(const std::string& text, const std::string& file, uint32_t line) {
    return evaluateGroups<Width<uint32_t>>(text, file, line);
}

std::string evaluateParenthesizedGroups64(const std::string& text, const std::string& file, uint32_t line) {
    // The width shows in the result: (1 << 40) gives 1099511627776 here but 256 in the 32-bit
    // form, where the count becomes 8.
    return evaluateGroups<Width<uint64_t>>(text, file, line);
}
