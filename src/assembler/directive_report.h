#pragma once
// Reports a file-located message at a directive's line and gives the status
// that tells the pass an error was reported.

#include <cstdint>
#include <string>
#include <utility>

#include "assembler/line_processor.h"
#include "preprocessor/line_report.h"

// The name of the file a statement came from, as messages and records name it.
inline const std::string& fileOf(const AsmLine& line) { return line.fileName.str(); }

template <class Message, class... Args>
int32_t reportAt(const AsmLine& line, Args&&... args) {
    reportAtLine<Message>(line, std::forward<Args>(args)...);
    return LINE_ERROR;
}
