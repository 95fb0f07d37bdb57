#pragma once
// The analyzer's resource vocabulary of each instruction-set generation: the
// name and kind of every resource id (the id is the position in the table),
// the index of the names and the ids the analyzer knows by name, and the 32
// numbered special-register ranges an operand can name. The names are
// described by their builders (analyzer/tables/resource_name_builders.h);
// the build writes them, with their index, as constant data
// (tools/resource_table_emission.cpp), so a run neither makes nor sorts them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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
    std::string_view name;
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

// A name with its id, as the index of the names holds them.
struct NamedResourceId {
    std::string_view name;
    int32_t id;
};

// The registers "I0" .. "I31" and "V0" .. "V31".
inline constexpr size_t PLAIN_REGISTER_NAMES = 32;

struct ResourceVocabulary {
    ResourceNameTable names;
    // Every name with its id, in name order (byte order), then id order:
    // the names that begin with a text lie together there, and the first
    // entry of a name holds its lowest id.
    std::span<const NamedResourceId> namesInOrder;
    // For each id, whether it is a register-file read port ("IRFrp0", ...).
    std::span<const bool> readPorts;
    // Whether some name is written in decimal digits alone.
    bool digitNamesExist;
    // The ids of "I0" .. "I31", then of "V0" .. "V31".
    std::array<std::array<int32_t, PLAIN_REGISTER_NAMES>, 2> plainRegisterIds;
    // The ids of "mem", "B_LBEG", "B_LEND", "B_RFB" and "B_SREPS".
    int32_t memId;
    int32_t loopBegin;
    int32_t loopEnd;
    int32_t loopLast;
    int32_t shortRepeats;
};

extern const ResourceVocabulary resourceVocabularyGenA;
extern const ResourceVocabulary resourceVocabularyGenB;

// 251 names.
const ResourceNameTable& resourceNamesGenA();
// 655 names.
const ResourceNameTable& resourceNamesGenB();
const NamedResourceRangeTable& namedRangesGenA();
const NamedResourceRangeTable& namedRangesGenB();
