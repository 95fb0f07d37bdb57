// A run ended part way by a signal (Ctrl-C, kill, a closed terminal, a quit
// key, a pager or "| head" that stops reading, a CPU-time limit, a timer, a
// power failure, a real-time signal, a crash) must leave no temporary output
// behind, keep the outputs of the earlier run, and end as killed by that
// signal so that a build tool that started it sees the interruption.
//
// The run is stopped at a known point, not raced against a timer: the
// source ends with an .incbin of a FIFO that is never written, so the
// program waits there in the middle of its pass, holding the temporaries of
// its object, listing, preprocessed dump and error file. The closed pipe and
// the CPU-time limit are the real thing: a reader that stops after two
// lines, and a limit the run's own work reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/signal_cleanup.h"
#include "driver/temporary_file.h"
#include "support/run_binary.h"

namespace {

// The signal that the tests' own openat (below) sends to the process once it
// has made a new file; 0 for none.
volatile sig_atomic_t signalAsTheFileIsMade = 0;

}  // namespace

// The tests' own openat, in place of the system's for the whole test
// program: the system's, and then, when a test asks for it, a signal sent to
// the process as kill sends one from outside, at the moment when a file made
// new (as a temporary is) exists and is not yet in the table of held
// temporaries. In a real run that moment lasts a few microseconds: only so
// can a test meet it every time.
extern "C" int openat(int folder, const char* path, int flags, ...) {
    using Openat = int (*)(int, const char*, int, ...);
    static const Openat systemOpenat = reinterpret_cast<Openat>(::dlsym(RTLD_NEXT, "openat"));
    if (systemOpenat == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    const int descriptor = systemOpenat(folder, path, flags, mode);
    if (descriptor >= 0 && (flags & O_EXCL) != 0 && signalAsTheFileIsMade != 0) {
        const int reason = errno;
        ::kill(::getpid(), signalAsTheFileIsMade);
        errno = reason;
    }
    return descriptor;
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZER_BUILD = true;
#else
constexpr bool SANITIZER_BUILD = false;
#endif

// How long a test waits for a run before it calls the run hung. Only a
// guard: every wait ends at the event it waits for, and a loaded machine
// may keep a sound run from the processor for many seconds.
constexpr std::chrono::minutes HANG_GUARD{10};

struct NamedSignal {
    int number;
    const char* name;
};

// The signals that can reach a run from outside at any moment. The
// real-time ones are numbered at run time, by the C library.
const NamedSignal ASYNC_ENDING_SIGNALS[] = {
    {SIGINT, "Interrupt"},
    {SIGTERM, "Terminate"},
    {SIGHUP, "HangUp"},
    {SIGQUIT, "Quit"},
    {SIGPIPE, "BrokenPipe"},
    {SIGXCPU, "CpuTimeLimit"},
    {SIGALRM, "Alarm"},
    {SIGVTALRM, "VirtualAlarm"},
    {SIGPROF, "ProfilingTimer"},
    {SIGUSR1, "UserSignal1"},
    {SIGUSR2, "UserSignal2"},
#ifdef SIGPWR
    {SIGPWR, "PowerFailure"},
#endif
#ifdef SIGPOLL
    {SIGPOLL, "IoPossible"},
#endif
#ifdef SIGSTKFLT
    {SIGSTKFLT, "StackFault"},
#endif
    {SIGRTMIN, "RealTimeFirst"},
    {SIGRTMIN + 1, "RealTimeSecond"},
    {SIGRTMAX, "RealTimeLast"},
};

struct CrashSignal {
    int number;
    const char* name;
    // Whether the sanitizer runtime has a handler of its own for it (its
    // default options): the run's handler hands the signal on to it, and it
    // reports the crash and exits instead of the run ending by the signal.
    bool reportedBySanitizer;
};

const CrashSignal CRASH_SIGNALS[] = {
    {SIGSEGV, "BadMemoryAccess", true},
    {SIGBUS, "BusError", true},
    {SIGFPE, "ArithmeticFault", true},
    {SIGILL, "IllegalInstruction", false},
    {SIGABRT, "Abort", false},
    {SIGTRAP, "Trap", false},
    {SIGSYS, "BadSystemCall", false},
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const NamedSignal& signal, std::ostream* out) { *out << signal.name; }
void PrintTo(const CrashSignal& signal, std::ostream* out) { *out << signal.name; }

// Some thousands of bundles, so that the listing and the dump hold real
// content when the run is stopped (the test makes sure they do), and a data
// section whose last line reads the file named data.bin.
std::string interruptedRunSource() {
    std::string text = ".code\nstart:\n";
    for (int i = 0; i < 2000; ++i) text += "IAU.ADD I1, I2, I3\n";
    return text + ".data\nblob:\n.incbin \"data.bin\"\n";
}

// Lines that each draw an error message, one message line apiece.
std::string faultySource(int lines) {
    std::string text = ".code\nstart:\n";
    for (int i = 0; i < lines; ++i) text += "IAU.ADD I1, I2, Q3\n";
    return text;
}

std::vector<std::string> temporariesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find("_tmp") != std::string::npos) found.push_back(name);
    }
    return found;
}

