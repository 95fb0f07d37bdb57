#pragma once
// The notation in which the resource rows are written. One table line is a
// template: brace forms of mnemonics ("VAU.{ADD,SUB}.{F32,F16}"), the flags,
// the operand signature and the usages. It stands for one row per mnemonic
// that the brace forms spell out, all with the same flags, signature and
// usages. A usage reads like "-1:3 W 2" or "CCCMU0..CCCMU7 R 0":
//   {Rel(3), W, 2}, {{CCCMU0, CCCMU7}, R, 0}, {LSU0, O, {0, 1}}.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/instr_resource_record.h"

// Access letters: O occupy, R read, W write, RW read then write, WL and WH
// write the low or the high half.
enum ResRowAccess : int32_t {
    O = OCCUPY,
    R = READ,
    W = WRITE,
    RW = READ_WRITE,
    WL = WRITE_LOW,
    WH = WRITE_HIGH,
};

// The ids a usage names: one id, an inclusive range, or an operand-relative
// placeholder (first -1 or -3, last the extent).
struct ResRowIds {
    int32_t first;
    int32_t last;
    constexpr ResRowIds(int32_t id) : first(id), last(id) {}
    constexpr ResRowIds(int32_t firstId, int32_t lastId) : first(firstId), last(lastId) {}
};

// "-1:e": the operand's own id and the e ids after it.
static constexpr ResRowIds Rel(int32_t extent) { return {-1, extent}; }
// "-3:e": the same, starting two ids after the operand's own id.
static constexpr ResRowIds RelPlus2(int32_t extent) { return {-3, extent}; }

// A cycle, or an inclusive range of cycles, counted from the issue cycle.
struct ResRowCycles {
    int32_t from;
    int32_t to;
    constexpr ResRowCycles(int32_t cycle) : from(cycle), to(cycle) {}
    constexpr ResRowCycles(int32_t fromCycle, int32_t toCycle) : from(fromCycle), to(toCycle) {}
};

struct ResRowUsage {
    ResRowIds ids;
    ResRowAccess kind;
    ResRowCycles cycles;
};

struct ResRowTemplate {
    const char* mnemonics;  // brace forms, separated by blanks or commas outside braces
    InstrFlags flags;
    const char* signature;
    std::initializer_list<ResRowUsage> usages;
};

// Every text that the brace forms spell out, in reading order: the forms from
// left to right, and in each form the leftmost brace varying slowest. A brace
// without its closing partner is kept as text.
std::vector<std::string> expandBraceForms(std::string_view forms);

// A copy of the text that lives until the end of the process; equal texts
// share one copy.
const char* internRowText(std::string_view text);

std::vector<ResourceUsage> makeUsages(std::initializer_list<ResRowUsage> usages);

// Appends the rows of the templates, template by template, each template's
// rows in the order of its mnemonics.
void appendTemplateRows(ResourceRecords& rows, std::span<const ResRowTemplate> templates);
