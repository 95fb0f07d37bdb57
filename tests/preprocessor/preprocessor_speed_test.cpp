#include <gtest/gtest.h>

#include "preprocessor_fixture.h"
#include "support/processor_time.h"

class PreprocessorSpeedTest : public PreprocessorFixture {};

// A large source with many symbols, macro calls, repetitions and blocks must
// be read and preprocessed in time proportional to its size: 128 times the
// lines take up to about 250 times as long (more than 128 as the caches fill,
// and more again on a loaded machine); a walk that rescanned the list for
// each line takes thousands of times as long.
TEST_F(PreprocessorSpeedTest, TimeGrowsInProportionToTheLines) {
    auto secondsFor = [this](uint32_t groups) {
        std::string text;
        for (int i = 0; i < 200; ++i) text += ".set SYM" + std::to_string(i) + " " + std::to_string(i) + "\n";
        text += ".macro ADDI dst, val\nIAU.ADD \\dst, \\dst, \\val\n.endm\n";
        for (uint32_t i = 0; i < groups; ++i) {
            const std::string sym = "SYM" + std::to_string(i % 200);
            text += "label" + std::to_string(i) + ":\n";
            text += "    IAU.ADD I1, I2, " + sym + " // comment\n";
            text += "    ADDI I4, " + sym + "\n";
            text += ".if " + sym + " >= 0\n";
            text += "    SAU.ADD I3, I3, 1 || VAU.ADD V1, V2, V3 /* block */\n";
            text += ".endif\n";
            text += ".rept 2\n    NOP\n.endr\n";
            text += "    .word " + sym + "\n";
        }
        writeFile("big.s", text);
        logged.str("");

        const double start = threadSeconds();
        readAndPreprocess("big.s");
        const double seconds = threadSeconds() - start;

        EXPECT_EQ(readResult, 0);
        EXPECT_EQ(logged.str(), "");
        EXPECT_EQ(source->lines.size(), static_cast<size_t>(groups) * 7);
        EXPECT_EQ(source->lines.front().text.str(), "label0:");
        EXPECT_EQ(std::next(source->lines.begin(), 1)->text.str(), "IAU.ADD I1, I2, 0");
        EXPECT_EQ(std::next(source->lines.begin(), 2)->text.str(), "IAU.ADD I4, I4, 0");
        return seconds;
    };
    EXPECT_TRUE(growsAtMost(500, 160, 20480, secondsFor));
}
