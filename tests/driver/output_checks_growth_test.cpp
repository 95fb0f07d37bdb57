// The checks that a run's outputs spare its inputs and one another look
// each file up once among all the others: a build that hands one run
// thousands of inputs, each with its object, listing and dump, pays for
// them in proportion, not with their square.

#include <gtest/gtest.h>

#include <string>

#include "common/asm_options.h"
#include "common/file_identity.h"
#include "driver/output_guard.h"
#include "support/processor_time.h"
#include "support/run_binary.h"

namespace {

TEST(OutputChecksGrowth, OutputsAreCheckedInProportionToTheirCount) {
    TempFolder folder;
    const AsmOptions testOptions = asmOptions();
    const auto secondsFor = [&](uint32_t count) {
        AsmOptions& options = asmOptions();
        options = AsmOptions{};
        options.debug = true;
        options.dumpPreprocessed = true;
        // Names that share a long folder, as a build's generated ones do: two
        // names compared part at the end.
        const std::string base = folder.path().string() + "/" + std::string(200, 'g') + "/";
        for (uint32_t i = 0; i < count; ++i) {
            options.inputFiles.push_back(base + "in" + std::to_string(i) + ".s");
            options.outputFiles.push_back(base + "objs/in" + std::to_string(i) + ".o");
        }
        const double start = threadSeconds();
        const bool spared = checkOutputsSpareInputs(options);
        const double seconds = threadSeconds() - start;
        EXPECT_TRUE(spared);
        return seconds;
    };
    EXPECT_TRUE(growsAtMost(48, 250, 8000, secondsFor));
    asmOptions() = testOptions;
}

// Every file a run reads is noted, and every output put in place is looked
// up among them.
TEST(OutputChecksGrowth, FilesReadAreLookedUpInProportionToTheirCount) {
    const auto secondsFor = [](uint32_t count) {
        FilesRead files;
        const double start = threadSeconds();
        for (uint32_t i = 0; i < count; ++i) files.note(FileIdentity{1, i});
        uint32_t held = 0;
        for (uint32_t i = 0; i < count; ++i) held += files.holds(FileIdentity{2, i}) ? 1 : 0;
        const double seconds = threadSeconds() - start;
        EXPECT_EQ(held, 0u);
        return seconds;
    };
    EXPECT_TRUE(growsAtMost(400, 1000, 200000, secondsFor));
}

}  // namespace
