#pragma once
// How the assembly pass follows the preprocessor through a file read a piece
// at a time. The statements in front of firstUnprocessed() are final; the
// pass takes them, and asks for more when it has caught up or must look
// further ahead. Whatever the pass does that the preprocessor could see or
// that must come after all of the preprocessor's messages (printing,
// reading the preprocessor's symbols, changing what warnings are shown)
// waits until the preprocessor has finished the file, so the outcome is the
// same as when the file is preprocessed whole before the pass.

#include "preprocessor/asm_line.h"

class StatementPacer {
public:
    virtual ~StatementPacer() = default;
    virtual AsmLinePos firstUnprocessed() = 0;
    // Preprocesses a further stretch; false once the file is finished.
    virtual bool processMore() = 0;
    virtual void finishProcessing() = 0;
};
