#pragma once
// Copies and compares of texts the size of a source line, a mnemonic or an
// operand list, up to a hundred bytes or so: two overlapping pieces of a
// fixed size, a handful of unaligned moves. The library's copy and compare,
// or the string instruction that the compiler may put in place of a copy,
// take longer to start than such a copy or compare takes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace short_text {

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

// Whether the size bytes at a and b are the same, as the two pieces of
// each, for a size from sizeof(Chunk) to twice that.
template <typename Chunk>
inline bool sameTwoPieces(const char* a, const char* b, size_t size) {
    Chunk headA;
    Chunk headB;
    Chunk tailA;
    Chunk tailB;
    std::memcpy(&headA, a, sizeof(Chunk));
    std::memcpy(&headB, b, sizeof(Chunk));
    std::memcpy(&tailA, a + size - sizeof(Chunk), sizeof(Chunk));
    std::memcpy(&tailB, b + size - sizeof(Chunk), sizeof(Chunk));
    return ((headA ^ headB) | (tailA ^ tailB)) == 0;
}

// a == b, for texts of any size: eight bytes at a time from eight bytes
// on (the last word overlapping), pieces below, without a library call.
inline bool sameText(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size()) return false;
    if (size >= 8) {
        if (size <= 16) return sameTwoPieces<uint64_t>(a.data(), b.data(), size);
        uint64_t wordA;
        uint64_t wordB;
        for (size_t at = 0; at + 8 < size; at += 8) {
            std::memcpy(&wordA, a.data() + at, 8);
            std::memcpy(&wordB, b.data() + at, 8);
            if (wordA != wordB) return false;
        }
        std::memcpy(&wordA, a.data() + size - 8, 8);
        std::memcpy(&wordB, b.data() + size - 8, 8);
        return wordA == wordB;
    }
    if (size >= 4) return sameTwoPieces<uint32_t>(a.data(), b.data(), size);
    if (size >= 2) return sameTwoPieces<uint16_t>(a.data(), b.data(), size);
    return size == 0 || a[0] == b[0];
}

}  // namespace short_text
