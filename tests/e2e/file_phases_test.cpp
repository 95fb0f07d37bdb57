// Each file is read whole, then preprocessed whole, then assembled: the
// phases' messages come out phase by phase, nothing a phase said is lost
// when a later one fails, and whatever the pass keeps of a statement's text
// until the end of the file is still that statement's text there.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/robustness_support.h"
#include "support/run_binary.h"

namespace {

std::string phasesRepeated(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

// An ".alias" whose target never appears is reported at the end of the
// pass, naming the statement as written, however far the pass has gone
// since and whatever the length of the statement.
struct PendingAliasCase {
    const char* what;
    std::string aliasName;
    int instructionLines;
};

TEST(FilePhases, AnUnusedAliasNamesItsOwnStatementAtTheEndOfTheFile) {
    const std::vector<PendingAliasCase> cases = {
        {"short name, few lines", "myalias", 1},
        {"short name, many lines", "myalias", 8000},
        {"a name of 70,000 bytes, many lines", std::string(70000, 'a'), 8000},
    };
    for (const PendingAliasCase& c : cases) {
        const std::string statement = ".alias nosuchtarget " + c.aliasName;
        const std::string source =
            ".code\n" + statement + "\nstart:\n" + phasesRepeated("  IAU.ADD I1, I2, 3\n", c.instructionLines);
        for (const bool standardInput : {false, true}) {
            TempFolder folder;
            folder.write("r3.s", source);
            const std::string name = standardInput ? "-" : "r3.s";
            const RunResult run =
                runAssembler({"-cv:cv6752", "-a", name}, folder.path(), standardInput ? source : "");
            EXPECT_EQ(run.output, "corvAsm: WARNING 41: Unused \"" + statement + "\" in file <" + name +
                                      "> at line 2\n"
                                      "corvAsm: INFO: File <" +
                                      name + "> assembled successfully with 1 warning(s)\n")
                << c.what << (standardInput ? ", standard input" : "");
            EXPECT_EQ(run.errorOutput, "") << c.what;
            EXPECT_EQ(run.status, 0) << c.what;
        }
    }
}

// The messages of each phase come out before those of the next, in the
// order each phase met them: the preprocessor's before the pass's, ".print"
// in the pass's order, and ".nowarn" of the pass hides nothing the
// preprocessor said.
struct PhaseOrderCase {
    const char* what;
    std::string source;
    std::string expected;
};

TEST(FilePhases, EachPhaseSpeaksAfterThePhaseBeforeIt) {
    const std::string at = " in file <o.s> at line ";
    const std::vector<PhaseOrderCase> cases = {
        {"a pass error before a preprocessor error", ".code\nIAU.BOGUS I1\n.bogus\n",
         "corvAsm: ERROR: Unknown preprocessor directive \".bogus\"" + at + "3\n"
         "corvAsm: ERROR: Invalid operation \"IAU.BOGUS\"" + at + "2\n"},
        {".print between them", ".code\nIAU.BOGUS I1\n.print \"mid\"\n.bogus\n",
         "corvAsm: ERROR: Unknown preprocessor directive \".bogus\"" + at + "4\n"
         "corvAsm: ERROR: Invalid operation \"IAU.BOGUS\"" + at + "2\n"
         "mid \n"},
        {".nowarn of the pass before a preprocessor warning", ".code\n.nowarn\n.resetallsymbols\n.nowarnend\n",
         "corvAsm: WARNING 30: Deprecated directive resetallsymbols use unsetall instead" + at + "3\n"},
    };
    for (const PhaseOrderCase& c : cases) {
        TempFolder folder;
        folder.write("o.s", c.source);
        const RunResult run = runAssembler({"-a", "o.s"}, folder.path());
        const std::size_t summary = run.output.find("corvAsm: INFO: File <o.s>");
        ASSERT_NE(summary, std::string::npos) << c.what << "\n" << run.output;
        EXPECT_EQ(run.output.substr(0, summary), c.expected) << c.what;
    }
}

// A file whose reading fails far into it is reported before anything of it
// is preprocessed or assembled: its message alone, no object (not even the
// one an earlier run left) and, with -debug, an empty listing.
std::string sourceFailingFarIn(const std::string& failure) {
    std::string text = ".code\n.bogus\nIAU.BOGUS I1\n.print \"early\"\n";
    text += phasesRepeated("IAU.ADD I1, I2, I3\n", 3000);
    return text + failure + "IAU.ADD I1, I2, I3\n";
}

TEST(FilePhases, AReadingThatFailsFarInIsReportedAlone) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string failure;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"nonascii.s", "IAU.ADD I1, I2, \xE9\n",
         "corvAsm: ERROR: Non-ascii character found outside of comment/string (code: 0xE9) in file <nonascii.s> "
         "at line 3005\n"},
        {"comment.s", "/* never closed\n", "corvAsm: ERROR: The ending of the multiline comment was not found.\n"},
    };
    for (const Case& c : cases) {
        folder.write(c.name, sourceFailingFarIn(c.failure));
        for (const bool debug : {false, true}) {
            const std::string objectName = std::filesystem::path(c.name).replace_extension(".o").string();
            const std::string listingName = std::filesystem::path(c.name).replace_extension(".log").string();
            folder.write(objectName, "stale");
            std::vector<std::string> arguments = {c.name};
            if (debug) arguments.insert(arguments.begin(), "-debug");
            const RunResult run = runAssembler(arguments, folder.path());
            const std::string summary =
                "corvAsm: INFO: File <" + std::string(c.name) + "> assembled with 1 error(s), 0 warning(s)\n";
            EXPECT_EQ(run.output, (debug ? "corvAsm: INFO: Debug enabled\n" : "") + c.message + summary) << c.name;
            EXPECT_EQ(run.status, 1) << c.name;
            EXPECT_FALSE(std::filesystem::exists(folder.path() / objectName)) << c.name;
            if (debug) {
                ASSERT_TRUE(std::filesystem::exists(folder.path() / listingName)) << c.name;
                EXPECT_EQ(folder.read(listingName), "") << c.name;
            }
        }
    }
}

#ifndef CORVASM_TESTS_UNDER_ASAN
// An allocation the pass cannot make ends the run, after every message the
// file's phases printed before it, however much of the file follows.
TEST(FilePhases, AnAllocationFailureInThePassFollowsTheEarlierMessages) {
    for (const int trailingLines : {300, 1000, 20000}) {
        TempFolder folder;
        folder.write("r1.s", ".code\nBADOP1 I1\n.unset NOTDEF\n.data\nd:\n.fill 0x40000000,1,0\n" +
                                 phasesRepeated(".word 1\n", trailingLines));
        // The sanitizer's run-time reserves far more than this limit, so the
        // run is made in the release build only.
        const GuardedRun run = runBounded({"-cv:cv6752", "r1.s"}, folder.path(), rlim_t{600000} * 1024);
        ASSERT_TRUE(run.finished && !run.signaled) << trailingLines << " trailing lines";
        EXPECT_EQ(run.output,
                  "corvAsm: ERROR: Symbol NOTDEF not defined in file <r1.s> at line 3\n"
                  "corvAsm: ERROR: Invalid operation \"BADOP1\" in file <r1.s> at line 2\n"
                  "corvAsm: ERROR: std::bad_alloc\n")
            << trailingLines << " trailing lines";
        EXPECT_EQ(run.status, 255) << trailingLines << " trailing lines";
    }
}
#endif

}  // namespace
