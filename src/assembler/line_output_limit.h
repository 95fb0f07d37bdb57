#pragma once
// The most bytes that one .fill or NOP line may add to a section.
//
// A short line can ask for gigabytes (".fill 0x40000000", a NOP of a billion
// cycles), which the assembler writes as asked up to the 32-bit section
// offset. A fuzzing build caps it: there such an object is no finding, only a
// run that takes seconds and gigabytes and so hides the real ones.

#include <cstdint>

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr uint64_t MAX_BYTES_OF_ONE_LINE = uint64_t{1} << 20;
#else
inline constexpr uint64_t MAX_BYTES_OF_ONE_LINE = UINT32_MAX;
#endif

// A compressed NOP bundle is one byte for up to 16 cycles.
inline constexpr uint64_t MAX_NOP_CYCLES_OF_ONE_LINE = MAX_BYTES_OF_ONE_LINE * 16;
