// Lines the user asked for on standard output (the listing of "-list", the
// version line, the messages) that never reach it, on a full device or in a
// pipe whose reader is gone while SIGPIPE is ignored, leave the run failed,
// said on standard error with the reason. The objects already written stay
// as they are, and a run that writes nothing there is not affected.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

struct EndedRun {
    int status = -1;  // as a shell shows it: 128 + the signal for a run killed by one
    std::string errorOutput;
};

// Runs the assembler in the folder with the given descriptor as its standard
// output, and SIGPIPE ignored or not; its standard error goes to a file of
// the folder.
EndedRun runWithStandardOutput(const std::vector<std::string>& arguments, const TempFolder& folder,
                               int standardOutput, bool pipeSignalIgnored) {
    const std::string errorPath = (folder / "stderr.txt").string();
    std::vector<std::string> words{CORVASM_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int errorFile = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errorFile < 0 || ::chdir(folder.path().c_str()) != 0 || ::dup2(standardOutput, 1) < 0 ||
            ::dup2(errorFile, 2) < 0) {
            ::_exit(120);
        }
        ::signal(SIGPIPE, pipeSignalIgnored ? SIG_IGN : SIG_DFL);
        ::execv(argv[0], argv.data());
        ::_exit(121);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    EndedRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    run.errorOutput = folder.read("stderr.txt");
    std::filesystem::remove(folder / "stderr.txt");
    return run;
}

class FullDevice {
public:
    FullDevice() : descriptor(::open("/dev/full", O_WRONLY)) {}
    ~FullDevice() {
        if (descriptor >= 0) ::close(descriptor);
    }
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;
    const int descriptor;
};

const char NO_SPACE[] = "corvAsm: ERROR: Cannot write the standard output: No space left on device\n";
const char BROKEN_PIPE[] = "corvAsm: ERROR: Cannot write the standard output: Broken pipe\n";

TEST(StandardOutputFailure, LinesLostOnAFullDeviceFailTheRun) {
    const FullDevice full;
    ASSERT_GE(full.descriptor, 0) << "no /dev/full here";
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    ASSERT_EQ(runAssembler({"-o:plain.o", "a.s"}, folder.path()).status, 0);

    const EndedRun listing = runWithStandardOutput({"-list", "a.s"}, folder, full.descriptor, false);
    EXPECT_EQ(listing.status, 1);
    EXPECT_EQ(listing.errorOutput, NO_SPACE);
    EXPECT_EQ(folder.read("a.o"), folder.read("plain.o"));

    const EndedRun version = runWithStandardOutput({"-version"}, folder, full.descriptor, false);
    EXPECT_EQ(version.status, 1);
    EXPECT_EQ(version.errorOutput, NO_SPACE);

    // A run that failed already keeps its count of errors.
    folder.write("bad.s", sourceWithErrors(2));
    const EndedRun failed = runWithStandardOutput({"bad.s"}, folder, full.descriptor, false);
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.errorOutput, NO_SPACE);

    // Nothing to say: nothing lost.
    std::filesystem::remove(folder / "a.o");
    const EndedRun quiet = runWithStandardOutput({"a.s"}, folder, full.descriptor, false);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.errorOutput, "");
    EXPECT_EQ(folder.read("a.o"), folder.read("plain.o"));
}

TEST(StandardOutputFailure, ListingIntoAPipeClosedEarlyWithItsSignalIgnoredFailsTheRun) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    ASSERT_EQ(runAssembler({"-o:plain.o", "a.s"}, folder.path()).status, 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const EndedRun ignored = runWithStandardOutput({"-list", "a.s"}, folder, ends[1], true);
    const EndedRun quiet = runWithStandardOutput({"-o:quiet.o", "a.s"}, folder, ends[1], true);
    ::close(ends[1]);
    EXPECT_EQ(ignored.status, 1);
    EXPECT_EQ(ignored.errorOutput, BROKEN_PIPE);
    EXPECT_EQ(folder.read("a.o"), folder.read("plain.o"));
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.errorOutput, "");
    EXPECT_EQ(folder.read("quiet.o"), folder.read("plain.o"));
}

}  // namespace
