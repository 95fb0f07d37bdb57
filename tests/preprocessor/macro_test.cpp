/*
 * Checks macros mostly from the outside: a test hands a source text to preprocessText, compares
 * the dump that comes back and then the logger's lines, so a refused definition or call must show
 * in both. The fixture builds a new SourceFile and PreprocessorHandle for each run, so macros do
 * not carry over between runs, while macroExpansionCounter does. Expected error positions are line
 * counts in the source text, so adding a line to a text moves them.
 */
#include <gtest/gtest.h>

#include "preprocessor/macro_processor.h"
#include "preprocessor_fixture.h"

class MacroTest : public PreprocessorFixture {};

TEST_F(MacroTest, ExpandedLinesCarryTheCallsFileAndLine) {
    std::string text = ".macro ADDI dst, val\nIAU.ADD \\dst, \\dst, \\val\n.endm\n";
    for (int line = 4; line < 12; ++line) text += "// filler\n";
    text += "ADDI I4, 5\n";
    EXPECT_EQ(preprocessText(text), "IAU.ADD I4, I4, 5\n");
    EXPECT_EQ(locatedLines(), (Lines{"main.s:12:IAU.ADD I4, I4, 5"}));
    EXPECT_EQ(logged.str(), "");
}

struct MacroCallCase {
    const char* call;
    const char* expected;
};

class MacroArgumentTest : public PreprocessorFixture, public ::testing::WithParamInterface<MacroCallCase> {};

TEST_P(MacroArgumentTest, BindsArgumentsAndDefaults) {
    EXPECT_EQ(preprocessText(std::string(".macro M a, b=7\nv \\a \\b.\n.endm\n") + GetParam().call + "\n"),
              GetParam().expected)
        << GetParam().call;
    EXPECT_EQ(logged.str(), "") << GetParam().call;
}

// An argument left out or given as a dash takes the default, or becomes empty if there is none:
// "M" gives "v  7." with two spaces. A quoted empty argument is a real value and replaces the
// default 7. Quotes keep a comma inside one argument and are then removed, and one trailing comma
// adds no argument.
INSTANTIATE_TEST_SUITE_P(Calls, MacroArgumentTest,
                         ::testing::Values(MacroCallCase{"M 1", "v 1 7.\n"}, MacroCallCase{"M 1, -", "v 1 7.\n"},
                                           MacroCallCase{"M 1, 2", "v 1 2.\n"}, MacroCallCase{"M", "v  7.\n"},
                                           MacroCallCase{"M 1, 2,", "v 1 2.\n"},
                                           MacroCallCase{"M \"x, y\" ,\"\"", "v x, y .\n"},
                                           MacroCallCase{"M -, 3", "v  3.\n"}, MacroCallCase{"M;1", "v 1 7.\n"}));

// Arguments of one call must not leak into the next call of any macro.
TEST_F(MacroTest, EachCallStartsFromTheDefaults) {
    EXPECT_EQ(preprocessText(".macro M a, b=7\nv \\a \\b.\n.endm\n.macro N c\nw \\c\n.endm\n"
                             "M 1, 2\nM 3\nN 4\nM\nN\nM -, 5\nM 6, -\n"),
              "v 1 2.\nv 3 7.\nw 4\nv  7.\nw \nv  5.\nv 6 7.\n");
    EXPECT_EQ(logged.str(), "");
}

// The second trailing comma in "M 1, 2,," makes a third, empty argument. A refused call leaves no
// statement behind and must not use up an expansion number.
TEST_F(MacroTest, SurplusArgumentsAreRefused) {
    const uint32_t before = macroExpansionCounter;
    EXPECT_EQ(preprocessText(".macro M a, b\nv\n.endm\nM 1, 2, 3\nM 1, 2,,\nx\n"), "x\n");
    EXPECT_EQ(logLines(), (Lines{error("You must provide 2 parameters for the macro <M>", "main.s", 4),
                                 error("You must provide 2 parameters for the macro <M>", "main.s", 5)}));
    EXPECT_EQ(macroExpansionCounter, before);
}

