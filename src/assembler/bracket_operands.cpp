/*
 * Turns bracketed operand text into packed integers. Each public parser picks a symbol count, a
 * bit width and a letter-to-code function, and one shared routine walks the text with them. The
 * sign and operation parsers first take their count from the kind string. Nothing is kept between
 * calls, and a refused operand leaves the caller's value untouched.
 */
#include "assembler/bracket_operands.h"

#include <cstring>

// Characters that may follow the closing bracket.
static const char BRACKET_FOLLOWERS[] = " ,()+-*/%<>=!~&|;}{[]\\";

// Value of one symbol, or -1 when the character is not allowed.
using SymbolValue = int32_t (*)(char symbol);

// symbolValue must return codes that fit in bitsPerSymbol, since a larger one would be ORed into
// the bits of the symbol before it.
struct BracketForm {
    size_t symbolCount;
    uint32_t bitsPerSymbol;
    SymbolValue symbolValue;
};

static bool parseBracketed(std::string_view text, const BracketForm& form, uint32_t& value) {
    size_t position = text.find_first_not_of(' ');
    if (position == std::string_view::npos || text[position] != '[') {
        return false;
    }
    ++position;
    // Room for all symbols plus the closing bracket is checked once here, so the indexing below
    // needs no bounds test.
    if (text.size() - position < form.symbolCount + 1) {
        return false;
    }
    uint64_t collected = 0;
    for (size_t symbol = 0; symbol < form.symbolCount; ++symbol, ++position) {
        int32_t symbolValue = form.symbolValue(text[position]);
        if (symbolValue < 0) {
            return false;
        }
        // Shifting before each OR puts the first symbol on top: "[0123]" at two bits each gives 00
        // 01 10 11, which is 27.
        collected = (collected << form.bitsPerSymbol) | static_cast<uint32_t>(symbolValue);
    }
    if (text[position] != ']') {
        return false;
    }
    ++position;
    // A letter or digit right after the bracket refuses the operand, so "[0123]X" fails while
    // "[0123]+1" passes.
    if (position < text.size() && std::strchr(BRACKET_FOLLOWERS, text[position]) == nullptr) {
        return false;
    }
    value = static_cast<uint32_t>(collected);
    return true;
}

// The symbol count of a kind such as "N4" or "O4": its digit.
static size_t countOfKind(std::string_view kind) {
    // Zero means the kind names no usable count, and the callers refuse the operand on it.
    if (kind.size() < 2 || kind[1] < '1' || kind[1] > '9') {
        return 0;
    }
    return static_cast<size_t>(kind[1] - '0');
}

static int32_t cmbLetter(char symbol) {
    return symbol == 'E' ? 1 : symbol == 'D' ? 0 : -1;
}

static int32_t signLetter(char symbol) {
    return symbol == 'N' ? 1 : symbol == 'P' ? 0 : -1;
}

static int32_t operationLetter(char symbol) {
    switch (symbol) {
    case 'U': return 0;
    case 'V': return 1;
    case 'Z': return 2;
    case '1': return 3;
    default: return -1;
    }
}

static int32_t laneOf4(char symbol) {
    return symbol >= '0' && symbol <= '3' ? symbol - '0' : -1;
}

static int32_t laneOf8(char symbol) {
    return symbol >= '0' && symbol <= '7' ? symbol - '0' : -1;
}

static int32_t mixLetter(char symbol) {
    if (symbol == 'Z') {
        return 0;
    }
    if (symbol == 'D') {
        return 1;
    }
    // Digits map to 4 to 7, clear of the codes for Z and D, so '2' gives 6; codes 2 and 3 are not
    // produced.
    int32_t lane = laneOf4(symbol);
    return lane < 0 ? -1 : 4 + lane;
}

bool parseCmbMask(std::string_view text, uint32_t& value) {
    return parseBracketed(text, {4, 1, cmbLetter}, value);
}

bool parseSignMask(std::string_view kind, std::string_view text, uint32_t& value) {
    size_t count = countOfKind(kind);
    if (count == 0 || !parseBracketed(text, {count, 1, signLetter}, value)) {
        return false;
    }
    value &= 0xFF;
    return true;
}

bool parseSwizzleOperation(std::string_view kind, std::string_view text, uint32_t& value) {
    size_t count = countOfKind(kind);
    if (count == 0 || !parseBracketed(text, {count, 2, operationLetter}, value)) {
        return false;
    }
    value &= 0xFFFF;
    return true;
}

bool parseSwizzle4(std::string_view text, uint32_t& value) {
    return parseBracketed(text, {4, 2, laneOf4}, value);
}

bool parseSwizzleOct4(std::string_view text, uint32_t& value) {
    return parseBracketed(text, {4, 3, laneOf8}, value);
}

bool parseSwizzleMix4(std::string_view text, uint32_t& value) {
    return parseBracketed(text, {4, 3, mixLetter}, value);
}

bool parseSwizzleOct8(std::string_view text, uint32_t& value) {
    // Eight symbols fill 24 bits: "[76543210]" gives 0xFAC688.
    return parseBracketed(text, {8, 3, laneOf8}, value);
}
