// Inputs found by fuzzing (tests/regressions/*.s) are assembled with the real
// binary: each run must end by itself with an exit status (never a signal or
// a time-out) and, in the sanitizer build, without a sanitizer report.
// Inputs whose fault is not mended yet would live in tests/regressions/open/ and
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

// "NOP 6 /)LSU1.LDI.12" and "NOP 6   F32": the number reader takes a text
// holding a point, or ending in F32, for a float, so the count was the bits
// of 6.0, 1,086,324,736 cycles, a 68-megabyte run of compressed NOPs. A count
// that is no whole number is refused.
TEST(FuzzRegressions, NopWithAFloatLookingOperandMakesNoHugeObject) {
    struct Case {
        const char* input;
        const char* error;
    };
    static const Case cases[] = {
        {"nop_float_operand.s", "corvAsm: ERROR: Invalid number <6 /)LSU1.LDI.12> in file <in.s> at line 2"},
        {"nop_float_suffix_operand.s", "corvAsm: ERROR: Invalid number <6 F32> in file <in.s> at line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        TempFolder folder;
        folder.write("in.s", readWholeFile(regressionFolder / c.input));
        const GuardedRun run = runBounded({"-o:out.o", "in.s"}, folder.path());
        expectReportedFailure(run);
        EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
        EXPECT_FALSE(folder.exists("out.o")) << run.output;
    }
}

}  // namespace
