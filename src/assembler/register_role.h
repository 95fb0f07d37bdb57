#pragma once
// What a register field does with an operand written with a point, by the
// letters of its kind.

#include <cstdint>

enum class RegisterRole : uint8_t {
    WHOLE,                 // no point allowed; the register number
    PAIR,                  // point required; the register number before it
    ELEMENT,               // point required; the element number after it
    ELEMENT_INVERTED,      // as ELEMENT, stored as 1 for element 0, else 0
    INTEGER_ELEMENT,       // point required; exactly one digit 0 to 3 after it
    VECTOR_HALF,           // point required; exactly H/1 give 1, L/0 give 2
    INTEGER_HALF,          // point required; exactly H/1 give 1, L/0 give 0
    INTEGER_HALF_LOW_TWO,  // point required; exactly H/1 give 1, L/0 give 2
};

// A register kind's file letter and role. A letter of 0: the kind is none
// of the register encoder's.
struct PointedFieldKind {
    char letter = 0;
    RegisterRole role = RegisterRole::WHOLE;
};
