#pragma once
// The kinds of field an encoding row is made of. The row builders write a
// kind as its short text ("IR", "0x", "N4", ...); the tables the assembler
// reads carry the enumerator, so that no run reads those letters. The text
// stays the kind's name in listings of the rows and in the messages that
// quote the form a field expects.

#include <array>
#include <cstdint>
#include <string_view>

enum class FieldKind : uint8_t {
    CONSTANT,             // "D": the row's constant bits
    ZEROS,                // "X": zero bits
    IMMEDIATE,            // "0x": unsigned
    IMMEDIATE_SIGNED,     // "0X": signed when written in decimal
    IMMEDIATE_INCREMENT,  // "0xi": stored minus one
    IMMEDIATE_LOG2,       // "0xl": a power of two stored as its logarithm
    IMMEDIATE_NONZERO,    // "0xp": not zero
    INTEGER_READ,         // "IR"
    INTEGER_WRITE,        // "IW"
    VECTOR_READ,          // "VR"
    VECTOR_WRITE,         // "VW"
    INTEGER_PAIR_READ,    // "IRR"
    INTEGER_PAIR_WRITE,   // "IRW"
    VECTOR_PAIR_READ,     // "VRR"
    VECTOR_PAIR_WRITE,    // "VRW"
    INTEGER_ELEMENT,      // "IE"
    VECTOR_ELEMENT,       // "VE"
    VECTOR_ELEMENT_INVERTED,  // "VEI"
    VECTOR_HALF,          // "VH"
    INTEGER_HALF,         // "IH"
    INTEGER_HALF_LOW_TWO,  // "IHL"
    SCALAR_ACCUMULATOR,   // "As"
    VECTOR_ACCUMULATOR,   // "Av"
    CMB_MASK,             // "C"
    SIGN_MASK_1,          // "N1"
    SIGN_MASK_2,          // "N2"
    SIGN_MASK_4,          // "N4"
    SIGN_MASK_8,          // "N8"
    SWIZZLE_OPERATION_4,  // "O4"
    SWIZZLE_4,            // "W"
    SWIZZLE_OCT_4,        // "U"
    SWIZZLE_MIX_4,        // "M"
    SWIZZLE_OCT_8,        // "Z"
    SPECIAL_REGISTER,     // "T"
    MEMORY_SEGMENT,       // "E"
    CONDITION,            // "P"
    FLOAT_CONSTANT,       // "F"
    BRANCH_SIZE,          // "BS": the branch's byte count, filled in later
    UNKNOWN,              // a text that names no kind: the field is passed over
};

inline constexpr size_t FIELD_KIND_COUNT = static_cast<size_t>(FieldKind::UNKNOWN) + 1;

// Each kind's text, in enumerator order.
inline constexpr std::array<std::string_view, FIELD_KIND_COUNT> FIELD_KIND_TEXTS = {
    "D",  "X",  "0x",  "0X", "0xi", "0xl", "0xp", "IR", "IW", "VR", "VW", "IRR", "IRW",
    "VRR", "VRW", "IE", "VE", "VEI", "VH", "IH", "IHL", "As", "Av", "C", "N1", "N2",
    "N4", "N8", "O4", "W",  "U",  "M",  "Z",  "T",  "E",  "P",  "F",  "BS", "?",
};

constexpr std::string_view fieldKindText(FieldKind kind) { return FIELD_KIND_TEXTS[static_cast<size_t>(kind)]; }

// The kind a builder's text names; UNKNOWN for any other text.
constexpr FieldKind fieldKindOf(std::string_view text) {
    for (size_t position = 0; position + 1 < FIELD_KIND_COUNT; ++position) {
        if (FIELD_KIND_TEXTS[position] == text) return static_cast<FieldKind>(position);
    }
    return FieldKind::UNKNOWN;
}
