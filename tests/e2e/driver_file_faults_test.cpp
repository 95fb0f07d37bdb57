// Files under faults: no input is destroyed, no output is lost or corrupted,
// and no failure is reported as success. Each case runs the real binary in a
// temporary folder and compares the files before and after.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/robustness_support.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

// Runs every case in its own folder holding a.s and inc.s (which a.s
// includes); the inputs must come out byte for byte as they went in.
TEST(DriverFileFaults, NoOutputTakesThePlaceOfAnInput) {
    const std::string mainSource = ".include \"inc.s\"\n.code\nNOP\nBAD_MNEMONIC\n";
    const std::string includedSource = ".code\nIAU.ADD I1, I2, I3\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string output;
        int status;
    };
    const std::vector<Case> cases = {
        {{"-err:a.s", "a.s"}, "corvAsm: ERROR: Output file <a.s> would overwrite an input file\n", 1},
        {{"-err:./a.s", "a.s"}, "corvAsm: ERROR: Output file <./a.s> would overwrite an input file\n", 1},
        {{"-err:hard.s", "a.s"}, "corvAsm: ERROR: Output file <hard.s> would overwrite an input file\n", 1},
        {{"-debug", "x.s"}, "corvAsm: ERROR: Output file <x.log> would overwrite an input file\n", 1},
        {{"-o:link.o", "a.s"}, "corvAsm: ERROR: Output file <link.o> would overwrite an input file\n", 1},
        // The included file is only known once it has been read: the error
        // file, written aside, is then not put in its place.
        {{"-err:inc.s", "a.s"},
         "corvAsm: ERROR: Invalid operation \"BAD_MNEMONIC\" in file <a.s> at line 4\n"
         "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n"
         "corvAsm: ERROR: Error file <inc.s> is a file that the run reads; it is left as it was\n",
         1},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("a.s", mainSource);
        folder.write("inc.s", includedSource);
        folder.write("x.s", GOOD_SOURCE);
        std::filesystem::create_hard_link(folder / "a.s", folder / "hard.s");
        std::filesystem::create_hard_link(folder / "x.s", folder / "x.log");
        std::filesystem::create_symlink("a.s", folder / "link.o");
        const RunResult result = runAssembler(c.arguments, folder.path());
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.output, c.output) << shown;
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_EQ(folder.read("a.s"), mainSource) << shown;
        EXPECT_EQ(folder.read("inc.s"), includedSource) << shown;
        EXPECT_EQ(folder.read("x.s"), GOOD_SOURCE) << shown;
        for (const std::string& name : folder.entries()) {
            EXPECT_EQ(name.find("_tmp"), std::string::npos) << shown << " left " << name;
        }
    }
}

TEST(DriverFileFaults, TwoInputsOfOneObjectAreRefusedBeforeAssembling) {
    struct Case {
        std::vector<std::string> arguments;
        std::string output;
    };
    const std::vector<Case> cases = {
        {{"f.s", "f.asm"}, "corvAsm: ERROR: Input files <f.s> and <f.asm> would both be assembled into <f.o>\n"},
        {{"-o:out.o", "-o:out.o", "f.s", "g.s"},
         "corvAsm: ERROR: Input files <f.s> and <g.s> would both be assembled into <out.o>\n"},
        {{"-", "-"}, "corvAsm: ERROR: Input files <-> and <-> would both be assembled into <-.o>\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("f.s", GOOD_SOURCE);
        folder.write("f.asm", GOOD_SOURCE);
        folder.write("g.s", GOOD_SOURCE);
        const RunResult result = runAssembler(c.arguments, folder.path());
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.output, c.output) << shown;
        EXPECT_EQ(result.status, 1) << shown;
        EXPECT_FALSE(folder.exists("f.o") || folder.exists("out.o") || folder.exists("-.o")) << shown;
    }
}

