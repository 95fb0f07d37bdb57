#pragma once
// The analyzer's resource vocabulary of each instruction-set generation: the
// name and kind of every resource id (the id is the position in the table),
// and the 32 numbered special-register ranges an operand can name.

#include <cstddef>
#include <cstdint>
#include <string>

// Kinds of a resource name; a clash on a kind-1 resource reads "written",
// on any other "used".
inline constexpr uint32_t RESOURCE_KIND_PLAIN = 0;     // unit, port, marker, shared resource
inline constexpr uint32_t RESOURCE_KIND_REGISTER = 1;  // register, lane, "dcu", special register
inline constexpr uint32_t RESOURCE_KIND_MEMORY = 2;    // "mem"

struct ResourceName {
    const char* name;
    uint32_t kind;
};

struct ResourceNameTable {
    const ResourceName* begin;
    const ResourceName* end;

    size_t size() const { return static_cast<size_t>(end - begin); }
    const ResourceName& operator[](size_t id) const { return begin[id]; }
};

// The ids first to last, both included, that a special-register name covers;
// "--" with 0..0 holds a position that has no register.
struct NamedResourceRange {
    std::string name;
    uint32_t first;
    uint32_t last;
};

struct NamedResourceRangeTable {
    const NamedResourceRange* begin;
    const NamedResourceRange* end;

    size_t size() const { return static_cast<size_t>(end - begin); }
    const NamedResourceRange& operator[](size_t position) const { return begin[position]; }
};

inline constexpr size_t NAMED_RANGE_COUNT = 32;

// 251 names.
const ResourceNameTable& resourceNamesGenA();
// 655 names.
const ResourceNameTable& resourceNamesGenB();
const NamedResourceRangeTable& namedRangesGenA();
const NamedResourceRangeTable& namedRangesGenB();
