#pragma once
// The directive word of every directive line of the pass, found in a small
// open-addressing index over DirectiveTable: one cheap hash of the length and
// a few bytes, then one compare.

#include <string_view>

#include "preprocessor/directive_table.h"

// Exact, case-sensitive match of the whole word; DIRECTIVE_NONE otherwise.
DirectiveId findDirectiveWord(std::string_view word);
