// The analyzer as a user meets it: sources assembled by the program, each
// input file analysed on its own after an error-free pass.

#include <gtest/gtest.h>

#include <string>

#include "support/run_binary.h"

#ifdef CORVASM_BINARY

namespace {

const char* const MULTIPLY_THEN_ADD = ".code text\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n";

std::string addConflict(const std::string& file) {
    return "corvAsm: ERROR: Instruction IAU.ADD is conflicting: \n"
           " IRFwp0 is already used at this cycle by IAU.MUL at line 2\n"
           " CCIAU0 is already written at this cycle by IAU.MUL at line 2. in file <" +
           file + "> at line 3\n";
}

TEST(AnalyzerRun, EveryFileReportsItsOwnConflicts) {
    TempFolder folder;
    folder.write("one.s", MULTIPLY_THEN_ADD);
    folder.write("two.s", MULTIPLY_THEN_ADD);
    RunResult result = runAssembler({"one.s", "two.s"}, folder.path());
    EXPECT_EQ(result.output, addConflict("one.s") + "corvAsm: INFO: File <one.s> assembled with 1 error(s), 0 warning(s)\n" +
                                 addConflict("two.s") + "corvAsm: INFO: File <two.s> assembled with 1 error(s), 0 warning(s)\n" +
                                 "corvAsm: INFO: Assembled 2 files with 2 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 2);
}

TEST(AnalyzerRun, AConditionCodeClashIsWarning38) {
    TempFolder folder;
    folder.write("cmp.s", ".code text\nIAU.MUL I1, I2, I3\nIAU.CMPI I1, 5\n");
    RunResult result = runAssembler({"cmp.s"}, folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: WARNING 38: Instruction IAU.CMPI may be conflicting: \n"
              " CCIAU0 is already written at this cycle by IAU.MUL at line 2 in file <cmp.s> at line 3\n"
              "corvAsm: INFO: File <cmp.s> assembled successfully with 1 warning(s)\n");
    EXPECT_EQ(result.status, 0);
}

// The category bits of the analyzer rows drive the pass's own pipe checks.
TEST(AnalyzerRun, VectorAndScalarArithmeticCannotShareAPipe) {
    TempFolder folder;
    folder.write("pipe.s", ".code text\nVAU.ADD.F32 V1, V2, V3 || SAU.ADD.I32 I1, I2, I3\n");
    RunResult result = runAssembler({"pipe.s"}, folder.path());
    EXPECT_NE(result.output.find("corvAsm: ERROR: Instruction SAU.ADD.I32 is conflicting: \n"
                                 " This instruction cannot be combined with a VAU.ADD.F32 instruction at line 2. "
                                 "in file <pipe.s> at line 2\n"),
              std::string::npos)
        << result.output;
}

// A file whose pass failed is not analysed, and leaves nothing behind for the
// next file's analysis.
TEST(AnalyzerRun, AFailedFileLeavesNothingBehind) {
    TempFolder folder;
    folder.write("bad.s", std::string(MULTIPLY_THEN_ADD) + "FOO.BAR I1\n");
    folder.write("good.s", ".code text\nIAU.ADD I4, I5, I6\n");
    RunResult result = runAssembler({"bad.s", "good.s"}, folder.path());
    EXPECT_EQ(result.output.find("conflicting"), std::string::npos) << result.output;
    EXPECT_EQ(result.status, 1);
}

// An instruction the analyzer has no row for stops the analysis of its own
// file only.
TEST(AnalyzerRun, AnUnknownFormStopsOnlyItsOwnFile) {
    TempFolder folder;
    folder.write("unknown.s", ".code text\nSAU.BSF.X32 I1, I2\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n");
    folder.write("next.s", MULTIPLY_THEN_ADD);
    RunResult result = runAssembler({"unknown.s", "next.s"}, folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: WARNING 35: Implementation limitation: instruction SAU.BSF.X32 not configured in analyzer "
              "table in file <unknown.s> at line 2\n"
              "corvAsm: INFO: File <unknown.s> assembled successfully with 1 warning(s)\n" +
                  addConflict("next.s") + "corvAsm: INFO: File <next.s> assembled with 1 error(s), 0 warning(s)\n" +
                  "corvAsm: INFO: Assembled 2 files with 1 errors and 1 warnings.\n");
}

TEST(AnalyzerRun, DisabledAnalyzerReportsNothing) {
    TempFolder folder;
    folder.write("one.s", MULTIPLY_THEN_ADD);
    RunResult result = runAssembler({"-a", "one.s"}, folder.path());
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
}

// A register is known by its name, however the source writes it: in either
// case, or with a leading zero, it is the register the encoder stores.
// The load writes its register five cycles after it issues, in the cycle
// the addition writes its own.
TEST(AnalyzerRun, ARegisterIsKnownByItsNameInEitherCase) {
    struct Case {
        const char* loaded;
        const char* added;
        const char* clash;  // the register named in the report, or null for none
    };
    const Case cases[] = {
        {"I5", "I5", "I5"}, {"I5", "i5", "I5"}, {"i5", "I5", "I5"}, {"I31", "i31", "I31"},
        {"I5", "I05", "I5"}, {"I05", "I5", "I5"}, {"I5", "I6", nullptr},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        folder.write("late.s", std::string(".code text\nLSU0.LD.32 ") + c.loaded +
                                   ", I1\nNOP\nNOP\nNOP\nNOP\nNOP\nIAU.ADD " + c.added + ", I2, I3\n");
        RunResult result = runAssembler({"late.s"}, folder.path());
        if (c.clash == nullptr) {
            EXPECT_EQ(result.output, "") << c.loaded << " then " << c.added;
            EXPECT_EQ(result.status, 0);
            continue;
        }
        EXPECT_EQ(result.output, std::string("corvAsm: ERROR: Instruction IAU.ADD is conflicting: \n ") + c.clash +
                                     " is already written at this cycle by LSU0.LD.32 at line 2. in file <late.s> "
                                     "at line 8\n"
                                     "corvAsm: INFO: File <late.s> assembled with 1 error(s), 0 warning(s)\n")
            << c.loaded << " then " << c.added;
        EXPECT_EQ(result.status, 1);
    }
}

}  // namespace

#endif
