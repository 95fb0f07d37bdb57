// No output of a run takes the place of another output or of a file the run
// reads, and no output is lost or left half-made when the run fails part way
// (an exception, the file-size limit): the file that was there stays as it
// was, the failure is an error with a non-zero status, and no temporary
// stays behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/robustness_support.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

const std::string DATA_SOURCE = ".data\nl:\n.word 1\n";

// Files that stand before the run, each with bytes of its own.
using FolderContents = std::map<std::string, std::string>;

void writeAll(const TempFolder& folder, const FolderContents& files) {
    for (const auto& [name, text] : files) folder.write(name, text);
}

// Every file is still there with its bytes, and nothing was added: no new
// output, no temporary.
void expectFolderAsBefore(const TempFolder& folder, const FolderContents& files, const std::string& shown) {
    std::vector<std::string> names;
    for (const auto& [name, text] : files) {
        names.push_back(name);
        EXPECT_EQ(folder.read(name), text) << name << " changed: " << shown;
    }
    EXPECT_EQ(folder.entries(), names) << shown;
}

struct SharedOutputRun {
    FolderContents files;
    std::vector<std::string> arguments;
    std::string message;
};

// Two outputs that are one file are refused before anything is assembled
// or written, as two inputs with one object are.
TEST(DriverOutputCollisions, OutputsThatAreOneFileAreRefusedBeforeAssembling) {
    const FolderContents oneInput = {{"x.s", DATA_SOURCE}, {"x.o", "old object"}, {"x.log", "old listing"}};
    const FolderContents twoInputs = {{"x.s", DATA_SOURCE}, {"y.s", DATA_SOURCE}, {"a.o", "old a.o"},
                                      {"a.log", "old a.log"}, {"y.o", "old y.o"}};
    const std::vector<SharedOutputRun> cases = {
        {oneInput, {"-debug", "-o:x.log", "x.s"},
         "The object of <x.s> and the listing of <x.s> would both be written to <x.log>"},
        {{{"x.s", DATA_SOURCE}, {"x.pp", "old dump"}}, {"-pp", "-o:x.pp", "x.s"},
         "The object of <x.s> and the preprocessed dump of <x.s> would both be written to <x.pp>"},
        {twoInputs, {"-debug", "-o:a.o", "-o:a.log", "x.s", "y.s"},
         "The listing of <x.s> and the object of <y.s> would both be written to <a.log>"},
        {twoInputs, {"-debug", "-o:a.o", "-o:a.x", "x.s", "y.s"},
         "The listing of <x.s> and the listing of <y.s> would both be written to <a.log>"},
        {twoInputs, {"-pp", "-o:a.o", "-o:a.pp", "x.s", "y.s"},
         "The preprocessed dump of <x.s> and the object of <y.s> would both be written to <a.pp>"},
        {oneInput, {"-err:x.o", "x.s"}, "The error file and the object of <x.s> would both be written to <x.o>"},
        {twoInputs, {"-err:y.o", "x.s", "y.s"},
         "The error file and the object of <y.s> would both be written to <y.o>"},
        {oneInput, {"-debug", "-err:./x.log", "x.s"},
         "The error file and the listing of <x.s> would both be written to <x.log>"},
        {twoInputs, {"-o:a.o", "-o:./a.o", "x.s", "y.s"},
         "Input files <x.s> and <y.s> would both be assembled into <./a.o>"},
    };
    for (const SharedOutputRun& run : cases) {
        TempFolder folder;
        writeAll(folder, run.files);
        const RunResult result = runAssembler(run.arguments, folder.path());
        const std::string shown = ::testing::PrintToString(run.arguments);
        EXPECT_EQ(result.output, "corvAsm: ERROR: " + run.message + "\n") << shown;
        EXPECT_EQ(result.status, 1) << shown;
        expectFolderAsBefore(folder, run.files, shown);
    }
}

// A second name of one file (a symbolic or a hard link) is the same file.
TEST(DriverOutputCollisions, AnOutputNamedThroughALinkIsTheSameFile) {
    for (bool symbolic : {true, false}) {
        TempFolder folder;
        const FolderContents files = {{"x.s", DATA_SOURCE}, {"y.s", DATA_SOURCE}, {"a.log", "old listing"}};
        writeAll(folder, files);
        if (symbolic) std::filesystem::create_symlink("a.log", folder / "alias.o");
        else std::filesystem::create_hard_link(folder / "a.log", folder / "alias.o");
        const RunResult result = runAssembler({"-debug", "-o:a.o", "-o:alias.o", "x.s", "y.s"}, folder.path());
        EXPECT_EQ(result.output, "corvAsm: ERROR: The listing of <x.s> and the object of <y.s> would both be "
                                 "written to <alias.o>\n")
            << symbolic;
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(folder.read("a.log"), "old listing");
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.log", "alias.o", "x.s", "y.s"}));
    }
}

