#pragma once
// Copies of texts the size of a source line or an operand list, up to a
// hundred bytes or so: two overlapping pieces of a fixed size, a handful of unaligned
// moves. The library's copy, or the string instruction that the compiler may
// put in its place, takes longer to start than such a copy takes.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace short_copy {

inline constexpr size_t SHORT_COPY_LIMIT = 128;

template <size_t N>
struct Piece {
    char bytes[N];
};

// Copies size bytes, at least one piece and at most two, as the piece at
// the start and the piece at the end.
template <typename Chunk>
inline void copyTwoPieces(char* destination, const char* source, size_t size) {
    Chunk head;
    Chunk tail;
    std::memcpy(&head, source, sizeof(Chunk));
    std::memcpy(&tail, source + size - sizeof(Chunk), sizeof(Chunk));
    std::memcpy(destination, &head, sizeof(Chunk));
    std::memcpy(destination + size - sizeof(Chunk), &tail, sizeof(Chunk));
}

// Any size up to SHORT_COPY_LIMIT.
inline void copyShortText(char* destination, const char* source, size_t size) {
    if (size >= 16) {
        if (size >= 64) {
            copyTwoPieces<Piece<64>>(destination, source, size);
        } else if (size >= 32) {
            copyTwoPieces<Piece<32>>(destination, source, size);
        } else {
            copyTwoPieces<Piece<16>>(destination, source, size);
        }
    } else if (size >= 8) {
        copyTwoPieces<uint64_t>(destination, source, size);
    } else if (size >= 4) {
        copyTwoPieces<uint32_t>(destination, source, size);
    } else if (size >= 2) {
        copyTwoPieces<uint16_t>(destination, source, size);
    } else if (size == 1) {
        destination[0] = source[0];
    }
}

// Any size; the two ranges do not overlap.
inline void copyText(char* destination, const char* source, size_t size) {
    if (size <= SHORT_COPY_LIMIT) {
        copyShortText(destination, source, size);
    } else {
        std::memcpy(destination, source, size);
    }
}

}  // namespace short_copy
