#pragma once
// An operand's text read as a whole register in the plainest way. The
// assembler reads every operand so once; the analyzer takes the readings
// with the texts, and need not read those operands again.

#include <cstddef>
#include <cstdint>

// How many operands, the first ones, are read so.
inline constexpr size_t PLAIN_REGISTER_READINGS = 8;

// An operand that names a whole register in the plainest way: one letter
// (I or V, either case) and one or two digits, at most 31. The letter is 0
// for every other operand.
struct PlainRegisterOperand {
    char letter = 0;
    uint8_t number = 0;
};

inline PlainRegisterOperand plainRegisterOf(const char* text, size_t size) {
    if (size < 2 || size > 3) {
        return {};
    }
    const char letter = static_cast<char>(text[0] & ~0x20);
    if (letter != 'I' && letter != 'V') {
        return {};
    }
    uint32_t number = static_cast<uint32_t>(static_cast<unsigned char>(text[1])) - '0';
    if (number > 9) {
        return {};
    }
    if (size == 3) {
        const uint32_t digit = static_cast<uint32_t>(static_cast<unsigned char>(text[2])) - '0';
        if (digit > 9) {
            return {};
        }
        number = number * 10 + digit;
        if (number > 31) {
            return {};
        }
    }
    return {letter, static_cast<uint8_t>(number)};
}
