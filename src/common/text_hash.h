#pragma once
// The hash of pooled texts. Every source line is hashed once when it is read,
// so it takes sixteen bytes per step, each step one 64 x 64 -> 128-bit
// multiply whose halves are folded together. Texts are read as zero-padded
// sixteen-byte little-endian blocks; the length is mixed in at the end.
// Only look-up tables depend on the values (the pool, the first-position
// index of names); no output order does.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace text_hash {

inline constexpr uint64_t SEED = 0x243F6A8885A308D3ull;
inline constexpr uint64_t LOW_KEY = 0xA0761D6478BD642Full;
inline constexpr uint64_t HIGH_KEY = 0xE7037ED1A0B428DBull;
inline constexpr uint64_t LENGTH_KEY = 0x8EBC6AF09C88C6E3ull;

inline uint64_t fold(uint64_t a, uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// One sixteen-byte block: `low` holds its first eight bytes.
inline uint64_t step(uint64_t state, uint64_t low, uint64_t high) {
    return state ^ fold(low ^ LOW_KEY, high ^ HIGH_KEY ^ state);
}

inline uint64_t finish(uint64_t state, size_t length) {
    return fold(state ^ LOW_KEY, static_cast<uint64_t>(length) ^ LENGTH_KEY);
}

inline uint64_t load64(const char* at) {
    uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline uint64_t load32(const char* at) {
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The last 1 to 15 bytes of a text, zero-padded to sixteen, without reading
// outside the text: short loads that overlap where needed.
inline void loadTail(const char* at, size_t count, uint64_t& low, uint64_t& high) {
    if (count >= 8) {
        low = load64(at);
        high = count == 8 ? 0 : load64(at + count - 8) >> (8 * (16 - count));
    } else if (count >= 4) {
        low = load32(at) | (load32(at + count - 4) << (8 * (count - 4)));
        high = 0;
    } else {
        const auto byte = [at](size_t index) { return static_cast<uint64_t>(static_cast<unsigned char>(at[index])); };
        low = byte(0) | (byte(count / 2) << (8 * (count / 2))) | (byte(count - 1) << (8 * (count - 1)));
        high = 0;
    }
}

inline uint64_t hashText(std::string_view text) {
    const char* at = text.data();
    size_t left = text.size();
    uint64_t state = SEED;
    for (; left >= 16; at += 16, left -= 16) state = step(state, load64(at), load64(at + 8));
    if (left != 0) {
        uint64_t low = 0;
        uint64_t high = 0;
        loadTail(at, left, low, high);
        state = step(state, low, high);
    }
    return finish(state, text.size());
}

}  // namespace text_hash
