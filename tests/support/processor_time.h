#pragma once
// Checks that work grows in proportion to its input and not with the square
// of it: the same work is timed at a few items and at many, and the many may
// take only so many times as long as the few.
//
// Times are the processor time of the calling thread, not the clock on the
// wall: a build or suite running beside the tests takes the core away for
// seconds at a time, and wall time counts that waiting.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>

#include "common/heap_policy.h"

inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// `timed(count)` does the work for `count` items and returns the processor
// seconds of the part that must grow in proportion (threadSeconds() before
// and after it). Succeeds when `many` items take at most `allowedRatio` times
// as long as `few`, plus a twentieth of a second: the few may take well under
// a millisecond, which the clock and the caches blur.
//
// Each count is timed more than once and its least time kept: the first runs
// of a count fault in the memory it needs, which the few find already there,
// and other work on the machine slows a thread that shares caches with it.
// The heap keeps freed memory as the program's does, so that a later run
// reuses it. The few are timed three times; the many twice, and a third time
// when above the bound (a cost that grows with the square is slow on every
// run, a disturbed run only on some).
inline testing::AssertionResult growsAtMost(double allowedRatio, uint32_t few, uint32_t many,
                                            const std::function<double(uint32_t)>& timed) {
    keepFreedMemoryForReuse();
    double fewSeconds = timed(few);
    for (int round = 1; round < 3; ++round) fewSeconds = std::min(fewSeconds, timed(few));
    const double bound = allowedRatio * fewSeconds + 0.05;
    double manySeconds = std::min(timed(many), timed(many));
    if (manySeconds > bound) manySeconds = std::min(manySeconds, timed(many));
    testing::AssertionResult result =
        manySeconds <= bound ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << few << " items: " << fewSeconds << " s, " << many << " items: " << manySeconds
                  << " s, bound " << bound << " s (" << allowedRatio << " times the few)";
}
