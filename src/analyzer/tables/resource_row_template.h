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

namespace brace_forms {

// Spells out one form from `position` on after `spelled`, which it leaves as
// it found it.
template <typename Visit>
void spellFrom(std::string_view form, size_t position, std::string& spelled, Visit& visit) {
    const size_t open = form.find('{', position);
    const size_t close = open == std::string_view::npos ? open : form.find('}', open);
    const size_t kept = spelled.size();
    if (close == std::string_view::npos) {
        spelled.append(form.substr(position));
        visit(std::string_view(spelled));
        spelled.resize(kept);
        return;
    }
    spelled.append(form.substr(position, open - position));
    const size_t withLiteral = spelled.size();
    const std::string_view inside = form.substr(open + 1, close - open - 1);
    size_t start = 0;
    while (true) {
        const size_t comma = inside.find(',', start);
        spelled.append(inside.substr(start, comma == std::string_view::npos ? comma : comma - start));
        spellFrom(form, close + 1, spelled, visit);
        spelled.resize(withLiteral);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    spelled.resize(kept);
}

}  // namespace brace_forms

// Every text that the brace forms spell out, in reading order: the forms from
// left to right, and in each form the leftmost brace varying slowest. A brace
// without its closing partner is kept as text. Forms are separated by blanks
// and commas outside braces. Each text is handed over as a view that lasts
// for the call only: no text is built but in one buffer.
template <typename Visit>
void forEachBraceForm(std::string_view forms, Visit&& visit) {
    std::string spelled;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= forms.size(); ++i) {
        const char c = i < forms.size() ? forms[i] : ' ';
        if (c == '{') ++depth;
        if (c == '}' && depth > 0) --depth;
        const bool separator = i == forms.size() || (depth == 0 && (c == ' ' || c == ','));
        if (!separator) continue;
        if (i > start) brace_forms::spellFrom(forms.substr(start, i - start), 0, spelled, visit);
        start = i + 1;
    }
}

// A copy of the text that lives until the end of the process; equal texts
// share one copy.
const char* internRowText(std::string_view text);

std::vector<ResourceUsage> makeUsages(std::initializer_list<ResRowUsage> usages);

// Appends the rows of the templates, template by template, each template's
// rows in the order of its mnemonics.
void appendTemplateRows(ResourceRecords& rows, std::span<const ResRowTemplate> templates);
