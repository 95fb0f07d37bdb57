/*
 * Checks the lookup that turns a directive word into an id, then the walk that applies directives
 * and symbols line by line. The lookup tests call the functions directly, while the walk tests
 * send whole texts through the fixture and compare output, log, analyzer input and the remaining
 * symbols. Options such as command line definitions must be set before preprocessText, which reads
 * them during the run.
 */
#include <gtest/gtest.h>

#include "preprocessor/directive_table.h"
#include "preprocessor_fixture.h"

// An id is not a row number: row 89 has id 88, so some words share an id. The closing row has an
// empty name and id 89, the answer for no match.
TEST(DirectiveTableTest, HoldsNinetyWordsAndTheClosingEntry) {
    EXPECT_STREQ(DirectiveTable[0].name, ".abort");
    EXPECT_EQ(DirectiveTable[0].id, 0);
    EXPECT_STREQ(DirectiveTable[89].name, ".cfi_sections");
    EXPECT_EQ(DirectiveTable[89].id, 88);
    EXPECT_STREQ(DirectiveTable[90].name, "");
    EXPECT_EQ(DirectiveTable[90].id, 89);
    for (size_t i = 0; i + 1 < DIRECTIVE_TABLE_SIZE; ++i) {
        // If two rows had the same name but different ids, one of them would fail here.
        EXPECT_EQ(lookupDirectiveId(DirectiveTable[i].name), DirectiveTable[i].id) << DirectiveTable[i].name;
    }
}

struct DirectiveIdCase {
    const char* word;
    int32_t id;
};

class DirectiveLookupTest : public ::testing::TestWithParam<DirectiveIdCase> {};

TEST_P(DirectiveLookupTest, FindsTheWordExactly) {
    EXPECT_EQ(lookupDirectiveId(GetParam().word), GetParam().id) << GetParam().word;
}

// Case counts in both directions: .set is 43 but .SET is 89, and .ESC_DBRK is 46 but .esc_dbrk is
// 89. The leading dot is required, and a trailing space spoils the match.
INSTANTIATE_TEST_SUITE_P(
    Words, DirectiveLookupTest,
    ::testing::Values(DirectiveIdCase{".set", 43}, DirectiveIdCase{".SET", 89}, DirectiveIdCase{".ESC_DBRK", 46},
                      DirectiveIdCase{".esc_dbrk", 89}, DirectiveIdCase{".noload", 83}, DirectiveIdCase{".bss", 83},
                      DirectiveIdCase{".128", 76}, DirectiveIdCase{".64", 77}, DirectiveIdCase{".ifnes", 21},
                      DirectiveIdCase{".repeat", 40}, DirectiveIdCase{".endm", 34}, DirectiveIdCase{".purgem", 33},
                      DirectiveIdCase{".cfi_startproc", 84}, DirectiveIdCase{"", 89}, DirectiveIdCase{".", 89},
                      DirectiveIdCase{"set", 89}, DirectiveIdCase{".set ", 89}));

// The colon stays part of the word, so ".word:" matches nothing and can be a label.
TEST(DirectiveLookupLineTest, TakesTheWordUpToTheFirstSpace) {
    EXPECT_EQ(lookupLineDirectiveId(".set X 5"), DIRECTIVE_SET);
    EXPECT_EQ(lookupLineDirectiveId(".endm"), DIRECTIVE_ENDM);
    EXPECT_EQ(lookupLineDirectiveId(".word:"), DIRECTIVE_NONE);
    EXPECT_EQ(lookupLineDirectiveId("IAU.ADD I1"), DIRECTIVE_NONE);
    EXPECT_EQ(lookupLineDirectiveId(""), DIRECTIVE_NONE);
}

class DirectiveWalkTest : public PreprocessorFixture {};

// A dot, a colon, quotes or # next to X prevent replacement, while brackets, parentheses, a comma
// or + do not.
TEST_F(DirectiveWalkTest, SubstitutesWholeWordsOnly) {
    EXPECT_EQ(preprocessText(".set X 5\n"
                             "IAU.ADD I1, I2, X\n"
                             "XX\n"
                             "X.Y\n"
                             "X:\n"
                             "\"X\"\n"
                             "(X+1)\n"
                             "a#X X\n"
                             "[X]\n"),
              "IAU.ADD I1, I2, 5\n"
              "XX\n"
              "X.Y\n"
              "X:\n"
              "\"X\"\n"
              "(5+1)\n"
              "a#X 5\n"
              "[5]\n");
    EXPECT_EQ(logged.str(), "");
}

TEST_F(DirectiveWalkTest, ReplacesOneNameAtMostFifteenTimesPerLine) {
    std::string line;
    std::string expected;
    for (int i = 0; i < 16; ++i) {
        line += i == 0 ? "X" : " X";
        // Items 0 to 14 make the fifteen replacements; item 15 keeps its X.
        expected += i == 0 ? "1" : (i < 15 ? " 1" : " X");
    }
    EXPECT_EQ(preprocessText(".set X 1\n" + line + "\n"), expected + "\n");
}

