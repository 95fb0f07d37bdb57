#pragma once
// Checks that work grows in proportion to its input and not with the square
// of it: the steps the program's indexes and walks count (common/work_count.h)
// are read at a few items and at many, and the many may take only so many
// times the steps of the few. A count is the same on any machine and at any
// load, so the check decides on the work alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "common/work_count.h"

// The steps of the given kinds taken since the tally was made.
class WorkTally {
public:
    WorkTally(std::initializer_list<WorkKind> counted) : kinds(counted), start(total()) {}

    uint64_t steps() const { return total() - start; }

private:
    uint64_t total() const {
        uint64_t sum = 0;
        for (WorkKind kind : kinds) sum += workCount(kind);
        return sum;
    }

    std::vector<WorkKind> kinds;
    uint64_t start;
};

// `counted(items)` does the work for that many items and returns the steps
// of the part that must grow in proportion (a WorkTally's). Succeeds when
// `many` items take at most `allowedRatio` times the steps of `few`, and the
// few take some: a count of nothing guards nothing.
inline testing::AssertionResult stepsGrowAtMost(double allowedRatio, uint32_t few, uint32_t many,
                                                const std::function<uint64_t(uint32_t)>& counted) {
    const uint64_t fewSteps = counted(few);
    const uint64_t manySteps = counted(many);
    const double bound = allowedRatio * static_cast<double>(fewSteps);
    testing::AssertionResult result = fewSteps > 0 && static_cast<double>(manySteps) <= bound
                                          ? testing::AssertionSuccess()
                                          : testing::AssertionFailure();
    return result << few << " items: " << fewSteps << " steps, " << many << " items: " << manySteps
                  << " steps, bound " << bound << " (" << allowedRatio << " times the few)";
}
