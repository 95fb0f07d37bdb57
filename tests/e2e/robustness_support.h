#pragma once
// Helpers of the robustness tests: the real binary run under a bound of
// processor time (and, outside sanitizer builds, a memory bound), with its
// end told apart exactly: an exit status, a signal, or a run cut off for
// taking too long; and the check that a failed run left no damaged object
// behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/run_binary.h"

#if defined(__SANITIZE_ADDRESS__)
#define CORVASM_TESTS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVASM_TESTS_UNDER_ASAN 1
#endif
#endif

// Every run is bounded: a runaway fails the test instead of stalling the
// suite, and a runaway allocation fails the run instead of the machine. The
// bound is the run's own processor time (RLIMIT_CPU), which a busy machine
// does not use up: at a load of forty a run waits ten times as long as it
// works. The wall clock bounds only a run that hangs without working (on a
// FIFO, say), and so generously that no load reaches it.
inline constexpr int RUN_PROCESSOR_LIMIT_SECONDS = 120;
inline constexpr int RUN_HANG_LIMIT_SECONDS = 30 * 60;
inline constexpr rlim_t RUN_MEMORY_LIMIT_BYTES = rlim_t{8} << 30;

struct GuardedRun {
    bool finished = false;  // ended by itself within the limits
    bool signaled = false;  // ended by a signal (a crash)
    int signal = 0;
    int status = -1;        // exit status when it exited
    double processorSeconds = 0;
    std::string output;
    std::string errorOutput;
};

// The limits of runBounded for a command line of the shell ("ulimit",
// "timeout"): a command cut off at the processor limit ends by SIGXCPU
// (status 152), one cut off as hung with status CUT_OFF_AS_HUNG.
inline constexpr int CUT_OFF_AS_HUNG = 124;
inline std::string boundedShellCommand(const std::string& command) {
    return "(ulimit -c 0; ulimit -S -t " + std::to_string(RUN_PROCESSOR_LIMIT_SECONDS) + "; ulimit -H -t " +
           std::to_string(RUN_PROCESSOR_LIMIT_SECONDS + 5) + "; exec timeout " +
           std::to_string(RUN_HANG_LIMIT_SECONDS) + " " + command + ")";
}

inline bool runningAsRoot() { return ::geteuid() == 0; }

// Runs corvAsm with the arguments in `folder`, its standard input empty, its
// address space limited to `memoryLimit` outside sanitizer builds.
inline GuardedRun runBounded(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                             [[maybe_unused]] rlim_t memoryLimit = RUN_MEMORY_LIMIT_BYTES) {
    const std::filesystem::path outPath = folder / ".corvasm_stdout";
    const std::filesystem::path errPath = folder / ".corvasm_stderr";
    std::vector<std::string> words{CORVASM_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    GuardedRun run;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
#ifndef CORVASM_TESTS_UNDER_ASAN
        const rlimit memory{memoryLimit, memoryLimit};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        // SIGXCPU at the limit; SIGKILL a few seconds on, should the program
        // outlive the signal. A run cut off leaves no core file behind.
        const rlimit processor{RUN_PROCESSOR_LIMIT_SECONDS, RUN_PROCESSOR_LIMIT_SECONDS + 5};
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CPU, &processor);
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (child < 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(RUN_HANG_LIMIT_SECONDS);
    int raw = 0;
    rusage usage {};
    for (;;) {
        const pid_t done = ::wait4(child, &raw, WNOHANG, &usage);
        if (done == child) {
            run.finished = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::wait4(child, &raw, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    run.processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // Ended by the processor limit: cut off, not crashed.
    const bool overLimit = run.processorSeconds >= RUN_PROCESSOR_LIMIT_SECONDS;
    if (WIFSIGNALED(raw) && (WTERMSIG(raw) == SIGXCPU || (WTERMSIG(raw) == SIGKILL && overLimit))) run.finished = false;
    if (run.finished && WIFSIGNALED(raw)) {
        run.signaled = true;
        run.signal = WTERMSIG(raw);
    } else if (run.finished && WIFEXITED(raw)) {
        run.status = WEXITSTATUS(raw);
    }
    run.output = readWholeFile(outPath);
    run.errorOutput = readWholeFile(errPath);
    std::error_code ignored;
    std::filesystem::remove(outPath, ignored);
    std::filesystem::remove(errPath, ignored);
    return run;
}

// The run ended by itself with an exit status, printed no sanitizer report
// and nothing on standard error (every diagnostic goes to standard output).
inline void expectCleanEnd(const GuardedRun& run) {
    EXPECT_TRUE(run.finished) << "corvAsm did not finish within " << RUN_PROCESSOR_LIMIT_SECONDS
                              << " s of processor time (" << run.processorSeconds << " s used) or "
                              << RUN_HANG_LIMIT_SECONDS << " s of wall time";
    EXPECT_FALSE(run.signaled) << "corvAsm ended by signal " << run.signal << "\n" << run.errorOutput;
    EXPECT_EQ(run.errorOutput, "");
}

// A failed run: cleanly ended, non-zero status, at least one error line.
inline void expectReportedFailure(const GuardedRun& run) {
    expectCleanEnd(run);
    EXPECT_NE(run.status, 0) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("corvAsm: ERROR: "), std::string::npos) << run.output.substr(0, 2000);
}

// An object assembled earlier must survive a failed run whole or be gone;
// never truncated, never replaced by a partial file.
inline void expectObjectIntactOrRemoved(const std::filesystem::path& object, const std::string& goodBytes) {
    if (!std::filesystem::exists(object)) return;
    EXPECT_EQ(readWholeFile(object), goodBytes) << object << " was damaged";
}

// A small source that assembles without errors.
inline const char* goodSource() {
    return ".code .text\n"
           "start:\n"
           "IAU.ADD I1, I2, I3 || CMU.CPII I4, I5\n"
           "NOP 6\n"
           ".data .data\n"
           "table:\n"
           ".word 1, 2, 3\n";
}
