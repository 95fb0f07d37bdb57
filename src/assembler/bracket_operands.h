#pragma once
// Parsers of the bracketed operand forms: blanks, "[", exactly n symbols,
// "]", then the end of the text or an operator or separator character (the
// rest is ignored). The first symbol ends up most significant. Each parser
// takes the operand in upper case and gives false for any other form.

#include <cstdint>
#include <string_view>

// [XXXX], X = E (1) or D (0).
bool parseCmbMask(std::string_view text, uint32_t& value);
// [X..X] with the count the kind names ("N1" to "N8"), X = N (1) or P (0).
bool parseSignMask(std::string_view kind, std::string_view text, uint32_t& value);
// [X..X] with the count the kind names ("O4"), X = U 0, V 1, Z 2 or 1 3.
bool parseSwizzleOperation(std::string_view kind, std::string_view text, uint32_t& value);
// [dddd], d = 0..3, two bits each.
bool parseSwizzle4(std::string_view text, uint32_t& value);
// [dddd], d = 0..7, three bits each.
bool parseSwizzleOct4(std::string_view text, uint32_t& value);
// [XXXX], X = Z 0, D 1 or a digit d = 0..3 giving 4 + d, three bits each.
bool parseSwizzleMix4(std::string_view text, uint32_t& value);
// [dddddddd], d = 0..7, three bits each.
bool parseSwizzleOct8(std::string_view text, uint32_t& value);
