#pragma once
// Reports a file-located message at a statement's file and line.

#include <string>
#include <string_view>
#include <utility>

#include "diag/logger.h"
#include "diag/messages.h"
#include "preprocessor/asm_line.h"
#include "preprocessor/directive_table.h"

template <class Message, class... Args>
void reportAtLine(const AsmLine& line, Args&&... args) {
    Logger::instance().log(Message(line.fileName.str(), line.line, std::forward<Args>(args)...));
}

// The text-only errors that name a limit or a condition no catalogue entry covers.
inline void reportGeneralAtLine(const AsmLine& line, std::string text) {
    reportAtLine<Log::MSG_ASM_ERR_FILEERR_GENERAL_STRING>(line, std::move(text));
}

// Reports "This operation accepts no parameter" at `at` when the directive
// line `text` holds an operand its directive takes none of; true then.
inline bool reportForbiddenOperand(DirectiveId id, std::string_view text, const AsmLine& at) {
    if (!operandsForbidden(id, text.substr(lineDirectiveWord(text).size()))) return false;
    reportAtLine<Log::MSG_ASM_ERR_OPERATION_NO_PARAMETER>(at);
    return true;
}
