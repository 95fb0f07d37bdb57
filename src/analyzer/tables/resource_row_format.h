#pragma once
// One resource row as one line of text, for table dumps and tests:
//   MNEMONIC "SIG" 0xFLAGS FIRST,LAST,ACCESS,FROM,TO ...
// flags in lower-case hexadecimal without leading zeros, each usage as its
// five numbers in decimal, single blanks between the fields.

#include <span>
#include <string>

#include "common/instr_resource_record.h"

std::string formatResourceRow(const char* mnemonic, const char* signature, InstrFlags flags,
                              std::span<const ResourceUsage> usages);

inline std::string formatResourceRow(const InstrResourceRecord& row) {
    return formatResourceRow(row.mnemonic, row.signature, row.flags, row.usages);
}
