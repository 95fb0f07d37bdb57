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
    // ... two of them, the first a 0 ("I05").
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
    // How many decimal digits begin the selector, at most two; none when its
    // number carries a sign, before it or after a binary prefix ("V3.0b+1").
    uint8_t selectorDigits = 0;
    uint8_t selectorNumber = 0;  // the selector's value, when it is a number

    bool has(uint8_t bits) const { return (written & bits) == bits; }
    bool pointed() const { return has(POINTED); }
};

// The operand split keeps one reading per operand.
static_assert(sizeof(RegisterToken) == 6, "kept compact");

// How many operands, the first ones, the assembly pass hands to the analyzer
// with their readings as registers.
inline constexpr size_t PLAIN_REGISTER_READINGS = 8;

// Whether the register's number is written as the analyzer's tables write
// it: one or two digits without a leading zero, and nothing after the token
// ("I5", not "I05", "I+5" or "I005").
inline bool numberSpelledAsTheTables(const RegisterToken& token) {
    constexpr uint8_t NUMBER =
        RegisterToken::SHORT_NUMBER | RegisterToken::NUMBER_LEADING_ZERO | RegisterToken::WHOLE_TEXT;
    return (token.written & NUMBER) == (RegisterToken::SHORT_NUMBER | RegisterToken::WHOLE_TEXT);
}

// ... and a lane after a point the same way ("V5.3"; not "V5.03", "V5.L").
// The letter's case is the caller's to see: a reading has none.
inline bool spelledAsTheTables(const RegisterToken& token) {
    constexpr uint8_t LANE = RegisterToken::SHORT_SELECTOR | RegisterToken::SELECTOR_LEADING_ZERO;
    return numberSpelledAsTheTables(token) &&
           (!token.pointed() || (token.written & LANE) == RegisterToken::SHORT_SELECTOR);
}

// What the tables read as written: a name spelled as they spell it, or
// with the letter of a half after the point, which they read as that half.
inline bool tablesReadAsWritten(const RegisterToken& token) {
    return spelledAsTheTables(token) ||
           (token.pointed() && numberSpelledAsTheTables(token) && (token.selector == 'L' || token.selector == 'H'));
}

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

// The reading of a token whose number is written in any other way than one
// or two digits: the number reader's blanks, sign and further digits
// ("I+5", "I005").
[[gnu::noinline]] RegisterToken parseRegisterTokenInGeneral(std::string_view text);
// The same for a selector, at `first`, of any other spelling than one
// character or two digits: a whole integer below 16 as the number reader
// reads it ("V3.0x3", "V3.015").
[[gnu::noinline]] bool readSelectorInGeneral(std::string_view text, size_t first, RegisterToken& token);

inline char upperCaseLetter(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

// The rest of the reading, from the point at that position on. False when
// what follows the point is no selector.
inline bool readRegisterSelector(std::string_view text, size_t point, RegisterToken& token) {
    const size_t size = text.size();
    const size_t first = point + 1;
    token.written |= RegisterToken::POINTED;
    if (first == size) {
        token.written |= RegisterToken::WHOLE_TEXT;
        return true;
    }
    const char character = text[first];
    if (endsRegisterToken(character)) {
        return true;
    }
    if (first + 1 == size || endsRegisterToken(text[first + 1])) {
        if (first + 1 == size) {
            token.written |= RegisterToken::WHOLE_TEXT;
        }
        token.selector = upperCaseLetter(character);
        if (isDecimalDigit(character)) {
            token.written |= RegisterToken::SHORT_SELECTOR;
            token.selectorDigits = 1;
            token.selectorNumber = static_cast<uint8_t>(character - '0');
            return true;
        }
        return token.selector == 'L' || token.selector == 'H';
    }
    const char units = text[first + 1];
    if (!isDecimalDigit(character) || !isDecimalDigit(units) ||
        (first + 2 != size && !endsRegisterToken(text[first + 2]))) {
        return readSelectorInGeneral(text, first, token);
    }
    const uint32_t number = static_cast<uint32_t>((character - '0') * 10 + (units - '0'));
    if (number > 15) {
        return false;
    }
    token.written |= character == '0' ? RegisterToken::SHORT_SELECTOR | RegisterToken::SELECTOR_LEADING_ZERO
                                      : RegisterToken::SHORT_SELECTOR;
    if (first + 2 == size) {
        token.written |= RegisterToken::WHOLE_TEXT;
    }
    token.selectorDigits = 2;
    token.selectorNumber = static_cast<uint8_t>(number);
    return true;
}

// Nearly every register operand is a letter, one or two digits and perhaps
// a point and one or two characters: read inline, the rest out of line.
[[gnu::always_inline]] inline RegisterToken parseRegisterToken(std::string_view text) {
    if (cannotNameRegister(text)) {
        return {};
    }
    const size_t size = text.size();
    const uint32_t tens = static_cast<uint32_t>(static_cast<unsigned char>(text[1])) - '0';
    if (tens > 9) {
        return parseRegisterTokenInGeneral(text);
    }
    uint32_t number = tens;
    uint8_t written = RegisterToken::SHORT_NUMBER;
    size_t at = 2;
    if (size > 2 && isDecimalDigit(text[2])) {
        if (size > 3 && isDecimalDigit(text[3])) {
            return parseRegisterTokenInGeneral(text);
        }
        number = tens * 10 + static_cast<uint32_t>(text[2] - '0');
        if (tens == 0) {
            written |= RegisterToken::NUMBER_LEADING_ZERO;
        }
        at = 3;
    }
    if (number > 31) {
        return {};
    }
    const char letter = static_cast<char>(text[0] & ~0x20);
    if (at == size) {
        return {letter, static_cast<uint8_t>(number), static_cast<uint8_t>(written | RegisterToken::WHOLE_TEXT)};
    }
    RegisterToken token{letter, static_cast<uint8_t>(number), written};
    if (endsRegisterToken(text[at])) {
        return token;
    }
    if (text[at] != '.' || !readRegisterSelector(text, at, token)) {
        return {};
    }
    return token;
}
