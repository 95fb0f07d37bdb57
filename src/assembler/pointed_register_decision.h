#pragma once
// A register written with a point ("V3.1", "I2.L", "V3.10") against a
// register field, decided from the operand's reading and the field's file
// and role alone, without a text.

#include <cstdint>

#include "assembler/operand_encoders.h"
#include "assembler/register_role.h"
#include "assembler/register_text.h"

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

// The outcomes that log nothing, with "-ccwarnings" off and a kind of the
// register encoder's: a register of the other file, or a point the role
// refuses, in a variant that is not the last one (a mismatch), and a point
// whose parts fit the field (encoded, its bits appended to the word). False
// leaves the field to the register encoder's general road.
inline bool decidePointedInField(const PointedRegister& pointed, PointedFieldKind kind, int32_t width,
                                 bool lastVariant, uint64_t& word, FieldResult& result) {
    uint32_t value = 0;
    const SelectorReading reading =
        pointed.letter == kind.letter ? readSelector(kind.role, pointed, value) : SelectorReading::SELECTOR_REFUSED;
    if (reading == SelectorReading::SELECTOR_REFUSED && !lastVariant) {
        result = FIELD_MISMATCH;
        return true;
    }
    if (reading != SelectorReading::VALUE_READ) {
        return false;
    }
    const uint32_t stored = storedSelector(kind.role, value);
    if (stored > fieldMaximum(width)) {
        return false;
    }
    word = appendField(word, width, stored);
    result = FIELD_ENCODED;
    return true;
}
