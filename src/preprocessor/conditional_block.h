#pragma once
// The state of one open conditional block (".if" family ... ".endif").

#include <cstdint>

#include "common/string_pool.h"
#include "preprocessor/directive_table.h"

struct ConditionalBlock {
    // The lines around the block are kept (its enclosing branch is taken).
    bool parentActive = true;
    // The branch now being walked is selected.
    bool current = true;
    // One branch of the block has been selected already.
    bool anyTaken = true;
    bool elseSeen = false;
    // The directive that opened the block, for the end-of-file report.
    PooledString openingFile;
    uint32_t openingLine = 0;

    bool isActive() const { return parentActive && current; }
};

// The 17 conditional directives: ".else", ".elseif", ".endif" and the ".if" family.
bool isConditionalDirective(int32_t id);
