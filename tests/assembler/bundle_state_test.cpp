#include "assembler/bundle_state.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The occupied-unit mask must always name exactly the units whose word is
// not 0, whatever order the words are set, replaced or cleared in.
uint32_t unitsWithWords(const BundleState& bundle) {
    uint32_t mask = 0;
    for (uint32_t unit = 0; unit < bundle.unitWords.size(); ++unit)
        if (bundle.unitWords[unit] != 0) mask |= 1u << unit;
    return mask;
}

TEST(BundleStateTest, OccupiedUnitsFollowTheWordsAsTheyAreSet) {
    struct Step {
        uint32_t unit;
        uint64_t word;
        uint32_t expectedMask;
    };
    const Step steps[] = {
        {3, 0x1234, 0x08},
        {0, 0x1, 0x09},
        {7, uint64_t{1} << 63, 0x89},
        {3, 0, 0x81},          // a word set back to 0 frees its unit
        {5, 0, 0x81},          // a zero word never occupies a unit
        {0, 0xFF00, 0x81},     // a replaced word keeps its unit
        {3, 0x10, 0x89},
    };
    BundleState bundle;
    for (const Step& step : steps) {
        bundle.setUnitWord(step.unit, step.word);
        EXPECT_EQ(bundle.occupiedUnits, step.expectedMask) << "unit " << step.unit;
        EXPECT_EQ(bundle.occupiedUnits, unitsWithWords(bundle));
    }
    bundle.clear();
    EXPECT_EQ(bundle.occupiedUnits, 0u);
    EXPECT_EQ(unitsWithWords(bundle), 0u);
}

}  // namespace
