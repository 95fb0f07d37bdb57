// The code analyzer as a user meets it: small programs assembled by the real
// program, with the exact conflict reports, the exit status and whether the
// object file stays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/sample_sources.h"

#ifdef CORVASM_BINARY

namespace {

const char* const SOURCE_NAME = "case.s";

std::string detail(const std::string& subject, const std::string& verb, const std::string& earlier, int line) {
    return "\n " + subject + " is already " + verb + " at this cycle by " + earlier + " at line " +
           std::to_string(line);
}

std::string vectorLanesDetail(const std::string& reg, const std::string& earlier, int line) {
    std::string lines;
    for (const char* lane : {".0", ".1", ".2", ".3"}) lines += detail(reg + lane, "written", earlier, line);
    return lines;
}

std::string conflictError(const std::string& instruction, const std::string& details, int line) {
    return "corvAsm: ERROR: Instruction " + instruction + " is conflicting: " + details + ". in file <" +
           SOURCE_NAME + "> at line " + std::to_string(line) + "\n";
}

std::string conflictWarning(const std::string& instruction, const std::string& details, int line) {
    return "corvAsm: WARNING 38: Instruction " + instruction + " may be conflicting: " + details + " in file <" +
           SOURCE_NAME + "> at line " + std::to_string(line) + "\n";
}

std::string failedSummary(int errors) {
    return "corvAsm: INFO: File <" + std::string(SOURCE_NAME) + "> assembled with " + std::to_string(errors) +
           " error(s), 0 warning(s)\n";
}

std::string warningSummary(int warnings) {
    return "corvAsm: INFO: File <" + std::string(SOURCE_NAME) + "> assembled successfully with " +
           std::to_string(warnings) + " warning(s)\n";
}

// The integer multiply's result and flags land one cycle after issue, where
// an add issued a cycle later puts its own.
std::string multiplyAddDetails(int multiplyLine) {
    return detail("IRFwp0", "used", "IAU.MUL", multiplyLine) + detail("CCIAU0", "written", "IAU.MUL", multiplyLine);
}

struct ReportCase {
    const char* name;
    std::string body;  // the lines after ".code text"
    std::string output;
    int status;
};

std::vector<ReportCase> reportCases() {
    return {
        {"multiply then add a cycle later",
         "IAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n",
         conflictError("IAU.ADD", multiplyAddDetails(2), 3) + failedSummary(1), 1},
        {"add then two multiplies write in different cycles",
         "IAU.ADD I4, I5, I6\nIAU.MUL I1, I2, I3\nIAU.MUL I7, I8, I9\n", "", 0},
        {"a compare meets the multiply on the condition code alone",
         "IAU.MUL I1, I2, I3\nIAU.CMPI I1, 5\n",
         conflictWarning("IAU.CMPI", detail("CCIAU0", "written", "IAU.MUL", 2), 3) + warningSummary(1), 0},
        {"vector and scalar arithmetic in one pipe",
         "VAU.ADD.F32 V1, V2, V3 || SAU.ADD.I32 I1, I2, I3\n",
         "corvAsm: ERROR: Instruction SAU.ADD.I32 is conflicting: \n"
         " This instruction cannot be combined with a VAU.ADD.F32 instruction at line 2. in file <case.s> at line 2\n" +
             failedSummary(1),
         1},
        {"a load's result meets a copy six cycles later",
         "LSU0.LD.32R V3, I1\nNOP 5\nCMU.CPVV V3, V1\n",
         conflictError("CMU.CPVV", vectorLanesDetail("V3", "LSU0.LD.32R", 2), 4) + failedSummary(1), 1},
        {"a copy five cycles after the load writes before it",
         "LSU0.LD.32R V3, I1\nNOP 4\nCMU.CPVV V3, V1\n", "", 0},
        {"a long division meets an add twelve cycles later",
         "SAU.DIV.I32 I1, I2, I3\nNOP 11\nSAU.ADD.I32 I4, I5, I6\n",
         conflictError("SAU.ADD.I32",
                       detail("IRFwp1", "used", "SAU.DIV.I32", 2) + detail("CCSAU0", "written", "SAU.DIV.I32", 2), 4) +
             failedSummary(1),
         1},
        {"an add eleven cycles after the division",
         "SAU.DIV.I32 I1, I2, I3\nNOP 10\nSAU.ADD.I32 I4, I5, I6\n", "", 0},
        {"vector and scalar adds meet on the shared adder",
         "VAU.ADD.F32 V1, V2, V3\nSAU.ADD.I32 I1, I2, I3\n",
         conflictError("SAU.ADD.I32", detail("A shared resource", "used", "VAU.ADD.F32", 2), 3) + failedSummary(1), 1},
        {"a scalar multiply needs no adder",
         "VAU.ADD.F32 V1, V2, V3\nSAU.MUL.I32 I1, I2, I3\n", "", 0},
        {"a vector write port after a float multiply",
         "VAU.MUL.F32 V1, V2, V3\nVAU.ADD.I16 V4, V5, V6\n",
         conflictError("VAU.ADD.I16", detail("VRFwp0", "used", "VAU.MUL.F32", 2), 3) + failedSummary(1), 1},
        {"a float accumulate-and-write after an accumulate writes five cycles later",
         "SAU.ACCP.F32 I7\nSAU.ACCPW.F32 I1, I2\nNOP 5\nSAU.ADD.I32 I4, I5, I6\n",
         conflictError("SAU.ADD.I32", detail("IRFwp1", "used", "SAU.ACCPW.F32", 3) +
                                          detail("CCSAU0", "written", "SAU.ACCPW.F32", 3),
                       5) +
             failedSummary(1),
         1},
        {"without the accumulate before it, its results are not delayed",
         "SAU.ACCP.F32 I7\nNOP\nSAU.ACCPW.F32 I1, I2\nNOP 5\nSAU.ADD.I32 I4, I5, I6\n", "", 0},
        // A special register named by its name or its position.
        {"a copy into a special register the add writes too",
         "IAU.ADD I1, I2, I4 || CMU.CPIT I_STATE, I3\nIAU.ADD I1, I2, I4 || CMU.CPIT 6, I3\n",
         conflictError("IAU.ADD", detail("I_STATE", "written", "CMU.CPIT", 2), 2) +
             conflictError("IAU.ADD", detail("I_STATE", "written", "CMU.CPIT", 3), 3) + failedSummary(2),
         2},
        // A position without a register, or a name outside the special
        // registers, names no resource: certainly not the predicate unit.
        {"a copy to no special register takes no unit",
         "CMU.CPIT T5, I3 || PEU.ANDACC\nCMU.CPIT 14, I3 || PEU.ANDACC\nCMU.CPIT 21, I3 || PEU.ANDACC\n", "", 0},
        // Code that writes the loop bounds is not followed cycle by cycle.
        {"writing a loop bound ends the file's analysis",
         "CMU.CPIT B_LBEG, I3\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n", "", 0},
    };
}

void expectReports(const std::vector<ReportCase>& cases, const std::vector<std::string>& extraArguments = {}) {
    for (const ReportCase& c : cases) {
        TempFolder folder;
        folder.write(SOURCE_NAME, ".code text\n" + c.body);
        std::vector<std::string> arguments = extraArguments;
        arguments.push_back(SOURCE_NAME);
        RunResult result = runAssembler(arguments, folder.path());
        EXPECT_EQ(result.output, c.output) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
        // An error removes the object, a warning keeps it.
        EXPECT_EQ(folder.exists("case.o"), c.status == 0) << c.name;
        if (c.status == 0) {
            EXPECT_TRUE(isRelocatableObject(folder / "case.o")) << c.name;
        }
    }
}

TEST(AnalyzerConflictReport, ClashesAcrossCyclesAndUnits) { expectReports(reportCases()); }

// A clash that may not happen at run time, because both instructions sit in
// predicated pipes or only one lies in a branch's delay slots, is a warning;
// instructions working on disjoint vector lanes do not clash at all.
std::vector<ReportCase> possibleConflictCases() {
    return {
        {"both pipes compute predicates",
         "IAU.MUL I1, I2, I3 || PEU.PC1C 1\nIAU.ADD I4, I5, I6 || PEU.PC1C 2\n",
         conflictWarning("IAU.ADD", multiplyAddDetails(2), 3) + warningSummary(1), 0},
        {"only the earlier pipe computes a predicate",
         "IAU.MUL I1, I2, I3 || PEU.PC1C 1\nIAU.ADD I4, I5, I6\n",
         conflictError("IAU.ADD", multiplyAddDetails(2), 3) + failedSummary(1), 1},
        {"only the later pipe computes a predicate",
         "IAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6 || PEU.PC1C 2\n",
         conflictError("IAU.ADD", multiplyAddDetails(2), 3) + failedSummary(1), 1},
        // The branch has six delay slots: the multiply and the add lie in
        // the first two, the multiply alone in the last one (after NOP 5),
        // or neither (after NOP 6).
        {"both in the delay slots",
         "BRU.BRA target\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\nNOP 3\ntarget:\nNOP\n",
         conflictError("IAU.ADD", multiplyAddDetails(3), 4) + failedSummary(1), 1},
        {"the multiply in the last delay slot, the add after it",
         "BRU.BRA target\nNOP 5\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\ntarget:\nNOP\n",
         conflictWarning("IAU.ADD", multiplyAddDetails(4), 5) + warningSummary(1), 0},
        {"both after the delay slots",
         "BRU.BRA target\nNOP 6\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\ntarget:\nNOP\n",
         conflictError("IAU.ADD", multiplyAddDetails(4), 5) + failedSummary(1), 1},
        {"lane enables without a common lane",
         "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 0xF0\n", "", 0},
        {"lane enables sharing a lane",
         "VAU.MUL.F32 V1, V2, V3 || PEU.PVEN8 0x0F\nVAU.ADD.I16 V4, V5, V6 || PEU.PVEN8 0x18\n",
         conflictWarning("VAU.ADD.I16", detail("VRFwp0", "used", "VAU.MUL.F32", 2), 3) + warningSummary(1), 0},
    };
}

TEST(AnalyzerConflictReport, PredicatesDelaySlotsAndLaneEnables) { expectReports(possibleConflictCases()); }

// "-a" switches the analyzer off: none of the programs draws a report, and
// every object stays. Without the analyzer's category bits the pass does
// not know arithmetic instructions either, so the pipe of a vector and a
// scalar add goes through too.
TEST(AnalyzerConflictReport, TheDisabledAnalyzerReportsNone) {
    std::vector<ReportCase> cases = reportCases();
    std::vector<ReportCase> possible = possibleConflictCases();
    cases.insert(cases.end(), possible.begin(), possible.end());
    for (ReportCase& c : cases) {
        c.output = "";
        c.status = 0;
    }
    expectReports(cases, {"-a"});
}

// A report names the file of the instruction it is about, as the pass handed
// it over: across an include and its return, and in the second file of a run
// whose analyzer objects held the first file's statements.
TEST(AnalyzerConflictReport, NamesTheFileOfEachStatementAcrossIncludesAndFiles) {
    TempFolder folder;
    folder.write("main.s", ".code text\nIAU.MUL I1, I2, I3\n.include \"inc.s\"\nIAU.ADD I4, I5, I6\n");
    folder.write("inc.s", "IAU.ADD I4, I5, I6\nNOP\nIAU.MUL I1, I2, I3\n");
    folder.write("other.s", ".code text\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\n");
    RunResult result = runAssembler({"main.s", "other.s"}, folder.path());
    auto error = [](int earlierLine, const std::string& file, int line) {
        return "corvAsm: ERROR: Instruction IAU.ADD is conflicting: " + multiplyAddDetails(earlierLine) +
               ". in file <" + file + "> at line " + std::to_string(line) + "\n";
    };
    EXPECT_EQ(result.output, error(2, "./inc.s", 1) + error(3, "main.s", 4) +
                                 "corvAsm: INFO: File <main.s> assembled with 2 error(s), 0 warning(s)\n" +
                                 error(2, "other.s", 3) +
                                 "corvAsm: INFO: File <other.s> assembled with 1 error(s), 0 warning(s)\n"
                                 "corvAsm: INFO: Assembled 2 files with 3 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 3);
}

}  // namespace

#endif
