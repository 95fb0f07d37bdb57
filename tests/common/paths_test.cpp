/*
 * Checks the path helpers in two groups. The pure text functions run through tables of input and
 * expected output, with the input printed on a mismatch. The lookups that touch the disk run in a
 * fixture that builds a fresh scratch tree before each test and removes it afterwards. Two of
 * those tests also change the working directory, which the whole process shares, so they put it
 * back before their last checks and before the tree is removed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/paths.h"

namespace {

struct PathTextCase {
    const char* input;
    const char* expected;
};

// The extension starts at the last dot behind the last separator of either kind: "a.b.s" with "pp"
// gives "a.b.pp", while the dot in "dir.old/a" belongs to the directory, so ".o" is appended. A
// leading dot counts too, so ".hidden" becomes ".o".
TEST(Paths, ReplaceExtension) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    static const Case cases[] = {
        {"a.s", "o", "a.o"},           {"a", "o", "a.o"},          {"a.b.s", "pp", "a.b.pp"},
        {"dir.old/a", "o", "dir.old/a.o"}, {"./a", "o", "./a.o"},  {"-", "o", "-.o"},
        {"out.o", "o_tmp", "out.o_tmp"}, {"dir/a.s", "o", "dir/a.o"}, {".hidden", "o", ".o"},
        {"dir.x\\a", "log", "dir.x\\a.log"}, {"", "o", ".o"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replaceExtension(c.path, c.extension), c.expected) << c.path;
}

// Separators where the two parts meet collapse to one '/', and those inside a part stay as
// written. An empty directory means "./", but "/" must give "/a", so emptiness has to be judged
// before trailing separators are trimmed.
TEST(Paths, JoinPath) {
    struct Case {
        const char* directory;
        const char* name;
        const char* expected;
    };
    static const Case cases[] = {
        {"", "a.inc", "./a.inc"}, {"", "x", "./x"},         {"inc/", "/a.inc", "inc/a.inc"},
        {"/", "a", "/a"},         {"inc\\", "\\a.inc", "inc/a.inc"}, {"inc", "sub\\a.inc", "inc/sub\\a.inc"},
        {"a//", "b", "a/b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinPath(c.directory, c.name), c.expected) << c.directory << " + " << c.name;
    EXPECT_EQ(normalizeSeparators(joinPath("inc", "sub\\a.inc")), "inc/sub/a.inc");
}

TEST(Paths, FileNameAndDirectory) {
    static const PathTextCase names[] = {{"a/b/c.s", "c.s"}, {"c.s", "c.s"}, {"a/b/", ""}, {"a\\b.s", "b.s"}, {"", ""}};
    for (const PathTextCase& c : names)
        EXPECT_EQ(fileNameOf(c.input), c.expected) << c.input;
    // The whole run of separators before the name is dropped, so "a//b" gives "a". "/x" gives an
    // empty text, the same answer as for a name without a directory.
    static const PathTextCase directories[] = {
        {"a/b/c.s", "a/b"}, {"c.s", ""}, {"a//b", "a"}, {"/x", ""}, {"a\\b\\c.s", "a\\b"}, {"", ""},
    };
    for (const PathTextCase& c : directories)
        EXPECT_EQ(directoryOf(c.input), c.expected) << c.input;
}

TEST(Paths, NormalizeAndTrim) {
    static const PathTextCase cases[] = {
        {"a//b/c", "a/b/c"}, {"a\\b", "a/b"}, {"//x", "/x"}, {"a\\/\\b", "a/b"}, {"", ""}, {"plain", "plain"},
    };
    for (const PathTextCase& c : cases)
        EXPECT_EQ(normalizeSeparators(c.input), c.expected) << c.input;
    // Both trims work in place, so the second continues from what the first left: "\/a/b/" becomes
    // "a/b/" and then "a/b".
    std::string leading = "\\/a/b/";
    trimLeadingSeparators(leading);
    EXPECT_EQ(leading, "a/b/");
    trimTrailingSeparators(leading);
    EXPECT_EQ(leading, "a/b");
    // Nothing is kept for a root: a text made of separators alone trims to empty.
    std::string only = "///";
    trimTrailingSeparators(only);
    EXPECT_EQ(only, "");
    EXPECT_TRUE(isPathSeparator('/'));
    EXPECT_TRUE(isPathSeparator('\\'));
    EXPECT_FALSE(isPathSeparator(':'));
    EXPECT_FALSE(isPathSeparator('.'));
}

// Only a leading "./" with a forward slash, or a lone ".", is removed; ".\x" and names that merely
// begin with dots stay whole.
TEST(Paths, StripDotSlash) {
    static const PathTextCase cases[] = {
        {"./src", "src"}, {"./", ""}, {".", ""}, {"../x", "../x"}, {"..", ".."}, {".hidden", ".hidden"},
        {".\\x", ".\\x"}, {"src", "src"}, {"", ""},
    };
    for (const PathTextCase& c : cases)
        EXPECT_EQ(stripDotSlash(c.input), c.expected) << c.input;
}

// A scratch tree: base/inc/common.inc, base/src/common.inc, base/src/only.inc.
class IncludeSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's with the name it picked, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/corv_paths_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base = pattern;
        std::filesystem::create_directories(base + "/inc");
        std::filesystem::create_directories(base + "/src");
        // A directory with an include file's name, which a lookup must not take for a file.
        std::filesystem::create_directories(base + "/inc/dirname.inc");
        write(base + "/inc/common.inc");
        write(base + "/src/common.inc");
        write(base + "/src/only.inc");
        write(base + "/inc/dirname.inc2");
    }
    void TearDown() override { std::filesystem::remove_all(base); }
    // The temporary stream is closed at the end of the statement, so the contents are written out
    // before a test looks for the file.
    static void write(const std::string& path) { std::ofstream(path) << "x\n"; }

    std::string base;
};

TEST_F(IncludeSearch, SearchesTheListInOrder) {
    // The first entry does not exist and must be passed over; the second ends in a separator that
    // must not be doubled in the path found.
    std::vector<std::string> list = {base + "/none", base + "/inc/", base + "/src"};
    FoundFile found = searchIncludePaths("common.inc", list);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.path, base + "/inc/common.inc");
    found = searchIncludePaths("only.inc", list);
    EXPECT_EQ(found.path, base + "/src/only.inc");
    found = searchIncludePaths("missing.inc", list);
    EXPECT_FALSE(found.found);
    EXPECT_EQ(found.path, "");
    // A leading separator is looked up below each directory, never as absolute.
    found = searchIncludePaths("/only.inc", list);
    EXPECT_EQ(found.path, base + "/src/only.inc");
}

TEST_F(IncludeSearch, QuotedNameWithBlanksFindsTheSameFile) {
    std::vector<std::string> list = {base + "/src"};
    EXPECT_EQ(searchIncludePaths("  \"only.inc\"  ", list).path, base + "/src/only.inc");
    // The including directory, inc, has no only.inc, so the answer comes from the list.
    EXPECT_EQ(resolveIncludeFile(" \"only.inc\" ", list, base + "/inc").path, base + "/src/only.inc");
}

TEST_F(IncludeSearch, IncludingFilesDirectoryComesFirst) {
    std::vector<std::string> list = {base + "/inc"};
    // Both directories hold common.inc, so the path tells which was tried first. With a directory
    // that does not exist, the list decides.
    EXPECT_EQ(resolveIncludeFile("common.inc", list, base + "/src").path, base + "/src/common.inc");
    EXPECT_EQ(resolveIncludeFile("common.inc", list, base + "/none").path, base + "/inc/common.inc");
}

TEST_F(IncludeSearch, DirectoriesAreNotFiles) {
    EXPECT_TRUE(fileExists(base + "/inc/common.inc"));
    EXPECT_FALSE(fileExists(base + "/inc"));
    EXPECT_FALSE(fileExists(base + "/inc/dirname.inc"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_FALSE(searchIncludePaths("dirname.inc", {base + "/inc"}).found);
}

TEST_F(IncludeSearch, EmptyEntryIsTheCurrentDirectory) {
    std::string previous = currentDirectory();
    ASSERT_FALSE(previous.empty());
    ASSERT_EQ(chdir((base + "/src").c_str()), 0);
    FoundFile found = searchIncludePaths("only.inc", {""});
    // Compared with the canonical path because the temporary directory may be reached through a
    // symbolic link, which the system's answer has already resolved.
    EXPECT_EQ(currentDirectory(), std::filesystem::canonical(base + "/src").string());
    ASSERT_EQ(chdir(previous.c_str()), 0);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.path, "./only.inc");
}

// Deep enough that the first guess at its length is outgrown several times.
TEST_F(IncludeSearch, CurrentDirectoryOfAnyLengthIsWhole) {
    std::string previous = currentDirectory();
    std::string deep = base;
    // Each round adds 201 characters to the 22 of the base, so six rounds end at 1228. Single
    // names stay at 200 because file systems commonly limit one name to 255 bytes.
    while (deep.size() < 1100) {
        deep += "/" + std::string(200, 'd');
        std::filesystem::create_directory(deep);
    }
    ASSERT_EQ(chdir(deep.c_str()), 0);
    std::string inside = currentDirectory();
    // Going back comes before the comparison, so a mismatch cannot leave later tests inside a tree
    // about to be removed.
    ASSERT_EQ(chdir(previous.c_str()), 0);
    EXPECT_EQ(inside, std::filesystem::canonical(deep).string());
}

}  // namespace