// Makes in the folder the temporary a run makes for an output of this name
// there.
bool createBeside(TemporaryFile& temporary, const TempFolder& folder, const std::string& name) {
    const int held = ::open(folder.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const bool created = held >= 0 && temporary.createIn(held, folder.path().string(), name);
    if (held >= 0) ::close(held);
    return created;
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

std::map<std::string, std::string> contentsOf(const TempFolder& folder, const std::vector<std::string>& names) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : names) contents[name] = folder.read(name);
    return contents;
}

// How the assembler is started, beyond its arguments.
struct StartConditions {
    // Ignored by whoever starts the run (as a shell's nohup does); 0 for none.
    int ignoredSignal = 0;
    // Becomes the run's standard output; /dev/null when negative.
    int standardOutput = -1;
    // The file the run's standard error goes to; /dev/null when empty.
    std::string errorOutputPath;
    // A CPU-time limit in seconds (RLIMIT_CPU, as "ulimit -t" sets); 0 for
    // none.
    rlim_t cpuSeconds = 0;
};

// The assembler started in `folder` with every signal it handles at its
// default action but the one ignored; killed if a test leaves it running.
class StartedAssembler {
public:
    StartedAssembler(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                     const StartConditions& conditions = {}) {
        std::vector<std::string> line = {CORVASM_BINARY};
        line.insert(line.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (const std::string& argument : line) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const std::string where = folder.string();
        const char* errorPath = conditions.errorOutputPath.empty() ? "/dev/null" : conditions.errorOutputPath.c_str();
        child = ::fork();
        if (child != 0) return;
        // Only async-signal-safe calls between fork and exec.
        if (::chdir(where.c_str()) != 0) ::_exit(127);
        const int nothing = ::open("/dev/null", O_RDWR);
        const int errors = ::open(errorPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (nothing < 0 || errors < 0) ::_exit(127);
        ::dup2(nothing, 0);
        ::dup2(conditions.standardOutput >= 0 ? conditions.standardOutput : nothing, 1);
        ::dup2(errors, 2);
        struct sigaction action {};
        sigemptyset(&action.sa_mask);
        for (const NamedSignal& ending : ASYNC_ENDING_SIGNALS) {
            action.sa_handler = ending.number == conditions.ignoredSignal ? SIG_IGN : SIG_DFL;
            ::sigaction(ending.number, &action, nullptr);
        }
        action.sa_handler = SIG_DFL;
        for (const CrashSignal& crash : CRASH_SIGNALS) ::sigaction(crash.number, &action, nullptr);
        // A quit or a crash would write a core file into the test's folder.
        const struct rlimit noCore {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (conditions.cpuSeconds != 0) {
            // The hard limit kills a run whose handler failed to end it.
            const struct rlimit cpu {conditions.cpuSeconds, conditions.cpuSeconds + 30};
            ::setrlimit(RLIMIT_CPU, &cpu);
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ~StartedAssembler() {
        if (child > 0 && !ended) {
            ::kill(child, SIGKILL);
            int ignored = 0;
            ::waitpid(child, &ignored, 0);
        }
    }
    StartedAssembler(const StartedAssembler&) = delete;
    StartedAssembler& operator=(const StartedAssembler&) = delete;

    bool started() const { return child > 0; }
    // Whether the process has ended; its wait status is then in `status`.
    bool hasEnded() {
        if (!ended && ::waitpid(child, &status, WNOHANG) == child) ended = true;
        return ended;
    }
    void send(int signalNumber) const { ::kill(child, signalNumber); }
    // The most memory the assembler has held so far, in kilobytes; 0 before
    // the process has become the assembler. Read while it runs, not from its
    // end: the usage that its end reports counts the memory of the test
    // program the process was forked from.
    long assemblerPeakKilobytes() const {
        const std::string status = readWholeFile("/proc/" + std::to_string(child) + "/status");
        if (status.rfind("Name:\tcorvAsm\n", 0) != 0) return 0;
        const size_t field = status.find("\nVmHWM:");
        return field == std::string::npos ? 0 : std::strtol(status.c_str() + field + 7, nullptr, 10);
    }
    // Waits for the end; false when the run seems hung.
    bool waitForEnd() {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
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

// The wait status as a reader can tell it.
std::string describeEnd(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by ") + ::strsignal(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "wait status " + std::to_string(status);
}

class InterruptedRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("big.s", interruptedRunSource());
        folder.write("data.bin", "four");
        const RunResult earlier = runAssembler(ARGUMENTS, folder.path());
        ASSERT_EQ(earlier.status, 0) << earlier.output;
        earlierOutputs = contentsOf(folder, {"big.o", "big.log", "big.pp", "e.err"});
        ASSERT_GT(earlierOutputs["big.o"].size(), 52u);
        std::filesystem::remove(folder / "data.bin");
        ASSERT_EQ(::mkfifo((folder / "data.bin").c_str(), 0600), 0) << std::strerror(errno);
    }

    void TearDown() override {
        if (fifoWriter >= 0) ::close(fifoWriter);
    }

    // Waits until the run waits to read the FIFO: it holds its four
    // temporaries by then, the listing's and the dump's with the lines of
    // the code before, and makes no other. A FIFO opens for writing without
    // waiting once a reader has it open or waits to open it; the writing end
    // stays open and is never written, so the run goes on waiting, in its
    // read.
    void waitUntilHeldAtTheFifo(StartedAssembler& run) {
        ASSERT_TRUE(run.started());
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while ((fifoWriter = ::open((folder / "data.bin").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
            const int reason = errno;
            ASSERT_EQ(reason, ENXIO) << std::strerror(reason);
            ASSERT_FALSE(run.hasEnded()) << "the run ended before it read the FIFO";
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the run did not come to the FIFO";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::vector<std::string> held = temporariesIn(folder.path());
        const std::vector<std::string> all = {"big.log_tmp", "big.o_tmp", "big.pp_tmp", "e.err_tmp"};
        ASSERT_EQ(temporaryKinds(held), all);
        for (const std::string& name : held) {
            if (name.rfind("big.log_tmp", 0) == 0 || name.rfind("big.pp_tmp", 0) == 0) {
                EXPECT_GT(std::filesystem::file_size(folder / name), 20000u) << name;
            }
        }
    }

    void expectEarlierOutputsAndNoTemporary(const std::string& context) {
        EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{}) << context;
        for (const auto& [name, text] : earlierOutputs) EXPECT_EQ(folder.read(name), text) << context << ": " << name;
    }

    const std::vector<std::string> ARGUMENTS = {"-debug", "-pp", "-err:e.err", "big.s"};
    TempFolder folder;
    std::map<std::string, std::string> earlierOutputs;
    int fifoWriter = -1;
};

// Each signal in a folder of its own: one signal's leftovers cannot pass for
// another's temporaries.
class InterruptedRunBySignal : public InterruptedRun, public ::testing::WithParamInterface<NamedSignal> {};

TEST_P(InterruptedRunBySignal, RemovesTheTemporariesAndEndsTheRunAsKilled) {
    const int signalNumber = GetParam().number;
    const std::string context = std::string("signal ") + ::strsignal(signalNumber);
    StartedAssembler run(folder.path(), ARGUMENTS);
    ASSERT_NO_FATAL_FAILURE(waitUntilHeldAtTheFifo(run)) << context;
    run.send(signalNumber);
    ASSERT_TRUE(run.waitForEnd()) << context << ": the run did not end";
    ASSERT_TRUE(WIFSIGNALED(run.status)) << context << ": " << describeEnd(run.status);
    EXPECT_EQ(WTERMSIG(run.status), signalNumber) << context;
    expectEarlierOutputsAndNoTemporary(context);
}

INSTANTIATE_TEST_SUITE_P(AsyncEndingSignals, InterruptedRunBySignal, ::testing::ValuesIn(ASYNC_ENDING_SIGNALS),
                         [](const ::testing::TestParamInfo<NamedSignal>& info) {
                             return std::string(info.param.name);
                         });

// A crash signal, sent with kill so that the run holds its temporaries at a
// known point. The sanitizer build keeps its own crash report for the
// signals its runtime handles: the temporaries are removed first, then the
// report is written and the run exits as the runtime makes it.
class CrashedRun : public InterruptedRun, public ::testing::WithParamInterface<CrashSignal> {};

TEST_P(CrashedRun, RemovesTheTemporariesAndEndsAsTheCrashWould) {
    const CrashSignal& crash = GetParam();
    const std::string context = std::string("signal ") + ::strsignal(crash.number);
    StartConditions conditions;
    conditions.errorOutputPath = (folder / "run.stderr").string();
    StartedAssembler run(folder.path(), ARGUMENTS, conditions);
    ASSERT_NO_FATAL_FAILURE(waitUntilHeldAtTheFifo(run)) << context;
    run.send(crash.number);
    ASSERT_TRUE(run.waitForEnd()) << context << ": the run did not end";
    const std::string errorOutput = folder.read("run.stderr");
    if (SANITIZER_BUILD && crash.reportedBySanitizer) {
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) != 0) << context << ": " << describeEnd(run.status);
        EXPECT_NE(errorOutput.find("ERROR: AddressSanitizer: "), std::string::npos) << context << ": " << errorOutput;
    } else {
        ASSERT_TRUE(WIFSIGNALED(run.status)) << context << ": " << describeEnd(run.status);
        EXPECT_EQ(WTERMSIG(run.status), crash.number) << context;
        EXPECT_EQ(errorOutput, "") << context;
    }
    expectEarlierOutputsAndNoTemporary(context);
}

INSTANTIATE_TEST_SUITE_P(CrashSignals, CrashedRun, ::testing::ValuesIn(CRASH_SIGNALS),
                         [](const ::testing::TestParamInfo<CrashSignal>& info) {
                             return std::string(info.param.name);
                         });

// A run started with hang-ups ignored (nohup) goes on when its terminal
// closes; what ends it later still cleans up. The hang-up is sent first:
// of two signals waiting, the lower numbered is taken first, and the run's
// handler holds the other back while it runs, so a hang-up that was not
// ignored would end the run as a hang-up.
TEST_F(InterruptedRun, ASignalIgnoredByWhoStartedTheRunStaysIgnored) {
    StartConditions conditions;
    conditions.ignoredSignal = SIGHUP;
    StartedAssembler run(folder.path(), ARGUMENTS, conditions);
    ASSERT_NO_FATAL_FAILURE(waitUntilHeldAtTheFifo(run));
    run.send(SIGHUP);
    run.send(SIGTERM);
    ASSERT_TRUE(run.waitForEnd());
    ASSERT_TRUE(WIFSIGNALED(run.status)) << describeEnd(run.status);
    EXPECT_EQ(WTERMSIG(run.status), SIGTERM) << "a hang-up ended a run that ignores it";
    expectEarlierOutputsAndNoTemporary("terminated after an ignored hang-up");
}

// A pipe for a run's standard output, read as "corvAsm ... | head -n 2" or
// a pager that is quit reads it: two lines, then the reader goes.
class OutputPipe {
public:
    OutputPipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    ~OutputPipe() {
        closeWriteEnd();
        if (readEnd >= 0) ::close(readEnd);
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    bool made() const { return readEnd >= 0; }
    // The most the pipe holds unread.
    size_t capacity() const { return static_cast<size_t>(std::max(::fcntl(readEnd, F_GETPIPE_SZ), 0)); }
    // For the run's standard output; the run's copy is the only one left
    // once closeWriteEnd has closed this one.
    int writing() const { return writeEnd; }
    void closeWriteEnd() {
        if (writeEnd >= 0) ::close(writeEnd);
        writeEnd = -1;
    }
    // Reads until two lines have come (or the writer is gone, or the run
    // seems hung), closes the pipe, and returns the first two lines read.
    // Each read takes at most READ_SIZE bytes.
    std::string readTwoLinesAndClose() {
        std::string read;
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        size_t secondEnd = std::string::npos;
        while (secondEnd == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            struct pollfd readable {readEnd, POLLIN, 0};
            if (::poll(&readable, 1, 100) <= 0) continue;
            char buffer[READ_SIZE];
            const ssize_t count = ::read(readEnd, buffer, sizeof buffer);
            if (count <= 0) break;
            read.append(buffer, static_cast<size_t>(count));
            const size_t firstEnd = read.find('\n');
            if (firstEnd != std::string::npos) secondEnd = read.find('\n', firstEnd + 1);
        }
        ::close(readEnd);
        readEnd = -1;
        return secondEnd == std::string::npos ? read : read.substr(0, secondEnd + 1);
    }

    static constexpr size_t READ_SIZE = 4096;

private:
    int readEnd = -1;
    int writeEnd = -1;
};

class RunReadByHead : public ::testing::Test {
protected:
    const std::vector<std::string> ARGUMENTS = {"-cv:cv6752", "-debug", "-pp", "-keepOutput", "-err:s.err", "s.s"};
    const std::vector<std::string> OUTPUTS = {"s.o", "s.log", "s.pp", "s.err"};
    const std::string FIRST_TWO_LINES =
        "corvAsm: INFO: Debug enabled\n"
        "corvAsm: ERROR: Invalid number <Q3> in file <s.s> at line 3\n";

    // A source of far more messages than the pipe holds and the reader
    // takes before it goes (two reads at most: the first two lines may come
    // one by one), each message no shorter than the first: the run is still
    // writing them when the reader goes.
    std::string faultySourceBeyond(const OutputPipe& output) const {
        const size_t messageSize = FIRST_TWO_LINES.size() - FIRST_TWO_LINES.find('\n') - 1;
        const size_t taken = output.capacity() + 2 * OutputPipe::READ_SIZE;
        return faultySource(static_cast<int>(4 * taken / messageSize));
    }

    TempFolder folder;
};

TEST_F(RunReadByHead, EndsByTheClosedPipeLeavingNoTemporaryAndTheEarlierOutputs) {
    // The earlier outputs are of a smaller source: a run that went on to its
    // end would replace them.
    folder.write("s.s", faultySource(3));
    const RunResult earlier = runAssembler(ARGUMENTS, folder.path());
    ASSERT_EQ(earlier.status, 3) << earlier.output;
    const std::map<std::string, std::string> earlierOutputs = contentsOf(folder, OUTPUTS);

    OutputPipe output;
    ASSERT_TRUE(output.made()) << std::strerror(errno);
    folder.write("s.s", faultySourceBeyond(output));
    StartConditions conditions;
    conditions.standardOutput = output.writing();
    StartedAssembler run(folder.path(), ARGUMENTS, conditions);
    ASSERT_TRUE(run.started());
    output.closeWriteEnd();
    EXPECT_EQ(output.readTwoLinesAndClose(), FIRST_TWO_LINES);
    ASSERT_TRUE(run.waitForEnd()) << "the run did not end";
    ASSERT_TRUE(WIFSIGNALED(run.status)) << describeEnd(run.status);
    EXPECT_EQ(WTERMSIG(run.status), SIGPIPE);
    EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{});
    EXPECT_EQ(contentsOf(folder, OUTPUTS), earlierOutputs);
}

// Whoever ignores SIGPIPE gets the run's end and outputs as with a reader
// that reads everything: the lost messages are only lost.
TEST_F(RunReadByHead, WithTheClosedPipeIgnoredTheRunGoesOnToItsUsualEnd) {
    OutputPipe output;
    ASSERT_TRUE(output.made()) << std::strerror(errno);
    folder.write("s.s", faultySourceBeyond(output));
    const RunResult whole = runAssembler(ARGUMENTS, folder.path());
    ASSERT_EQ(whole.status, 255);
    ASSERT_EQ(whole.output.substr(0, FIRST_TWO_LINES.size()), FIRST_TWO_LINES);
    const std::map<std::string, std::string> wholeOutputs = contentsOf(folder, OUTPUTS);
    for (const std::string& name : OUTPUTS) std::filesystem::remove(folder / name);

    StartConditions conditions;
    conditions.ignoredSignal = SIGPIPE;
    conditions.standardOutput = output.writing();
    StartedAssembler run(folder.path(), ARGUMENTS, conditions);
    ASSERT_TRUE(run.started());
    output.closeWriteEnd();
    EXPECT_EQ(output.readTwoLinesAndClose(), FIRST_TWO_LINES);
    ASSERT_TRUE(run.waitForEnd()) << "the run did not end";
    ASSERT_TRUE(WIFEXITED(run.status)) << describeEnd(run.status);
    EXPECT_EQ(WEXITSTATUS(run.status), 255);
    EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{});
    EXPECT_EQ(contentsOf(folder, OUTPUTS), wholeOutputs);
}

// A source whose preprocessing keeps the run busy a while in little memory:
// millions of calls of an empty macro, expanded a quarter of a million at a
// time.
std::string busySource() {
    std::string text = ".macro NOTHING\n.endm\n.code\nstart:\n";
    for (int block = 0; block < 16; ++block) text += ".rept 250000\nNOTHING\n.endr\n";
    return text + "IAU.ADD I1, I2, I3\n";
}

// The run under a CPU-time limit ("ulimit -t 1", a build farm's limit) that
// its work reaches part way: it holds the error file's temporary from before
// the first input to after the last, and the object's and the listing's of
// the input it is at.
TEST(CpuLimitedRun, EndsByTheLimitLeavingNoTemporary) {
    TempFolder folder;
    // Many seconds of work; the limit stops it after one.
    std::vector<std::string> arguments = {"-debug", "-pp", "-err:e.err"};
    for (int input = 0; input < 64; ++input) {
        const std::string name = "busy" + std::to_string(input) + ".s";
        folder.write(name, busySource());
        arguments.push_back(name);
    }
    StartConditions conditions;
    conditions.cpuSeconds = 1;
    StartedAssembler run(folder.path(), arguments, conditions);
    ASSERT_TRUE(run.started());
    long peakKilobytes = 0;
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    while (!run.hasEnded()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the run did not end";
        peakKilobytes = std::max(peakKilobytes, run.assemblerPeakKilobytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(WIFSIGNALED(run.status)) << describeEnd(run.status);
    EXPECT_EQ(WTERMSIG(run.status), SIGXCPU);
    EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{});
    EXPECT_FALSE(folder.exists("e.err"));
    // The work is not a pile of lines that grows until the limit.
    EXPECT_GT(peakKilobytes, 0);
    EXPECT_LT(peakKilobytes, 128 * 1024);
}

// A real crash inside the run's process: the handler runs where the crash
// happened, after a stack overflow on a stack of its own. Only this can be
// checked in a process of the tests' own: the assembler has no input that
// crashes it.
struct InProcessCrash {
    const char* name;
    void (*crash)();
    // The sanitizer runtime's report of it.
    const char* sanitizerReport;
};

// Each frame holds stack that the compiler cannot drop; the call is not the
// last thing a frame does, so it cannot become a jump.
int descend(int depth) {
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    const int deeper = depth < INT_MAX ? descend(depth + 1) : 0;
    return deeper + frame[0];
}

void overflowTheStack() {
    // An unlimited stack would only fill memory.
    struct rlimit stack {};
    ::getrlimit(RLIMIT_STACK, &stack);
    if (stack.rlim_cur == RLIM_INFINITY || stack.rlim_cur > (rlim_t{64} << 20)) {
        stack.rlim_cur = rlim_t{8} << 20;
        ::setrlimit(RLIMIT_STACK, &stack);
    }
    descend(0);
}

void writeToAProtectedPage() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) std::_Exit(4);
    *static_cast<volatile int*>(page) = 1;
}

const InProcessCrash IN_PROCESS_CRASHES[] = {
    {"StackOverflow", overflowTheStack, "ERROR: AddressSanitizer: stack-overflow"},
    {"WriteToProtectedPage", writeToAProtectedPage, "ERROR: AddressSanitizer: SEGV"},
};

void PrintTo(const InProcessCrash& crash, std::ostream* out) { *out << crash.name; }

class CrashInTheProcessDeathTest : public ::testing::TestWithParam<InProcessCrash> {};

TEST_P(CrashInTheProcessDeathTest, RemovesTheTemporaryAndEndsAsTheCrashWould) {
    TempFolder folder;
    const InProcessCrash& crash = GetParam();
    const auto crashHoldingATemporary = [&] {
        removeTemporariesWhenEndedBySignal();
        TemporaryFile temporary;
        if (!createBeside(temporary, folder, "crash.o")) std::_Exit(3);
        crash.crash();
        std::_Exit(5);
    };
    if (SANITIZER_BUILD) {
        EXPECT_EXIT(crashHoldingATemporary(), ::testing::ExitedWithCode(1), crash.sanitizerReport);
    } else {
        EXPECT_EXIT(crashHoldingATemporary(), ::testing::KilledBySignal(SIGSEGV), "");
    }
    EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Crashes, CrashInTheProcessDeathTest, ::testing::ValuesIn(IN_PROCESS_CRASHES),
                         [](const ::testing::TestParamInfo<InProcessCrash>& info) {
                             return std::string(info.param.name);
                         });

// A crash signal sent with kill in the moment between a temporary's creation
// and its entry in the table waits until the entry is made: the temporary is
// removed all the same.
class CrashSignalAsATemporaryIsMadeDeathTest : public ::testing::TestWithParam<CrashSignal> {};

TEST_P(CrashSignalAsATemporaryIsMadeDeathTest, RemovesTheTemporaryAndEndsAsTheCrashWould) {
    TempFolder folder;
    const CrashSignal& crash = GetParam();
    const auto crashAsTheTemporaryIsMade = [&] {
        removeTemporariesWhenEndedBySignal();
        TemporaryFile temporary;
        signalAsTheFileIsMade = crash.number;
        const bool created = createBeside(temporary, folder, "crash.o");
        std::_Exit(created ? 5 : 3);
    };
    if (SANITIZER_BUILD && crash.reportedBySanitizer) {
        EXPECT_EXIT(crashAsTheTemporaryIsMade(), ::testing::ExitedWithCode(1), "ERROR: AddressSanitizer: ");
    } else {
        EXPECT_EXIT(crashAsTheTemporaryIsMade(), ::testing::KilledBySignal(crash.number), "");
    }
    EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CrashSignals, CrashSignalAsATemporaryIsMadeDeathTest, ::testing::ValuesIn(CRASH_SIGNALS),
                         [](const ::testing::TestParamInfo<CrashSignal>& info) {
                             return std::string(info.param.name);
                         });

// A signal that the process ignores, or that something in it handles, before
// the run sets its handlers stays so: the run goes on and keeps its
// temporary.
enum class ActionBefore { Ignored, Handled };

struct SignalLeftAlone {
    int number;
    const char* name;
    ActionBefore before;
};

const SignalLeftAlone SIGNALS_LEFT_ALONE[] = {
    {SIGHUP, "IgnoredHangUp", ActionBefore::Ignored},
    {SIGPROF, "HandledProfilingTimer", ActionBefore::Handled},
#ifdef SIGPWR
    {SIGPWR, "IgnoredPowerFailure", ActionBefore::Ignored},
#endif
#ifdef SIGPOLL
    {SIGPOLL, "HandledIoPossible", ActionBefore::Handled},
#endif
    {SIGRTMIN, "IgnoredRealTimeFirst", ActionBefore::Ignored},
    {SIGRTMAX, "HandledRealTimeLast", ActionBefore::Handled},
    {SIGTRAP, "IgnoredTrap", ActionBefore::Ignored},
};

void PrintTo(const SignalLeftAlone& signal, std::ostream* out) { *out << signal.name; }

volatile sig_atomic_t handledSignal = 0;

void noteHandledSignal(int signalNumber) { handledSignal = signalNumber; }

class SignalLeftAloneDeathTest : public ::testing::TestWithParam<SignalLeftAlone> {};

TEST_P(SignalLeftAloneDeathTest, KeepsItsActionAndTheRunGoesOn) {
    TempFolder folder;
    const SignalLeftAlone& left = GetParam();
    const auto runReceivingTheSignal = [&] {
        struct sigaction before {};
        sigemptyset(&before.sa_mask);
        before.sa_handler = left.before == ActionBefore::Ignored ? SIG_IGN : noteHandledSignal;
        if (::sigaction(left.number, &before, nullptr) != 0) std::_Exit(2);
        removeTemporariesWhenEndedBySignal();
        {
            TemporaryFile temporary;
            if (!createBeside(temporary, folder, "kept.o")) std::_Exit(3);
            ::raise(left.number);
            const int noted = left.before == ActionBefore::Handled ? left.number : 0;
            if (handledSignal != noted) std::_Exit(4);
            if (!std::filesystem::exists(temporary.path())) std::_Exit(5);
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(runReceivingTheSignal(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SignalsLeftAlone, SignalLeftAloneDeathTest, ::testing::ValuesIn(SIGNALS_LEFT_ALONE),
                         [](const ::testing::TestParamInfo<SignalLeftAlone>& info) {
                             return std::string(info.param.name);
                         });

// Setting the handlers a second time in one process (a second run in it, a
// caller that sets them again) changes nothing: a signal still removes the
// temporary and ends the process as that signal, once, not by a crash of a
// handler that called itself.
void expectEndedAsBeforeAfterASecondSetUp(int signalNumber, bool reportedBySanitizer) {
    TempFolder folder;
    const auto endedAfterTwoSetUps = [&] {
        // A crash would write a core file outside the test's folder.
        const struct rlimit noCore {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // A handler that hands the signal on to itself spins for ever: the
        // kernel kills it at this limit, which the test reports as a failure.
        const struct rlimit cpu {5, 5};
        ::setrlimit(RLIMIT_CPU, &cpu);
        removeTemporariesWhenEndedBySignal();
        removeTemporariesWhenEndedBySignal();
        TemporaryFile temporary;
        if (!createBeside(temporary, folder, "twice.o")) std::_Exit(3);
        ::raise(signalNumber);
        std::_Exit(5);
    };
    if (SANITIZER_BUILD && reportedBySanitizer) {
        EXPECT_EXIT(endedAfterTwoSetUps(), ::testing::ExitedWithCode(1), "ERROR: AddressSanitizer: ");
    } else {
        EXPECT_EXIT(endedAfterTwoSetUps(), ::testing::KilledBySignal(signalNumber), "");
    }
    EXPECT_EQ(temporariesIn(folder.path()), std::vector<std::string>{});
}

class SecondSetUpAsyncSignalDeathTest : public ::testing::TestWithParam<NamedSignal> {};

TEST_P(SecondSetUpAsyncSignalDeathTest, RemovesTheTemporaryAndEndsAsTheSignalWould) {
    expectEndedAsBeforeAfterASecondSetUp(GetParam().number, false);
}

INSTANTIATE_TEST_SUITE_P(AsyncEndingSignals, SecondSetUpAsyncSignalDeathTest,
                         ::testing::ValuesIn(ASYNC_ENDING_SIGNALS),
                         [](const ::testing::TestParamInfo<NamedSignal>& info) {
                             return std::string(info.param.name);
                         });

class SecondSetUpCrashSignalDeathTest : public ::testing::TestWithParam<CrashSignal> {};

TEST_P(SecondSetUpCrashSignalDeathTest, RemovesTheTemporaryAndEndsAsTheCrashWould) {
    expectEndedAsBeforeAfterASecondSetUp(GetParam().number, GetParam().reportedBySanitizer);
}

INSTANTIATE_TEST_SUITE_P(CrashSignals, SecondSetUpCrashSignalDeathTest, ::testing::ValuesIn(CRASH_SIGNALS),
                         [](const ::testing::TestParamInfo<CrashSignal>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
