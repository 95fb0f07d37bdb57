/*
 * Covers the directives that bring in or multiply lines: .include, .rept with its twin .repeat,
 * and .irp. Files are written first, then a text is run, and the tests compare the output, the
 * file and line attached to the lines, and the log. New lines are walked like any others, so
 * symbols, errors and further includes work inside them. Where a directive fails, the tests also
 * fix how much of the text around it is dropped.
 */
#include <gtest/gtest.h>

#include "preprocessor_fixture.h"

class IncludeTest : public PreprocessorFixture {};

TEST_F(IncludeTest, IncludedLinesCarryTheFoundPathAndTheirOwnLines) {
    writeFile("defs.inc", "// header\n.set V 3\nc V\n");
    EXPECT_EQ(preprocessText("a\n.include \"defs.inc\"\nb V\n"), "a\nc 3\nb 3\n");
    EXPECT_EQ(locatedLines(), (Lines{"main.s:1:a", "./defs.inc:3:c 3", "main.s:3:b 3"}));
    EXPECT_EQ(services.fileEntries, (std::vector<std::pair<std::string, std::string>>{{"", "defs.inc"}}));
    EXPECT_EQ(logged.str(), "");
}

// The search starts beside the file that holds the .include. a.inc exists in both folders and src
// wins; c.inc is requested by lib/b.inc, so lib wins although main.s lies in src. Quotes around
// the name are optional.
TEST_F(IncludeTest, SearchesNextToTheIncludingFileBeforeTheIncludePaths) {
    writeFile("src/main.s", ".include \"a.inc\"\n.include b.inc\n");
    writeFile("src/a.inc", "src_a\n");
    writeFile("lib/a.inc", "lib_a\n");
    writeFile("lib/b.inc", "lib_b\n.include \"c.inc\"\n");
    writeFile("lib/c.inc", "lib_c\n");
    writeFile("src/c.inc", "src_c\n");
    includePaths = {"lib"};
    EXPECT_EQ(preprocess("src/main.s"), "src_a\nlib_b\nlib_c\n");
    EXPECT_EQ(locatedLines(), (Lines{"src/a.inc:1:src_a", "lib/b.inc:1:lib_b", "lib/c.inc:1:lib_c"}));
    EXPECT_EQ(services.fileEntries, (std::vector<std::pair<std::string, std::string>>{
                                        {"src", "a.inc"}, {"lib", "b.inc"}, {"lib", "c.inc"}}));
}

TEST_F(IncludeTest, ErrorsInsideAnIncludedFileNameThatFile) {
    writeFile("inc/bad.inc", "ok\n.SET X\n");
    includePaths = {"inc"};
    EXPECT_EQ(preprocessText(".include bad.inc\nafter\n"), "ok\nafter\n");
    EXPECT_EQ(logLines(), (Lines{error("Unknown preprocessor directive \".SET\"", "inc/bad.inc", 2)}));
}

// A failed .include is removed with one error, and the walk goes on to the next line.
TEST_F(IncludeTest, MissingNameMissingFileAndOpenQuote) {
    EXPECT_EQ(preprocessText(".include\n.include missing.inc\n.include \"open.inc\nx\n"), "x\n");
    EXPECT_EQ(logLines(), (Lines{error("Invalid syntax for .include - missing name file", "main.s", 1),
                                 error("File <missing.inc> not found", "main.s", 2),
                                 error("Invalid syntax for.include - Quotes not closed.", "main.s", 3)}));
}

// The included file is empty, so the directive leaves nothing behind but the log entry.
TEST_F(IncludeTest, DebugOptionAnnouncesEachInclude) {
    asmOptions().debug = true;
    writeFile("e.inc", "");
    EXPECT_EQ(preprocessText(".include e.inc\nx\n"), "x\n");
    EXPECT_EQ(logLines(), (Lines{"corvAsm: INFO: .include directive found in file <main.s> at line 1"}));
}

TEST_F(IncludeTest, ReadingErrorsKeepWhatWasRead) {
    writeFile("bad.inc", "good\nx \xE9\n");
    EXPECT_EQ(preprocessText(".include bad.inc\nafter\n"), "good\nafter\n");
    EXPECT_EQ(logLines(),
              (Lines{error("Non-ascii character found outside of comment/string (code: 0xE9)", "./bad.inc", 2)}));
}

// A level writes its "s" before it includes the next, so counting that letter counts the files
// read. The other lines, a, t and b, do not contain it.
TEST_F(IncludeTest, FileIncludingItselfStopsAtTheNestingLimit) {
    writeFile("self.inc", "s\n.include self.inc\nt\n");
    const std::string dump = preprocessText("a\n.include self.inc\nb\n");
    EXPECT_EQ(dump.substr(0, 2), "a\n");
    EXPECT_EQ(dump.substr(dump.size() - 2), "b\n");
    EXPECT_EQ(logLines(), (Lines{error("Include nesting exceeds 64 levels", "./self.inc", 2)}));
    // 64 levels were read before the limit.
    EXPECT_EQ(std::count(dump.begin(), dump.end(), 's'), 64);
}

// With two includes per file, a nesting limit alone would still allow a number of reads that
// doubles at every level, about 2 to the power of 64. The test can end, with a single error,
// because the remaining includes are not expanded once the limit is hit.
TEST_F(IncludeTest, FileIncludingItselfTwiceStillEnds) {
    writeFile("twice.inc", ".include twice.inc\n.include twice.inc\n");
    EXPECT_EQ(preprocessText(".include twice.inc\nend_of_main\n"), "end_of_main\n");
    EXPECT_EQ(logLines(), (Lines{error("Include nesting exceeds 64 levels", "./twice.inc", 1)}));
}

class RepeatTest : public PreprocessorFixture {};

