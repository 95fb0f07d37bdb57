// A run of the driver in a process that has run it before must print, exit
// and write exactly what the program run afresh does: the options, include
// folders, files read, turned-off warnings, error file, macro expansion
// count and analyzer (its chip, load delay and flags) of an earlier run
// reach no later one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/in_process_run.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

struct RunCase {
    std::string what;
    std::vector<std::string> arguments;
    std::string object;
};

TEST(RunsInOneProcess, EachRunAsTheProgramRunAfresh) {
    TempFolder folder;
    const std::filesystem::path base = folder.path();
    // Read by the first run, overwritten by the second one's object: the
    // second must not refuse it as a file its own run read.
    folder.write("read_then_written.o", "IAU.ADD I1, I2, I3\n");
    // Found only through the first run's include folder.
    folder.write("extra/only_there.inc", "IAU.SUB I4, I5, I6\n");
    // The expansion count of "\\@" starts at 0 in every run.
    const std::string countedExpansions =
        ".macro JUMP\nBRU.BRA L\\@\n.endm\nL0:\nNOP\nL1:\nNOP 2\nL2:\nNOP 3\nL3:\nNOP 4\nJUMP\nJUMP\n";
    folder.write("first.s", ANALYZER_WARNING_SOURCE + ".include \"read_then_written.o\"\n" +
                                ASSEMBLER_WARNING_SOURCE + ".include \"only_there.inc\"\n" + countedExpansions);
    folder.write("second.s", ASSEMBLER_WARNING_SOURCE + ANALYZER_WARNING_SOURCE + ".include \"only_there.inc\"\n" +
                                 countedExpansions);

    const std::string first = (base / "first.s").string();
    const std::string second = (base / "second.s").string();
    const std::vector<RunCase> runs = {
        {"first",
         {"-cv:cv6752", "-nowarn", "-suggest", "-forceLoadDelay:3", "-Werror", "-i:" + (base / "extra").string(),
          "-err:" + (base / "first.err").string(), "-keepOutput", "-o:" + (base / "first.o").string(), first},
         "first.o"},
        {"second", {"-keepOutput", "-o:" + (base / "read_then_written.o").string(), second}, "read_then_written.o"},
        {"second with the analyzer of another chip",
         {"-cv:cv6712", "-keepOutput", "-o:" + (base / "other.o").string(), second},
         "other.o"},
        {"first again",
         {"-i:" + (base / "extra").string(), "-keepOutput", "-o:" + (base / "first.o").string(), first},
         "first.o"},
    };
    for (const RunCase& run : runs) {
        const InProcessRun inProcess = runInProcess(run.arguments, base / run.object);
        const std::string errorFile = readWholeFile(base / "first.err");
        std::filesystem::remove(base / run.object);
        const RunResult afresh = runAssembler(run.arguments, base);
        EXPECT_EQ(exitStatusOf(inProcess.status) & 0xFF, afresh.status) << run.what;
        EXPECT_EQ(inProcess.output, afresh.output) << run.what;
        EXPECT_FALSE(inProcess.object.empty()) << run.what;
        EXPECT_EQ(inProcess.object, readFileBytes(base / run.object)) << run.what;
        EXPECT_EQ(errorFile, readWholeFile(base / "first.err")) << run.what;
    }
}

}  // namespace
