// The generation-B load/store units as a user meets them: a load's result
// port is taken six cycles after issue, or as many cycles as
// "-forceLoadDelay:" says, where an immediate load or a converting indexed
// store takes it in its issue cycle; the two halves of one register can be
// written in one pipe, one half twice cannot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/conflict_report_lines.h"
#include "support/run_binary.h"

#ifdef CORVASM_BINARY

// Named, so that its helpers stay apart from the other end-to-end tests'.
namespace analyzer_gen_b_lsu {

const char* const SOURCE_NAME = "case.s";

std::string clash(const std::string& later, const std::string& resource, const std::string& verb,
                  const std::string& earlier, int earlierLine, int line) {
    return conflict_report_lines::conflictError(
        SOURCE_NAME, later, conflict_report_lines::clashDetail(resource, verb, earlier, earlierLine), line);
}

std::string portClash(const std::string& later, const std::string& port, const std::string& earlier,
                      int earlierLine, int line) {
    return clash(later, port, "used", earlier, earlierLine, line);
}

const std::string oneErrorSummary = conflict_report_lines::failedSummary(SOURCE_NAME, 1);

struct LoadDelayCase {
    const char* name;
    std::vector<std::string> options;
    std::string body;  // the lines after ".code text"
    std::string output;
    int status;
};

std::vector<LoadDelayCase> loadDelayCases() {
    return {
        {"an immediate load six cycles after a load takes the load's result port", {},
         "LSU0.LD.32 I1, I2\nNOP 5\nLSU0.LDIL I3, 0x1234\n",
         portClash("LSU0.LDIL", "IRFwp4", "LSU0.LD.32", 2, 4) + oneErrorSummary, 1},
        {"the other unit has its own result port", {},
         "LSU1.LD.32 I1, I2\nNOP 5\nLSU1.LDIL I3, 0x1234\n",
         portClash("LSU1.LDIL", "IRFwp5", "LSU1.LD.32", 2, 4) + oneErrorSummary, 1},
        {"three cycles after the load the port is still free", {},
         "LSU0.LD.32 I1, I2\nNOP 2\nLSU0.LDIL I3, 0x1234\n", "", 0},
        {"a forced delay of three takes the port three cycles after issue", {"-forceLoadDelay:3"},
         "LSU0.LD.32 I1, I2\nNOP 2\nLSU0.LDIL I3, 0x1234\n",
         portClash("LSU0.LDIL", "IRFwp4", "LSU0.LD.32", 2, 4) + oneErrorSummary, 1},
        {"and leaves it free six cycles after issue", {"-forceLoadDelay:3"},
         "LSU0.LD.32 I1, I2\nNOP 5\nLSU0.LDIL I3, 0x1234\n", "", 0},
        {"a converting indexed store holds the integer result port", {},
         "LSU0.LD.32 I1, I2\nNOP 5\nLSU0.STX.16.U32.U16 I4, I5, I6\n",
         portClash("LSU0.STX.16.U32.U16", "IRFwp4", "LSU0.LD.32", 2, 4) + oneErrorSummary, 1},
        {"the low and the high half of one register in one pipe", {},
         "LSU0.LDIL I3, 0x1234 || LSU1.LDIH I3, 0x5678\n", "", 0},
        // The instructions of one line are analysed from the last written.
        {"the low half of one register twice in one pipe", {},
         "LSU0.LDIL I3, 0x1234 || LSU1.LDIL I3, 0x5678\n",
         clash("LSU0.LDIL", "I3", "written", "LSU1.LDIL", 2, 2) + oneErrorSummary, 1},
    };
}

TEST(AnalyzerGenBLsu, ResultPortsAndRegisterHalves) {
    for (const char* chip : {"-cv:cv6712", "-cv:cv6752"}) {
        for (const LoadDelayCase& c : loadDelayCases()) {
            SCOPED_TRACE(std::string(chip) + ": " + c.name);
            TempFolder folder;
            folder.write(SOURCE_NAME, ".code text\n" + c.body);
            std::vector<std::string> arguments = c.options;
            arguments.push_back(chip);
            arguments.push_back(SOURCE_NAME);
            RunResult result = runAssembler(arguments, folder.path());
            EXPECT_EQ(result.output, c.output);
            EXPECT_EQ(result.status, c.status);
            EXPECT_EQ(folder.exists("case.o"), c.status == 0);
        }
    }
}

}  // namespace analyzer_gen_b_lsu

#endif
