#pragma once
// Where the separators (commas, spaces, tabs) and the blanks (spaces, tabs)
// of a short operand text lie, one bit per byte. Every instruction's operands
// are split, and a walk byte by byte takes a hard-to-predict branch at each
// operand's end; with the bits, each end is a count of trailing zeros. Texts
// are read with loads that overlap inside the text, never past its end.

#include <cstddef>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/text_hash.h"

// The longest text separatorBitsOf() reads.
inline constexpr size_t SEPARATOR_BITS_LIMIT = 64;

// Bit i of each is byte i of the text.
struct SeparatorBits {
    uint64_t separators = 0;
    uint64_t blanks = 0;
};

// The bits below `size` (at most 64).
inline uint64_t lowBits(size_t size) { return size >= 64 ? ~uint64_t{0} : (uint64_t{1} << size) - 1; }

// The bits from `position` on, moved down to bit 0 (none when position is 64).
inline uint64_t bitsFrom(uint64_t bits, size_t position) { return position >= 64 ? 0 : bits >> position; }

namespace separator_bits_detail {

#ifdef __SSE2__
// The separators of sixteen bytes in the low half, the blanks in the high half.
inline uint32_t sixteenBits(__m128i bytes) {
    const __m128i blank =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
    const __m128i separator = _mm_or_si128(blank, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')));
    return static_cast<uint32_t>(_mm_movemask_epi8(separator)) | static_cast<uint32_t>(_mm_movemask_epi8(blank)) << 16;
}
#endif

// Adds the bits of sixteen bytes that begin `shift` bytes into the text;
// where pieces overlap they agree, so or-ing them is exact.
inline void addBits(SeparatorBits& bits, uint32_t piece, size_t shift) {
    bits.separators |= static_cast<uint64_t>(piece & 0xFFFFu) << shift;
    bits.blanks |= static_cast<uint64_t>(piece >> 16) << shift;
}

}  // namespace separator_bits_detail

// For a text of at most SEPARATOR_BITS_LIMIT bytes.
inline SeparatorBits separatorBitsOf(const char* text, size_t size) {
    namespace detail = separator_bits_detail;
    SeparatorBits bits;
#ifdef __SSE2__
    if (size <= 16) {
        // The first eight bytes and the last eight, side by side; a text
        // shorter than eight is zero-padded, and a zero byte separates nothing.
        uint64_t head = 0;
        uint64_t unused = 0;
        if (size != 0) text_hash::loadTail(text, size < 8 ? size : 8, head, unused);
        const uint64_t tail = size > 8 ? text_hash::load64(text + size - 8) : 0;
        const uint32_t piece =
            detail::sixteenBits(_mm_set_epi64x(static_cast<long long>(tail), static_cast<long long>(head)));
        detail::addBits(bits, piece & 0x00FF00FFu, 0);
        if (size > 8) detail::addBits(bits, (piece >> 8) & 0x00FF00FFu, size - 8);
        return bits;
    }
    const auto at = [text](size_t offset) {
        return detail::sixteenBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + offset)));
    };
    detail::addBits(bits, at(0), 0);
    if (size > 32) {
        detail::addBits(bits, at(16), 16);
        detail::addBits(bits, at(size - 32), size - 32);
    }
    detail::addBits(bits, at(size - 16), size - 16);
#else
    for (size_t at = 0; at < size; ++at) {
        const bool blank = text[at] == ' ' || text[at] == '\t';
        bits.blanks |= static_cast<uint64_t>(blank) << at;
        bits.separators |= static_cast<uint64_t>(blank || text[at] == ',') << at;
    }
#endif
    return bits;
}
