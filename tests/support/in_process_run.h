#pragma once
// Runs the driver in this process, as the fuzz target does, capturing what
// the run prints. The driver starts every run from nothing an earlier run
// left; only the options of the test process itself are kept aside and put
// back, for the tests that run after.

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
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

// `object`: the object the run writes, read back after it (removed first).
inline InProcessRun runInProcess(std::vector<std::string> arguments, const std::filesystem::path& object) {
    const AsmOptions testOptions = asmOptions();
    std::ostringstream captured;
    Logger::instance().setOutput(&captured);
    std::filesystem::remove(object);

    arguments.insert(arguments.begin(), "corvAsm");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    InProcessRun run;
    run.status = runAssembler(static_cast<int32_t>(arguments.size()), argv.data());
    run.output = captured.str();
    run.object = readFileBytes(object);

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
