#pragma once
// The analyzer's half of the tables the build writes: the rows of both
// instruction-set generations with their usages and facts, and each
// generation's resource names with their index.

#include <ostream>

// Writes the text of resource_tables.cpp.
void writeResourceTables(std::ostream& out);
