#pragma once
// Whether the analyzer's tables would read an operand otherwise than the
// field that encoded it: the encoder then hands the analyzer the operand
// respelled as it read it (AsmInstruction::analyzedOperandSpans).

#include "assembler/register_role.h"
#include "common/register_token.h"

// A part the tables read otherwise even when it is spelled as they spell
// it: a vector half written as a digit is a lane to them, and an inverted
// element other than 0 and 1 stores what element 1 stores.
inline bool partReadOtherwise(const RegisterToken& token, RegisterRole role) {
    if (role == RegisterRole::VECTOR_HALF) {
        return token.selector != 'L' && token.selector != 'H';
    }
    if (role == RegisterRole::ELEMENT_INVERTED) {
        return token.selectorNumber > 1;
    }
    return false;
}