TEST_F(MacroTest, ExpansionCounterRunsAcrossInputFiles) {
    // Other tests in the same process may have moved the counter, so the expected numbers are
    // relative to its value here: two calls take first and first + 1, and the next run goes on at
    // first + 2.
    const uint32_t first = macroExpansionCounter;
    const std::string definition = ".macro JUMP\nBRU.BRA L\\@\nL\\@:\n.endm\n";
    EXPECT_EQ(preprocessText(definition + "JUMP\nJUMP\n"), "BRU.BRA L" + std::to_string(first) +
                                                                "\nL\\@:\nBRU.BRA L" + std::to_string(first + 1) +
                                                                "\nL\\@:\n");
    // The next input file has its own macros but the same counter.
    EXPECT_EQ(preprocessText(definition + "JUMP\n"), "BRU.BRA L" + std::to_string(first + 2) + "\nL\\@:\n");
}

TEST_F(MacroTest, ExitmEndsTheExpansion) {
    EXPECT_EQ(preprocessText(".macro M\na\n.exitm\nb\n.endm\nM\nc\n"), "a\nc\n");
    EXPECT_EQ(logged.str(), "");
}

TEST_F(MacroTest, ExitmInsideAConditionalOfTheBodyLeavesTheBlockOpen) {
    EXPECT_EQ(preprocessText(".macro M\n.if 1\na\n.exitm\n.endif\n.endm\nM\nc\n"), "a\nc\n");
    EXPECT_EQ(logLines(), (Lines{"corvAsm: ERROR: End of file inside conditional. in file <main.s>",
                                 error("Here is the start of the unterminated conditional", "main.s", 7)}));
}

TEST_F(MacroTest, BodiesAreNotSubstitutedAtDefinitionButAfterExpansion) {
    EXPECT_EQ(preprocessText(".macro M\nv X\n.endm\n.set X 1\nM\n"), "v 1\n");
}

TEST_F(MacroTest, MacroCallingAMacro) {
    EXPECT_EQ(preprocessText(".macro IN x\ni \\x\n.endm\n.macro OUT y\nIN \\y\no \\y\n.endm\nOUT 4\n"), "i 4\no 4\n");
}

// Names are matched whole, so \xy is not \x followed by y, while the dot in \x.lo ends the name.
// Of two backslashes the first stays as text and the second starts the reference, giving \3.
TEST_F(MacroTest, UnknownReferencesAndBackslashesStay) {
    EXPECT_EQ(preprocessText(".macro M x\n\\unknown \\x.lo \\xy \\ \\\\x\n.endm\nM 3\n"), "\\unknown 3.lo \\xy \\ \\3\n");
}

struct MacroNameCase {
    const char* definition;
    const char* message;
};

class MacroNameTest : public PreprocessorFixture, public ::testing::WithParamInterface<MacroNameCase> {};

TEST_P(MacroNameTest, RefusesTheDefinition) {
    EXPECT_EQ(preprocessText(std::string(".set S 1\n.macro OLD\n.endm\n") + GetParam().definition +
                             "\nbody\n.endm\nafter\n"),
              "after\n")
        << GetParam().definition;
    EXPECT_EQ(logLines(), (Lines{error(GetParam().message, "main.s", 4)})) << GetParam().definition;
}

INSTANTIATE_TEST_SUITE_P(
    Names, MacroNameTest,
    ::testing::Values(MacroNameCase{".macro", "Macro name is empty"},
                      MacroNameCase{".macro _m", "Invalid macro name(_m)"},
                      MacroNameCase{".macro I3", "Duplicate or invalid msacro name(I3)"},
                      MacroNameCase{".macro .word", "Duplicate or invalid msacro name(.word)"},
                      MacroNameCase{".macro IAU.ADD", "Duplicate or invalid msacro name(IAU.ADD)"},
                      MacroNameCase{".macro S a", "Duplicate or invalid msacro name(S)"},
                      MacroNameCase{".macro OLD", "Duplicate or invalid msacro name(OLD)"}));

TEST_F(MacroTest, NestedDefinitionIsRefused) {
    EXPECT_EQ(preprocessText(".macro A\n.macro B\nx\n.endm\ny\n.endm\nz\n"), "y\nz\n");
    EXPECT_EQ(logLines(), (Lines{error("Nested macros not allowed", "main.s", 1),
                                 error("Unexpected .endm directive", "main.s", 6)}));
}

TEST_F(MacroTest, OnlyAnExactEndmCloses) {
    EXPECT_EQ(preprocessText("k\n.macro M\nx\n.endm M\n.ENDM\ny\n"), "k\n");
    EXPECT_EQ(logLines(), (Lines{error("EOF inside a macro definition", "main.s", 2)}));
}

