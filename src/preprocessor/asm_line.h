#pragma once
// One source statement and the list that holds a file's statements.

#include <cstdint>
#include <list>
#include <string>
#include <utility>

#include "common/string_pool.h"
#include "preprocessor/line_file_name.h"
#include "preprocessor/line_text.h"
#include "preprocessor/node_pool_allocator.h"

struct AsmLine {
    // The fields below lie in the text's last four bytes, which it leaves free.
    [[no_unique_address]] LineText text;
    // 1-based physical line in its file (the call's line for expanded lines).
    uint32_t line = 0;
    // How many macro expansions and includes this statement sits inside; the
    // preprocessor stops runaway self-expansion and self-inclusion with these.
    uint16_t macroDepth = 0;
    uint16_t includeDepth = 0;
    LineFileName fileName;

    AsmLine() = default;
    // Texts and file names convert (strings, literals, handles).
    AsmLine(LineText lineText, uint32_t lineNumber, LineFileName file)
        : text(std::move(lineText)), line(lineNumber), fileName(file) {}
};
// Every statement of a file is one list node: these bytes are paid per line.
static_assert(sizeof(AsmLine) == 24, "a statement takes 24 bytes");

// A doubly linked list: positions stay valid while other lines are inserted
// or erased, so the preprocessor edits it in place with one cursor. Its nodes
// come from a pool, since every statement is inserted and erased once.
using AsmLineList = std::list<AsmLine, NodePoolAllocator<AsmLine>>;
using AsmLinePos = AsmLineList::iterator;