// An output that is a device or a FIFO is written into, never replaced by a
// plain file. The device is a null device made in the test's own folder: a
// faulty build must not be able to replace the system's.
TEST(DriverFileFaults, AnOutputThatIsNoPlainFileIsWrittenInPlace) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    struct stat status {};
    if (::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        const RunResult toNull = runAssembler({"a.s", "-o:./null"}, folder.path());
        EXPECT_EQ(toNull.output, "");
        EXPECT_EQ(toNull.status, 0);
        ASSERT_EQ(::stat((folder / "null").c_str(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
    }

    // A reader drains the FIFO while the object is written into it. Once the
    // run has ended, a writer opened and closed at once ends a reader still
    // waiting for one (a run that never opened the FIFO), and the reader is
    // waited for: what it drained is whole.
    ASSERT_EQ(::mkfifo((folder / "out.fifo").c_str(), 0600), 0);
    const RunResult toFifo = runCommand("{ " + boundedShellCommand("cat out.fifo") + " > drained & reader=$!; " +
                                            boundedShellCommand(shellQuote(CORVASM_BINARY) + " -o:out.fifo a.s") +
                                            "; status=$?; exec 3<>out.fifo 3>&-; wait $reader; exit $status; }",
                                        folder.path());
    EXPECT_EQ(toFifo.status, 0);
    ASSERT_EQ(::stat((folder / "out.fifo").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(folder.read("drained").substr(0, 4), "\x7f" "ELF");
    for (const std::string& name : folder.entries()) EXPECT_EQ(name.find("_tmp"), std::string::npos) << name;
}

// Runs writing the same output at once each write a temporary of their own;
// each succeeds, and whichever finishes last leaves a whole object.
TEST(DriverFileFaults, ParallelRunsOnOneOutputNeverMixTheirObjects) {
    TempFolder folder;
    std::string source = ".code\n";
    for (int i = 0; i < 20000; ++i) source += "IAU.ADD I1, I2, I3 || SAU.ADD.I32 I4, I5, I6\n";
    folder.write("a.s", source);
    ASSERT_EQ(runAssembler({"-a", "a.s", "-o:ref.o"}, folder.path()).status, 0);
    const std::string run = shellQuote(CORVASM_BINARY) + " -a a.s & ";
    const RunResult result = runCommand("for i in $(seq 20); do " + run + "p1=$!; " + run + "p2=$!; " + run +
                                            "p3=$!; wait $p1 && wait $p2 && wait $p3 || exit 4; "
                                            "cmp -s a.o ref.o || exit 3; done",
                                        folder.path());
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0) << (result.status == 3 ? "a run left a corrupt object" : "a run failed");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.o", "a.s", "ref.o"}));
}

// A failed file leaves no temporary behind, however often it fails; a
// temporary-looking file of the user's is not touched.
TEST(DriverFileFaults, AFailedFileLeavesNoTemporary) {
    TempFolder folder;
    folder.write("a.s", sourceWithErrors(1));
    folder.write("a.o_tmp", "the user's");
    for (int run = 0; run < 3; ++run) EXPECT_EQ(runAssembler({"a.s"}, folder.path()).status, 1);
    EXPECT_EQ(runAssembler({"-keepOutput", "a.s"}, folder.path()).status, 1);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.o", "a.o_tmp", "a.s"}));
    EXPECT_EQ(folder.read("a.o_tmp"), "the user's");
}

TEST(DriverFileFaults, AnUnreadableStandardInputIsAFailedInput) {
    TempFolder folder;
    const RunResult result =
        runCommand("(" + shellQuote(CORVASM_BINARY) + " - < " + shellQuote(folder.path().string()) + ")", folder.path());
    EXPECT_EQ(result.output, "corvAsm: ERROR: File <-> does not exist or cannot be opened\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(folder.exists("-.o"));
}

// A FIFO whose writer writes once: an input opened twice would wait for ever.
TEST(DriverFileFaults, AFifoInputIsReadThroughOneOpen) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "p.s").c_str(), 0600), 0);
    const RunResult result = runCommand(
        "(printf '.code\\nNOP\\n' > p.s &); " + boundedShellCommand(shellQuote(CORVASM_BINARY) + " p.s"),
        folder.path());
    EXPECT_NE(result.status, CUT_OFF_AS_HUNG) << "the run waited for a second writer";
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(folder.exists("p.o"));
}

