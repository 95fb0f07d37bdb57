// Feeds arbitrary bytes, as one source file, through the whole assembler in
// process: reader, preprocessor, assembly pass, code analyzer and object
// writer. A run of the driver starts from nothing an earlier run in the
// process left, so that a crash found here replays with the real binary on
// the same input.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "diag/logger.h"
#include "driver/driver.h"

namespace {

std::filesystem::path workFolder;
// FUZZ_ARGS, when set, holds options given before every input, separated
// by blanks ("-cv:cv6752 -g"): each chip has rows, operand forms and analyzer
// tables of its own, and each mode its own paths through the pass.
std::vector<std::string> extraArguments;
// A stream without a buffer: whatever the logger prints is dropped.
std::ostream discardedOutput(nullptr);

void redirectToDevNull(int descriptor, int flags) {
    const int devNull = ::open("/dev/null", flags);
    if (devNull < 0) return;
    ::dup2(devNull, descriptor);
    ::close(devNull);
}

// Removes the objects and temporary files of the run before, so the search
// for a free temporary name never grows from run to run.
void clearWorkFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(workFolder, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/corvasm_fuzz_XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr) ::abort();
    workFolder = made;
    if (const char* options = ::getenv("FUZZ_ARGS"); options != nullptr) {
        std::istringstream words(options);
        for (std::string word; words >> word;) extraArguments.push_back(word);
    }
    // ".print" writes to standard output directly, and a source may include
    // "/dev/stdin": neither may reach the terminal of the fuzzing session.
    redirectToDevNull(STDOUT_FILENO, O_WRONLY);
    redirectToDevNull(STDIN_FILENO, O_RDONLY);
    Logger::instance().setOutput(&discardedOutput);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clearWorkFolder();
    const std::filesystem::path source = workFolder / "in.s";
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    std::vector<std::string> arguments{"corvAsm", "-o:" + (workFolder / "out.o").string(), source.string()};
    arguments.insert(arguments.begin() + 1, extraArguments.begin(), extraArguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    runAssembler(static_cast<int32_t>(arguments.size()), argv.data());
    return 0;
}
