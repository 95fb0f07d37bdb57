#pragma once
// What an operand is, read once when its instruction is split: a register
// written whole, a register written with a point, a number, an expression,
// a name, or something else. Every field of every row tried takes the
// reading; the text is read again only to be quoted in a message, or as
// the name a relocation carries.

#include <cstdint>
#include <string_view>

#include "common/register_token.h"

enum class OperandForm : uint8_t {
    MISSING,           // no operand at that position
    WHOLE_REGISTER,    // "I3", "v31"
    POINTED_REGISTER,  // "V3.1", "I2.L"
    NUMBER,            // "12", "0x1F", "1.5F16"
    EXPRESSION,        // a number followed by operators ("4+5"), or operators joining a name ("lab+4")
    NAME,              // a symbol name, or a keyword ("label", "WINDOW_A")
    OTHER,             // anything else ("[DEED]", an empty operand)
};

// Twelve bytes: an instruction keeps one per operand, and the pipe reuses
// them from one instruction to the next.
struct OperandReading {
    // Bits of `flags`.
    // A number begins the text (NUMBER, and EXPRESSION when it begins with
    // one): `value` is its value as the number reader gives it.
    static constexpr uint8_t NUMBER_READ = 2;
    static constexpr uint8_t WRITTEN_IN_DECIMAL = 4;
    // Operators follow the number ("4+5", "0x10*2").
    static constexpr uint8_t CONTINUES_PAST_NUMBER = 8;
    // The text joins a symbol name to something with an operator ("lab+4",
    // "4+lab"); and the same of the text's first token, the part a symbol
    // operand names (up to a blank, comma or semicolon, or a quoted string).
    static constexpr uint8_t NAMES_SYMBOL_EXPRESSION = 16;
    static constexpr uint8_t FIRST_TOKEN_NAMES_SYMBOL_EXPRESSION = 32;
    // The text names a register, or a part of one, otherwise than the
    // analyzer's tables spell it ("I05", "I+5", "V3.0x2").
    static constexpr uint8_t REGISTER_SPELLED_OTHERWISE = 64;

    OperandForm form = OperandForm::MISSING;
    uint8_t flags = 0;
    // The text as a register name, whatever its form: what every register
    // field decides by.
    RegisterToken registerToken;
    uint32_t value = 0;

    bool has(uint8_t flag) const { return (flags & flag) != 0; }
    bool numberRead() const { return has(NUMBER_READ); }
    bool writtenInDecimal() const { return has(WRITTEN_IN_DECIMAL); }
    bool continuesPastNumber() const { return has(CONTINUES_PAST_NUMBER); }
    bool namesSymbolExpression() const { return has(NAMES_SYMBOL_EXPRESSION); }
    bool firstTokenNamesSymbolExpression() const { return has(FIRST_TOKEN_NAMES_SYMBOL_EXPRESSION); }
};
static_assert(sizeof(OperandReading) <= 12, "kept compact: one per operand");

// The reading of an operand at no position: what a field reads for an
// operand that was not written.
inline constexpr OperandReading MISSING_OPERAND{};

// Up to nine decimal digits with or without a minus sign and nothing else,
// read as the number reader reads them (the negative ones as their 32-bit
// pattern) without trying its other forms: the common immediate.
inline bool readShortDecimal(std::string_view text, uint32_t& value) {
    const size_t size = text.size();
    const size_t first = size != 0 && text[0] == '-' ? 1 : 0;
    if (size == first || size - first > 9) {
        return false;
    }
    uint32_t magnitude = 0;
    for (size_t position = first; position < size; ++position) {
        const uint32_t digit = static_cast<uint32_t>(static_cast<unsigned char>(text[position])) - '0';
        if (digit > 9) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    value = first != 0 ? 0u - magnitude : magnitude;
    return true;
}

// A parenthesised group left in a statement is one the evaluator refused
// when the line was read, every other group having been replaced by its
// value; the evaluator reported why, and that is the mistake's one message.
// A blank inside the group ("(2 3)") splits it over two operands, the
// second holding only its closing parenthesis.
inline bool holdsRefusedGroup(std::string_view text) { return text.find_first_of("()") != std::string_view::npos; }

// Every other number, the expressions and the names.
void readOtherOperand(std::string_view operand, OperandReading& reading);

// The part of the text a symbol operand names: its first token, up to a
// blank, comma or semicolon (or the string, when it begins with a quoted
// one).
std::string_view firstTokenOf(std::string_view operand);

// Reads the text into the reading as the split reads every operand.
// Registers and short decimal numbers, nearly every operand, are read
// inline. The forms of a register are its plainest shapes: one or two
// digits, the whole text, and after a point one character or two digits
// ("I05", "V3.L", "V3.10"; not "I005" nor "I5 " nor "V3.0x1").
inline void readOperand(std::string_view operand, OperandReading& reading) {
    reading = OperandReading{};
    reading.registerToken = parseRegisterToken(operand);
    // Only a register name has bits of how it was written.
    const RegisterToken& token = reading.registerToken;
    constexpr uint8_t SHAPE = RegisterToken::SHORT_NUMBER | RegisterToken::WHOLE_TEXT | RegisterToken::POINTED;
    const uint8_t shape = token.written & SHAPE;
    if (shape == (RegisterToken::SHORT_NUMBER | RegisterToken::WHOLE_TEXT)) {
        reading.form = OperandForm::WHOLE_REGISTER;
        if (token.has(RegisterToken::NUMBER_LEADING_ZERO)) {
            reading.flags = OperandReading::REGISTER_SPELLED_OTHERWISE;
        }
        return;
    }
    if (shape == SHAPE && (token.selector != 0 || token.has(RegisterToken::SHORT_SELECTOR))) {
        reading.form = OperandForm::POINTED_REGISTER;
        if (!tablesReadAsWritten(token)) {
            reading.flags = OperandReading::REGISTER_SPELLED_OTHERWISE;
        }
        return;
    }
    if (readShortDecimal(operand, reading.value)) {
        reading.form = OperandForm::NUMBER;
        reading.flags = OperandReading::NUMBER_READ | OperandReading::WRITTEN_IN_DECIMAL;
        return;
    }
    readOtherOperand(operand, reading);
}
