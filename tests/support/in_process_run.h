#pragma once
// Runs the driver in this process, as the fuzz target does, capturing what
// the run prints. The driver starts every run from nothing an earlier run
// left; only the options of the test process itself are kept aside and put
// back, for the tests that run after.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/asm_options.h"
#include "diag/logger.h"
#include "driver/driver.h"
#include "support/run_binary.h"

struct InProcessRun {
    int32_t status = 0;
    std::string output;
    std::vector<uint8_t> object;
};

// Runs the driver with these arguments (the program's name put first) and
// what it prints captured.
inline InProcessRun runDriverInProcess(std::vector<std::string> arguments) {
    const AsmOptions testOptions = asmOptions();
    std::ostringstream captured;
    Logger::instance().setOutput(&captured);

    arguments.insert(arguments.begin(), "corvAsm");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    InProcessRun run;
    run.status = runAssembler(static_cast<int32_t>(arguments.size()), argv.data());
    run.output = captured.str();

    Logger::instance().setOutput(nullptr);
    asmOptions() = testOptions;
    return run;
}

// The current folder of the test process while the object lives: a run in
// it names its files as given, as the program started in that folder does.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous;
};

// `object`: the object the run writes, read back after it (removed first).
inline InProcessRun runInProcess(std::vector<std::string> arguments, const std::filesystem::path& object) {
    std::filesystem::remove(object);
    InProcessRun run = runDriverInProcess(std::move(arguments));
    run.object = readFileBytes(object);
    return run;
}

// The same with `folder` as the current folder, as the program started
// there: names are given as a user there gives them, and bytes that record
// the current folder (the debug information) are that run's. For the
// outputs it makes: what the run writes on standard output itself (.print
// lines, which are not among the messages captured) goes to the null
// device, not among the test's own lines. The test process's own current
// folder and standard output are put back after.
inline InProcessRun runInProcessIn(const std::filesystem::path& folder, std::vector<std::string> arguments) {
    struct Inside {
        InFolder inFolder;
        int output = -1;
        explicit Inside(const std::filesystem::path& there) : inFolder(there) {
            std::fflush(stdout);
            output = ::dup(STDOUT_FILENO);
            const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            if (nowhere >= 0) {
                ::dup2(nowhere, STDOUT_FILENO);
                ::close(nowhere);
            }
        }
        ~Inside() {
            std::fflush(stdout);
            if (output >= 0) {
                ::dup2(output, STDOUT_FILENO);
                ::close(output);
            }
        }
    } inside(folder);
    return runDriverInProcess(std::move(arguments));
}

// runAssembler's result from the driver run in this process in `folder`:
// a table of many small runs costs no program start for each.
inline RunResult runAssemblerInProcess(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
    const InProcessRun run = runInProcessIn(folder, arguments);
    RunResult result;
    result.status = exitStatusOf(run.status) & 0xFF;
    result.output = run.output;
    return result;
}
