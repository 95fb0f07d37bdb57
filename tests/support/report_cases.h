#pragma once
// Tables of small programs and the exact report the assembler gives on each,
// for the analyzer's end-to-end tests. In a namespace of their own: test
// files compiled in one batch define helpers of the same names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_binary.h"

namespace report_cases {

// The file each case's program is written to.
inline constexpr const char* CASE_FILE = "case.s";

struct ReportCase {
    const char* name;
    std::string body;  // the lines after ".code text"
    std::string output;
    int status;
};

// Assembles each case's program as CASE_FILE with the arguments before the
// file name, and expects its exact output and exit status; the object stays
// only when the status is 0. `context` names the run in a failure.
inline void expectReports(const std::vector<ReportCase>& cases, const std::vector<std::string>& arguments,
                          const std::string& context = {}) {
    for (const ReportCase& c : cases) {
        TempFolder folder;
        folder.write(CASE_FILE, ".code text\n" + c.body);
        std::vector<std::string> commandLine = arguments;
        commandLine.push_back(CASE_FILE);
        const RunResult result = runAssembler(commandLine, folder.path());
        EXPECT_EQ(result.output, c.output) << context << c.name;
        EXPECT_EQ(result.status, c.status) << context << c.name;
        EXPECT_EQ(folder.exists("case.o"), c.status == 0) << context << c.name;
    }
}

}  // namespace report_cases
