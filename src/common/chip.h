#pragma once
// Chip keywords ("cv6392", wildcard families such as "cv6x5x") turned into a
// value and a mask, so that a chip is tested against a model or a family with
// one masked comparison; and the names of the eight functional units.

#include <cstdint>
#include <string>
#include <vector>

// value: bits 0-2 family (1 "cv", 2 "kor", 0 "*"), bits 3-14 the codes of the
// four positions, bits 27-30 the wildcard flags of positions 4..1, bit 31 the
// wildcard family. mask: the three bits of every field that is not a wildcard.
struct ChipDescriptor {
    uint32_t value;
    uint32_t mask;

    constexpr ChipDescriptor() : value(0), mask(0x7FFF) {}
    constexpr ChipDescriptor(uint32_t chipValue, uint32_t chipMask) : value(chipValue), mask(chipMask) {}
    explicit ChipDescriptor(const char* keyword);

    // A user's chip text: an alias code name, else a keyword; chipNone when empty or invalid.
    static ChipDescriptor fromString(const char* text);
    static ChipDescriptor fromString(const std::string& text) { return fromString(text.c_str()); }

    // True when this chip (its value) agrees with the keyword on the keyword's mask.
    constexpr bool matches(const ChipDescriptor& keyword) const {
        return (value & keyword.mask) == (keyword.value & keyword.mask);
    }

    constexpr bool operator==(const ChipDescriptor&) const = default;
};

uint32_t parseChipKeyword(const char* keyword);
uint32_t chipMaskFromValue(uint32_t value);
// 0 when the texts are equal regardless of letter case (C locale), else the
// difference of the first unequal bytes as signed characters.
int32_t compareIgnoreCase(const char* a, const char* b);

inline constexpr ChipDescriptor chipCV6322{0x1249, 0x7FFF};
inline constexpr ChipDescriptor chipCV6392{0x1449, 0x7FFF};
inline constexpr ChipDescriptor chipCV6399{0x2449, 0x7FFF};
inline constexpr ChipDescriptor chipCV6792{0x1489, 0x7FFF};
inline constexpr ChipDescriptor chipCV6799{0x2489, 0x7FFF};
inline constexpr ChipDescriptor chipCV6712{0x1689, 0x7FFF};
inline constexpr ChipDescriptor chipCV6719{0x2689, 0x7FFF};
inline constexpr ChipDescriptor chipCV6752{0x1889, 0x7FFF};
inline constexpr ChipDescriptor chipCV6759{0x2889, 0x7FFF};
inline constexpr ChipDescriptor chipCV6x9x{0x28000409, 0xE3F};
inline constexpr ChipDescriptor chipCV6xxx{0x38000009, 0x3F};
inline constexpr ChipDescriptor chipCV63xx{0x18000049, 0x1FF};
inline constexpr ChipDescriptor chipCV639x{0x08000449, 0xFFF};
inline constexpr ChipDescriptor chipCV679x{0x08000489, 0xFFF};
inline constexpr ChipDescriptor chipCV67xx{0x18000089, 0x1FF};
inline constexpr ChipDescriptor chipCV6x1x{0x28000609, 0xE3F};
inline constexpr ChipDescriptor chipCV6x5x{0x28000809, 0xE3F};
inline constexpr ChipDescriptor chipKOR6x1x{0x2800060A, 0xE3F};
inline constexpr ChipDescriptor chipNone{0, 0x7FFF};

struct ChipAlias {
    const char* name;
    ChipDescriptor chip;
};

// Code names accepted in place of a keyword.
inline constexpr ChipAlias chipAliasTable[] = {
    {"ombrith", chipCV6752},
};

// Instruction-set generations: A for cv6322 and the cv6x9x family, B for the
// cv6x1x and cv6x5x families.
inline bool isGenerationA(const ChipDescriptor& chip) {
    return chip.matches(chipCV6322) || chip.matches(chipCV6x9x);
}
inline bool isGenerationB(const ChipDescriptor& chip) {
    return chip.matches(chipCV6x1x) || chip.matches(chipCV6x5x);
}

// Core variants named after the chip keyword ("cv6752-nn").
inline constexpr int32_t chipVariantClassic = 0;
inline constexpr int32_t chipVariantNN = 1;

struct ChipVariant {
    bool found;
    int32_t value;
};

// Looks a variant name up in any letter case: "classic" 0, "nn" 1.
ChipVariant parseChipVariant(const std::string& text);

// The functional units in encoder order; a unit's position is its UnitId.
enum UnitId : uint32_t {
    UNIT_BRU = 0,
    UNIT_CMU = 1,
    UNIT_IAU = 2,
    UNIT_LSU0 = 3,
    UNIT_LSU1 = 4,
    UNIT_PEU = 5,
    UNIT_SAU = 6,
    UNIT_VAU = 7,
    UNIT_NONE = 8,
};

inline constexpr uint32_t unitCount = 8;

extern const std::vector<std::string> UnitNames;
