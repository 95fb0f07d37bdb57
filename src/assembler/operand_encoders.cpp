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

std::string upperCased(const std::string& text) {
    std::string upper(text);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}