struct ReadOutputRun {
    FolderContents files;
    std::vector<std::string> arguments;
    std::string output;
    int status;
};

// A file read through .include or .incbin is only known once it has been
// read: an output that is such a file is refused when it would be put in
// place, and the file stays as it was.
TEST(DriverOutputCollisions, AnOutputThatIsAFileTheRunReadsIsLeftAsItWas) {
    const std::string includesDefs = ".include \"defs.inc\"\n.data\nm:\n.word V\n";
    const std::string refusedDefs =
        "corvAsm: ERROR: Output file <defs.inc> is a file that the run reads; it is left as it was\n";
    const std::vector<ReadOutputRun> cases = {
        {{{"y.s", includesDefs}, {"defs.inc", ".set V 5\n"}},
         {"y.s", "-o:defs.inc"},
         refusedDefs + "corvAsm: INFO: File <y.s> assembled with 1 error(s), 0 warning(s)\n",
         1},
        // A failed file's object is removed, but not when it is a file the
        // run read.
        {{{"y.s", includesDefs + ".err \"bad\"\n"}, {"defs.inc", ".set V 5\n"}},
         {"y.s", "-o:defs.inc"},
         userErrorLine("y.s", 5) + refusedDefs + "corvAsm: INFO: File <y.s> assembled with 2 error(s), 0 warning(s)\n",
         2},
        {{{"y.s", ".include \"alias.inc\"\n.data\nm:\n.word V\n"}, {"alias.inc", ".set V 5\n"}},
         {"y.s", "-o:defs.inc"},
         refusedDefs + "corvAsm: INFO: File <y.s> assembled with 1 error(s), 0 warning(s)\n",
         1},
        {{{"y.s", ".data\nm:\n.incbin \"data.bin\"\n"}, {"data.bin", "BINARY DATA"}},
         {"-o:data.bin", "y.s"},
         "corvAsm: ERROR: Output file <data.bin> is a file that the run reads; it is left as it was\n"
         "corvAsm: INFO: File <y.s> assembled with 1 error(s), 0 warning(s)\n",
         1},
        {{{"y.s", ".include \"defs.log\"\n.data\nm:\n.word V\n"}, {"defs.log", ".set V 5\n"}},
         {"-debug", "-o:defs.o", "y.s"},
         "corvAsm: INFO: Debug enabled\n"
         "corvAsm: INFO: .include directive found in file <y.s> at line 1\n"
         "corvAsm: ERROR: Output file <defs.log> is a file that the run reads; it is left as it was\n"
         "corvAsm: INFO: File <y.s> assembled with 1 error(s), 0 warning(s)\n",
         1},
        {{{"y.s", ".data\nm:\n.incbin \"data.pp\"\n"}, {"data.pp", "BINARY DATA"}},
         {"-pp", "-o:data.o", "y.s"},
         "corvAsm: ERROR: Output file <data.pp> is a file that the run reads; it is left as it was\n"
         "corvAsm: INFO: File <y.s> assembled with 1 error(s), 0 warning(s)\n",
         1},
        // The first input reads what the second one would write.
        {{{"x.s", ".data\nm:\n.incbin \"y.o\"\n"}, {"y.s", DATA_SOURCE}, {"y.o", "old y.o"}},
         {"x.s", "y.s"},
         "corvAsm: ERROR: Output file <y.o> is a file that the run reads; it is left as it was\n"
         "corvAsm: INFO: File <y.s> assembled with 1 error(s), 0 warning(s)\n"
         "corvAsm: INFO: Assembled 2 files with 1 errors and 0 warnings.\n",
         1},
    };
    for (const ReadOutputRun& run : cases) {
        TempFolder folder;
        writeAll(folder, run.files);
        FolderContents expected = run.files;
        if (run.files.count("alias.inc") != 0) {
            std::filesystem::create_hard_link(folder / "alias.inc", folder / "defs.inc");
            expected["defs.inc"] = run.files.at("alias.inc");
        }
        if (run.files.count("x.s") != 0) expected["x.o"] = "";
        const RunResult result = runAssembler(run.arguments, folder.path());
        const std::string shown = ::testing::PrintToString(run.arguments);
        EXPECT_EQ(result.output, run.output) << shown;
        EXPECT_EQ(result.status, run.status) << shown;
        if (run.files.count("x.s") != 0) {
            EXPECT_TRUE(isRelocatableObject(folder / "x.o")) << shown;
            expected["x.o"] = folder.read("x.o");
        }
        expectFolderAsBefore(folder, expected, shown);
    }
}

// A source that asks for a gigabyte of data: under a memory limit the run
// ends with the allocation failure.
const std::string HUGE_FILL_SOURCE = ".data\nl:\n.fill 0x40000000,1,0\n";

RunResult runUnderMemoryLimit(const std::string& arguments, const TempFolder& folder,
                              const std::string& setting = "") {
    return runCommand("ulimit -v 500000; " + setting + "exec " + shellQuote(CORVASM_BINARY) + " " + arguments,
                      folder.path());
}

