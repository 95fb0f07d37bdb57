// An object that cannot be written must never pass for a good one: the
// failure is reported, and the object of an earlier run stays as it was
// (unless the failed file's output is removed, as after any failed file).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "e2e/robustness_support.h"
#include "support/run_binary.h"

namespace {

const char SMALL_SOURCE[] = ".code\nstart:\nIAU.ADD I1, I2, I3\nLSU0.LDIL I1, start\n";

// A source whose object is some tens of kilobytes.
std::string largeFailingSource() {
    std::string text = ".code\n";
    for (int i = 0; i < 3000; ++i) text += "IAU.ADD I1, I2, I3\n";
    return text;
}

// A real object from an earlier, successful run.
std::string previousObject(const TempFolder& folder, const std::string& source) {
    const RunResult run = runAssembler({"-a", source}, folder.path());
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string object = readWholeFile(folder / (source.substr(0, source.size() - 2) + ".o"));
    EXPECT_GT(object.size(), 52u);
    return object;
}

// The object's name leaves no room in a file name for the temporary's
// suffix: the temporary takes the run's own short name, and the object
// replaces the previous one under the name asked for, with no temporary
// left behind.
TEST(ObjectWriteFailure, AnObjectNameWithNoRoomForTheSuffixIsWrittenAllTheSame) {
    TempFolder folder;
    const std::string base(250, 'n');
    folder.write("seed.s", SMALL_SOURCE);
    const std::string earlier = previousObject(folder, "seed.s");
    folder.write(base + ".o", "stale");
    folder.write(base + ".s", SMALL_SOURCE);
    // A program that kept looking for a usable temporary name would never
    // end: the run is cut off at its processor limit.
    const GuardedRun run = runBounded({"-a", base + ".s"}, folder.path());
    ASSERT_TRUE(run.finished) << "the program did not end";
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(folder.read(base + ".o").substr(0, 4), earlier.substr(0, 4));  // an object, no longer the stale text
    const std::vector<std::string> expected = {base + ".o", base + ".s", "seed.o", "seed.s"};
    EXPECT_EQ(folder.entries(), expected);
}

TEST(ObjectWriteFailure, AReadOnlyOutputFolderKeepsThePreviousObject) {
    if (!canRunUnprivileged()) GTEST_SKIP() << "cannot run the program as an ordinary user here";
    TempFolder folder;
    folder.write("a.s", SMALL_SOURCE);
    const std::string earlier = previousObject(folder, "a.s");
    folder.write("out/a.o", earlier);
    std::filesystem::permissions(folder / "out", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
    const RunResult run = runAssemblerUnprivileged({"-a", "-o:out/a.o", "a.s"}, folder.path());
    std::filesystem::permissions(folder / "out", std::filesystem::perms::all);
    EXPECT_EQ(run.output, "corvAsm: ERROR: Cannot create the <out/a.o_tmp> file\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folder.read("out/a.o"), earlier);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "out"))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"a.o"});
}

// The temporary object opens but the file-size limit stops the writing half
// way: the write is reported as an error of the file, and the cut object
// never takes the output's place.
class WriteCutShort : public ::testing::Test {
protected:
    RunResult assembleUnderSizeLimit(const std::vector<std::string>& options) {
        std::string commandLine = "trap '' XFSZ; ulimit -f 8; " + shellQuote(CORVASM_BINARY);
        for (const std::string& option : options) commandLine += " " + shellQuote(option);
        return runCommand(commandLine + " big.s", folder.path());
    }
    void SetUp() override {
        folder.write("big.s", largeFailingSource());
        earlier = previousObject(folder, "big.s");
        ASSERT_GT(earlier.size(), 8u * 1024);
    }
    TempFolder folder;
    std::string earlier;
};

TEST_F(WriteCutShort, IsReportedAndKeepsThePreviousObjectWithKeepOutput) {
    const RunResult run = assembleUnderSizeLimit({"-a", "-keepOutput"});
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: Cannot write the <big.o> file\n"
              "corvAsm: INFO: File <big.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folder.read("big.o"), earlier);
}

// The object could not be completed: that is no reason to lose the one that
// was there, and the cut temporary does not stay behind either.
TEST_F(WriteCutShort, IsAnErrorOfTheFileThatKeepsThePreviousObject) {
    const RunResult run = assembleUnderSizeLimit({"-a"});
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: Cannot write the <big.o> file\n"
              "corvAsm: INFO: File <big.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folder.read("big.o"), earlier);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"big.o", "big.s"}));
}

// A data section of some 400 KB, past a file-size limit of 50 KB: the
// message names the object the user asked for, as "-o:" names it or as it
// follows from the input, never the temporary it was written under (a name
// no file bears once the run ends). The program itself keeps the limit from
// ending it: no signal is set aside for it here.
TEST(ObjectWriteFailure, AWriteBeyondTheSizeLimitNamesTheObjectAskedFor) {
    struct Case {
        std::vector<std::string> options;
        std::string object;
    };
    const std::vector<Case> cases = {
        {{}, "w.o"},
        {{"-o:other.o"}, "other.o"},
        {{"-o:objs/"}, "objs/w.o"},
        {{"-keepOutput", "-o:objs/kept.o"}, "objs/kept.o"},
    };
    std::string source = ".data\nw:\n";
    for (int i = 0; i < 25000; ++i) source += ".word 1, 2, 3, 4\n";
    for (const Case& test : cases) {
        TempFolder folder;
        folder.write("w.s", source);
        std::filesystem::create_directories(folder / "objs");
        std::string options;
        for (const std::string& option : test.options) options += " " + shellQuote(option);
        const RunResult earlier = runCommand(shellQuote(CORVASM_BINARY) + options + " w.s", folder.path());
        ASSERT_EQ(earlier.status, 0) << earlier.output;
        const std::string previous = folder.read(test.object);
        ASSERT_GT(previous.size(), 400000u) << test.object;
        const RunResult run =
            runCommand("ulimit -f 100; exec " + shellQuote(CORVASM_BINARY) + options + " w.s", folder.path());
        EXPECT_EQ(run.output, "corvAsm: ERROR: Cannot write the <" + test.object +
                                  "> file\n"
                                  "corvAsm: INFO: File <w.s> assembled with 1 error(s), 0 warning(s)\n")
            << test.object;
        EXPECT_EQ(run.status, 1) << test.object;
        EXPECT_EQ(folder.read(test.object), previous) << test.object;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename().string().find("_tmp"), std::string::npos) << entry.path();
    }
}

}  // namespace
