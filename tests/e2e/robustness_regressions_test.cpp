// Inputs found by fuzzing (tests/regressions/*.s) are assembled with the real
// binary: each run must end by itself with an exit status (never a signal or
// a time-out) and, in the sanitizer build, without a sanitizer report.
// Inputs whose fault is not mended yet live in tests/regressions/open/ and
// are run by the disabled tests at the end, one per input.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/robustness_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path regressionFolder = fs::path(CORVASM_SOURCE_DIR) / "tests" / "regressions";

std::vector<fs::path> regressionInputs() {
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(regressionFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".s") inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// Runs one input from a folder of its own, as the fuzzer did: the input's
// own name, the object written beside it, the analyzer on.
GuardedRun assembleRegression(const fs::path& input) {
    TempFolder folder;
    const std::string name = input.filename().string();
    folder.write(name, readWholeFile(input));
    return runBounded({"-o:out.o", name}, folder.path());
}

TEST(FuzzRegressions, EveryInputEndsCleanly) {
    const std::vector<fs::path> inputs = regressionInputs();
    ASSERT_FALSE(inputs.empty()) << "no inputs in " << regressionFolder;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        expectCleanEnd(assembleRegression(input));
    }
}

// The mended inputs each end with their error, not only cleanly.
TEST(FuzzRegressions, RunawayProductionEndsWithItsError) {
    static const char* const inputs[] = {"rept_huge_count.s", "macro_argument_doubling.s"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        const GuardedRun run = assembleRegression(regressionFolder / input);
        expectReportedFailure(run);
        EXPECT_NE(run.output.find("Repetitions and macro expansions produce more than"), std::string::npos)
            << run.output;
    }
}

// Open faults, kept until they are mended (then the input moves up into
// tests/regressions/ and its test here goes).

// "NOP 6 /)LSU1.LDI.12": the cycle count is read as a number that holds a
// point, i.e. as the bits of the float 6.0 (1086324736 cycles); the NOP
// routine then emits and feeds the analyzer one cycle at a time.
TEST(FuzzRegressions, DISABLED_NopWithAFloatLookingOperandEndsCleanly) {
    expectCleanEnd(assembleRegression(regressionFolder / "open" / "nop_float_operand.s"));
}

// "NOP 2147483647": two billion NOP cycles, each fed to the analyzer.
TEST(FuzzRegressions, DISABLED_NopWithAHugeCycleCountEndsCleanly) {
    expectCleanEnd(assembleRegression(regressionFolder / "open" / "nop_huge_cycle_count.s"));
}

// "BRU.RPIM 0x7fffffff": the pipe flush walks every repetition of the pipe.
TEST(FuzzRegressions, DISABLED_RepeatCountOfTwoBillionEndsCleanly) {
    expectCleanEnd(assembleRegression(regressionFolder / "open" / "rpim_huge_repeat_count.s"));
}

}  // namespace
