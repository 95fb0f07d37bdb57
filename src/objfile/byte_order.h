#pragma once
// Little-endian integers appended to and patched into byte buffers: every
// multi-byte field of the object file is stored least significant byte first.

#include <cstddef>
#include <cstdint>
#include <vector>

inline void appendU16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

inline void appendU32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

inline void appendZeros(std::vector<uint8_t>& bytes, size_t count) { bytes.insert(bytes.end(), count, 0); }

// The caller has checked that offset + 4 lies within the buffer.
inline void patchU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
