#pragma once
// The operand field encoders. Each takes one field of the encoding variant
// being tried, with the operand text it reads, and answers one of three
// ways: encoded (the field's bits are appended to the word), mismatch (the
// variant does not fit; only the last variant reports why), or error (a
// message is logged and the instruction fails whatever variants remain).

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

// word << width | value, the value cut to the width; a width of 64 or more
// leaves only the value's bits.
inline uint64_t appendField(uint64_t word, int32_t width, uint64_t value) {
    if (width <= 0) {
        return word;
    }
    if (width >= 64) {
        return value;
    }
    return (word << width) | (value & ((uint64_t{1} << width) - 1));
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
FieldResult encodeImmediate(const FieldTrial& trial, uint64_t& word);
// Kinds beginning with "I" or "V": encodeRegister, inline in
// assembler/pointed_register_decision.h, decides from the reading and
// leaves to this the fields that may report, where the operand's text is
// quoted. It answers every operand as the reading's decision would.
FieldResult encodeRegisterInGeneral(const FieldTrial& trial, uint64_t& word);

// What a register field makes of an operand, from the operand's reading
// alone: its bits (PLACED, in `bits`, not yet shifted), the row passed over
// without a message (PASS_ROW: only in a row that is not the last), or
// REPORTING when the field must read the text, because it may report, which
// encodeRegisterInGeneral does. This is the one place of the register
// kinds' rules for the rows (assembler/pointed_register_decision.h).
enum class RegisterDecision : uint8_t { PLACED, PASS_ROW, REPORTING };
// "As" and "Av".
FieldResult encodeAccumulator(const FieldTrial& trial, uint64_t& word);
// "C", "N1".."N8", "O4", "W", "U", "M", "Z".
FieldResult encodeBracket(const FieldTrial& trial, uint64_t& word);
// "T", "E", "P", "F".
FieldResult encodeKeyword(const FieldTrial& trial, uint64_t& word);

// Under "-ccwarnings", logs the reserved-register error for the name.
void checkReservedRegister(const AsmInstruction& instruction, const std::string& registerName);
