// What the program guarantees about its outputs and its exit status: a
// process keeps only 8 bits of the status, so many errors must not wrap to
// success; outputs never overwrite inputs; failures to remove or replace an
// output are errors of the file, never a silent success.

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

TEST(DriverExitStatus, RunResultsKeepTheirMeaningInEightBits) {
    const struct {
        int32_t runResult;
        int status;
    } cases[] = {{0, 0}, {1, 1}, {-1, -1}, {2, 2}, {254, 254}, {255, 255}, {256, 255}, {300, 255}, {512, 255},
                 {0x7FFFFFFF, 255}};
    for (const auto& c : cases) EXPECT_EQ(exitStatusOf(c.runResult), c.status) << c.runResult;
}

TEST(DriverExitStatus, ErrorCountsAboveTheByteNeverLookLikeSuccess) {
    for (int errors : {1, 255, 256, 300}) {
        TempFolder folder;
        folder.write("many.s", sourceWithErrors(errors));
        RunResult result = runAssembler({"many.s"}, folder.path());
        EXPECT_EQ(result.status, std::min(errors, 255)) << errors;
        const std::string ending = userErrorLine("many.s", errors + 1) + "corvAsm: INFO: File <many.s> assembled with " +
                                   std::to_string(errors) + " error(s), 0 warning(s)\n";
        ASSERT_GE(result.output.size(), ending.size());
        EXPECT_EQ(result.output.substr(result.output.size() - ending.size()), ending) << errors;
    }
}

// The errors of the file that met .abort count too, and the abort itself as
// one: a run that stopped there must not end with success.
TEST(DriverExitStatus, AnAbortedFileCountsItsOwnErrors) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    folder.write("b.s", ".code\n.err \"bad\"\n.err \"bad\"\n.abort\n");
    folder.write("c.s", GOOD_SOURCE);
    RunResult result = runAssembler({"a.s", "b.s", "c.s"}, folder.path());
    EXPECT_EQ(result.output, userErrorLine("b.s", 2) + userErrorLine("b.s", 3) +
                                 "corvAsm: ERROR: Aborting assembly in file <b.s> at line 4\n");
    EXPECT_EQ(result.status, 3);
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
    EXPECT_FALSE(folder.exists("b.o"));
    EXPECT_FALSE(folder.exists("c.o"));
}

TEST(DriverExitStatus, AnAbortedFileAfterAFailedOneAddsBoth) {
    TempFolder folder;
    folder.write("a.s", sourceWithErrors(1));
    folder.write("b.s", ".code\n.err \"bad\"\n.abort\n");
    RunResult result = runAssembler({"a.s", "b.s"}, folder.path());
    EXPECT_EQ(result.status, 3);
}

struct RefusedRun {
    std::vector<std::string> inputs;  // files written before the run
    std::vector<std::string> arguments;
    std::string refusedOutput;
};

// An output that is one of the inputs is refused before any file is touched:
// not even the objects of the inputs before it are written.
TEST(DriverOutputSafety, OutputsThatWouldOverwriteAnInputAreRefused) {
    const std::vector<RefusedRun> cases = {
        {{"x.o"}, {"x.o"}, "x.o"},
        {{"a.s", "x.o"}, {"a.s", "x.o"}, "x.o"},
        {{"a.s"}, {"-o:a.s", "a.s"}, "a.s"},
        {{"a.s"}, {"-o:./a.s", "a.s"}, "./a.s"},
        {{"a.s", "b.s"}, {"-o:b.s", "-o:b.o", "a.s", "b.s"}, "b.s"},
        {{"x.log"}, {"-debug", "x.log"}, "x.log"},
        {{"x.pp"}, {"-pp", "x.pp"}, "x.pp"},
        {{"a.s", "a.pp"}, {"-pp", "-o:a.o", "-o:b.o", "a.s", "a.pp"}, "a.pp"},
    };
    for (const RefusedRun& refused : cases) {
        TempFolder folder;
        for (const std::string& input : refused.inputs) folder.write(input, GOOD_SOURCE);
        std::vector<std::string> before = folder.entries();
        RunResult result = runAssembler(refused.arguments, folder.path());
        const std::string shown = ::testing::PrintToString(refused.arguments);
        EXPECT_EQ(result.output,
                  "corvAsm: ERROR: Output file <" + refused.refusedOutput + "> would overwrite an input file\n")
            << shown;
        EXPECT_EQ(result.status, 1) << shown;
        EXPECT_EQ(folder.entries(), before) << shown;
        for (const std::string& input : refused.inputs) EXPECT_EQ(folder.read(input), GOOD_SOURCE) << shown;
    }
}

