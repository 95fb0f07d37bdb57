#include "assembler/operand_reading.h"

#include <algorithm>
#include <string>

#include "assembler/data_symbols.h"
#include "common/numbers.h"
#include "common/tokenizer.h"

bool isOperatorCharacter(char c) {
    return c != ' ' && c != ',' && c != ';' && c != '\0' && (isDelimiter(c) || c == '^');
}

// A text that joins a name to something with an operator ("lab+4", "4+lab",
// "-lab", "a-b", "lab*2"), as opposed to a plain name or a number.
static bool joinsSymbolNameWithOperator(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), isOperatorCharacter)) {
        return false;
    }
    size_t termStart = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !isOperatorCharacter(text[at])) {
            continue;
        }
        if (isSymbolName(std::string(text.substr(termStart, at - termStart)))) {
            return true;
        }
        termStart = at + 1;
    }
    return false;
}

// Whether the number reader, which stops at the first operator after a
// number, would drop what follows it: "4+5", "0x10*2", "4+lab". A float
// literal is read whole; a sign in front is part of the number.
static bool numberIsFollowed(const std::string& text) {
    if (text.size() < 2 || isFloatLiteral(text)) {
        return false;
    }
    return std::any_of(text.begin() + 1, text.end(), isOperatorCharacter);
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
    if (parseNumber(text, value, writtenInDecimal)) {
        reading.value = value;
        flags |= OperandReading::NUMBER_READ;
        if (writtenInDecimal) {
            flags |= OperandReading::WRITTEN_IN_DECIMAL;
        }
        if (numberIsFollowed(text)) {
            flags |= OperandReading::CONTINUES_PAST_NUMBER;
        }
    }
    const bool namesSymbol = joinsSymbolNameWithOperator(operand);
    const std::string_view token = firstTokenOf(operand);
    if (namesSymbol) {
        flags |= OperandReading::NAMES_SYMBOL_EXPRESSION;
    }
    if (token.size() == operand.size() ? namesSymbol : joinsSymbolNameWithOperator(token)) {
        flags |= OperandReading::FIRST_TOKEN_NAMES_SYMBOL_EXPRESSION;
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
