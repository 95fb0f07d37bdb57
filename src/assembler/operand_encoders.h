#pragma once
// The operand field encoders. Each takes one field of the encoding variant
// being tried, with the operand it reads, and answers one of three ways:
// encoded (with the field's value, cut to its width; the caller places it
// at the field's shift), mismatch (the variant does not fit; only the last
// variant reports why), or error (a message is logged and the instruction
// fails whatever variants remain).

#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/asm_instruction.h"
#include "assembler/field_kinds.h"
#include "isa/encoding_entry.h"

enum FieldResult : int32_t {
    FIELD_ENCODED = 0,
    FIELD_MISMATCH = 1,
    FIELD_ERROR = 2,
};

struct FieldTrial {
    const AsmInstruction& instruction;  // as parsed
    EncodingAttempt& attempt;           // what the encoding produces: relocation tags, warnings given
    const RowField& field;
    std::string_view operand;           // the text the field reads, as written: for messages and names
    const OperandReading& reading;      // what the split read that text as
    bool lastVariant;                   // mismatches are reported only here
    bool ccWarnings;                    // "-ccwarnings": reserved registers are reported

    // "I<regNo>", "V<regNo>.<subregNo>", or the kind: only messages need it.
    std::string_view expectedFormat() const { return expectedFormatOf(field.kind); }
};

// The value cut to the field's width: 0 for no width, the whole value for
// 64 bits or more.
inline uint64_t fieldValue(int32_t width, uint64_t value) {
    if (width <= 0) {
        return 0;
    }
    if (width >= 64) {
        return value;
    }
    return value & ((uint64_t{1} << width) - 1);
}

// The largest value of an unsigned field: 2^width - 1 (all ones from 32 up).
inline uint64_t fieldMaximum(int32_t width) {
    if (width <= 0) {
        return 0;
    }
    if (width >= 32) {
        return 0xFFFFFFFFull;
    }
    return (uint64_t{1} << width) - 1;
}

std::string upperCased(std::string_view text);

// Warning 23 for "SLICE_LOCAL", given once per instruction: every variant
// that reads the name would give it again.
void warnIfSliceLocalOnce(const AsmInstruction& instruction, EncodingAttempt& attempt, std::string_view name);

// Kinds beginning with "0": 0x, 0X, 0xi, 0xl, 0xp.
FieldResult encodeImmediate(const FieldTrial& trial, uint64_t& bits);
// Kinds beginning with "I" or "V": encodeRegister, inline in
// assembler/register_field.h.
// "As" and "Av".
FieldResult encodeAccumulator(const FieldTrial& trial, uint64_t& bits);
// "C", "N1".."N8", "O4", "W", "U", "M", "Z".
FieldResult encodeBracket(const FieldTrial& trial, uint64_t& bits);
// "T", "E", "P", "F".
FieldResult encodeKeyword(const FieldTrial& trial, uint64_t& bits);

