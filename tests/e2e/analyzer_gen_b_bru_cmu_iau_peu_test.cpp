// The generation-B analyzer on a "cv6712" run, as a user meets it: small
// programs of branch, CMU, IAU and predicate instructions assembled by the
// real program, with their exact reports, exit status and objects. Until
// the chip's encoding rows assemble these instructions, each test skips.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/tables/resource_row_format.h"
#include "common/instr_resource_record.h"

#include "analyzer/instr_resource_table.h"
#include "support/conflict_report_lines.h"
#include "support/report_cases.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

#ifdef CORVASM_BINARY

namespace gen_b_bru_cmu_iau_peu_e2e {

using conflict_report_lines::clashDetail;
using conflict_report_lines::conflictError;
using conflict_report_lines::conflictWarning;
using conflict_report_lines::failedSummary;
using conflict_report_lines::warnedSummary;

const char* const CHIP = "-cv:cv6712";

// Whether the chip's encoding rows know every instruction of the lines.
bool encodes(const std::vector<std::string>& lines) {
    TempFolder folder;
    std::string source = ".code text\n";
    for (const std::string& line : lines) source += line + "\nNOP 8\n";
    folder.write("probe.s", source);
    const RunResult result = runAssembler({CHIP, "probe.s"}, folder.path());
    return result.output.find("Invalid operation") == std::string::npos;
}

#define REQUIRE_ENCODING(lines) ASSERT_TRUE(encodes(lines)) << "an instruction has no encoding row"

const std::string MULTIPLY_THEN_ADD = "IAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n";

std::string multiplyAddError(const std::string& file, int multiplyLine) {
    return conflictError(file, "IAU.ADD", clashDetail("IRFwp0", "used", "IAU.MUL", multiplyLine), multiplyLine + 1);
}

using report_cases::ReportCase;

void expectReports(const std::vector<ReportCase>& cases) { report_cases::expectReports(cases, {CHIP}); }

TEST(AnalyzerGenBBruCmuIauPeu, ACompareAfterAMaximumMayConflict) {
    REQUIRE_ENCODING((std::vector<std::string>{"CMU.MAX.I32 I1, I2, I3", "CMU.CMII.I32 I4, I5"}));
    expectReports({
        {"one cycle later both write the first condition code",
         "CMU.MAX.I32 I1, I2, I3\nCMU.CMII.I32 I4, I5\n",
         conflictWarning("case.s", "CMU.CMII.I32", clashDetail("CCR.CMU0", "written", "CMU.MAX.I32", 2), 3) +
             warnedSummary("case.s", 1),
         0},
        {"two cycles later they do not meet", "CMU.MAX.I32 I1, I2, I3\nNOP\nCMU.CMII.I32 I4, I5\n", "", 0},
    });
}

TEST(AnalyzerGenBBruCmuIauPeu, CopiesIntoLoopRegisters) {
    REQUIRE_ENCODING((std::vector<std::string>{"CMU.CPIT B_LBEG, I7", "IAU.MUL I1, I2, I3",
                                                    "IAU.ADD I4, I5, I6", "CMU.CLAMPAB.I32 I1, I2, I3"}));
    expectReports({
        {"the clash without the copy", MULTIPLY_THEN_ADD, multiplyAddError("case.s", 2) + failedSummary("case.s", 1),
         1},
        {"a copy into the loop start ends the analysis", "CMU.CPIT B_LBEG, I7\n" + MULTIPLY_THEN_ADD, "", 0},
        {"a copy into the loop end ends the analysis", "CMU.CPIT B_LEND, I7\n" + MULTIPLY_THEN_ADD, "", 0},
        {"a copy into another special register does not", "CMU.CPIT B_IP_0, I7\n" + MULTIPLY_THEN_ADD,
         multiplyAddError("case.s", 3) + failedSummary("case.s", 1), 1},
        {"a clamp writes its destination one cycle late", "CMU.CLAMPAB.I32 I1, I2, I3\nIAU.ADD I1, I5, I6\n",
         conflictError("case.s", "IAU.ADD", clashDetail("I1", "written", "CMU.CLAMPAB.I32", 2), 3) +
             failedSummary("case.s", 1),
         1},
    });
}

// Each file is analysed on its own, as on the default chip.
TEST(AnalyzerGenBBruCmuIauPeu, EachFileIsAnalysedOnItsOwn) {
    REQUIRE_ENCODING((std::vector<std::string>{"CMU.CPIT B_LBEG, I7", "IAU.MUL I1, I2, I3",
                                                    "IAU.ADD I4, I5, I6"}));
    {
        TempFolder folder;
        folder.write("one.s", ".code text\n" + MULTIPLY_THEN_ADD);
        folder.write("two.s", ".code text\n" + MULTIPLY_THEN_ADD);
        const RunResult result = runAssembler({CHIP, "one.s", "two.s"}, folder.path());
        EXPECT_EQ(result.output, multiplyAddError("one.s", 2) + failedSummary("one.s", 1) +
                                     multiplyAddError("two.s", 2) + failedSummary("two.s", 1) +
                                     "corvAsm: INFO: Assembled 2 files with 2 errors and 0 warnings.\n");
        EXPECT_EQ(result.status, 2);
    }
    {
        // The last instruction of one file never meets the first of the next.
        TempFolder folder;
        folder.write("first.s", ".code text\nIAU.MUL I1, I2, I3\n");
        folder.write("second.s", ".code text\nIAU.ADD I4, I5, I6\n");
        const RunResult result = runAssembler({CHIP, "first.s", "second.s"}, folder.path());
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(isRelocatableObject(folder / "first.o"));
        EXPECT_TRUE(isRelocatableObject(folder / "second.o"));
    }
    {
        // An analysis switched off in one file is on again in the next.
        TempFolder folder;
        folder.write("off.s", ".code text\nCMU.CPIT B_LBEG, I7\n" + MULTIPLY_THEN_ADD);
        folder.write("on.s", ".code text\n" + MULTIPLY_THEN_ADD);
        const RunResult result = runAssembler({CHIP, "off.s", "on.s"}, folder.path());
        EXPECT_EQ(result.output, multiplyAddError("on.s", 2) + failedSummary("on.s", 1) +
                                     "corvAsm: INFO: Assembled 2 files with 1 errors and 0 warnings.\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(isRelocatableObject(folder / "off.o"));
    }
    {
        // A file whose pass fails is not analysed, nor carried into the next.
        TempFolder folder;
        folder.write("bad.s", ".code text\n" + MULTIPLY_THEN_ADD + ".err \"bad\"\n");
        folder.write("good.s", ".code text\nIAU.ADD I4, I5, I6\n");
        const RunResult result = runAssembler({CHIP, "bad.s", "good.s"}, folder.path());
        EXPECT_EQ(result.output, userErrorLine("bad.s", 4) + failedSummary("bad.s", 1) +
                                     "corvAsm: INFO: Assembled 2 files with 1 errors and 0 warnings.\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(isRelocatableObject(folder / "good.o"));
    }
}

// The NOP has its row: cycles of NOPs alone draw no report and keep the
// analysis on for what follows.
TEST(AnalyzerGenBBruCmuIauPeu, NopCyclesKeepTheAnalysisOn) {
    REQUIRE_ENCODING((std::vector<std::string>{"IAU.MUL I1, I2, I3", "IAU.ADD I4, I5, I6"}));
    expectReports({
        {"NOPs before the clash", "NOP 3\nNOP\n" + MULTIPLY_THEN_ADD,
         multiplyAddError("case.s", 4) + failedSummary("case.s", 1), 1},
    });
}

// The dump tool prints the generation-B rows as the builder hands them over:
// NOP, the branch unit, the CMU and IAU blocks, then the blocks after them.
TEST(AnalyzerGenBBruCmuIauPeu, TheDumpToolPrintsTheRowsInBuildOrder) {
    const std::filesystem::path tool = std::filesystem::path(CORVASM_BINARY).parent_path() / "tabledump";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    TempFolder folder;
    const RunResult run = runCommand(shellQuote(tool.string()) + " res cv6712", folder.path());
    ASSERT_EQ(run.status, 0) << run.errorOutput;
    std::vector<std::string> lines;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const ResourceRecords rows = makeResourceRecordsGenB();
    ASSERT_EQ(lines.size(), rows.size());
    ASSERT_GE(lines.size(), 750u);
    EXPECT_EQ(lines[0], "NOP \"\" 0x2 1,1,1,0,0");
    EXPECT_EQ(lines[20],
              "BRU.SWP \"i\" 0x20 -1,0,4,0,0 1,1,1,0,0 578,578,1,6,6 574,574,1,0,0 596,596,2,0,0 596,596,2,0,0");
    EXPECT_EQ(lines[749],
              "IAU.XORT \"ii\" 0x0 -1,0,3,0,0 -1,0,2,0,0 4,4,1,0,0 576,576,1,0,0 564,564,1,0,0 641,641,3,0,0 "
              "617,617,3,0,0");
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(lines[i], formatResourceRow(rows[i])) << i;
    // The unit words of the rows, each run of one unit once.
    std::vector<std::string> units;
    for (const std::string& line : lines) {
        const std::string unit = line.substr(0, std::min(line.find('.'), line.find(' ')));
        if (units.empty() || units.back() != unit) units.push_back(unit);
    }
    ASSERT_GE(units.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(units.begin(), units.begin() + 4),
              (std::vector<std::string>{"NOP", "BRU", "CMU", "IAU"}));
    EXPECT_NE(std::find(units.begin(), units.end(), "PEU"), units.end());
}

#undef REQUIRE_ENCODING

}  // namespace gen_b_bru_cmu_iau_peu_e2e

#endif
