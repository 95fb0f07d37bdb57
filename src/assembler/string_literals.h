#pragma once
// C escapes in the quoted texts of the string data directives and of .print.

#include <cstdint>
#include <string>

struct AsmLine;

// The text with its escapes decoded; empty after an invalid escape, which is
// reported at the line.
std::string decodeStringLiteral(const std::string& text, const AsmLine& line);
// Decodes the escapes of a zero-terminated buffer in place; length receives
// the decoded byte count. False (and a report at the line) for an octal or
// hexadecimal escape above 255 or a hexadecimal escape without digits.
bool decodeEscapes(char* characters, size_t& length, const AsmLine& line);
