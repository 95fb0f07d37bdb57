// Programs that wait millions of cycles: the analyzer follows them in little
// memory and still finds the conflicts after the wait.

#include <gtest/gtest.h>

#include <string>

#include "support/run_binary.h"

#ifdef CORVASM_BINARY

namespace {

TEST(AnalyzerLongRun, MillionsOfNopCyclesTakeLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
    TempFolder folder;
    folder.write("wait.s", ".code text\nNOP 5000000\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n");
    // An object per NOP cycle would need more than a gigabyte here.
    RunResult result = runCommand("ulimit -v 400000; " + shellQuote(CORVASM_BINARY) + " wait.s", folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Instruction IAU.ADD is conflicting: \n"
              " IRFwp0 is already used at this cycle by IAU.MUL at line 3\n"
              " CCIAU0 is already written at this cycle by IAU.MUL at line 3. in file <wait.s> at line 4\n"
              "corvAsm: INFO: File <wait.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
}

}  // namespace

#endif
