#include "assembler/operand_reading.h"

#include <string>

#include "common/numbers.h"
#include "common/symbol_expression.h"
#include "common/tokenizer.h"

// Whether the number reader, which stops at the first operator after a
// number, would drop what follows it: "4+5", "0x10*2", "4+lab". A float
// literal is read whole; a sign in front of a number, or after a binary
// prefix ("0b-101"), is part of the number.
static bool numberIsFollowed(const std::string& text) {
    if (text.size() < 2 || isFloatLiteral(text)) {
        return false;
    }
    for (size_t at = 1; at < text.size(); ++at) {
        if (isOperatorCharacter(text[at]) && !isSignAfterBinaryPrefix(text, at)) {
            return true;
        }
    }
    return false;
}

std::string_view firstTokenOf(std::string_view operand) {
    if (operand.empty()) {
        return {};
    }
    static const TokenSeparator SYMBOL_SEPARATORS{" ,;", TOKEN_MODE_QUOTE_AWARE};
    return TokenIterator(operand, SYMBOL_SEPARATORS).tokenView();
}

void readOtherOperand(std::string_view operand, OperandReading& reading) {
    const std::string text(operand);
    uint8_t flags = 0;
    uint32_t value = 0;
    bool writtenInDecimal = false;
    size_t length = 0;
    // A number is the whole operand, or begins an expression; one followed
    // by anything else ("12abc", "0FFh", "1e5") is no number at all.
    if (readNumber(text, value, writtenInDecimal, length)) {
        const bool followed = numberIsFollowed(text);
        if (length == text.size() || followed) {
            reading.value = value;
            flags |= OperandReading::NUMBER_READ;
            if (writtenInDecimal) {
                flags |= OperandReading::WRITTEN_IN_DECIMAL;
            }
            if (followed) {
                flags |= OperandReading::CONTINUES_PAST_NUMBER;
            }
        }
    }
    const bool namesSymbol = operatorJoinsName(operand);
    const std::string_view token = firstTokenOf(operand);
    if (namesSymbol) {
        flags |= OperandReading::NAMES_SYMBOL_EXPRESSION;
    }
    if (token.size() == operand.size() ? namesSymbol : operatorJoinsName(token)) {
        flags |= OperandReading::FIRST_TOKEN_NAMES_SYMBOL_EXPRESSION;
    }
    // No plain shape: a register name here is spelled otherwise.
    if (reading.registerToken.letter != 0) {
        flags |= OperandReading::REGISTER_SPELLED_OTHERWISE;
    }
    reading.flags = flags;
    if ((flags & OperandReading::NUMBER_READ) != 0) {
        reading.form = (flags & OperandReading::CONTINUES_PAST_NUMBER) != 0 ? OperandForm::EXPRESSION
                                                                             : OperandForm::NUMBER;
    } else if (namesSymbol) {
        reading.form = OperandForm::EXPRESSION;
    } else if (isSymbolName(text)) {
        reading.form = OperandForm::NAME;
    } else {
        reading.form = OperandForm::OTHER;
    }
}