struct RepeatCountCase {
    // The count is expression text pasted behind .rept, which allows cases such as (2*2).
    const char* count;
    const char* expected;
};

class RepeatCountDirectiveTest : public PreprocessorFixture, public ::testing::WithParamInterface<RepeatCountCase> {};

TEST_P(RepeatCountDirectiveTest, RepeatsTheBody) {
    EXPECT_EQ(preprocessText(std::string(".rept ") + GetParam().count + "\nA\nB\n.endr\nC\n"), GetParam().expected)
        << GetParam().count;
    EXPECT_EQ(logged.str(), "");
}

// Counts of 0 and 0-2 still leave the body in the output once, and (2*2) gives four copies.
INSTANTIATE_TEST_SUITE_P(Counts, RepeatCountDirectiveTest,
                         ::testing::Values(RepeatCountCase{"3", "A\nB\nA\nB\nA\nB\nC\n"}, RepeatCountCase{"1", "A\nB\nC\n"},
                                           RepeatCountCase{"0", "A\nB\nC\n"}, RepeatCountCase{"0-2", "A\nB\nC\n"},
                                           RepeatCountCase{"(2*2)", "A\nB\nA\nB\nA\nB\nA\nB\nC\n"}));

TEST_F(RepeatTest, RepeatIsTheSameDirective) {
    EXPECT_EQ(preprocessText(".repeat 2\nA\n.endr\n"), "A\nA\n");
}

TEST_F(RepeatTest, CopiesKeepTheirLinesAndAreWalked) {
    EXPECT_EQ(preprocessText(".set X 1\n.rept 2\nv X\n.endr\n"), "v 1\nv 1\n");
    EXPECT_EQ(locatedLines(), (Lines{"main.s:3:v 1", "main.s:3:v 1"}));
}

// Unlike 0-2 above, a result of exactly -1 is refused, and the body is dropped together with its
// .endr.
TEST_F(RepeatTest, CountOfMinusOneIsInvalid) {
    EXPECT_EQ(preprocessText(".rept 0-1\nA\nB\n.endr\nC\n"), "C\n");
    EXPECT_EQ(logLines(), (Lines{error("Invalid repeat specifier", "main.s", 1)}));
}

TEST_F(RepeatTest, CountIsNotSubstituted) {
    EXPECT_EQ(preprocessText(".set N 4\n.rept N\nA\n.endr\nC\n"), "C\n");
    EXPECT_EQ(logLines(),
              (Lines{error("Invalid operator N", "main.s", 2), error("Invalid repeat specifier", "main.s", 2)}));
}

// The .endr goes with the body, so no stray .endr is reported.
TEST_F(RepeatTest, MissingCount) {
    EXPECT_EQ(preprocessText(".rept\nA\n.endr\nC\n"), "C\n");
    EXPECT_EQ(logLines(), (Lines{error("Invalid syntax. Please specify a symbol", "main.s", 1)}));
}

// The search for .endr gives up at .word, so a body has to consist of plain lines. Everything from
// .rept on is removed, even "after".
TEST_F(RepeatTest, DirectiveInTheBodyMeansNoEndr) {
    EXPECT_EQ(preprocessText("before\n.rept 2\nA\n.word 1\n.endr\nafter\n"), "before\n");
    EXPECT_EQ(logLines(), (Lines{error(".rept / .repeat must end with .endr", "main.s", 2)}));
}

TEST_F(RepeatTest, EmptyBody) {
    EXPECT_EQ(preprocessText(".rept 5\n.endr\nC\n"), "C\n");
}

class IrpTest : public PreprocessorFixture {};

// The placeholder is written with a backslash, doubled here for C++, and both uses in the line are
// replaced.
TEST_F(IrpTest, ReplacesThePlaceholderPerValue) {
    EXPECT_EQ(preprocessText(".irp reg, I1, I2\nIAU.ADD \\reg, \\reg, 1\n.endr\n"),
              "IAU.ADD I1, I1, 1\nIAU.ADD I2, I2, 1\n");
}

// The order is by body line first and by value second: X a, X b, Y a, Y b. A body whose lines must
// stay together for one value does not come out that way.
TEST_F(IrpTest, CopiesAreGroupedByBodyLine) {
    EXPECT_EQ(preprocessText(".irp r, a, b\nX \\r\nY \\r\n.endr\n"), "X a\nX b\nY a\nY b\n");
    EXPECT_EQ(locatedLines(), (Lines{"main.s:2:X a", "main.s:2:X b", "main.s:3:Y a", "main.s:3:Y b"}));
}

// In \rx the \r is replaced and the x stays, giving "a bx". The quotes hold a value with a space
// together and are not copied.
TEST_F(IrpTest, ReplacementHasNoWordBoundaryAndValuesMayBeQuoted) {
    EXPECT_EQ(preprocessText(".irp r, \"a b\", c\n\\rx\n.endr\n"), "a bx\ncx\n");
}

TEST_F(IrpTest, MissingValuesAndPlaceholder) {
    EXPECT_EQ(preprocessText(".irp r\nX\n.endr\n.irp\nY\n.endr\nZ\n"), "Z\n");
    EXPECT_EQ(logLines(), (Lines{error("Invalid syntax. Please specify value's symbol", "main.s", 1),
                                 error("Invalid syntax. Please specify a symbol", "main.s", 4)}));
}

// This .irp lacks values as well, but the .endr is looked for first, so that is the one error. The
// text from .irp on is dropped.
TEST_F(IrpTest, MissingEndrIsReportedFirst) {
    EXPECT_EQ(preprocessText("k\n.irp r\nX\n"), "k\n");
    EXPECT_EQ(logLines(), (Lines{error(".irp must end with .endr", "main.s", 2)}));
}
