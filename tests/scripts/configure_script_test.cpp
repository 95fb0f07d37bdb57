// tools/configure.sh keeps a configured build folder while CXX names the
// compiler the folder was configured with, by whatever name, and configures
// it afresh for another compiler. The script runs from a copy beside a
// project of two lines, so that a configure costs the compiler check alone;
// a file left inside the folder's CMakeFiles tells whether it was kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace {

struct ConfigureCall {
    std::string compiler;  // CXX, under the test's folder unless a bare name
    bool keepsFolder;      // whether the folder of the call before survives
};

struct ConfigureSequence {
    const char* what;
    std::vector<ConfigureCall> calls;  // the first one configures a new folder
};

// The compilers under names/: "link" is a link to the system's c++, "other"
// another program that runs it, "cache/one" and "cache/two" two links to one
// program that could tell what to be from the name it is called by.
void makeCompilerNames(const TempFolder& folder) {
    const RunResult systemCompiler = runCommand("command -v c++", folder.path());
    ASSERT_EQ(systemCompiler.status, 0) << systemCompiler.errorOutput;
    std::string systemPath = systemCompiler.output;
    while (!systemPath.empty() && systemPath.back() == '\n') systemPath.pop_back();
    std::filesystem::create_directories(folder / "names/cache");
    std::filesystem::create_symlink(systemPath, folder / "names/link");
    for (const char* script : {"names/other", "names/cache/program"}) {
        folder.write(script, "#!/bin/sh\nexec c++ \"$@\"\n");
        std::filesystem::permissions(folder / script, std::filesystem::perms::owner_all);
    }
    std::filesystem::create_symlink("program", folder / "names/cache/one");
    std::filesystem::create_symlink("program", folder / "names/cache/two");
}

const ConfigureSequence SEQUENCES[] = {
    {"one name again and again, then another compiler",
     {{"c++", false}, {"c++", true}, {"c++", true}, {"names/link", true}, {"names/other", false},
      {"names/other", true}}},
    {"two names of one program that may be two compilers", {{"names/cache/one", false}, {"names/cache/two", false}}},
};

TEST(ConfigureScript, KeepsTheFolderWhileTheCompilerIsTheSame) {
#ifdef __SANITIZE_ADDRESS__
    // Nothing of the program runs here: the release suite's run of the
    // script is the test, and a second run would only cost its configures.
    GTEST_SKIP() << "the release suite runs the script";
#endif
    for (const ConfigureSequence& sequence : SEQUENCES) {
        TempFolder folder;
        std::filesystem::create_directories(folder / "project/tools");
        std::filesystem::copy_file(std::filesystem::path(CORVASM_SOURCE_DIR) / "tools/configure.sh",
                                   folder / "project/tools/configure.sh");
        folder.write("project/CMakeLists.txt", "cmake_minimum_required(VERSION 3.20)\nproject(probe CXX)\n");
        makeCompilerNames(folder);
        for (size_t call = 0; call < sequence.calls.size(); ++call) {
            const ConfigureCall& step = sequence.calls[call];
            const std::string compiler =
                step.compiler.find('/') == std::string::npos ? step.compiler : (folder / step.compiler).string();
            const RunResult run =
                runCommand("CXX=" + shellQuote(compiler) + " project/tools/configure.sh build", folder.path());
            ASSERT_EQ(run.status, 0) << sequence.what << ", call " << call << "\n" << run.errorOutput;
            if (call > 0) {
                EXPECT_EQ(folder.exists("build/CMakeFiles/probe"), step.keepsFolder)
                    << sequence.what << ", call " << call << " (CXX=" << step.compiler << ")";
            }
            folder.write("build/CMakeFiles/probe", "");
        }
    }
}

}  // namespace
