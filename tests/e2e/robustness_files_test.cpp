// Files the assembler cannot use: included and binary-included files that
// cannot be read, and an output place where nothing can be created. Each run
// ends with a diagnostic and a non-zero status, in bounded time, and the
// object of an earlier good run is never left truncated.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/robustness_support.h"

namespace {

namespace fs = std::filesystem;

// How the unreadable file is made: a file without permissions (meaningless
// for root, who reads it anyway), a folder in its place, or no file at all.
enum class Unreadable { NoPermission, Folder, Missing };

struct UnreadableCase {
    const char* name;
    const char* directive;  // the line that names "blocked.bin"
    Unreadable how;
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }

static const UnreadableCase unreadableCases[] = {
    {"IncludeWithoutPermission", ".include \"blocked.bin\"", Unreadable::NoPermission},
    {"IncludeOfAFolder", ".include \"blocked.bin\"", Unreadable::Folder},
    {"IncludeOfNothing", ".include \"blocked.bin\"", Unreadable::Missing},
    {"IncbinWithoutPermission", "blob:\n.incbin \"blocked.bin\"", Unreadable::NoPermission},
    {"IncbinOfAFolder", "blob:\n.incbin \"blocked.bin\"", Unreadable::Folder},
    {"IncbinOfNothing", "blob:\n.incbin \"blocked.bin\"", Unreadable::Missing},
};

class UnreadableInput : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableInput, IsReportedAndTheEarlierObjectIsNotDamaged) {
    const UnreadableCase& c = GetParam();
    if (c.how == Unreadable::NoPermission && runningAsRoot()) {
        GTEST_SKIP() << "root reads a file without permissions; the folder and missing cases cover root";
    }
    TempFolder folder;
    folder.write("a.s", goodSource());
    const GuardedRun good = runBounded({"-a", "a.s"}, folder.path());
    ASSERT_EQ(good.status, 0) << good.output;
    const std::string goodObject = folder.read("a.o");
    ASSERT_FALSE(goodObject.empty());

    switch (c.how) {
        case Unreadable::NoPermission:
            folder.write("blocked.bin", ".code\nNOP\n");
            fs::permissions(folder / "blocked.bin", fs::perms::none);
            break;
        case Unreadable::Folder: fs::create_directory(folder / "blocked.bin"); break;
        case Unreadable::Missing: break;
    }
    folder.write("a.s", std::string(".data .data\n") + c.directive + "\n.code\nNOP\n");
    const GuardedRun run = runBounded({"-a", "a.s"}, folder.path());
    expectReportedFailure(run);
    EXPECT_NE(run.output.find("blocked.bin"), std::string::npos) << "the message names the file\n" << run.output;
    expectObjectIntactOrRemoved(folder / "a.o", goodObject);
}

INSTANTIATE_TEST_SUITE_P(Robustness, UnreadableInput, ::testing::ValuesIn(unreadableCases),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// /proc takes no new files, for root neither, and the program makes none
// there: the object cannot be created.
TEST(UnwritableOutput, AFolderOfAReadOnlyFileSystemIsReportedWithStatusOne) {
    if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "no /proc on this system";
    TempFolder folder;
    folder.write("a.s", goodSource());
    const GuardedRun run = runBounded({"-a", "-o:/proc/", "a.s"}, folder.path());
    expectReportedFailure(run);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("Cannot create the </proc/a.o> file"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists("/proc/a.o"));
}

// A folder that does not exist cannot receive the temporary object either;
// the inputs before it keep their objects, the object of this input is
// neither made nor damaged.
TEST(UnwritableOutput, AMissingFolderStopsTheRunAndKeepsTheEarlierObjects) {
    TempFolder folder;
    folder.write("a.s", goodSource());
    folder.write("b.s", goodSource());
    folder.write("b.o", "an earlier object of b");
    const GuardedRun run = runBounded({"-a", "-o:out.o", "-o:missing/b.o", "a.s", "b.s"}, folder.path());
    expectReportedFailure(run);
    EXPECT_TRUE(folder.exists("out.o"));
    EXPECT_EQ(folder.read("b.o"), "an earlier object of b");
    EXPECT_FALSE(folder.exists("missing"));
}

}  // namespace