TEST(DriverFileFaults, ANulByteInAStatementIsAnInvalidCharacter) {
    TempFolder folder;
    folder.write("a.s", std::string(".code\nlab\0a:\nlab\0b:\nNOP\n", 22));
    const RunResult result = runAssembler({"a.s"}, folder.path());
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Non-ascii character found outside of comment/string (code: 0x00) in file <a.s> at line 2\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
}

// Each definition doubles the value of the one before: without a bound the
// substituted text takes gigabytes.
TEST(DriverFileFaults, SubstitutionStopsAtItsBoundWithOneError) {
    TempFolder folder;
    std::string source = ".set S1 x\n";
    for (int i = 2; i <= 26; ++i) {
        source += ".set S" + std::to_string(i) + " S" + std::to_string(i - 1) + "+S" + std::to_string(i - 1) + "\n";
    }
    source += ".code\nNOP\n";
    folder.write("a.s", source);
    const GuardedRun result = runBounded({"a.s"}, folder.path());
    ASSERT_TRUE(result.finished) << "the substitution did not stop";
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Symbol substitution makes the line longer than 1048576 bytes in file <a.s> at line 21\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
}

// A small file system that the test fills: every write of the run can fail
// there. Needs the superuser (to mount); skipped otherwise.
class FullFileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs the superuser";
        if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256k") != 0) {
            GTEST_SKIP() << "cannot mount a small file system here";
        }
        mounted = true;
        std::string source = ".code\n";
        for (int i = 0; i < 3000; ++i) source += "IAU.ADD I1, I2, I3\n";
        folder.write("big.s", source);
        ASSERT_EQ(runAssembler({"-a", "big.s"}, folder.path()).status, 0);
        previous = folder.read("big.o");
        // Leave one page free: less than any object, listing or dump of big.s.
        struct statvfs space {};
        ASSERT_EQ(::statvfs(folder.path().c_str(), &space), 0);
        const uint64_t freeBytes = uint64_t{space.f_bavail} * space.f_frsize;
        ASSERT_GT(freeBytes, 4096u);
        folder.write("filler", std::string(freeBytes - 4096, 'f'));
    }
    void TearDown() override {
        if (mounted) ::umount(folder.path().c_str());
    }

    TempFolder folder;
    bool mounted = false;
    std::string previous;
};

TEST_F(FullFileSystem, AFailedWriteKeepsThePreviousObjectAndNoTemporary) {
    for (const char* keep : {"-a", "-keepOutput"}) {
        const RunResult result = runAssembler({"-a", keep, "big.s"}, folder.path());
        EXPECT_EQ(result.output,
                  "corvAsm: ERROR: Cannot write the <big.o> file\n"
                  "corvAsm: INFO: File <big.s> assembled with 1 error(s), 0 warning(s)\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(folder.read("big.o"), previous);
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"big.o", "big.s", "filler"}));
    }
}

TEST_F(FullFileSystem, ACutListingOrDumpIsAnErrorOfItsFile) {
    folder.write("small.s", GOOD_SOURCE);
    std::filesystem::remove(folder / "big.o");
    const RunResult listing = runAssembler({"-a", "-debug", "-o:small.o", "big.s"}, folder.path());
    EXPECT_NE(listing.output.find("corvAsm: ERROR: Cannot write the <small.log> file\n"), std::string::npos)
        << listing.output;
    EXPECT_NE(listing.status, 0);
    std::filesystem::remove(folder / "small.log");
    const RunResult dump = runAssembler({"-a", "-pp", "-o:small.o", "big.s"}, folder.path());
    EXPECT_NE(dump.output.find("corvAsm: ERROR: Cannot create the <small.pp> file\n"), std::string::npos)
        << dump.output;
    EXPECT_NE(dump.status, 0);
}

}  // namespace
