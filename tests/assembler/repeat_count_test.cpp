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

    void restart() {
        TearDown();
        SetUp();
    }

    std::unique_ptr<CodeAnalyzer> fileAnalyzer;
};

struct RefusedCount {
    const char* operand;
    const char* message;
};

// A refused repeat count must not repeat the rest of the pipe: before, the
// out-of-range count still drove three million repetitions into the
// analyzer. BRU.RPIM without its count is refused the same way, and the
// pipe runs once, as the rest of it was written.
TEST_F(RepeatCountTest, RefusedCountRepeatsNothing) {
    static const RefusedCount cases[] = {
        {" 3000000", "Invalid operand(exceeds 31): 3000000"},
        {"", "Invalid number <>"},
    };
    for (const RefusedCount& refused : cases) {
        restart();
        const WorkTally repetitions{WorkKind::PipeRepetitions};
        statement(std::string("BRU.RPIM") + refused.operand + " || IAU.ADD I1, I2, I3");
        assembled();
        EXPECT_EQ(repetitions.steps(), 1u) << refused.operand;
        EXPECT_NE(output.str().find(refused.message), std::string::npos) << output.str();
        EXPECT_LE(fileAnalyzer->cycleCounter(), 1u) << refused.operand;
    }
}

TEST_F(RepeatCountTest, ValidCountRepeatsThePipe) {
    const WorkTally repetitions{WorkKind::PipeRepetitions};
    statement("BRU.RPIM 3 || IAU.ADD I1, I2, I3");
    assembled();
    EXPECT_EQ(repetitions.steps(), 3u);
    EXPECT_EQ(fileAnalyzer->cycleCounter(), 3u);
}

struct RepeatSpelling {
    const char* operand;
    uint32_t count;     // what the field stores; 14 for a stored 0
    const char* plain;  // the same count in decimal: the same bundle
};

// Every spelling the encoder takes repeats the pipe as often as the field it
// stores says, in the pass and in the analyzer's cycles: the count is read
// once, by the encoder.
TEST_F(RepeatCountTest, CountIsTheStoredField) {
    static const RepeatSpelling cases[] = {
        {"5", 5, "5"},   {"3+2", 5, "5"},  {"4-1", 3, "3"},   {"2*2+1", 5, "5"}, {"0x5", 5, "5"},
        {"0b101", 5, "5"}, {"-4+12", 8, "8"}, {"-1+2", 1, "1"}, {"0", 14, "0"},    {"31", 31, "31"},
    };
    for (const RepeatSpelling& spelling : cases) {
        const std::string pipe = std::string("BRU.RPIM ") + spelling.operand + " || IAU.ADD I1, I2, I3";
        restart();
        statement("BRU.RPIM " + std::string(spelling.plain) + " || IAU.ADD I1, I2, I3");
        const std::string plainBytes = assembled();
        restart();
        const WorkTally repetitions{WorkKind::PipeRepetitions};
        statement(pipe);
        EXPECT_EQ(assembled(), plainBytes) << pipe;
        EXPECT_EQ(output.str(), "") << pipe;
        EXPECT_EQ(repetitions.steps(), spelling.count) << pipe;
        EXPECT_EQ(fileAnalyzer->cycleCounter(), spelling.count) << pipe;
    }
}

}  // namespace
