#pragma once
// Register fields: whole registers ("IR", "IW", "VR", "VW"), the register of
// an operand written with a point ("IRR", "IRW", "VRR", "VRW"), and the part
// after the point: an element ("IE", "VE", "VEI") or a half ("IH", "IHL",
// "VH"), which describe the operand of the register field before them.
// Every rule of these kinds is in decideRegisterField, which reads only the
// operand's register token; the text is read only to be quoted.

#include <cstdint>

#include "assembler/field_kinds.h"
#include "assembler/operand_encoders.h"
#include "assembler/operand_reading.h"
#include "assembler/register_role.h"

// What a register field makes of an operand.
enum class RegisterVerdict : uint8_t {
    PLACED,                // the stored value fits the field
    NOT_THE_REGISTER,      // no register name, or not of the kind's file or shape: passed over
    NO_VECTOR_ELEMENT,     // a vector register with a point where the kind wants none, or none where it wants one
    BAD_VECTOR_HALF,       // a vector half other than H, L, 1 or 0: an error
    BAD_INTEGER_HALF,      // an integer half other than H, L, 1 or 0: reported, then passed over
    TOO_LARGE,             // the stored value does not fit the field: an error
};

// An inverted element field holds 1 for element 0 and 0 for every other
// element number (V5.3 as V5.1): what it stores, not the element number,
// is what must fit the field.
inline uint32_t storedSelector(RegisterRole role, uint32_t value) {
    if (role != RegisterRole::ELEMENT_INVERTED) return value;
    return value == 0 ? 1 : 0;
}

// The value a half selector stores: H or 1 give 1; L or 0 give 0 for an
// integer half and 2 for the others. False for any other selector.
inline bool readHalf(RegisterRole role, char selector, uint32_t& value) {
    if (selector == 'H' || selector == '1') {
        value = 1;
        return true;
    }
    if (selector == 'L' || selector == '0') {
        value = role == RegisterRole::INTEGER_HALF ? 0 : 2;
        return true;
    }
    return false;
}

// The rules of the register kinds for one field. `stored` is what the field
// stores, for PLACED and TOO_LARGE.
[[gnu::always_inline]] inline RegisterVerdict decideRegisterField(const RegisterToken& token, FieldKind fieldKind, int32_t width,
                                           uint32_t& stored) {
    const PointedFieldKind kind = registerKindOf(fieldKind);
    if (token.letter == 0 || token.letter != kind.letter) {
        return RegisterVerdict::NOT_THE_REGISTER;
    }
    if (token.pointed() != (kind.role != RegisterRole::WHOLE)) {
        return kind.letter == 'V' ? RegisterVerdict::NO_VECTOR_ELEMENT : RegisterVerdict::NOT_THE_REGISTER;
    }
    uint32_t value = 0;
    switch (kind.role) {
    case RegisterRole::WHOLE:
    case RegisterRole::PAIR: value = token.number; break;
    case RegisterRole::ELEMENT:
    case RegisterRole::ELEMENT_INVERTED:
        // The number after the point, which begins with a digit ("V5.3",
        // "V5.12", "V5.0x3").
        if (token.selectorDigits == 0) {
            return RegisterVerdict::NOT_THE_REGISTER;
        }
        value = token.selectorNumber;
        break;
    case RegisterRole::INTEGER_ELEMENT:
        // Exactly one digit 0 to 3, so that "I3.12" is not element 1.
        if (token.selector < '0' || token.selector > '3') {
            return RegisterVerdict::NOT_THE_REGISTER;
        }
        value = token.selectorNumber;
        break;
    case RegisterRole::VECTOR_HALF:
        if (!readHalf(kind.role, token.selector, value)) {
            return RegisterVerdict::BAD_VECTOR_HALF;
        }
        break;
    case RegisterRole::INTEGER_HALF:
    case RegisterRole::INTEGER_HALF_LOW_TWO:
        if (!readHalf(kind.role, token.selector, value)) {
            return RegisterVerdict::BAD_INTEGER_HALF;
        }
        break;
    }
    stored = storedSelector(kind.role, value);
    return stored > fieldMaximum(width) ? RegisterVerdict::TOO_LARGE : RegisterVerdict::PLACED;
}

// One register field tried in one row: the operand it reads (by its
// position in the instruction) and the row's place among the mnemonic's.
struct RegisterFieldTrial {
    const AsmInstruction& instruction;
    int32_t position;
    const RowField& field;
    bool lastVariant;  // refusals are reported only here
    bool ccWarnings;   // "-ccwarnings": reserved registers are reported
};

// The messages of the field for the verdict, built from the operand's
// text: under "-ccwarnings" a reserved name, then what the verdict reports
// (the refusals only in the last row).
void reportRegisterField(const RegisterFieldTrial& trial, RegisterVerdict verdict, uint32_t stored);

// The register kinds' field: its value, unshifted, in `bits`. Decided from
// the operand's reading; the text is read only by a field that reports.
[[gnu::always_inline]] inline FieldResult encodeRegister(const RegisterFieldTrial& trial, uint64_t& bits) {
    uint32_t stored = 0;
    const RegisterVerdict verdict = decideRegisterField(trial.instruction.readingAt(trial.position).registerToken,
                                                        trial.field.kind, trial.field.width, stored);
    switch (verdict) {
    case RegisterVerdict::PLACED:
        if (trial.ccWarnings) {
            reportRegisterField(trial, verdict, stored);
        }
        bits = stored;
        return FIELD_ENCODED;
    case RegisterVerdict::NOT_THE_REGISTER:
    case RegisterVerdict::NO_VECTOR_ELEMENT:
        if (trial.lastVariant || trial.ccWarnings) {
            reportRegisterField(trial, verdict, stored);
        }
        return FIELD_MISMATCH;
    case RegisterVerdict::BAD_INTEGER_HALF: reportRegisterField(trial, verdict, stored); return FIELD_MISMATCH;
    case RegisterVerdict::BAD_VECTOR_HALF:
    case RegisterVerdict::TOO_LARGE: reportRegisterField(trial, verdict, stored); return FIELD_ERROR;
    }
    return FIELD_MISMATCH;
}
