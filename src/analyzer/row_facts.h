#pragma once
// What operand resolution asks of each analyzer row (RowFacts), worked out
// from the row and its instruction-set generation. The build works it out
// for the rows it writes; a table made of given rows has it worked out when
// asked for.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "analyzer/instr_resource_table.h"

class ResourceTable;

// The facts of a row of the generation.
RowFacts rowFactsOf(std::string_view mnemonic, InstrFlags flags, std::span<const ResourceUsage> usages,
                    bool generationB);

// The row's facts as the table holds them, or worked out for the generation
// of the resources when the table does not hold them.
RowFacts rowFactsOf(const ResourceRow& row, ResourceTable& resources);

// Splits the read-write usage at the position into a read in its first cycle
// and, after it, a write in its last.
void splitReadWriteUsage(std::vector<ResourceUsage>& usages, int32_t position);
