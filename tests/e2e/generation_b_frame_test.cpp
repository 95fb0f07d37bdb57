#include <gtest/gtest.h>

#include <string>

#include "support/run_binary.h"

namespace {

// NOP cycles assemble quietly on the generation-B chips, with the analyzer on.
TEST(GenerationBFrame, NopCyclesAssembleQuietly) {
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
