#pragma once
// The builders of the analyzer's resource names, one per instruction-set
// generation: every name with its kind, the position being the id. The
// build runs them to write the constant name tables and their index
// (tools/resource_table_emission.cpp).

#include <cstdint>
#include <string>
#include <vector>

struct BuiltResourceName {
    std::string name;
    uint32_t kind;
};

std::vector<BuiltResourceName> makeResourceNamesGenA();
std::vector<BuiltResourceName> makeResourceNamesGenB();
