#pragma once
// Number readers and writers shared by the command line, the directives, the
// encoder, the expression evaluator and the object writer. None of them
// throws or reports: a failure is a false (or zero) result that the caller
// reports in its own words.

#include <cstdint>
#include <string>

// 32-bit reader: "0x" hex (only the last eight digits count, a ':' or a
// delimiter ends it), "0b" binary, a float with an "F16" suffix (half
// precision bits), a '.' or an "F32" suffix (single precision bits), else a
// decimal of at most 4294967295 in magnitude ("-1" is 0xFFFFFFFF).
bool parseNumber(const std::string& text, uint32_t& value, bool& isDecimal);
bool parseNumber(const std::string& text, uint32_t& value);
// False when parseNumber reads no text that begins with this byte: only a
// digit, a sign, a point, a byte the readers skip as white space, or the
// first letter of "inf" or "nan" can begin a number. A test that costs less
// than building a text for the reader.
bool mayBeginNumber(char first);
// Whether parseNumber reads the text as a float and gives its bits.
bool isFloatLiteral(const std::string& text);

bool parseHexNumber(const char* text, uint32_t& value);
bool parseBinaryNumber(const std::string& digits, uint32_t& value);
// The number of characters converted (blanks and sign included); 0 when none
// converted or the magnitude exceeds 32 bits, the value then left unchanged.
size_t parseDecimal(const char* text, uint32_t& value);
size_t parseDecimal(const std::string& text, uint32_t& value);

// 64-bit reader of the data directives: hex and binary without overflow
// check, decimals with wrap-around, and floats whose digits are summed in
// single precision (no exponent), with "F16"/"F32" suffixes.
bool parseLiteral64(const char* text, uint64_t& value);
inline bool parseLiteral64(const std::string& text, uint64_t& value) { return parseLiteral64(text.c_str(), value); }

// IEEE single to IEEE half: round to nearest even, saturation at the largest
// finite half, truncated subnormals, one quiet NaN.
uint32_t floatToHalf(uint32_t singleBits);