class OutputsUnderAnException : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef CORVASM_TESTS_UNDER_ASAN
        GTEST_SKIP() << "a memory limit cannot hold the sanitizer's shadow memory";
#endif
    }
};

// Whatever road leaves a file, an exception included, removes its
// temporaries and keeps the outputs that were there.
TEST_F(OutputsUnderAnException, KeepTheOldOutputsAndLeaveNoTemporary) {
    const FolderContents files = {{"f.s", HUGE_FILL_SOURCE},
                                  {"f.o", "old object"},
                                  {"f.log", "old listing"},
                                  {"f.pp", "old dump"},
                                  {"e.txt", "old errors"}};
    for (const std::string& options : {std::string(), std::string("-debug -pp -err:e.txt ")}) {
        TempFolder folder;
        writeAll(folder, files);
        const RunResult result = runUnderMemoryLimit(options + "f.s", folder);
        const std::string expectedMessage = "corvAsm: ERROR: std::bad_alloc\n";
        if (options.empty()) {
            EXPECT_EQ(result.output, expectedMessage);
        } else {
            EXPECT_EQ(result.output, "corvAsm: INFO: Debug enabled\n" + expectedMessage);
        }
        EXPECT_EQ(result.status, 255) << options;
        FolderContents expected = files;
        if (!options.empty()) expected["e.txt"] = expectedMessage;
        expectFolderAsBefore(folder, expected, options);
    }
}

TEST_F(OutputsUnderAnException, AnEndlessInputLeavesNoTemporary) {
    TempFolder folder;
    const RunResult result =
        runCommand("(ulimit -v 500000; yes NOP | " + shellQuote(CORVASM_BINARY) + " -)", folder.path());
    EXPECT_EQ(result.output, "corvAsm: ERROR: std::bad_alloc\n");
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{});
}

// A device's object is made in the temporary folder and copied into the
// device: that temporary goes too.
TEST_F(OutputsUnderAnException, ADeviceOutputLeavesNoTemporaryInTheTemporaryFolder) {
    TempFolder folder;
    TempFolder temporaries;
    folder.write("f.s", HUGE_FILL_SOURCE);
    const RunResult result =
        runUnderMemoryLimit("-o:/dev/null f.s", folder, "export TMPDIR=" + shellQuote(temporaries.path().string()) + "; ");
    EXPECT_EQ(result.output, "corvAsm: ERROR: std::bad_alloc\n");
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(temporaries.entries(), std::vector<std::string>{});
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"f.s"});
}

// A source whose object, listing and dump are each some hundreds of
// kilobytes.
std::string largeCollisionSource() {
    std::string text = ".code\n";
    for (int i = 0; i < 20000; ++i) text += "IAU.ADD I1, I2, I3\n";
    return text;
}

// Beyond the file-size limit a write fails, and the process is not ended
// for it: each output's failure is reported, the old file is kept and the
// cut temporary removed.
TEST(DriverOutputCollisions, WritesBeyondTheFileSizeLimitAreReportedAndKeepTheOldOutputs) {
    TempFolder folder;
    const FolderContents files = {{"g.s", largeCollisionSource()},
                                  {"g.o", "old object"},
                                  {"g.log", "old listing"},
                                  {"g.pp", "old dump"}};
    writeAll(folder, files);
    // The limit counts blocks of 512 bytes: 64 KiB.
    const RunResult result =
        runCommand("ulimit -f 128; exec " + shellQuote(CORVASM_BINARY) + " -a -debug -pp g.s", folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: INFO: Debug enabled\n"
              "corvAsm: ERROR: Cannot create the <g.pp> file\n"
              "corvAsm: ERROR: Cannot write the <g.o> file\n"
              "corvAsm: ERROR: Cannot write the <g.log> file\n"
              "corvAsm: INFO: File <g.s> assembled with 3 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 3);
    expectFolderAsBefore(folder, files, "size limit");
}

TEST(DriverOutputCollisions, AnErrorFileBeyondTheFileSizeLimitIsReportedAndKeepsTheOldOne) {
    TempFolder folder;
    std::string source = ".data\n";
    for (int i = 0; i < 2000; ++i) source += ".err \"an error line that fills the error file\"\n";
    const FolderContents files = {{"h.s", source}, {"e.txt", "old errors"}};
    writeAll(folder, files);
    // Standard output goes through a pipe, beyond the limit's reach; the
    // last lines and the status are kept.
    const RunResult result = runCommand("({ (ulimit -f 64; exec " + shellQuote(CORVASM_BINARY) +
                                            " -a -err:e.txt h.s); echo \"status $?\"; } | tail -n 3)",
                                        folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: INFO: File <h.s> assembled with 2000 error(s), 0 warning(s)\n"
              "corvAsm: ERROR: Cannot write the <e.txt> file\n"
              "status 255\n");
    expectFolderAsBefore(folder, files, "error file");
}

}  // namespace