TEST_F(MacroTest, PurgemForgetsTheMacro) {
    EXPECT_EQ(preprocessText(".macro M a\nfirst \\a\n.endm\nM 1\n.purgem M\nM 1\n.macro M a\nsecond \\a\n.endm\nM 2\n"),
              "first 1\nM 1\nsecond 2\n");
    EXPECT_EQ(logged.str(), "");
}

// Calls are recognised by their first token; tokens that share a macro's
// first byte or length, and names purged or defined later, must be told apart.
TEST_F(MacroTest, CallsAreFoundByTheirWholeFirstToken) {
    EXPECT_EQ(preprocessText(".macro STEP a\nstep \\a\n.endm\n.macro GO\ngo\n.endm\n"
                             "STEP 1\nSTEPS 2\nSTE 3\nSTEP,4\nSTEP;5\nGO\nGOX\n.purgem STEP\nSTEP 6\nGO\n"),
              "step 1\nSTEPS 2\nSTE 3\nstep 4\nstep 5\ngo\nGOX\nSTEP 6\ngo\n");
    EXPECT_EQ(logged.str(), "");
}

TEST_F(MacroTest, PurgemErrors) {
    EXPECT_EQ(preprocessText(".macro M\n.endm\n.purgem M X\n.purgem\n.purgem N\nz\n"), "z\n");
    EXPECT_EQ(logLines(), (Lines{error("Invalid .purgem syntax", "main.s", 3), error("Macro  not defined", "main.s", 4),
                                 error("Macro N not defined", "main.s", 5)}));
}

TEST_F(MacroTest, LineStartingWithADotIsNeverACall) {
    EXPECT_EQ(preprocessText(".macro M\nx\n.endm\n.M\n"), "");
    EXPECT_EQ(logLines(), (Lines{error("Unknown preprocessor directive \".M\"", "main.s", 4)}));
}

TEST_F(MacroTest, SelfCallingMacroStopsAtTheNestingLimit) {
    const std::string dump = preprocessText(".macro R\nr\nR\n.endm\nbefore\nR\nafter\n");
    EXPECT_EQ(dump.substr(0, 7), "before\n");
    EXPECT_EQ(dump.substr(dump.size() - 6), "after\n");
    EXPECT_EQ(std::count(dump.begin(), dump.end(), 'r'), 1000 + 2);  // 1000 "r" lines, and "before"/"after"
    EXPECT_EQ(logLines(), (Lines{error("Macro expansion nesting exceeds 1000 levels", "main.s", 6)}));
}

// With two calls per level, refusing just the call past the limit would leave about 2 to the power
// 1000 calls to work through. Reaching the limit must therefore drop the whole pending expansion,
// with a single error.
TEST_F(MacroTest, MacroCallingItselfTwiceStillEnds) {
    EXPECT_EQ(preprocessText(".macro R\nR\nR\n.endm\nR\nafter\n"), "after\n");
    EXPECT_EQ(logLines(), (Lines{error("Macro expansion nesting exceeds 1000 levels", "main.s", 5)}));
}

TEST(MacroBodyTest, SplitsIntoLiteralsAndReferences) {
    const std::vector<MacroParam> params = MacroProcessor::parseMacroParams("a, b=5, c=\"x y\"");
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].name, "a");
    EXPECT_FALSE(params[0].defaultValue.has_value());
    EXPECT_EQ(params[1].defaultValue.value_or("?"), "5");
    EXPECT_EQ(params[2].defaultValue.value_or("?"), "x y");

    // The reference to c stands before a colon and stays literal text, so the line splits into
    // four elements: "op ", a, ",\c:" and b. Arguments are taken by parameter position, so b gives
    // 2.
    const MacroBodyLine line = MacroProcessor::parseMacroBodyLine("op \\a,\\c:\\b", params);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_NE(dynamic_cast<Preprocessor::MacroBodyLineStringEl*>(line[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Preprocessor::MacroBodyLineParamEl*>(line[1].get()), nullptr);
    std::string expanded;
    MacroProcessor::appendMacroLine(expanded, line, {"1", "2", "3"});
    EXPECT_EQ(expanded, "op 1,\\c:2");
}
