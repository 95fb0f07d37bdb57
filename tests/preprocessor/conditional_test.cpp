/*
 * Runs small assembly texts through the preprocessor and compares the text that survives with the
 * messages logged on the way. The tables of cases feed two parameterized tests: one expects a
 * silent log, the other expects exactly one error beside the remaining text. The last group covers
 * blocks still open at the end of the input, blocks that span an include, and extreme nesting. In
 * these tests preprocessText runs first, because it fills the log that is read afterwards.
 */
#include <gtest/gtest.h>

#include "preprocessor_fixture.h"

struct ConditionalCase {
    const char* source;
    const char* expected;
};

class ConditionalBranchTest : public PreprocessorFixture, public ::testing::WithParamInterface<ConditionalCase> {};

TEST_P(ConditionalBranchTest, KeepsOnlyTheSelectedBranch) {
    // The source is streamed into the failure message because the cases have no names of their
    // own.
    EXPECT_EQ(preprocessText(GetParam().source), GetParam().expected) << GetParam().source;
    // An empty log is part of the result: a condition evaluated in a skipped branch could leave
    // the text right and still log an error.
    EXPECT_EQ(logged.str(), "") << GetParam().source;
}

// A taken branch shuts out the later ones even if they are true: .if 0, .elseif 1, .elseif 1,
// .else keeps B alone. Conditions that no longer matter are not evaluated, so 1/0 stays silent
// there. Skipped blocks are still counted, so an inner .else or .endif does not act on the outer
// block. In the last case the skipped .macro, .include and .SET have no effect, and M stays plain
// text.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ConditionalBranchTest,
    ::testing::Values(ConditionalCase{".if 1\nA\n.else\nB\n.endif\n", "A\n"},
                      ConditionalCase{".if 0\nA\n.else\nB\n.endif\n", "B\n"},
                      ConditionalCase{".if 0\n.if 1\nA\n.endif\n.endif\nZ\n", "Z\n"},
                      ConditionalCase{".if 1\n.if 0\nA\n.else\nB\n.endif\n.endif\n", "B\n"},
                      ConditionalCase{".if 0\nA\n.elseif 1\nB\n.elseif 1\nC\n.else\nD\n.endif\n", "B\n"},
                      ConditionalCase{".if 0\nA\n.elseif 0\nB\n.else\nD\n.endif\n", "D\n"},
                      ConditionalCase{".if 0\n.if 1/0\nA\n.else\nB\n.endif\n.endif\n", ""},
                      ConditionalCase{".if 1\nA\n.elseif 1/0\nB\n.endif\n", "A\n"},
                      ConditionalCase{".if 0\n.macro M\nx\n.endm\n.include \"missing.inc\"\n.SET\n.endif\nM\n",
                                      "M\n"}));

// These forms compare their operand with zero, and 0-1 supplies the negative value. In the last
// case 0xffffffff must count as negative, as it does in signed 32 bits, for T to be kept.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, ConditionalBranchTest,
    ::testing::Values(ConditionalCase{".iflt 0-1\nT\n.endif\n", "T\n"}, ConditionalCase{".ifge 0\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifle 0\nT\n.endif\n", "T\n"}, ConditionalCase{".ifgt 1\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifeq 0\nT\n.endif\n", "T\n"}, ConditionalCase{".ifne 2\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifgt 0-1\nT\n.endif\n", ""}, ConditionalCase{".ifge 0-1\nT\n.endif\n", ""},
                      ConditionalCase{".iflt 0\nT\n.endif\n", ""}, ConditionalCase{".ifeq 3\nT\n.endif\n", ""},
                      ConditionalCase{".if 0xffffffff < 0\nT\n.endif\n", "T\n"}));

