#pragma once
// Reports a file-located message at a statement's file and line.

#include <string>
#include <utility>

#include "diag/logger.h"
#include "diag/messages.h"
#include "preprocessor/asm_line.h"

template <class Message, class... Args>
void reportAtLine(const AsmLine& line, Args&&... args) {
    Logger::instance().log(Message(line.fileName.str(), line.line, std::forward<Args>(args)...));
}

// The text-only errors that name a limit or a condition no catalogue entry covers.
inline void reportGeneralAtLine(const AsmLine& line, std::string text) {
    reportAtLine<Log::MSG_ASM_ERR_FILEERR_GENERAL_STRING>(line, std::move(text));
}
