#pragma once
// A section of no bits has a size and no contents: the object keeps none of
// its bytes, and no linker applies a relocation to it. Whatever is stored
// there must be zeros, or it would be lost without a word.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Whether the bytes from `from` on are all zero.
inline bool holdsOnlyZeros(const std::vector<uint8_t>& bytes, size_t from = 0) {
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())), bytes.end(),
                       [](uint8_t byte) { return byte == 0; });
}

// Whether a data word of `width` bits that holds the value stores a byte
// other than zero: the value is cut to the word, and wider words repeat its
// sign.
inline bool storesNonZero(uint32_t value, uint32_t width) {
    return width >= 32 ? value != 0 : (value & ((uint32_t{1} << width) - 1)) != 0;
}
