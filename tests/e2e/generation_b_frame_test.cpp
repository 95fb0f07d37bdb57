#include <gtest/gtest.h>

#include "support/run_binary.h"

namespace {

// The generation-B chips have their platform frames but no rows yet: NOP
// cycles must still assemble quietly instead of warning on every line.
TEST(GenerationBFrame, NopCyclesAssembleWithoutAnalyzerRows) {
    for (const char* chip : {"-cv:cv6712", "-cv:cv6752", "-cv:cv6752-nn"}) {
        TempFolder folder;
        folder.write("g.s", ".code\nNOP 5\nNOP\n");
        RunResult result = runAssembler({chip, "g.s"}, folder.path());
        EXPECT_EQ(result.status, 0) << chip;
        EXPECT_EQ(result.output, "") << chip;
        EXPECT_TRUE(folder.exists("g.o")) << chip;
    }
}

}  // namespace
