// The analyzer's reports under the switches that filter and fold them, and
// over several input files: each file is analysed on its own and counts its
// own conflicts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/sample_sources.h"

#ifdef CORVASM_BINARY

namespace {

const std::string CONFLICT_SOURCE = ".code text\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n";

std::string conflictErrorLines(const std::string& file) {
    return "corvAsm: ERROR: Instruction IAU.ADD is conflicting: \n"
           " IRFwp0 is already used at this cycle by IAU.MUL at line 2\n"
           " CCIAU0 is already written at this cycle by IAU.MUL at line 2. in file <" +
           file + "> at line 3\n";
}

std::string summaryWith(const std::string& file, int errors, int warnings) {
    return "corvAsm: INFO: File <" + file + "> assembled with " + std::to_string(errors) + " error(s), " +
           std::to_string(warnings) + " warning(s)\n";
}

std::string summaryWithWarnings(const std::string& file, int warnings) {
    return "corvAsm: INFO: File <" + file + "> assembled successfully with " + std::to_string(warnings) +
           " warning(s)\n";
}

const std::string TREATED_AS_ERRORS = "corvAsm: INFO: Warnings treated as errors.\n";

struct SwitchCase {
    std::vector<std::string> switches;
    std::string source;
    std::string output;
    int status;
    bool objectKept;
};

TEST(AnalyzerRunOptions, WarningSwitchesFilterAndFoldTheReports) {
    const std::string warned = "w.s";
    const std::vector<SwitchCase> cases = {
        // Only the analyzer's warnings fold under "=analyzer".
        {{"-Werror=analyzer"}, ANALYZER_WARNING_SOURCE,
         analyzerWarningLines(warned) + TREATED_AS_ERRORS + summaryWith(warned, 1, 0), 1, false},
        {{"-Werror"}, ANALYZER_WARNING_SOURCE,
         analyzerWarningLines(warned) + TREATED_AS_ERRORS + summaryWith(warned, 1, 0), 1, false},
        // "=asm" leaves the analyzer's warning a warning, though it says so.
        {{"-Werror=asm"}, ANALYZER_WARNING_SOURCE,
         analyzerWarningLines(warned) + TREATED_AS_ERRORS + summaryWithWarnings(warned, 1), 0, true},
        {{"-nowarn:38"}, ANALYZER_WARNING_SOURCE, "", 0, true},
        {{"-nowarn:38", "-Werror=analyzer"}, ANALYZER_WARNING_SOURCE, "", 0, true},
        // A warning 38 is of level 1: the low-level filter lets it through.
        {{"-nowarn:low"}, ANALYZER_WARNING_SOURCE, analyzerWarningLines(warned) + summaryWithWarnings(warned, 1), 0,
         true},
        // An analyzer error is an error of the file like any other.
        {{}, CONFLICT_SOURCE, conflictErrorLines(warned) + summaryWith(warned, 1, 0), 1, false},
        {{"-keepOutput"}, CONFLICT_SOURCE, conflictErrorLines(warned) + summaryWith(warned, 1, 0), 1, true},
        {{"-nowarn:38"}, CONFLICT_SOURCE, conflictErrorLines(warned) + summaryWith(warned, 1, 0), 1, false},
    };
    for (const SwitchCase& c : cases) {
        TempFolder folder;
        folder.write(warned, c.source);
        std::vector<std::string> arguments = c.switches;
        arguments.push_back(warned);
        RunResult result = runAssembler(arguments, folder.path());
        std::string label = c.switches.empty() ? "(none)" : c.switches.front();
        EXPECT_EQ(result.output, c.output) << label;
        EXPECT_EQ(result.status, c.status) << label;
        EXPECT_EQ(folder.exists("w.o"), c.objectKept) << label;
    }
}

// The same conflict in two files is each file's own error: neither report
// is dropped as a repeat of the other, and the run counts both.
TEST(AnalyzerRunOptions, TwoFilesWithTheSameConflictEachReportIt) {
    TempFolder folder;
    folder.write("one.s", CONFLICT_SOURCE);
    folder.write("two.s", CONFLICT_SOURCE);
    RunResult result = runAssembler({"one.s", "two.s"}, folder.path());
    EXPECT_EQ(result.output, conflictErrorLines("one.s") + summaryWith("one.s", 1, 0) + conflictErrorLines("two.s") +
                                 summaryWith("two.s", 1, 0) +
                                 "corvAsm: INFO: Assembled 2 files with 2 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(folder.exists("one.o"));
    EXPECT_FALSE(folder.exists("two.o"));
}

TEST(AnalyzerRunOptions, TwoFilesWithTheSameWarningEachReportIt) {
    TempFolder folder;
    folder.write("one.s", ANALYZER_WARNING_SOURCE);
    folder.write("two.s", ANALYZER_WARNING_SOURCE);
    RunResult result = runAssembler({"-Werror=analyzer", "one.s", "two.s"}, folder.path());
    EXPECT_EQ(result.output, analyzerWarningLines("one.s") + TREATED_AS_ERRORS + summaryWith("one.s", 1, 0) +
                                 analyzerWarningLines("two.s") + TREATED_AS_ERRORS + summaryWith("two.s", 1, 0) +
                                 "corvAsm: INFO: Assembled 2 files with 2 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 2);
}

// Two object files are linked in any order: the last instructions of one
// file and the first of the next never meet in a cycle.
TEST(AnalyzerRunOptions, NoConflictSpansTwoFiles) {
    TempFolder folder;
    folder.write("first.s", ".code text\nIAU.MUL I1, I2, I3\n");
    folder.write("second.s", ".code text\nIAU.ADD I4, I5, I6\n");
    RunResult result = runAssembler({"first.s", "second.s"}, folder.path());
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "first.o"));
    EXPECT_TRUE(isRelocatableObject(folder / "second.o"));
}

// A file whose pass fails is not analysed, and its instructions do not turn
// up in the analysis of the next file.
TEST(AnalyzerRunOptions, AFailedFileIsNotAnalysedNorCarriedOver) {
    TempFolder folder;
    folder.write("bad.s", CONFLICT_SOURCE + ".err \"bad\"\n");
    folder.write("good.s", ".code text\nIAU.ADD I4, I5, I6\n");
    RunResult result = runAssembler({"bad.s", "good.s"}, folder.path());
    EXPECT_EQ(result.output, userErrorLine("bad.s", 4) + summaryWith("bad.s", 1, 0) +
                                 "corvAsm: INFO: Assembled 2 files with 1 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(isRelocatableObject(folder / "good.o"));
}

}  // namespace

#endif
