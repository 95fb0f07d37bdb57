#include <gtest/gtest.h>

#include "preprocessor_fixture.h"
#include "support/work_growth.h"

class PreprocessorSpeedTest : public PreprocessorFixture {};

// A large source with many symbols, macro calls, repetitions and blocks must
// be read and preprocessed with work proportional to its size: thirty-two
// times the lines (and the symbols they set) take about thirty-two times
// the steps of the symbol index, the block searches and the tokenizer; an
// index that walked its symbols, or a search for a block's end that went on
// through the rest of the file, takes a thousand times as many.
TEST_F(PreprocessorSpeedTest, WorkGrowsInProportionToTheLines) {
    auto stepsFor = [this](uint32_t groups) {
        std::string text;
        for (int i = 0; i < 200; ++i) text += ".set SYM" + std::to_string(i) + " " + std::to_string(i) + "\n";
        text += ".macro ADDI dst, val\nIAU.ADD \\dst, \\dst, \\val\n.endm\n";
        for (uint32_t i = 0; i < groups; ++i) {
            const std::string sym = "SYM" + std::to_string(i % 200);
            const std::string own = "OWN" + std::to_string(i);
            text += ".set " + own + " " + std::to_string(i) + "\n";
            text += "label" + std::to_string(i) + ":\n";
            text += "    IAU.ADD I1, I2, " + sym + " // comment\n";
            text += "    ADDI I4, " + sym + "\n";
            text += ".if " + own + " >= 0\n";
            text += "    SAU.ADD I3, I3, 1 || VAU.ADD V1, V2, V3 /* block */\n";
            text += ".endif\n";
            text += ".rept 2\n    NOP\n.endr\n";
            text += "    .word " + own + "\n";
        }
        writeFile("big.s", text);
        logged.str("");

        const WorkTally tally{WorkKind::IndexProbes, WorkKind::LinesScanned, WorkKind::TokenBytes};
        readAndPreprocess("big.s");
        const uint64_t steps = tally.steps();

        EXPECT_EQ(readResult, 0);
        EXPECT_EQ(logged.str(), "");
        EXPECT_EQ(source->lines.size(), static_cast<size_t>(groups) * 7);
        EXPECT_EQ(source->lines.front().text.str(), "label0:");
        EXPECT_EQ(std::next(source->lines.begin(), 1)->text.str(), "IAU.ADD I1, I2, 0");
        EXPECT_EQ(std::next(source->lines.begin(), 2)->text.str(), "IAU.ADD I4, I4, 0");
        EXPECT_EQ(std::prev(source->lines.end())->text.str(), ".word " + std::to_string(groups - 1));
        return steps;
    };
    EXPECT_TRUE(stepsGrowAtMost(64, 160, 5120, stepsFor));
}
