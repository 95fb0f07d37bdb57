#pragma once
// Pieces shared by the generation-B CMU row builders. Every CMU row ends in a
// 12-bit opcode field whose low six bits are 000001 and whose bits 6-7 hold
// the size class of the unit word.

#include <string>
#include <string_view>

#include "isa/encoding_entry.h"
#include "isa/gen_b_row_helpers.h"

// "CMU." + operation, then "." + suffix when there is one.
inline std::string genBCmuMnemonic(std::string_view operation, std::string_view suffix = {}) {
    return gen_b_rows::genBMnemonic("CMU", operation, suffix);
}