TEST(DriverOutputSafety, OutputsBesideTheInputsAreAccepted) {
    TempFolder folder;
    folder.write("x.o.s", GOOD_SOURCE);
    folder.write("a.s", GOOD_SOURCE);
    RunResult result = runAssembler({"-debug", "-pp", "x.o.s", "a.s"}, folder.path());
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(isRelocatableObject(folder / "x.o.o"));
    EXPECT_TRUE(folder.exists("x.o.pp"));
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
}

// A directory where the object should go belongs to the user: it is neither
// replaced nor removed, and the file reports the failure as an error.
TEST(DriverOutputSafety, AnOutputPathThatIsADirectoryIsAnErrorOfTheFile) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    folder.write("out.o/inside", "user data");
    RunResult result = runAssembler({"-o:out.o", "a.s"}, folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Cannot replace the <out.o> file by <out.o_tmp>: Is a directory\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("out.o/inside"), "user data");
}

TEST(DriverOutputSafety, AFailedFileNeverRemovesADirectoryInPlaceOfItsObject) {
    for (bool empty : {false, true}) {
        TempFolder folder;
        folder.write("a.s", sourceWithErrors(1));
        std::filesystem::create_directories(folder / "a.o");
        if (!empty) folder.write("a.o/inside", "user data");
        RunResult result = runAssembler({"a.s"}, folder.path());
        EXPECT_EQ(result.output, userErrorLine("a.s", 2) +
                                     "corvAsm: ERROR: Cannot remove the <a.o> file: Is a directory\n"
                                     "corvAsm: INFO: File <a.s> assembled with 2 error(s), 0 warning(s)\n")
            << empty;
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(std::filesystem::is_directory(folder / "a.o")) << empty;
        if (!empty) {
            EXPECT_EQ(folder.read("a.o/inside"), "user data");
        }
    }
}

TEST(DriverOutputSafety, ReplaceFailureCountsInTheRunSummaryAndStatus) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    folder.write("c.s", GOOD_SOURCE);
    folder.write("objs/a.o/inside", "user data");
    RunResult result = runAssembler({"-o:objs", "a.s", "-o:objs", "c.s"}, folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Cannot replace the <objs/a.o> file by <objs/a.o_tmp>: Is a directory\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n"
              "corvAsm: INFO: Assembled 2 files with 1 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(isRelocatableObject(folder / "objs/c.o"));
}

// An output named through a link to an open file of the run ("-o:/dev/stdout"
// with standard output sent to a file) is written through that name into
// the file the link stands for, byte for byte the object a plain name gets;
// the link is never replaced by a renamed file. The links are the test's
// own, to /proc/self/fd/N: the program's standard output and error are
// files of the test's run.
TEST(DriverOutputSafety, AnOutputNamedThroughALinkToAnOpenFileReachesThatFile) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    ASSERT_EQ(runAssembler({"-o:plain.o", "a.s"}, folder.path()).status, 0);
    std::filesystem::create_symlink("/proc/self/fd/1", folder / "out");
    const RunResult object = runAssembler({"-o:./out", "a.s"}, folder.path());
    EXPECT_EQ(object.status, 0);
    EXPECT_EQ(object.output, folder.read("plain.o"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "out"));

    folder.write("bad.s", sourceWithErrors(1));
    std::filesystem::create_symlink("/proc/self/fd/2", folder / "errors");
    const RunResult errors = runAssembler({"-err:errors", "bad.s"}, folder.path());
    EXPECT_EQ(errors.status, 1);
    EXPECT_EQ(errors.errorOutput, userErrorLine("bad.s", 2));
    EXPECT_EQ(errors.output, userErrorLine("bad.s", 2) +
                                 "corvAsm: INFO: File <bad.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "errors"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.s", "bad.s", "errors", "out", "plain.o"}));
}

