#pragma once
// One bit per byte of a short text (at most 64 bytes), for up to two classes
// of bytes at once. The texts of a statement are short, and a walk byte by
// byte takes a hard-to-predict branch wherever a byte of a class is found;
// with the bits, each find is a count of trailing zeros. Texts are read with
// loads that overlap inside the text, never past its end.

#include <cstddef>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/text_hash.h"

// The longest text shortTextBits() reads.
inline constexpr size_t SHORT_TEXT_BITS_LIMIT = 64;

// Bit i of each is byte i of the text.
struct ShortTextBits {
    uint64_t first = 0;
    uint64_t second = 0;
};

// The bits below `size` (at most 64).
inline uint64_t lowBits(size_t size) { return size >= 64 ? ~uint64_t{0} : (uint64_t{1} << size) - 1; }

// The bits from `position` on, moved down to bit 0 (none when position is 64).
inline uint64_t bitsFrom(uint64_t bits, size_t position) { return position >= 64 ? 0 : bits >> position; }

namespace short_text_bits_detail {

// Adds the bits of sixteen bytes that begin `shift` bytes into the text
// (the first class in the low half of `piece`, the second in the high half);
// where pieces overlap they agree, so or-ing them is exact.
inline void addBits(ShortTextBits& bits, uint32_t piece, size_t shift) {
    bits.first |= static_cast<uint64_t>(piece & 0xFFFFu) << shift;
    bits.second |= static_cast<uint64_t>(piece >> 16) << shift;
}

}  // namespace short_text_bits_detail

#ifdef __SSE2__
// The sixteen-bit masks of two classes of bytes, the first in the low half.
inline uint32_t classMasks(__m128i first, __m128i second) {
    return static_cast<uint32_t>(_mm_movemask_epi8(first)) | static_cast<uint32_t>(_mm_movemask_epi8(second)) << 16;
}
#endif

// For a text of at most SHORT_TEXT_BITS_LIMIT bytes. `classify` takes sixteen
// bytes (an __m128i) and returns classMasks() of them; a zero byte must be in
// neither class, since a text of fewer than eight bytes is read zero-padded.
// Without SSE2, `classifyByte` takes one byte and returns its two bits.
template <typename Classify, typename ClassifyByte>
inline ShortTextBits shortTextBits(const char* text, size_t size, [[maybe_unused]] Classify classify,
                                   [[maybe_unused]] ClassifyByte classifyByte) {
    namespace detail = short_text_bits_detail;
    ShortTextBits bits;
#ifdef __SSE2__
    if (size <= 16) {
        // The first eight bytes and the last eight, side by side.
        // Zero-padded: a zero byte is in neither class.
        uint64_t head = 0;
        uint64_t unused = 0;
        if (size != 0) text_hash::loadTail(text, size < 8 ? size : 8, head, unused);
        const uint64_t tail = size > 8 ? text_hash::load64(text + size - 8) : 0;
        const uint32_t piece = classify(_mm_set_epi64x(static_cast<long long>(tail), static_cast<long long>(head)));
        detail::addBits(bits, piece & 0x00FF00FFu, 0);
        if (size > 8) detail::addBits(bits, (piece >> 8) & 0x00FF00FFu, size - 8);
        return bits;
    }
    const auto at = [text](size_t offset) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + offset)); };
    detail::addBits(bits, classify(at(0)), 0);
    if (size > 32) {
        detail::addBits(bits, classify(at(16)), 16);
        detail::addBits(bits, classify(at(size - 32)), size - 32);
    }
    detail::addBits(bits, classify(at(size - 16)), size - 16);
#else
    for (size_t at = 0; at < size; ++at) {
        const unsigned both = classifyByte(text[at]);
        bits.first |= static_cast<uint64_t>(both & 1u) << at;
        bits.second |= static_cast<uint64_t>((both >> 1) & 1u) << at;
    }
#endif
    return bits;
}
