#pragma once
// The one reader of register names. A register token is the text up to its
// first blank or comma: I or V in either case, the register's number up to
// 31, and optionally a point and a selector, the part of the register it
// names: a number below 16 (an element or lane) or L or H (a half). The
// reading says how the name was written too, and each reader of register
// names takes from it what it accepts: the encoder's operand split keeps
// the plainest shapes, the analyzer only the spelling of its tables.

#include <cstddef>
#include <cstdint>
#include <string_view>

struct RegisterToken {
    // Bits of `written`.
    // A point follows the number.
    static constexpr uint8_t POINTED = 1;
    // The number is one or two decimal digits and nothing else.
    static constexpr uint8_t SHORT_NUMBER = 2;
    // The number's digits begin with a 0 followed by more digits ("I05").
    static constexpr uint8_t NUMBER_LEADING_ZERO = 4;
    // The selector is one or two decimal digits and nothing else.
    static constexpr uint8_t SHORT_SELECTOR = 8;
    // ... two of them, the first a 0 ("V1.05").
    static constexpr uint8_t SELECTOR_LEADING_ZERO = 16;
    // No blank or comma ends the token: it is the whole text.
    static constexpr uint8_t WHOLE_TEXT = 32;

    char letter = 0;  // 'I' or 'V'; 0 when the text begins with no register name
    uint8_t number = 0;
    uint8_t written = 0;
    char selector = 0;           // the selector's one character, upper-cased; 0 unless it is one character long
    uint8_t selectorDigits = 0;  // how many decimal digits begin the selector, at most two
    uint8_t selectorNumber = 0;  // the value of those digits

    bool has(uint8_t bits) const { return (written & bits) == bits; }
    bool pointed() const { return has(POINTED); }
};

// The operand split keeps one reading per operand.
static_assert(sizeof(RegisterToken) == 6, "kept compact");

// How many operands, the first ones, the assembly pass hands to the analyzer
// with their readings as registers.
inline constexpr size_t PLAIN_REGISTER_READINGS = 8;

inline bool isDecimalDigit(char character) { return character >= '0' && character <= '9'; }

// Whether the text cannot begin a register name: shorter than two
// characters, or not beginning with I or V in either case.
inline bool cannotNameRegister(std::string_view text) {
    if (text.size() < 2) {
        return true;
    }
    const char letter = static_cast<char>(text[0] & ~0x20);
    return letter != 'I' && letter != 'V';
}

inline bool endsRegisterToken(char character) { return character == ' ' || character == ','; }

// The text up to its first blank or comma.
inline std::string_view registerTokenText(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && !endsRegisterToken(text[end])) {
        ++end;
    }
    return text.substr(0, end);
}

// Whether the selector, neither digits only nor one letter, is a number
// below 16 as the number reader reads it ("0x3").
bool selectorIsSmallNumber(std::string_view selector);

// The rest of the reading, from the point at that position on. False when
// what follows the point is no selector.
inline bool readRegisterSelector(std::string_view text, size_t point, RegisterToken& token) {
    const size_t size = text.size();
    const size_t first = point + 1;
    size_t at = first;
    uint32_t value = 0;
    while (at < size && isDecimalDigit(text[at])) {
        const uint32_t digit = static_cast<uint32_t>(text[at] - '0');
        if (at - first < 2) {
            token.selectorNumber = static_cast<uint8_t>(token.selectorNumber * 10 + digit);
        }
        value = value * 10 + digit;
        if (value > 15) {
            value = 16;  // too large whatever digits follow
        }
        ++at;
    }
    token.selectorDigits = static_cast<uint8_t>(at - first < 2 ? at - first : 2);
    const size_t digitsEnd = at;
    while (at < size && !endsRegisterToken(text[at])) {
        ++at;
    }
    const size_t selectorSize = at - first;
    token.written |= at == size ? RegisterToken::POINTED | RegisterToken::WHOLE_TEXT : RegisterToken::POINTED;
    if (selectorSize == 1) {
        const char character = text[first];
        token.selector = character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
    }
    if (digitsEnd == at) {
        if (value > 15) {
            return false;
        }
        if (selectorSize == 1) {
            token.written |= RegisterToken::SHORT_SELECTOR;
        } else if (selectorSize == 2) {
            token.written |= text[first] == '0' ? RegisterToken::SHORT_SELECTOR | RegisterToken::SELECTOR_LEADING_ZERO
                                                : RegisterToken::SHORT_SELECTOR;
        }
        return true;
    }
    if (selectorSize == 1) {
        return token.selector == 'L' || token.selector == 'H';
    }
    return selectorIsSmallNumber(text.substr(first, selectorSize));
}

// The reading of a token whose number does not begin with a digit: the
// number reader's blanks and sign ("I+5").
RegisterToken parseRegisterTokenAfterSign(std::string_view text);

// Nearly every register operand is a letter, one or two digits and perhaps
// a point and one or two characters: read inline, the rest out of line.
inline RegisterToken parseRegisterToken(std::string_view text) {
    if (cannotNameRegister(text)) {
        return {};
    }
    if (!isDecimalDigit(text[1])) {
        return parseRegisterTokenAfterSign(text);
    }
    const size_t size = text.size();
    uint32_t number = static_cast<uint32_t>(text[1] - '0');
    size_t at = 2;
    while (at < size && isDecimalDigit(text[at])) {
        number = number * 10 + static_cast<uint32_t>(text[at] - '0');
        if (number > 31) {
            return {};
        }
        ++at;
    }
    RegisterToken token;
    token.letter = static_cast<char>(text[0] & ~0x20);
    token.number = static_cast<uint8_t>(number);
    if (at <= 3) {
        token.written = at == 3 && text[1] == '0' ? RegisterToken::SHORT_NUMBER | RegisterToken::NUMBER_LEADING_ZERO
                                                  : RegisterToken::SHORT_NUMBER;
    } else if (text[1] == '0') {
        token.written = RegisterToken::NUMBER_LEADING_ZERO;
    }
    if (at == size) {
        token.written |= RegisterToken::WHOLE_TEXT;
        return token;
    }
    if (endsRegisterToken(text[at])) {
        return token;
    }
    if (text[at] != '.' || !readRegisterSelector(text, at, token)) {
        return {};
    }
    return token;
}