// A link into /proc that leads nowhere (a descriptor the run does not have
// open) names nothing that can be written through, and nothing is created
// in its place: it is refused as writing to it would be.
TEST(DriverOutputSafety, AnOutputNamedThroughALinkToNoOpenFileIsRefused) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    std::filesystem::create_symlink("/proc/self/fd/87", folder / "out");
    const RunResult object = runAssembler({"-o:./out", "a.s"}, folder.path());
    EXPECT_EQ(object.output, "corvAsm: ERROR: Cannot write the <./out> file: Bad file descriptor\n");
    EXPECT_EQ(object.status, 1);
    // An error file named so is refused as the object is, before anything
    // is assembled: no object is made for a run that cannot end well.
    const RunResult errors = runAssembler({"-err:./out", "a.s"}, folder.path());
    EXPECT_EQ(errors.output, "corvAsm: ERROR: Cannot write the <./out> file: Bad file descriptor\n");
    EXPECT_EQ(errors.status, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "out"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.s", "out"}));
}

TEST(DriverOutputSafety, AnOutputFolderThatDoesNotExistEndsTheRun) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    RunResult result = runAssembler({"-o:nowhere/a.o", "a.s"}, folder.path());
    EXPECT_EQ(result.output, "corvAsm: ERROR: Cannot create the <nowhere/a.o_tmp> file\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.s"});
}

// Permission tests run the program as an ordinary user: the superuser is
// never refused a file.
class UnprivilegedOutput : public ::testing::Test {
protected:
    void SetUp() override {
        if (!canRunUnprivileged()) GTEST_SKIP() << "cannot run the program as an ordinary user here";
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path(), ignored)) {
            if (entry.is_directory()) std::filesystem::permissions(entry.path(), std::filesystem::perms::all, ignored);
        }
    }
    TempFolder folder;
};

TEST_F(UnprivilegedOutput, AReadOnlyOutputFolderKeepsItsStaleObject) {
    folder.write("a.s", GOOD_SOURCE);
    folder.write("ro/a.o", "stale");
    std::filesystem::permissions(folder / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    RunResult result = runAssemblerUnprivileged({"-o:ro/a.o", "a.s"}, folder.path());
    EXPECT_EQ(result.output, "corvAsm: ERROR: Cannot create the <ro/a.o_tmp> file\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("ro/a.o"), "stale");
}

// In a shared folder (sticky bit) only a file's owner may replace or remove
// it: the program can write its temporary object but not move it over an
// object that belongs to someone else.
TEST_F(UnprivilegedOutput, AnObjectOfAnotherUserThatCannotBeReplacedIsAnError) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a file owned by another user";
    folder.write("a.s", GOOD_SOURCE);
    folder.write("bad.s", sourceWithErrors(1));
    folder.write("shared/a.o", "someone else's");
    folder.write("shared/bad.o", "someone else's");
    std::filesystem::permissions(folder / "shared", std::filesystem::perms::all | std::filesystem::perms::sticky_bit);

    RunResult result = runAssemblerUnprivileged({"-o:shared", "a.s", "-o:shared", "bad.s"}, folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Cannot replace the <shared/a.o> file by <shared/a.o_tmp>: Operation not permitted\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n" +
                  userErrorLine("bad.s", 2) +
                  "corvAsm: ERROR: Cannot remove the <shared/bad.o> file: Operation not permitted\n"
                  "corvAsm: INFO: File <bad.s> assembled with 2 error(s), 0 warning(s)\n"
                  "corvAsm: INFO: Assembled 2 files with 3 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(folder.read("shared/a.o"), "someone else's");
    EXPECT_EQ(folder.read("shared/bad.o"), "someone else's");
}

}  // namespace
