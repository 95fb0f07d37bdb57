// A repeat count written as an expression, a prefixed number or a macro's
// argument with a number taken away repeats the pipe as often as the count
// the instruction stores: the object and every message are those of the
// count written in decimal, the latency bookkeeping (warning 40) included.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/in_process_run.h"
#include "support/run_binary.h"

namespace {

// After a label every result may still be in flight; the branch after the
// repeated pipe reports how many cycles remain once the repetitions ran.
std::string repeatBeforeBranch(const std::string& count) {
    return ".code c\nstart:\nBRU.RPIM " + count + "\nBRU.BRA start\nNOP 6\n";
}

struct RunSeen {
    int status;
    std::string output;
    std::string object;
};

// The driver in the test's process, as the program runs it in the folder.
RunSeen assembleSource(const TempFolder& folder, const std::string& source, const std::string& chip) {
    folder.write("r.s", source);
    std::filesystem::remove(folder / "r.o");
    const InProcessRun run = runInProcessIn(folder.path(), {"-cv:" + chip, "r.s"});
    return {run.status, run.output, folder.read("r.o")};
}

struct SpellingRow {
    const char* written;
    const char* plain;
};

TEST(RepeatCountSpellings, EverySpellingRepeatsAsItsStoredCount) {
    static const SpellingRow rows[] = {
        {"3+2", "5"},  {"(3+2)", "5"}, {"4-1", "3"},  {"2*2+1", "5"}, {"0x5", "5"},
        {"0b101", "5"}, {"-4+12", "8"}, {"-1+2", "1"}, {"10-10", "0"}, {"(1+1)*2", "4"},
    };
    const TempFolder folder;
    for (const char* chip : {"cv6392", "cv6752"}) {
        for (const SpellingRow& row : rows) {
            const RunSeen plain = assembleSource(folder, repeatBeforeBranch(row.plain), chip);
            const RunSeen written = assembleSource(folder, repeatBeforeBranch(row.written), chip);
            EXPECT_EQ(written.status, plain.status) << row.written << " on " << chip;
            EXPECT_EQ(written.output, plain.output) << row.written << " on " << chip;
            EXPECT_EQ(written.object, plain.object) << row.written << " on " << chip;
        }
    }
}

// Five repetitions leave eight of the thirteen cycles a label starts with:
// the anchor that the rows above compare against, as the program says it.
TEST(RepeatCountSpellings, RepeatedCyclesLeaveTheirLatency) {
    const TempFolder folder;
    folder.write("r.s", repeatBeforeBranch("3+2"));
    const RunResult five = runAssembler({"r.s"}, folder.path());
    EXPECT_EQ(five.status, 0);
    EXPECT_NE(five.output.find("WARNING 40: There are side effects after delay slots, remaining latency cycles: 8 "
                               "in file <r.s> at line 4"),
              std::string::npos)
        << five.output;
}

// A macro that takes one from its argument, as a loop's count often is
// written, repeats the pipe as the count it stores.
TEST(RepeatCountSpellings, MacroArgumentLessOne) {
    const TempFolder folder;
    const std::string macro = ".macro rep n\nBRU.RPIM \\n-1\n.endm\n";
    for (const char* chip : {"cv6392", "cv6752"}) {
        const RunSeen called = assembleSource(
            folder, macro + ".code c\nstart:\nrep 4\nBRU.BRA start\nNOP 6\n", chip);
        const RunSeen plain = assembleSource(folder, macro + ".code c\nstart:\nBRU.RPIM 3\nBRU.BRA start\nNOP 6\n", chip);
        EXPECT_EQ(called.status, 0) << chip;
        EXPECT_EQ(called.output, plain.output) << chip;
        EXPECT_EQ(called.object, plain.object) << chip;
    }
}

}  // namespace
