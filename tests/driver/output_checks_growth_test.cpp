// The checks that a run's outputs spare its inputs and one another look
// each file up once among all the others: a build that hands one run
// thousands of inputs, each with its object, listing and dump, pays for
// them in proportion, not with their square. Thirty-two times the files
// take about thirty-two times the look-ups; comparing each file with every
// other takes about a thousand times as many.

#include <gtest/gtest.h>

#include <string>

#include "common/asm_options.h"
#include "common/file_identity.h"
#include "driver/output_guard.h"
#include "support/run_binary.h"
#include "support/work_growth.h"

namespace {

TEST(OutputChecksGrowth, OutputsAreCheckedInProportionToTheirCount) {
    TempFolder folder;
    const AsmOptions testOptions = asmOptions();
    const auto stepsFor = [&](uint32_t count) {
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
        const WorkTally tally{WorkKind::FileChecks};
        EXPECT_TRUE(checkOutputsSpareInputs(options));
        return tally.steps();
    };
    EXPECT_TRUE(stepsGrowAtMost(64, 100, 3200, stepsFor));
    asmOptions() = testOptions;
}

// Every file a run reads is noted, and every output put in place is looked
// up among them, found or not.
TEST(OutputChecksGrowth, FilesReadAreLookedUpInProportionToTheirCount) {
    const auto stepsFor = [](uint32_t count) {
        FilesRead files;
        const WorkTally tally{WorkKind::FileChecks};
        for (uint32_t i = 0; i < count; ++i) files.note(FileIdentity{1, i});
        uint32_t held = 0;
        for (uint32_t i = 0; i < count; ++i) {
            held += files.holds(FileIdentity{1, i}) ? 1 : 0;
            held += files.holds(FileIdentity{2, i}) ? 1 : 0;
        }
        EXPECT_EQ(held, count);
        return tally.steps();
    };
    EXPECT_TRUE(stepsGrowAtMost(64, 1000, 32000, stepsFor));
}

}  // namespace