// Symbols are applied in list order, so A becomes B and then 7. In the second text B comes before
// A, so the 7 comes from resolving the value when .set A is read. Symbols do not carry over
// between calls, or the third text would give 7.
TEST_F(DirectiveWalkTest, LaterSymbolsReplaceWhatEarlierValuesBroughtIn) {
    EXPECT_EQ(preprocessText(".set A B\n.set B 7\nA\n"), "7\n");
    EXPECT_EQ(preprocessText(".set B 7\n.set A B\nA\n"), "7\n");
    // An earlier symbol does not see what a later one brings in.
    EXPECT_EQ(preprocessText(".set B A\n.set C B\nC\n"), "A\n");
}

// The search goes on behind the inserted value; otherwise Y+1 would grow again from its own Y.
TEST_F(DirectiveWalkTest, ValueHoldingItsOwnNameIsNotReplacedAgain) {
    EXPECT_EQ(preprocessText(".set X (1)\n.set Y Y+1\nY Y\n"), "Y+1 Y+1\n");
}

TEST_F(DirectiveWalkTest, UnknownAndInvalidDirectivesAreReportedAndRemoved) {
    EXPECT_EQ(preprocessText(".SET X 1\n.\nkept\n"), "kept\n");
    EXPECT_EQ(logLines(), (Lines{error("Unknown preprocessor directive \".SET\"", "main.s", 1),
                                 error("Invalid preprocessor directive", "main.s", 2)}));
}

// An .end in an included file also cuts off the rest of the including file.
TEST_F(DirectiveWalkTest, EndErasesEverythingAfterItAndStays) {
    writeFile("inc.s", "i1\n.end\ni2\n");
    EXPECT_EQ(preprocessText("a\n.include \"inc.s\"\nb\n.set X 1\n"), "a\ni1\n.end\n");
}

// The first four vanish silently, but a closing word without its opener is an error.
TEST_F(DirectiveWalkTest, SilentAndStrayDirectives) {
    EXPECT_EQ(preprocessText(".line 7\n.ln 7\n.region\n.endregion\n.endr\n.endm\n.exitm\nx\n"), "x\n");
    EXPECT_EQ(logLines(), (Lines{error("Unexpected .endr directive", "main.s", 5),
                                 error("Unexpected .endm directive", "main.s", 6),
                                 error("Unexpected .exitm directive", "main.s", 7)}));
}

// The second call starts with W defined again, so .unsetall lasts for one run.
TEST_F(DirectiveWalkTest, UnsetallAndResetallsymbolsRemoveCommandLineDefinitions) {
    asmOptions().defines = {{"W", "8"}, {"H", "0"}};
    EXPECT_EQ(preprocessText("W H\n.unsetall\nW H\n"), "8 0\nW H\n");
    EXPECT_EQ(preprocessText("W\n.resetallsymbols\nW"), "8\nW\n");
    EXPECT_EQ(logLines(), (Lines{"corvAsm: WARNING 30: Deprecated directive resetallsymbols use unsetall instead "
                                 "in file <main.s> at line 2"}));
}

TEST_F(DirectiveWalkTest, CommandLineDefinitionsComeFirstAndKeepTheirFirstValue) {
    asmOptions().defines = {{"A", "B"}, {"A", "9"}, {"B", "2"}};
    EXPECT_EQ(preprocessText(".set C A\nA C\n"), "2 2\n");
    // Stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(handle->symbols()->find("A"), nullptr);
    // The stored value is still B; it is resolved to 2 when a line uses it.
    EXPECT_EQ(*handle->symbols()->find("A"), "B");
}

// The analyzer gets the directive as written, with X and its line, while the output has 5.
TEST_F(DirectiveWalkTest, AssemblerDirectivesAreSubstitutedAndFedToTheAnalyzer) {
    EXPECT_EQ(preprocessText(".set X 5\n.word X\nIAU.ADD X\n"), ".word 5\nIAU.ADD 5\n");
    EXPECT_EQ(services.analyzerDirectives, (Lines{".word X@main.s:2"}));
}

TEST_F(DirectiveWalkTest, DisabledAnalyzerGetsNoDirectives) {
    asmOptions().analyzerDisabled = true;
    EXPECT_EQ(preprocessText(".code\n"), ".code\n");
    EXPECT_TRUE(services.analyzerDirectives.empty());
}

// Words with a leading dot are not reported as unknown here, unlike .SET, and X beside them is
// still replaced.
TEST_F(DirectiveWalkTest, LabelsAndLocalNamesAreNoDirectives) {
    EXPECT_EQ(preprocessText(".set X 1\n.loop:\n.L1: .word X\n.Ix X\n"), ".loop:\n.L1: .word 1\n.Ix 1\n");
    EXPECT_EQ(logged.str(), "");
}

TEST_F(DirectiveWalkTest, SymbolListIsLeftAsTheWalkEndedIt) {
    preprocessText(".set A 1\n.set B 2\n.unset A\n.set C 3\n");
    std::vector<std::string> names;
    for (const SymbolPair& pair : *handle->symbols()) names.push_back(pair.name + "=" + pair.value);
    EXPECT_EQ(names, (Lines{"B=2", "C=3"}));
}
