// Generation-B resource rows whose usages once differed from the instruction's
// real effect, checked as a user meets them: a small pipe assembled by the
// real program on each generation-B chip that encodes the form, with the
// exact report and exit status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/conflict_report_lines.h"
#include "support/report_cases.h"
#include "support/run_binary.h"

#ifdef CORVASM_BINARY

namespace analyzer_row_mends_e2e {

using conflict_report_lines::clashDetail;
using conflict_report_lines::conflictError;
using conflict_report_lines::failedSummary;
using report_cases::ReportCase;

// A 64-bit copy from a vector into an integer register, with a further
// integer operand, writes a register pair: the destination and the register
// after it (I31's partner is I0). A write of either by another unit in the
// same pipe is a conflict; the further operand is only read.
TEST(AnalyzerRowMends, SixtyFourBitCopyToIntegerWritesTheRegisterPair) {
    const auto pairClash = [](const std::string& reg) {
        return conflictError("case.s", "CMU.CP.64", clashDetail(reg, "written", "IAU.ADD", 2), 2) +
               failedSummary("case.s", 1);
    };
    const std::vector<ReportCase> cases = {
        {"the first register of the pair", "CMU.CP.64 I1, V2, I3 || IAU.ADD I1, I4, I5\n", pairClash("I1"), 1},
        {"the second register of the pair", "CMU.CP.64 I1, V2, I3 || IAU.ADD I2, I4, I5\n", pairClash("I2"), 1},
        {"the pair wraps from I31 to I0", "CMU.CP.64 I31, V2, I3 || IAU.ADD I0, I4, I5\n", pairClash("I0"), 1},
        {"the further operand is only read", "CMU.CP.64 I1, V2, I3 || IAU.ADD I3, I4, I5\n", "", 0},
        {"the 32-bit copy writes one register", "CMU.CP.32 I1, V2, I3 || IAU.ADD I2, I4, I5\n", "", 0},
    };
    for (const char* chip : {"-cv:cv6712", "-cv:cv6752"}) report_cases::expectReports(cases, {chip}, std::string(chip) + ": ");
}

}  // namespace analyzer_row_mends_e2e

#endif
