// Generation-A SAU and VAU rows of ABS and of the accumulate families: ACC*
// add a register into the unit's accumulator, MAC* multiply two registers
// into it, and the W forms also write the result to a register. The
// accumulator is chosen by the mnemonic alone, no field names it.

#include <span>
#include <string_view>
#include <vector>

#include "isa/gen_a_sau_vau_rows.h"

enum class SauVauAccumulateLayout { Abs, Acc, AccWrite, Mac, MacWrite };

// z marks the families ending in Z, n the negating ones.
struct SauVauAccumulateFamily {
    std::string_view name;
    SauVauAccumulateLayout layout;
    int32_t zBit;
    int32_t nBit;
    int32_t sauOpcode;
};

static const SauVauAccumulateFamily kAccumulateFamilies[] = {
    {"ABS", SauVauAccumulateLayout::Abs, 0, 0, 4652},
    {"ACCN", SauVauAccumulateLayout::Acc, 0, 1, 2332},
    {"ACCNW", SauVauAccumulateLayout::AccWrite, 0, 1, 2348},
    {"ACCNZ", SauVauAccumulateLayout::Acc, 1, 1, 2332},
    {"ACCP", SauVauAccumulateLayout::Acc, 0, 0, 2332},
    {"ACCPW", SauVauAccumulateLayout::AccWrite, 0, 0, 2348},
    {"ACCPZ", SauVauAccumulateLayout::Acc, 1, 0, 2332},
    {"MACN", SauVauAccumulateLayout::Mac, 0, 1, 6204},
    {"MACNW", SauVauAccumulateLayout::MacWrite, 0, 0, 6716},
    {"MACNZ", SauVauAccumulateLayout::Mac, 1, 1, 6204},
    {"MACP", SauVauAccumulateLayout::Mac, 0, 0, 6204},
    {"MACPW", SauVauAccumulateLayout::MacWrite, 0, 0, 6460},
    {"MACPZ", SauVauAccumulateLayout::Mac, 1, 0, 6204},
};

// Every family has all eight; ABS has the first five.
static const std::string_view kAccumulateSuffixes[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8"};
static constexpr size_t kAbsSuffixCount = 5;

static std::vector<EncodingField> accumulateFields(const SauVauUnit& unit, const SauVauAccumulateFamily& family,
                                                   const SauVauTypeCodes& type) {
    const char* r = unit.read;
    const char* w = unit.write;
    const int32_t s = type.size, f = type.fBit, i = type.iBit, z = family.zBit, n = family.nBit;
    const int32_t op = unit.opcode(family.sauOpcode);
    switch (family.layout) {
    case SauVauAccumulateLayout::Abs:
        return {{"D", s, 2}, {"D", f, 1}, {"X", 0, 2}, {w, 0, 5}, {r, 1, 5}, {"D", op, 13}};
    case SauVauAccumulateLayout::Acc:
        return {{"D", f, 1}, {"D", z, 1}, {"D", n, 1}, {"D", s, 2}, {"D", i, 1}, {r, 0, 5}, {"D", op, 13}};
    case SauVauAccumulateLayout::AccWrite:
        return {{"D", s, 2}, {"D", f, 1}, {"D", i, 1}, {"D", n, 1}, {w, 0, 5}, {r, 1, 5}, {"D", op, 13}};
    case SauVauAccumulateLayout::Mac:
        return {{"D", s, 2}, {"D", f, 1}, {"D", i, 1}, {r, 1, 5}, {"D", z, 1},
                {"D", n, 1}, {"X", 0, 3}, {r, 0, 5}, {"D", op, 13}};
    case SauVauAccumulateLayout::MacWrite:
        return {{"D", s, 2}, {"D", f, 1}, {"D", i, 1}, {r, 2, 5}, {w, 0, 5}, {r, 1, 5}, {"D", op, 13}};
    }
    return {};
}

bool appendSauVauAccumulateFamily(EncodingTable& table, const SauVauUnit& unit, std::string_view name) {
    for (const SauVauAccumulateFamily& family : kAccumulateFamilies) {
        if (family.name != name) continue;
        std::span<const std::string_view> suffixes(kAccumulateSuffixes);
        if (family.layout == SauVauAccumulateLayout::Abs) suffixes = suffixes.first(kAbsSuffixCount);
        for (std::string_view suffix : suffixes)
            table.emplace_back(sauVauMnemonic(unit, family.name, suffix),
                               accumulateFields(unit, family, sauVauTypeCodes(suffix)));
        return true;
    }
    return false;
}
