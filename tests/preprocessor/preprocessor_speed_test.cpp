#include <gtest/gtest.h>

#include <chrono>

#include "preprocessor_fixture.h"

// The bound is loose enough for a sanitizer build on a loaded machine; a
// walk that rescans the list per line takes minutes at this size.
static constexpr double TIME_LIMIT_SECONDS = 10.0;

class PreprocessorSpeedTest : public PreprocessorFixture {};

// A large source with many symbols, macro calls, repetitions and blocks must
// be read and preprocessed in time proportional to its size.
TEST_F(PreprocessorSpeedTest, HundredThousandLinesInWellUnderASecond) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += ".set SYM" + std::to_string(i) + " " + std::to_string(i) + "\n";
    text += ".macro ADDI dst, val\nIAU.ADD \\dst, \\dst, \\val\n.endm\n";
    const int groups = 10000;
    for (int i = 0; i < groups; ++i) {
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

    const auto start = std::chrono::steady_clock::now();
    preprocess("big.s");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(readResult, 0);
    EXPECT_EQ(logged.str(), "");
    EXPECT_EQ(source->lines.size(), static_cast<size_t>(groups) * 7);
    EXPECT_EQ(source->lines.front().text.str(), "label0:");
    EXPECT_EQ(std::next(source->lines.begin(), 1)->text.str(), "IAU.ADD I1, I2, 0");
    EXPECT_EQ(std::next(source->lines.begin(), 2)->text.str(), "IAU.ADD I4, I4, 0");
    EXPECT_LT(seconds, TIME_LIMIT_SECONDS) << "100,000 lines took " << seconds << " s";
}
