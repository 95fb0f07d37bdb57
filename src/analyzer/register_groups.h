#pragma once
// The id bounds of the register groups of each instruction-set generation:
// the integer registers, the vector lanes, and the SAU and CMU condition
// codes. Both ends are included.

#include <cstdint>

struct RegisterGroupBounds {
    int32_t intFirst;
    int32_t intLast;
    int32_t laneFirst;
    int32_t laneLast;
    int32_t sauFirst;
    int32_t sauLast;
    int32_t cmuFirst;
    int32_t cmuLast;
};

inline constexpr RegisterGroupBounds GEN_A_GROUPS = {8, 39, 40, 167, 221, 224, 226, 241};
inline constexpr RegisterGroupBounds GEN_B_GROUPS = {8, 39, 40, 551, 618, 621, 622, 637};

constexpr const RegisterGroupBounds& registerGroupsOf(bool generationB) {
    return generationB ? GEN_B_GROUPS : GEN_A_GROUPS;
}
