#include "assembler/operand_encoders.h"

#include <cctype>

uint64_t fieldMaximum(int32_t width) {
    if (width <= 0) {
        return 0;
    }
    if (width >= 32) {
        return 0xFFFFFFFFull;
    }
    return (uint64_t{1} << width) - 1;
}

uint64_t appendField(uint64_t word, int32_t width, uint64_t value) {
    if (width <= 0) {
        return word;
    }
    if (width >= 64) {
        return value;
    }
    return (word << width) | (value & ((uint64_t{1} << width) - 1));
}

// Operands are ASCII (the reader refuses other bytes outside strings), so a
// plain letter shift does what toupper does, without a call per byte.
std::string upperCased(const std::string& text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}