// A name counts as defined after .set or .macro, and I5, v31 and __FILE_NAME__ count without
// either. IAU.ADD and .word do not, although both are known words elsewhere. X is unset in the
// .ifnotdef case, so its body stays.
INSTANTIATE_TEST_SUITE_P(
    Definitions, ConditionalBranchTest,
    ::testing::Values(ConditionalCase{".set X 3\n.if X > 2\nT\n.endif\n", "T\n"},
                      ConditionalCase{".set X 3\n.ifdef X\nT\n.endif\n", "T\n"},
                      ConditionalCase{".set X 3\n.ifndef X\nT\n.endif\n", ""},
                      ConditionalCase{".ifnotdef X\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifdef I5\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifdef v31\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifdef IAU.ADD\nT\n.endif\n", ""},
                      ConditionalCase{".ifdef .word\nT\n.endif\n", ""},
                      ConditionalCase{".ifdef __FILE_NAME__\nT\n.endif\n", "T\n"},
                      ConditionalCase{".macro M\n.endm\n.ifdef M\nT\n.endif\n", "T\n"}));

// The comparison respects case and the spaces inside the quotes, while a space after the comma is
// optional. The last case shows that S is replaced by its quoted value before the strings are
// compared.
INSTANTIATE_TEST_SUITE_P(
    Strings, ConditionalBranchTest,
    ::testing::Values(ConditionalCase{".ifc \"ab\", \"ab\"\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifc \"ab\",\"AB\"\nT\n.endif\n", ""},
                      ConditionalCase{".ifeqs \"a b\", \"a b\"\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifnc \"ab\", \"AB\"\nT\n.endif\n", "T\n"},
                      ConditionalCase{".ifnes \"ab\", \"ab\"\nT\n.endif\n", ""},
                      ConditionalCase{".set S \"x\"\n.ifc S, \"x\"\nT\n.endif\n", "T\n"}));

struct ConditionalErrorCase {
    const char* source;
    const char* expected;
    const char* message;
    uint32_t line;
};

class ConditionalErrorTest : public PreprocessorFixture,
                             public ::testing::WithParamInterface<ConditionalErrorCase> {};

TEST_P(ConditionalErrorTest, ReportsAtTheDirective) {
    EXPECT_EQ(preprocessText(GetParam().source), GetParam().expected) << GetParam().source;
    // The whole log is compared with a list of one, so a follow-up error caused by poor recovery
    // fails the case too.
    EXPECT_EQ(logLines(), (Lines{error(GetParam().message, "main.s", GetParam().line)})) << GetParam().source;
}

// The expected texts fix how the walk recovers. A condition that cannot be evaluated counts as
// false, so .if 1/0 goes on to its .else and keeps F. A malformed ".else x" still ends the first
// branch, which drops B, and a malformed ".endif x" still closes the block, which keeps B and
// avoids an end-of-file error. After a duplicate .else the lines up to .endif are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionalErrorTest,
    ::testing::Values(
        ConditionalErrorCase{".if 1\n.else\n.else\nA\n.endif\nZ\n", "Z\n", "duplicate .else directive", 3},
        ConditionalErrorCase{".if 0\n.else\n.elseif 1\nA\n.endif\n", "", "\".elseif\" after \".else\"", 3},
        ConditionalErrorCase{".else\nZ\n", "Z\n", "No match for .else directive", 1},
        ConditionalErrorCase{".elseif 1\nZ\n", "Z\n", "No match for .elseif directive", 1},
        ConditionalErrorCase{".endif\nZ\n", "Z\n", "Too many .endif s", 1},
        ConditionalErrorCase{".if 1\nA\n.else x\nB\n.endif\n", "A\n", "Invalid .else syntax", 3},
        ConditionalErrorCase{".if 1\nA\n.endif x\nB\n", "A\nB\n", "Invalid .endif syntax", 3},
        ConditionalErrorCase{".ifdef 5X\nT\n.endif\n", "", "Invalid symbol - starts with a number", 1},
        ConditionalErrorCase{".ifndef 5X\nT\n.endif\n", "", "Invalid symbol - starts with a number", 1},
        ConditionalErrorCase{".ifdef\nT\n.endif\n", "", "Invalid .ifdef syntax. Please specify a symbol", 1},
        ConditionalErrorCase{".ifndef (X)\nT\n.endif\n", "",
                             "Invalid .ifndef/.ifnotdef syntax. Please specify a symbol", 1},
        ConditionalErrorCase{".ifc ab, \"ab\"\nT\n.endif\n", "", "Strings must be enclosed by double quotes", 1},
        ConditionalErrorCase{".ifc \"ab\", ab\nT\n.endif\n", "", "Strings must be enclosed by double quotes", 1},
        ConditionalErrorCase{".ifc \"ab\" \"ab\"\nT\n.endif\n", "", "Invalid .ifc/.ifeqs syntax", 1},
        ConditionalErrorCase{".ifc \"ab\", \"\"\nT\n.endif\n", "", "Invalid .ifc/.ifeqs syntax", 1},
        ConditionalErrorCase{".ifc \"ab\"\nT\n.endif\n", "", "Invalid .ifc/.ifeqs syntax", 1},
        ConditionalErrorCase{".ifnc \"a\", \"b\", \"c\"\nT\n.endif\n", "", "Invalid .ifnc/.ifnes syntax", 1},
        ConditionalErrorCase{".if 1/0\nT\n.else\nF\n.endif\n", "F\n", "Division by zero", 1}));

