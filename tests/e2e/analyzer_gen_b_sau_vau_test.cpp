// The analyzer on the generation-B chips as a user meets it: scalar and
// vector arithmetic assembled by the real program, with the exact conflict
// reports and exit status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/conflict_report_lines.h"
#include "support/report_cases.h"
#include "support/run_binary.h"

#ifdef CORVASM_BINARY

// Named, so that its helpers hide those of test files built in one batch with it.
namespace analyzer_gen_b_sau_vau_test {

using conflict_report_lines::clashDetail;
using conflict_report_lines::conflictError;
using conflict_report_lines::failedSummary;

// The expected reports must name the file the shared helper assembles, so the name is taken from
// there.
const char* const SOURCE_NAME = report_cases::CASE_FILE;

// One accumulator write is reported as four clashes, V_ACC00 to V_ACC03. The details are joined in
// that order because the expected output is one exact string.
std::string accumulatorDetails(const std::string& earlier, int line) {
    std::string lines;
    for (const char* accumulator : {"V_ACC00", "V_ACC01", "V_ACC02", "V_ACC03"})
        lines += clashDetail(accumulator, "written", earlier, line);
    return lines;
}

using report_cases::ReportCase;

std::vector<ReportCase> reportCases() {
    return {
        {"a long division meets an add twelve cycles later on the write port",
         "SAU.DIV.I32 I1, I2, I3\nNOP 11\nSAU.ADD.I32 I4, I5, I6\n",
         conflictError(SOURCE_NAME, "SAU.ADD.I32",
                       clashDetail("IRFwp1", "used", "SAU.DIV.I32", 2) +
                           clashDetail("CCR.SAU0", "written", "SAU.DIV.I32", 2),
                       4) +
             failedSummary(SOURCE_NAME, 1),
         1},
        {"an add eleven cycles after the division", "SAU.DIV.I32 I1, I2, I3\nNOP 10\nSAU.ADD.I32 I4, I5, I6\n", "",
         0},
        {"a shift a cycle after a multiply meets it on the vector write port",
         "VAU.MUL.I16 V1, V2, V3\nVAU.SHL.X16 V4, V5, V6\n",
         conflictError(SOURCE_NAME, "VAU.SHL.X16", clashDetail("VRFwp0", "used", "VAU.MUL.I16", 2), 3) +
             failedSummary(SOURCE_NAME, 1),
         1},
        {"a shift two cycles after the multiply", "VAU.MUL.I16 V1, V2, V3\nNOP\nVAU.SHL.X16 V4, V5, V6\n", "", 0},
        {"both accumulator names write the one accumulator",
         "VAU.MACP.I32 V1, V2, V_ACC1\nNOP\nVAU.ACCP.I32 V3, V_ACC0\n",
         conflictError(SOURCE_NAME, "VAU.ACCP.I32", accumulatorDetails("VAU.MACP.I32", 2), 4) +
             failedSummary(SOURCE_NAME, 1),
         1},
        {"scalar logic and a vector instruction in one pipe",
         "SAU.AND I1, I2, I3 || VAU.NOT V1, V2\n",
         conflictError(SOURCE_NAME, "SAU.AND", clashDetail("A shared resource", "used", "VAU.NOT", 2), 2) +
             failedSummary(SOURCE_NAME, 1),
         1},
        {"a scalar division and a vector instruction in one pipe", "SAU.DIV.I32 I1, I2, I3 || VAU.NOT V1, V2\n", "",
         0},
    };
}

// The parameter is the bare chip name, without the "-cv:" that the option needs.
class AnalyzerGenBSauVau : public ::testing::TestWithParam<const char*> {};

TEST_P(AnalyzerGenBSauVau, ClashesOfScalarAndVectorArithmetic) {
    report_cases::expectReports(reportCases(), {std::string("-cv:") + GetParam()}, std::string(GetParam()) + ": ");
}

// Both chips must give identical reports, since one table of cases serves them; a chip added here
// runs the whole table.
INSTANTIATE_TEST_SUITE_P(Chips, AnalyzerGenBSauVau, ::testing::Values("cv6712", "cv6752"));

}  // namespace analyzer_gen_b_sau_vau_test

#endif
