// "-pp" writes the statements left after preprocessing, one per line, into
// <object name>.pp: checked byte for byte on what the real program writes.

#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

// Runs the real assembler on small sources in a fresh temporary folder, then checks the dump, the
// exit status, the messages and the other files it leaves. A table of sources and expected dumps
// covers the changes made to the text. The remaining tests cover where the dump goes, and runs
// that fail, lack the switch or cannot create it.
struct DumpCase {
    const char* what;
    std::string source;
    std::string dump;
};

TEST(PreprocessedDump, HoldsTheStatementsAfterPreprocessing) {
    const std::vector<DumpCase> cases = {
        {"blank runs", "  x   y  \n", "x y\n"},
        {"tabs and empty lines", "\tx\t\ty\n\n\n.code\n", "x y\n.code\n"},
        {"comments", "a/*b*/ c\n// only a comment\nd /* open\nstill open */ e // tail\n", "a  c\nd\ne\n"},
        {".set substitution", ".set X 5\n.code\nLSU0.LDIL I1, X\nLSU0.LDIL I2, XX\n",
         ".code\nLSU0.LDIL I1, 5\nLSU0.LDIL I2, XX\n"},
        {"macro used twice",
         ".macro TWICE r\n IAU.ADD \\r, \\r, \\r\n IAU.SUB \\r, \\r, \\r\n.endm\n.code\nTWICE I4\nTWICE I5\n",
         ".code\nIAU.ADD I4, I4, I4\nIAU.SUB I4, I4, I4\nIAU.ADD I5, I5, I5\nIAU.SUB I5, I5, I5\n"},
        {".rept", ".code\n.rept 3\nNOP\n.endr\nIAU.ADD I1, I2, I3\n", ".code\nNOP\nNOP\nNOP\nIAU.ADD I1, I2, I3\n"},
        {"conditional", ".set MODE 1\n.if MODE == 1\n.code\n.else\n.data\n.endif\n", ".code\n"},
        {"nothing left", "// empty\n.set X 1\n", ""},
    };
    for (const DumpCase& dump : cases) {
        TempFolder folder;
        folder.write("p.s", dump.source);
        runAssembler({"-pp", "p.s"}, folder.path());
        // The "nothing left" case expects an empty file, so existence is checked apart from the
        // content.
        ASSERT_TRUE(folder.exists("p.pp")) << dump.what;
        EXPECT_EQ(folder.read("p.pp"), dump.dump) << dump.what;
    }
}

TEST(PreprocessedDump, IsNamedAfterTheObject) {
    TempFolder folder;
    folder.write("src/p.s", ".set X 5\n.code\nLSU0.LDIL I1, X\n");
    std::filesystem::create_directories(folder / "objs");
    RunResult result = runAssembler({"-pp", "-o:objs", "src/p.s"}, folder.path());
    EXPECT_EQ(result.status, 0) << result.output;
    // The dump follows the object into objs and drops the src part of the path.
    EXPECT_EQ(folder.read("objs/p.pp"), ".code\nLSU0.LDIL I1, 5\n");
    EXPECT_FALSE(folder.exists("src/p.pp"));

    result = runAssembler({"-pp", "-"}, folder.path(), ".set X 7\n.code\nLSU0.LDIL I1, X\n");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(folder.read("-.pp"), ".code\nLSU0.LDIL I1, 7\n");
}

TEST(PreprocessedDump, IsWrittenForEveryFileAndAlsoWhenThePassFails) {
    TempFolder folder;
    folder.write("a.s", "  x   y  \n");
    folder.write("b.s", GOOD_SOURCE);
    RunResult result = runAssembler({"-pp", "a.s", "b.s"}, folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("a.pp"), "x y\n");
    // This holds only while GOOD_SOURCE has nothing for preprocessing to change, such as comments,
    // directives or extra blanks.
    EXPECT_EQ(folder.read("b.pp"), GOOD_SOURCE);
}

TEST(PreprocessedDump, IsNotWrittenWithoutTheSwitch) {
    TempFolder folder;
    folder.write("b.s", GOOD_SOURCE);
    RunResult result = runAssembler({"b.s"}, folder.path());
    EXPECT_EQ(result.status, 0);
    // Comparing the whole folder catches a dump under any name.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"b.o", "b.s"}));
}

// A dump that cannot be written is an error of the file, not a silent gap.
TEST(PreprocessedDump, ThatCannotBeCreatedIsReported) {
    TempFolder folder;
    folder.write("b.s", GOOD_SOURCE);
    // A folder already holding the dump's name makes creating the file fail.
    std::filesystem::create_directories(folder / "b.pp");
    RunResult result = runAssembler({"-pp", "b.s"}, folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("corvAsm: ERROR: Cannot create the <b.pp> file\n"), std::string::npos) << result.output;
    EXPECT_FALSE(folder.exists("b.o"));
}

}  // namespace
