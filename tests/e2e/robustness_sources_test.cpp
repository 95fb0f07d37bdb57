// Sources built to exhaust the assembler: a line of ten megabytes, a hundred
// thousand nested conditional blocks, files and macros that lead back to
// themselves, and repetitions whose output would not fit in memory. Each
// run ends by itself in bounded time with the right outcome; a failed one
// reports its error and never leaves a truncated object in place of the
// object of an earlier good run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/robustness_support.h"

namespace {

constexpr size_t TEN_MEGABYTES = 10u * 1024 * 1024;
constexpr int NESTING = 100000;

std::string longOperandLine() { return ".code\nIAU.ADD I1, I2, " + std::string(TEN_MEGABYTES, '7') + "x\n"; }

std::string longCommentLine() {
    return ".code\nIAU.ADD I1, I2, I3 // " + std::string(TEN_MEGABYTES, 'c') + "\nNOP\n";
}

// Some four hundred thousand data bytes written on one line of a megabyte.
std::string longDataLine() {
    std::string text = ".data .data\ntable:\n.byte 1";
    text.reserve(TEN_MEGABYTES + 64);
    while (text.size() < TEN_MEGABYTES / 10) text += ",2,3,4,5";
    return text + "\n";
}

std::string nestedConditionals(bool closed) {
    std::string text = ".code\n";
    for (int i = 0; i < NESTING; ++i) text += ".if 1\n";
    text += "IAU.ADD I1, I2, I3\n";
    if (closed) {
        for (int i = 0; i < NESTING; ++i) text += ".endif\n";
    }
    return text;
}

// Inactive blocks are skipped as wholes, however deep.
std::string nestedInactiveConditionals() {
    std::string text = ".code\n.if 0\n";
    for (int i = 0; i < NESTING; ++i) text += ".if 1\nNOP\n.else\n";
    for (int i = 0; i < NESTING; ++i) text += ".endif\n";
    return text + ".endif\nIAU.ADD I1, I2, I3\n";
}

std::string selfInclusion() { return ".include \"a.s\"\n.code\nNOP\n"; }

std::string selfCallingMacro() { return ".macro AGAIN\nIAU.ADD I1, I1, 1\nAGAIN\n.endm\n.code\nAGAIN\n"; }

std::string mutuallyCallingMacros() {
    return ".macro PING\nPONG\nPONG\n.endm\n.macro PONG\nPING\nPING\n.endm\n.code\nPING\n";
}

std::string argumentDoublingMacro() { return ".macro GROW text\nGROW \\text\\text\n.endm\n.code\nGROW x\n"; }

std::string hugeRepetition() { return ".code\n.rept 2000000000\nIAU.ADD I1, I1, 1\n.endr\n"; }

// One line more than the limit names: the copy kept in place counts too.
std::string repetitionOneLinePastTheLimit() { return ".code\n.rept 4194305\nIAU.ADD I1, I1, 1\n.endr\n"; }

std::string hugeValueList() {
    std::string text = ".code\n.irp reg";
    for (int i = 0; i < 3000000; ++i) text += ", I1";
    return text + "\nIAU.ADD \\reg, \\reg, 1\nIAU.SUB \\reg, \\reg, 1\n.endr\n";
}

struct SourceCase {
    const char* name;
    std::function<std::string()> source;
    bool succeeds;
    const char* expectedText;  // a line the run must print (empty: none required)
};

std::ostream& operator<<(std::ostream& out, const SourceCase& c) { return out << c.name; }

const SourceCase sourceCases[] = {
    {"TenMegabyteOperand", longOperandLine, false, "corvAsm: ERROR: Invalid number <"},
    {"TenMegabyteComment", longCommentLine, true, ""},
    {"TenMegabyteDataLine", longDataLine, true, ""},
    {"HundredThousandNestedIfs", [] { return nestedConditionals(true); }, true, ""},
    {"HundredThousandUnclosedIfs", [] { return nestedConditionals(false); }, false,
     "corvAsm: ERROR: End of file inside conditional. in file <a.s>"},
    {"HundredThousandInactiveNestedIfs", nestedInactiveConditionals, true, ""},
    {"FileIncludingItself", selfInclusion, false, "Include nesting exceeds 64 levels"},
    {"MacroCallingItself", selfCallingMacro, false, "Macro expansion nesting exceeds 1000 levels"},
    {"MacrosCallingEachOtherTwice", mutuallyCallingMacros, false, "Macro expansion nesting exceeds 1000 levels"},
    {"MacroDoublingItsArgument", argumentDoublingMacro, false,
     "Repetitions and macro expansions produce more than 4194304 lines or 268435456 bytes"},
    {"RepetitionOfTwoBillion", hugeRepetition, false,
     "corvAsm: ERROR: Repetitions and macro expansions produce more than 4194304 lines or 268435456 bytes in file "
     "<a.s> at line 2"},
    {"RepetitionOneLinePastTheLimit", repetitionOneLinePastTheLimit, false,
     "corvAsm: ERROR: Repetitions and macro expansions produce more than 4194304 lines or 268435456 bytes in file "
     "<a.s> at line 2"},
    {"ValueListOfThreeMillion", hugeValueList, false,
     "Repetitions and macro expansions produce more than 4194304 lines or 268435456 bytes"},
};

class ExhaustingSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ExhaustingSource, EndsInBoundedTimeWithTheRightOutcome) {
    const SourceCase& c = GetParam();
    TempFolder folder;
    folder.write("a.s", goodSource());
    const GuardedRun good = runBounded({"-a", "a.s"}, folder.path());
    ASSERT_EQ(good.status, 0) << good.output;
    const std::string goodObject = folder.read("a.o");

    folder.write("a.s", c.source());
    const GuardedRun run = runBounded({"a.s"}, folder.path());
    if (c.succeeds) {
        expectCleanEnd(run);
        EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
        EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output.substr(0, 2000);
        EXPECT_TRUE(folder.exists("a.o"));
        EXPECT_NE(folder.read("a.o"), goodObject);
    } else {
        expectReportedFailure(run);
        expectObjectIntactOrRemoved(folder / "a.o", goodObject);
    }
    if (c.expectedText[0] != '\0') {
        EXPECT_NE(run.output.find(c.expectedText), std::string::npos) << run.output.substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, ExhaustingSource, ::testing::ValuesIn(sourceCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

// Once the limit is reached the file produces nothing more, and the error is
// given once, not for every later repetition.
TEST(ProductionLimit, IsReportedOnceForTheFile) {
    TempFolder folder;
    std::string text = ".code\n";
    for (int block = 0; block < 3; ++block) text += ".rept 2000000000\nIAU.ADD I1, I1, 1\n.endr\n";
    folder.write("a.s", text);
    const GuardedRun run = runBounded({"-a", "a.s"}, folder.path());
    expectReportedFailure(run);
    const size_t first = run.output.find("produce more than");
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("produce more than", first + 1), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("assembled with 1 error(s)"), std::string::npos) << run.output;
}

}  // namespace
