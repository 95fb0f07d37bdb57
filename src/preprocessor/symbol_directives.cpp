// ".set"/".equ", ".unset" and ".print": the directives that define, remove
// and show preprocessor symbols.

#include <boost/algorithm/string/trim.hpp>

#include "common/expression.h"
#include "common/tokenizer.h"
#include "preprocessor/line_report.h"
#include "preprocessor/preprocessor.h"

static const TokenSeparator OPERAND_SEPARATOR{" ,;", TOKEN_MODE_QUOTE_AWARE};

AsmLinePos Preprocessor::defineSymbol(AsmLinePos cursor) {
    const AsmLine& line = *cursor;
    const std::string operand = restAfterFirstWord(line.text.str());
    if (operand.empty()) {
        // Nothing to define: an empty name could never be substituted.
        reportAtLine<Log::MSG_ASM_ERR_INVALID_SYNTAX_SYMBOL>(line);
        return eraseLine(cursor);
    }
    // The name ends at the first space; without one, the operand is both
    // the name and the value (".set FLAG" defines FLAG as FLAG).
    const size_t space = operand.find(' ');
    std::string name = space == std::string::npos ? operand : operand.substr(0, space);
    std::string value = space == std::string::npos ? operand : operand.substr(space + 1);

    const std::string file = line.fileName.str();
    if (!substituteSymbols(value, line)) return eraseLine(cursor);
    value = evaluateParenthesizedGroups(value, file, line.line);

    if (checkSymbolName("Symbol name", name, file, line.line, true) == SYMBOL_NAME_USABLE &&
        checkSymbolName("Symbol value", value, file, line.line, false) == SYMBOL_NAME_USABLE) {
        symbols.define(std::move(name), std::move(value));
    }
    return eraseLine(cursor);
}

int32_t Preprocessor::checkSymbolName(const std::string& label, const std::string& text, const std::string& file,
                                      uint32_t line, bool isName) {
    Logger& logger = Logger::instance();
    switch (classifyName(text)) {
    case NAME_SYMBOL:
        logger.log(Log::MSG_ASM_ERR_ALREADY_DEFINED_SYMBOL(file, line, label));
        return SYMBOL_NAME_TAKEN;
    case NAME_MACRO:
        logger.log(Log::MSG_ASM_ERR_ALREADY_DEFINED_MACRO(file, line, label));
        return SYMBOL_NAME_TAKEN;
    case NAME_REGISTER:
        if (!isName) return SYMBOL_NAME_USABLE;
        logger.log(Log::MSG_ASM_ERR_CANNOT_BE_REGISTER_NAME(file, line, label));
        return SYMBOL_NAME_RESERVED;
    case NAME_KEYWORD:
        logger.log(Log::MSG_ASM_ERR_CANNOT_BE_KEYWORD(file, line, label));
        return SYMBOL_NAME_RESERVED;
    default:
        return SYMBOL_NAME_USABLE;
    }
}

AsmLinePos Preprocessor::undefineSymbol(AsmLinePos cursor) {
    const std::string operand =
        boost::algorithm::trim_copy(restAfterFirstToken(std::string(cursor->text.str()), OPERAND_SEPARATOR));
    if (!symbols.remove(operand)) {
        reportAtLine<Log::MSG_ASM_ERR_SYMBOL_NOT_DEFINED>(*cursor, operand);
    }
    return eraseLine(cursor);
}

// A ".print" of a symbol name is rewritten into a quoted note that the
// assembly pass prints; any other ".print" line stays as written.
AsmLinePos Preprocessor::print(AsmLinePos cursor) {
    const std::string operand =
        boost::algorithm::trim_left_copy(restAfterFirstToken(std::string(cursor->text.str()), OPERAND_SEPARATOR));
    if (operand.empty() || operand.front() == '"' || !symbols.contains(operand)) return std::next(cursor);

    std::string value = operand;
    if (!substituteSymbols(value, *cursor)) return eraseLine(cursor);
    cursor->text = ".print \"corvAsm: NOTE: Symbol <" + operand + "> = <" + value + ">\"";
    return std::next(cursor);
}
