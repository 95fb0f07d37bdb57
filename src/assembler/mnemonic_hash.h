#pragma once
// The hash by which the rows of a mnemonic are found. The build computes it
// for the tables it writes and the assembler for every instruction, so both
// use this one definition.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/text_hash.h"

namespace mnemonic_hash {

inline constexpr uint64_t EVERY_BYTE = 0x0101010101010101ull;

// Mnemonics are short: eight bytes at a time, then the last few as one chunk.
inline uint64_t mixChunk(uint64_t hash, uint64_t chunk) {
    constexpr uint64_t multiplier = 0xFF51AFD7ED558CCDull;
    hash = (hash ^ chunk) * multiplier;
    return hash ^ (hash >> 29);
}

inline uint64_t hashSeed(size_t size) {
    return 0x9E3779B97F4A7C15ull ^ size;
}

inline uint64_t hashFinish(uint64_t hash) {
    return hash ^ (hash >> 32);
}

// 'a'..'z' become 'A'..'Z' in each of the eight bytes; bytes with the top
// bit set are left alone.
inline uint64_t upperCasedChunk(uint64_t chunk) {
    const uint64_t lowSeven = chunk & (0x7F * EVERY_BYTE);
    const uint64_t aboveZ = lowSeven + (0x7F - 'z') * EVERY_BYTE;
    const uint64_t fromA = lowSeven + (0x80 - 'a') * EVERY_BYTE;
    const uint64_t lowerLetters = ~chunk & (fromA ^ aboveZ) & (0x80 * EVERY_BYTE);
    return chunk - (lowerLetters >> 2);
}

// The low bytes of the word written as a text shorter than eight, in
// pieces of four, two and one.
inline void storeShortText(char* text, size_t size, uint64_t word) {
    size_t offset = 0;
    if (size & 4) {
        const uint32_t piece = static_cast<uint32_t>(word);
        std::memcpy(text, &piece, 4);
        offset = 4;
    }
    if (size & 2) {
        const uint16_t piece = static_cast<uint16_t>(word >> (8 * offset));
        std::memcpy(text + offset, &piece, 2);
        offset += 2;
    }
    if (size & 1) {
        text[offset] = static_cast<char>(word >> (8 * offset));
    }
}

// One walk serves every hash: with UpperCase the text is upper-cased as it
// is read, and written to the destination (which may be the source), so
// that the hash is that of the upper-cased text. The tail of a text of
// eight bytes or more is the end of its last eight bytes, read (and
// written) whole: upper-casing again the bytes already done changes nothing.
template <bool UpperCase>
inline uint64_t hashMnemonicText(const char* source, char* destination, size_t size) {
    uint64_t hash = hashSeed(size);
    size_t position = 0;
    for (; position + 8 <= size; position += 8) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, source + position, 8);
        if constexpr (UpperCase) {
            chunk = upperCasedChunk(chunk);
            std::memcpy(destination + position, &chunk, 8);
        }
        hash = mixChunk(hash, chunk);
    }
    const size_t tail = size - position;
    if (tail == 0) return hashFinish(hash);
    uint64_t chunk = 0;
    if (size >= 8) {
        uint64_t window = 0;
        std::memcpy(&window, source + size - 8, 8);
        if constexpr (UpperCase) {
            window = upperCasedChunk(window);
            std::memcpy(destination + size - 8, &window, 8);
        }
        chunk = window >> (8 * (8 - tail));
    } else {
        uint64_t unusedHigh = 0;
        text_hash::loadTail(source, tail, chunk, unusedHigh);
        if constexpr (UpperCase) {
            chunk = upperCasedChunk(chunk);
            storeShortText(destination, tail, chunk);
        }
    }
    return hashFinish(mixChunk(hash, chunk));
}

}  // namespace mnemonic_hash

inline uint64_t mnemonicHash(std::string_view text) {
    return mnemonic_hash::hashMnemonicText<false>(text.data(), nullptr, text.size());
}

inline uint64_t copyUpperCasedMnemonic(char* destination, const char* source, size_t size) {
    return mnemonic_hash::hashMnemonicText<true>(source, destination, size);
}

