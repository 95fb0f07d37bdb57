// A run interrupted part way (Ctrl-C, kill, a closed terminal, a quit key)
// must leave no temporary output behind, keep the outputs of the earlier
// run, and end as killed by that signal so that a build tool that started
// it sees the interruption.
//
// The run is stopped at a known point, not raced against a timer: the
// source ends with an .incbin of a FIFO that nobody writes, so the program
// waits there in the middle of its pass, holding the temporaries of its
// object, listing, preprocessed dump and error file.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/run_binary.h"

namespace {

const int INTERRUPT_TEST_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Some twenty thousand bundles, so that each temporary holds real content
// when the run is stopped, and a data section whose last line reads the
// file named data.bin.
std::string interruptedRunSource() {
    std::string text = ".code\nstart:\n";
    for (int i = 0; i < 20000; ++i) text += "IAU.ADD I1, I2, I3\n";
    return text + ".data\nblob:\n.incbin \"data.bin\"\n";
}

std::vector<std::string> temporariesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find("_tmp") != std::string::npos) found.push_back(name);
    }
    return found;
}

// The prefixes of the four temporaries, in a fixed order.
std::vector<std::string> temporaryKinds(const std::vector<std::string>& names) {
    std::vector<std::string> kinds;
    for (const char* prefix : {"big.log_tmp", "big.o_tmp", "big.pp_tmp", "e.err_tmp"}) {
        for (const std::string& name : names) {
            if (name.rfind(prefix, 0) == 0) kinds.push_back(prefix);
        }
    }
    return kinds;
}

// The assembler started in `folder` with every interrupting signal at its
// default action (or `ignoredSignal` ignored, as a shell's nohup does),
// its output thrown away; killed if a test leaves it running.
class InterruptibleAssembler {
public:
    InterruptibleAssembler(const std::filesystem::path& folder, int ignoredSignal) {
        const std::string binary = CORVASM_BINARY;
        const std::vector<std::string> arguments = {binary, "-debug", "-pp", "-err:e.err", "big.s"};
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const std::string where = folder.string();
        child = ::fork();
        if (child != 0) return;
        // Only async-signal-safe calls between fork and exec.
        if (::chdir(where.c_str()) != 0) ::_exit(127);
        const int nothing = ::open("/dev/null", O_RDWR);
        if (nothing < 0) ::_exit(127);
        ::dup2(nothing, 0);
        ::dup2(nothing, 1);
        ::dup2(nothing, 2);
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        for (int signalNumber : INTERRUPT_TEST_SIGNALS) {
            action.sa_handler = signalNumber == ignoredSignal ? SIG_IGN : SIG_DFL;
            ::sigaction(signalNumber, &action, nullptr);
        }
        // A quit would write a core file into the test's folder.
        const struct rlimit noCore {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ~InterruptibleAssembler() {
        if (child > 0 && !ended) {
            ::kill(child, SIGKILL);
            int ignored = 0;
            ::waitpid(child, &ignored, 0);
        }
    }
    InterruptibleAssembler(const InterruptibleAssembler&) = delete;
    InterruptibleAssembler& operator=(const InterruptibleAssembler&) = delete;

    bool started() const { return child > 0; }
    // Whether the process has ended; its wait status is then in `status`.
    bool hasEnded() {
        if (!ended && ::waitpid(child, &status, WNOHANG) == child) ended = true;
        return ended;
    }
    void send(int signalNumber) const { ::kill(child, signalNumber); }
    // Waits for the end, at most `limit`; false when it did not end.
    bool waitForEnd(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!hasEnded()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    int status = 0;

private:
    pid_t child = -1;
    bool ended = false;
};

class InterruptedRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("big.s", interruptedRunSource());
        folder.write("data.bin", "four");
        const RunResult earlier = runAssembler({"-debug", "-pp", "-err:e.err", "big.s"}, folder.path());
        ASSERT_EQ(earlier.status, 0) << earlier.output;
        for (const char* name : {"big.o", "big.log", "big.pp", "e.err"}) earlierOutputs[name] = folder.read(name);
        ASSERT_GT(earlierOutputs["big.o"].size(), 52u);
        std::filesystem::remove(folder / "data.bin");
        ASSERT_EQ(::mkfifo((folder / "data.bin").c_str(), 0600), 0) << std::strerror(errno);
    }

    // Starts the run and waits until it holds all four temporaries and
    // waits on the FIFO.
    void startAndWaitForTemporaries(InterruptibleAssembler& run) {
        ASSERT_TRUE(run.started());
        const std::vector<std::string> all = {"big.log_tmp", "big.o_tmp", "big.pp_tmp", "e.err_tmp"};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (temporaryKinds(temporariesIn(folder.path())) != all) {
            ASSERT_FALSE(run.hasEnded()) << "the run ended before it held its temporaries";
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the temporaries did not appear";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void expectEarlierOutputsAndNoTemporary(const std::string& context) {
        EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{}) << context;
        for (const auto& [name, text] : earlierOutputs) EXPECT_EQ(folder.read(name), text) << context << ": " << name;
    }

    TempFolder folder;
    std::map<std::string, std::string> earlierOutputs;
};

// Each signal in a folder of its own: one signal's leftovers cannot pass for
// another's temporaries.
class InterruptedRunBySignal : public InterruptedRun, public ::testing::WithParamInterface<int> {};

TEST_P(InterruptedRunBySignal, RemovesTheTemporariesAndEndsTheRunAsKilled) {
    const int signalNumber = GetParam();
    const std::string context = std::string("signal ") + ::strsignal(signalNumber);
    InterruptibleAssembler run(folder.path(), 0);
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTemporaries(run)) << context;
    run.send(signalNumber);
    ASSERT_TRUE(run.waitForEnd(std::chrono::seconds(60))) << context << ": the run did not end";
    ASSERT_TRUE(WIFSIGNALED(run.status)) << context << ": wait status " << run.status;
    EXPECT_EQ(WTERMSIG(run.status), signalNumber) << context;
    expectEarlierOutputsAndNoTemporary(context);
}

INSTANTIATE_TEST_SUITE_P(InterruptingSignals, InterruptedRunBySignal, ::testing::ValuesIn(INTERRUPT_TEST_SIGNALS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                                 case SIGINT: return std::string("Interrupt");
                                 case SIGTERM: return std::string("Terminate");
                                 case SIGHUP: return std::string("HangUp");
                                 default: return std::string("Quit");
                             }
                         });

// A run started with hang-ups ignored (nohup) goes on when its terminal
// closes; what ends it later still cleans up.
TEST_F(InterruptedRun, ASignalIgnoredByWhoStartedTheRunStaysIgnored) {
    InterruptibleAssembler run(folder.path(), SIGHUP);
    ASSERT_NO_FATAL_FAILURE(startAndWaitForTemporaries(run));
    run.send(SIGHUP);
    EXPECT_FALSE(run.waitForEnd(std::chrono::milliseconds(300))) << "a hang-up ended a run that ignores it";
    run.send(SIGTERM);
    ASSERT_TRUE(run.waitForEnd(std::chrono::seconds(60)));
    ASSERT_TRUE(WIFSIGNALED(run.status)) << "wait status " << run.status;
    EXPECT_EQ(WTERMSIG(run.status), SIGTERM);
    expectEarlierOutputsAndNoTemporary("terminated after an ignored hang-up");
}

}  // namespace
