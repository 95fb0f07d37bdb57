// bench/start_cost.sh given a program it cannot run, or on a machine without
// valgrind, says what it could not run and stops before it measures
// anything; a relative path is read from the folder it is started in.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_binary.h"

namespace {

struct UnrunnableCase {
    const char* what;
    const char* program;  // as given, relative to the test's folder
    bool emptyPath;       // run with a PATH on which no tool is found
    const char* message;
};

const UnrunnableCase UNRUNNABLE[] = {
    {"missing", "bin/none", false, "start_cost.sh: cannot run bin/none: not an executable file\n"},
    {"a folder", "bin", false, "start_cost.sh: cannot run bin: not an executable file\n"},
    {"not executable", "bin/plain", false, "start_cost.sh: cannot run bin/plain: not an executable file\n"},
    {"no valgrind", "bin/program", true, "start_cost.sh: valgrind is not installed\n"},
};

TEST(StartCostScript, RefusesWhatItCannotRunBeforeMeasuring) {
    for (const UnrunnableCase& c : UNRUNNABLE) {
        TempFolder folder;
        folder.write("bin/plain", "");
        folder.write("bin/program", "#!/bin/sh\n");
        std::filesystem::permissions(folder / "bin/program", std::filesystem::perms::owner_all);
        std::filesystem::create_directories(folder / "empty");
        const std::string script = shellQuote(std::string(CORVASM_SOURCE_DIR) + "/bench/start_cost.sh");
        const std::string start = c.emptyPath ? "PATH=\"$PWD/empty\" \"$(command -v bash)\" " : "";
        const RunResult run = runCommand(start + script + " " + c.program, folder.path());
        EXPECT_EQ(run.status, 2) << c.what << "\n" << run.errorOutput;
        EXPECT_EQ(run.errorOutput, c.message) << c.what;
        EXPECT_EQ(run.output, "") << c.what;
    }
}

}  // namespace
