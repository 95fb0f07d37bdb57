#include <gtest/gtest.h>

#include <memory>

#include "analyzer/code_analyzer.h"
#include "bundle_fixture.h"
#include "support/work_growth.h"

namespace {

class RepeatCountTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        asmOptions().analyzerDisabled = false;
        fileAnalyzer = std::make_unique<CodeAnalyzer>(asmOptions().chip, asmOptions().forceLoadDelay);
        assembler->analyzer = fileAnalyzer.get();
    }
    void TearDown() override {
        assembler->analyzer = nullptr;
        fileAnalyzer.reset();
        BundleFixture::TearDown();
    }

    std::unique_ptr<CodeAnalyzer> fileAnalyzer;
};

// A refused repeat count must not repeat the rest of the pipe: before, the
// out-of-range count still drove three million repetitions into the analyzer.
TEST_F(RepeatCountTest, RefusedCountRepeatsNothing) {
    const WorkTally repetitions{WorkKind::PipeRepetitions};
    statement("BRU.RPIM 3000000 || IAU.ADD I1, I2, I3");
    assembled();
    EXPECT_EQ(repetitions.steps(), 1u);
    EXPECT_NE(output.str().find("Invalid operand(exceeds 31): 3000000"), std::string::npos) << output.str();
    EXPECT_LE(fileAnalyzer->cycleCounter(), 1u);
}

TEST_F(RepeatCountTest, ValidCountRepeatsThePipe) {
    const WorkTally repetitions{WorkKind::PipeRepetitions};
    statement("BRU.RPIM 3 || IAU.ADD I1, I2, I3");
    assembled();
    EXPECT_EQ(repetitions.steps(), 3u);
    EXPECT_EQ(fileAnalyzer->cycleCounter(), 3u);
}

}  // namespace
