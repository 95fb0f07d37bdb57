#pragma once
// The analyzer's half of the tables the build writes: the rows of both
// instruction-set generations with their usages and facts, and each
// generation's resource names with their index.

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "assembler/encoding_row_table.h"
#include "common/instr_resource_record.h"

// Writes the text of resource_tables.cpp.
void writeResourceTables(std::ostream& out);

// The rows of a generation in the order the run looks them up: mnemonic in
// byte order, then the shorter signature; rows equal in both keep their
// build order. Each entry is an index into the built rows.
std::vector<uint32_t> lookUpOrder(const ResourceRecords& built);

// The first row of the mnemonic in that order, with its category bits and
// latency; NO_ANALYZER_ROW when the mnemonic has none.
MnemonicAnalyzerRow analyzerRowOf(const ResourceRecords& built, const std::vector<uint32_t>& order,
                                  std::string_view mnemonic);
