// A rename that fails after the link to the output's folder was swapped
// still takes its temporary away: the run makes, renames and removes it by
// the folder the link led to when the output was named.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/in_process_run.h"
#include "support/sample_sources.h"

namespace {

// When set, the next rename swaps this link to the other folder, then fails
// or renames as asked.
std::filesystem::path swappedLink;
std::filesystem::path swappedTo;
bool failAfterSwap = true;

}  // namespace

// The tests' own renameat, in place of the system's for the whole test
// program: the system's, unless a test asks for the swap above.
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    using Renameat = int (*)(int, const char*, int, const char*);
    static const Renameat systemRenameat = reinterpret_cast<Renameat>(::dlsym(RTLD_NEXT, "renameat"));
    if (systemRenameat == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    if (swappedLink.empty()) return systemRenameat(fromFolder, from, toFolder, to);
    std::error_code ignored;
    std::filesystem::remove(swappedLink, ignored);
    std::filesystem::create_directory_symlink(swappedTo, swappedLink, ignored);
    swappedLink.clear();
    if (!failAfterSwap) return systemRenameat(fromFolder, from, toFolder, to);
    errno = EIO;
    return -1;
}

namespace {

// Assembles a.s into out/a.o, "out" a link to the folder "first" that the
// rename swaps to the folder "second" before it fails or renames.
InProcessRun runThroughSwappedLink(const TempFolder& folder, bool renameFails) {
    folder.write("a.s", GOOD_SOURCE);
    std::filesystem::create_directory(folder / "first");
    std::filesystem::create_directory(folder / "second");
    std::filesystem::create_directory_symlink(folder / "first", folder / "out");
    swappedLink = folder / "out";
    swappedTo = folder / "second";
    failAfterSwap = renameFails;
    const InProcessRun run =
        runInProcess({"-o:" + (folder / "out/a.o").string(), (folder / "a.s").string()}, folder / "first/a.o");
    swappedLink.clear();
    failAfterSwap = true;
    return run;
}

TEST(OutputRenameFailure, TheTemporaryGoesThoughTheFolderLinkWasSwapped) {
    TempFolder folder;
    const std::string output = (folder / "out/a.o").string();
    const InProcessRun run = runThroughSwappedLink(folder, true);
    EXPECT_EQ(run.output, "corvAsm: ERROR: Cannot replace the <" + output + "> file by <" + output +
                              "_tmp>: Input/output error\n"
                              "corvAsm: INFO: File <" + (folder / "a.s").string() +
                              "> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "first"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "second"));
}

// The link swapped just before the rename sends the object nowhere else:
// it lands in the folder the link led to when the output was named.
TEST(OutputRenameFailure, ASwappedFolderLinkCannotSendTheObjectElsewhere) {
    TempFolder folder;
    const InProcessRun run = runThroughSwappedLink(folder, false);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "first/a.o"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "second"));
}

}  // namespace
