#pragma once
// Whether a line holds a ";" (a comment of another language, when unquoted)
// or a "(" (a group to evaluate). Nearly every line holds neither: one pass
// over the text answers both, sixteen bytes at a time where the processor
// allows it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

struct LineMarks {
    bool semicolon = false;
    bool openParenthesis = false;
};

namespace line_marks_detail {

inline LineMarks scanBytes(const char* first, size_t count) {
    LineMarks marks;
    for (size_t at = 0; at < count; ++at) {
        marks.semicolon |= first[at] == ';';
        marks.openParenthesis |= first[at] == '(';
    }
    return marks;
}

#ifdef __SSE2__
// The bit of every byte of the sixteen at `at` that is a ";" (low half) and
// a "(" (high half).
inline unsigned markBits(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const unsigned semicolons = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'))));
    const unsigned opens = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('('))));
    return semicolons | opens << 16;
}

// The same for a text of eight to fifteen bytes: its first and its last
// eight bytes, which overlap, side by side.
inline unsigned shortMarkBits(const char* first, size_t size) {
    uint64_t head = 0;
    uint64_t tail = 0;
    std::memcpy(&head, first, 8);
    std::memcpy(&tail, first + size - 8, 8);
    const __m128i bytes = _mm_set_epi64x(static_cast<long long>(tail), static_cast<long long>(head));
    const unsigned semicolons = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'))));
    const unsigned opens = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('('))));
    return semicolons | opens << 16;
}
#endif

}  // namespace line_marks_detail

inline LineMarks findLineMarks(std::string_view text) {
#ifdef __SSE2__
    const size_t size = text.size();
    if (size < 8) return line_marks_detail::scanBytes(text.data(), size);
    // Whole blocks of sixteen, then the last sixteen bytes of the text, which
    // may overlap the last block: a mark is looked for, not counted.
    const char* first = text.data();
    unsigned found = 0;
    if (size < 16) {
        found = line_marks_detail::shortMarkBits(first, size);
        return LineMarks{(found & 0xFFFFu) != 0, (found >> 16) != 0};
    }
    for (size_t at = 0; at + 16 <= size; at += 16) found |= line_marks_detail::markBits(first + at);
    found |= line_marks_detail::markBits(first + size - 16);
    return LineMarks{(found & 0xFFFFu) != 0, (found >> 16) != 0};
#else
    return LineMarks{text.find(';') != std::string_view::npos, text.find('(') != std::string_view::npos};
#endif
}
