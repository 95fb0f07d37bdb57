#pragma once
// LEB128 encoders of the DWARF sections: the standard unsigned and signed
// encodings of a 32-bit value, one to five bytes.

#include <cstdint>
#include <vector>

// Both return the number of bytes appended.
int32_t appendUleb128(std::vector<uint8_t>& bytes, uint32_t value);
int32_t appendSleb128(std::vector<uint8_t>& bytes, int32_t value);
// The signed encoding of a 64-bit value: the difference of two 32-bit
// unsigned numbers takes one to five bytes.
int32_t appendSleb128Wide(std::vector<uint8_t>& bytes, int64_t value);
// The opcode byte followed by the signed LEB128 of the value.
void appendOpcodeSleb128(std::vector<uint8_t>& bytes, int32_t value, uint8_t opcode);
// Bytes the unsigned encoding of the value takes.
uint32_t uleb128Size(uint32_t value);