class ConditionalEndTest : public PreprocessorFixture {};

TEST_F(ConditionalEndTest, OpenBlockAtTheEndReportsThePair) {
    EXPECT_EQ(preprocessText("x\n.if 1\nA\n"), "x\nA\n");
    EXPECT_EQ(logLines(), (Lines{"corvAsm: ERROR: End of file inside conditional. in file <main.s>",
                                 error("Here is the start of the unterminated conditional", "main.s", 2)}));
}

// The block counts as open even though no line, nor even a line break, follows the .if.
TEST_F(ConditionalEndTest, IfOnTheLastLine) {
    EXPECT_EQ(preprocessText("x\n.if 1"), "x\n");
    EXPECT_EQ(logLines(), (Lines{"corvAsm: ERROR: End of file inside conditional. in file <main.s>",
                                 error("Here is the start of the unterminated conditional", "main.s", 2)}));
}

// The .if 0 opened in inc.s outlives that file, so A in main.s is skipped. The first message of
// both pairs names main.s, the input, while the second names the file that holds the .if.
TEST_F(ConditionalEndTest, EachOpenBlockReportsInnermostFirstWithTheInputFileName) {
    writeFile("inc.s", ".if 0\n");
    EXPECT_EQ(preprocessText(".if 1\n.include inc.s\nA\n"), "");
    EXPECT_EQ(logLines(), (Lines{"corvAsm: ERROR: End of file inside conditional. in file <main.s>",
                                 error("Here is the start of the unterminated conditional", "./inc.s", 1),
                                 "corvAsm: ERROR: End of file inside conditional. in file <main.s>",
                                 error("Here is the start of the unterminated conditional", "main.s", 1)}));
}

TEST_F(ConditionalEndTest, EndInsideAnActiveBranchLeavesTheBlockOpen) {
    EXPECT_EQ(preprocessText(".if 1\nA\n.end\n.endif\nB\n"), "A\n.end\n");
    EXPECT_EQ(logLines(), (Lines{"corvAsm: ERROR: End of file inside conditional. in file <main.s>",
                                 error("Here is the start of the unterminated conditional", "main.s", 1)}));
}

// A walk that called itself for each level would need 200000 nested calls here and could exhaust
// the stack.
TEST_F(ConditionalEndTest, VeryDeepNestingIsWalkedWithoutRecursion) {
    const int depth = 200000;
    std::string text;
    // One level takes 13 characters, 6 for the .if line and 7 for the .endif line, so 14 per level
    // also leaves room for the two text lines.
    text.reserve(depth * 14);
    for (int i = 0; i < depth; ++i) text += ".if 1\n";
    text += "inner\n";
    for (int i = 0; i < depth; ++i) text += ".endif\n";
    text += "outer\n";
    EXPECT_EQ(preprocessText(text), "inner\nouter\n");
    EXPECT_EQ(logged.str(), "");
}

// The .endif inside inc.s closes the .if of main.s, so "after" is kept and no open block is
// reported.
TEST_F(ConditionalEndTest, ActiveLinesInsideABlockAreProcessed) {
    writeFile("inc.s", "i\n.endif\n");
    EXPECT_EQ(preprocessText(".if 1\n.set X 2\nv X\n.include inc.s\nafter\n"), "v 2\ni\nafter\n");
    EXPECT_EQ(logged.str(), "");
}
