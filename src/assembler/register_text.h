#pragma once
// What an operand's text is as a register, in the two shapes nearly every
// register operand takes (assembler/operand_reading.h puts them into an
// operand's reading).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/plain_register.h"

// A register written with a point and nothing else around it ("V3.0",
// "i5.h"), in only the shapes the general road takes for a register name:
// a number up to 31 in one or two digits, and after the point L, H, or a
// number up to 15 in one or two digits.
struct PointedRegister {
    char letter = 0;  // 'I' or 'V'; 0 when the text is not of this shape
    uint8_t number = 0;
    char selector = 0;  // the selector's one character, upper-cased; 0 for two digits
    uint8_t selectorNumber = 0;  // the selector's value when it is written in digits
};

inline bool isDecimalDigit(char character) { return character >= '0' && character <= '9'; }

// Whether the text cannot begin a register name: shorter than two
// characters, or not beginning with I or V in either case.
inline bool cannotNameRegister(std::string_view operand) {
    if (operand.size() < 2) {
        return true;
    }
    const char letter = static_cast<char>(operand[0] & ~0x20);
    return letter != 'I' && letter != 'V';
}

inline PointedRegister pointedRegisterOf(std::string_view operand) {
    const size_t size = operand.size();
    if (size < 4 || size > 6) {
        return {};
    }
    const char letter = static_cast<char>(operand[0] & ~0x20);
    if ((letter != 'I' && letter != 'V') || !isDecimalDigit(operand[1])) {
        return {};
    }
    uint32_t number = static_cast<uint32_t>(operand[1] - '0');
    size_t point = 2;
    if (isDecimalDigit(operand[2])) {
        number = number * 10 + static_cast<uint32_t>(operand[2] - '0');
        point = 3;
    }
    if (number > 31 || operand[point] != '.') {
        return {};
    }
    PointedRegister pointed;
    pointed.letter = letter;
    pointed.number = static_cast<uint8_t>(number);
    const size_t selectorSize = size - point - 1;
    const char first = operand[point + 1];
    if (selectorSize == 1) {
        const char upper = (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : first;
        if (isDecimalDigit(upper)) {
            pointed.selectorNumber = static_cast<uint8_t>(upper - '0');
        } else if (upper != 'L' && upper != 'H') {
            return {};
        }
        pointed.selector = upper;
        return pointed;
    }
    if (selectorSize != 2 || !isDecimalDigit(first) || !isDecimalDigit(operand[point + 2])) {
        return {};
    }
    const uint32_t selectorNumber = static_cast<uint32_t>((first - '0') * 10 + (operand[point + 2] - '0'));
    if (selectorNumber > 15) {
        return {};
    }
    pointed.selectorNumber = static_cast<uint8_t>(selectorNumber);
    return pointed;
}
