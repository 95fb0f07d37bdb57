/*
 * Feeds 20000 pseudo-random texts to the expression evaluators, the number, register and symbol
 * readers and the tokenizer. It checks relations that must hold for whatever text comes up, such
 * as error counts and size bounds, instead of exact results. Errors go through the one shared
 * logger, so its counts are reset before each evaluation that is checked.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "common/expression.h"
#include "common/numbers.h"
#include "common/register_token.h"
#include "common/symbol_expression.h"
#include "common/tokenizer.h"
#include "diag/logger.h"

namespace {

// Random texts built from the bytes that matter to the readers: every
// reader must answer without undefined behaviour (the sanitizer build
// traps on any), and every failed evaluation must report exactly one error.
class RandomTexts : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().resetForTesting();
        Logger::instance().setOutput(&sink);
    }
    // The logger outlives the fixture but was given the address of its stream, so it is reset
    // while that stream still exists.
    void TearDown() override { Logger::instance().resetForTesting(); }

    std::string randomText(std::mt19937& random) {
        static const std::string alphabet = "0123456789xXbBfF.+-*/%<>=!~&|^() \t\",;:aLI\\";
        // Both ends of the range are included: empty texts occur, and the pick below must stop at
        // size - 1.
        std::uniform_int_distribution<size_t> length(0, 24);
        std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
        std::string text(length(random), ' ');
        for (char& c : text)
            c = alphabet[pick(random)];
        return text;
    }

    std::ostringstream sink;
};

TEST_F(RandomTexts, ReadersAndEvaluatorStayDefined) {
    // The fixed seed makes a failing text come up again on the next run of the same build.
    std::mt19937 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = randomText(random);
        Logger::instance().resetCounts();
        uint32_t value32 = 0;
        int32_t status = evaluateExpression(text, value32, "fuzz.s", 1);
        EXPECT_EQ(Logger::instance().errorCount(), status == 0 ? 0 : 1) << text;
        if (status != 0) {
            EXPECT_EQ(value32, 0u) << text;
        }
        uint64_t value64 = 0;
        Logger::instance().resetCounts();
        // The added parentheses ensure there is an outer group to evaluate; failure shows as the
        // text "ERROR".
        const std::string value64Text = evaluateParenthesizedGroups64("(" + text + ")", "fuzz.s", 1);
        EXPECT_EQ(Logger::instance().errorCount(), value64Text == "ERROR" ? 1 : 0) << text;
        Logger::instance().resetCounts();
        std::string groups = evaluateParenthesizedGroups(text, "fuzz.s", 1);
        // Checked in one direction only: a result other than "ERROR" must have logged nothing.
        if (groups != "ERROR") {
            EXPECT_EQ(Logger::instance().errorCount(), 0) << text;
        }
        sink.str("");

        // The results are ignored here; these calls only have to return without undefined
        // behaviour.
        parseNumber(text, value32);
        parseLiteral64(text, value64);
        const RegisterToken token = parseRegisterToken(text);
        EXPECT_LE(registerTokenText(text).size(), text.size()) << text;
        EXPECT_LE(token.number, 31) << text;
        symbolExpressionOf(text);
        size_t tokens = 0;
        Tokenizer tokenizer(text, TokenSeparator{" ,;", static_cast<uint32_t>(i & 1)});
        // The cap ends the loop even if the iterator stops advancing: for a text of 3 characters
        // it leaves at 5 tokens, which then fails the limit of 4 below.
        for (TokenIterator it = tokenizer.begin(); it != tokenizer.end() && tokens <= text.size() + 1; ++it)
            ++tokens;
        EXPECT_LE(tokens, text.size() + 1) << text;
    }
}

}  // namespace
