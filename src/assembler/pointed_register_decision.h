#pragma once
// A register field decided from the operand's reading and the field's kind
// alone, without a text: a whole register, or one written with a point
// ("V3.1", "I2.L", "V3.10"), against the kind's file and role.

#include <cstdint>

#include "assembler/field_kinds.h"
#include "assembler/operand_encoders.h"
#include "assembler/register_role.h"
#include "assembler/operand_reading.h"

// An inverted element field holds 1 for element 0 and 0 for every other
// element number (V5.3 as V5.1): what it stores, not the element number,
// is what must fit the field.
inline uint32_t storedSelector(RegisterRole role, uint32_t value) {
    if (role != RegisterRole::ELEMENT_INVERTED) return value;
    return value == 0 ? 1 : 0;
}

// What a field of that role stores for the selector: VALUE_READ, or
// SELECTOR_REFUSED when the general road refuses it without a message (a
// mismatch), or SELECTOR_REPORTED when it logs one.
enum class SelectorReading : uint8_t { VALUE_READ, SELECTOR_REFUSED, SELECTOR_REPORTED };

inline SelectorReading readSelector(RegisterRole role, const PointedRegister& pointed, uint32_t& value) {
    const char selector = pointed.selector;
    const bool isDigits = selector == 0 || isDecimalDigit(selector);
    const bool isHigh = selector == 'H' || selector == '1';
    const bool isLow = selector == 'L' || selector == '0';
    switch (role) {
    case RegisterRole::WHOLE: return SelectorReading::SELECTOR_REFUSED;
    case RegisterRole::PAIR: value = pointed.number; return SelectorReading::VALUE_READ;
    case RegisterRole::ELEMENT:
    case RegisterRole::ELEMENT_INVERTED:
        if (!isDigits) {
            return SelectorReading::SELECTOR_REFUSED;
        }
        value = pointed.selectorNumber;
        return SelectorReading::VALUE_READ;
    case RegisterRole::INTEGER_ELEMENT:
        if (selector < '0' || selector > '3') {
            return SelectorReading::SELECTOR_REFUSED;
        }
        value = pointed.selectorNumber;
        return SelectorReading::VALUE_READ;
    case RegisterRole::VECTOR_HALF:
    case RegisterRole::INTEGER_HALF:
    case RegisterRole::INTEGER_HALF_LOW_TWO:
        if (isHigh) {
            value = 1;
        } else if (isLow) {
            value = role == RegisterRole::INTEGER_HALF ? 0 : 2;
        } else {
            return SelectorReading::SELECTOR_REPORTED;
        }
        return SelectorReading::VALUE_READ;
    }
    return SelectorReading::SELECTOR_REPORTED;
}

// A register of the other file, a point where the kind wants none or none
// where it wants one, or a text that cannot name a register at all, in a
// row that is not the last: the row is passed over without a message (an
// earlier row mostly takes a register where a later one takes an
// immediate). Whatever fits is placed. Everything else may report and is
// left to the general road; so is every field under "-ccwarnings", where a
// reserved name is reported whatever the field makes of it.
inline RegisterDecision decideRegister(const OperandReading& reading, FieldKind fieldKind, int32_t width, bool lastVariant,
                                bool ccWarnings, uint64_t& bits) {
    const PointedFieldKind kind = registerKindOf(fieldKind);
    const uint64_t maximum = fieldMaximum(width);
    if (reading.whole.letter != 0 && !ccWarnings && kind.letter != 0) {
        const bool sameFile = reading.whole.letter == kind.letter;
        if (sameFile && kind.role == RegisterRole::WHOLE) {
            if (reading.whole.number > maximum) {
                return RegisterDecision::REPORTING;  // too large for the field: reported
            }
            bits = reading.whole.number;
            return RegisterDecision::PLACED;
        }
        return lastVariant ? RegisterDecision::REPORTING : RegisterDecision::PASS_ROW;
    }
    if (!lastVariant && reading.cannotNameRegister()) {
        return RegisterDecision::PASS_ROW;
    }
    if (ccWarnings || kind.letter == 0) {
        return RegisterDecision::REPORTING;
    }
    if (reading.pointed.letter == 0) {
        return RegisterDecision::REPORTING;
    }
    uint32_t value = 0;
    const SelectorReading selector = reading.pointed.letter == kind.letter
                                         ? readSelector(kind.role, reading.pointed, value)
                                         : SelectorReading::SELECTOR_REFUSED;
    if (selector == SelectorReading::SELECTOR_REFUSED && !lastVariant) {
        return RegisterDecision::PASS_ROW;
    }
    if (selector != SelectorReading::VALUE_READ) {
        return RegisterDecision::REPORTING;
    }
    const uint32_t stored = storedSelector(kind.role, value);
    if (stored > maximum) {
        return RegisterDecision::REPORTING;
    }
    bits = stored;
    return RegisterDecision::PLACED;
}

// The register kinds' one rule for a row: decided from the reading, the
// text read only by a field that may report.
inline FieldResult encodeRegister(const FieldTrial& trial, uint64_t& word) {
    uint64_t bits = 0;
    switch (decideRegister(trial.reading, trial.field.kind, trial.field.width, trial.lastVariant, trial.ccWarnings,
                           bits)) {
    case RegisterDecision::PLACED: word = appendField(word, trial.field.width, bits); return FIELD_ENCODED;
    case RegisterDecision::PASS_ROW: return FIELD_MISMATCH;
    case RegisterDecision::REPORTING: break;
    }
    return encodeRegisterInGeneral(trial, word);
}
