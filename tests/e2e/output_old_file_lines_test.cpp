// Runs whose standard output or error is the old file of an output named
// plainly, as a user types them: the output is written beside that file and
// renamed onto it, so a line printed into the old file would be lost with
// it. The lines go to standard error instead, or, when standard error is
// that file too, nowhere, and the run fails. `e.s` has a bad line, a
// warning and a .print; `w.s` the same without the bad line; `x.s`, `a.s`
// and `b.s` one instruction each.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace output_old_file_lines {

const std::string E_SOURCE = ".code\n.linkonce same_size\nIAU.ADD I1, I2, I3\n.print \"hello\"\nbogus line\n";
const std::string W_SOURCE = ".code\n.linkonce same_size\nIAU.ADD I1, I2, I3\n.print \"hello\"\n";

const std::string DEBUG_ENABLED = "corvAsm: INFO: Debug enabled\n";
const std::string E_ERROR = "corvAsm: ERROR: Invalid operation \"bogus\" in file <e.s> at line 5\n";
const std::string E_LINES = assemblerWarningLine("e.s") + "hello \n" + E_ERROR +
                            "corvAsm: INFO: File <e.s> assembled with 1 error(s), 1 warning(s)\n";
const std::string W_LINES = assemblerWarningLine("w.s") + "hello \n" +
                            "corvAsm: INFO: File <w.s> assembled successfully with 1 warning(s)\n";

void writeSources(const TempFolder& folder) {
    folder.write("e.s", E_SOURCE);
    folder.write("w.s", W_SOURCE);
    for (const char* name : {"x.s", "a.s", "b.s"}) folder.write(name, GOOD_SOURCE);
}

// The file a run with these arguments makes under plain names, in a folder
// of its own.
std::string madePlainly(const std::vector<std::string>& arguments, const std::string& made) {
    TempFolder plain;
    writeSources(plain);
    runAssembler(arguments, plain.path());
    return plain.read(made);
}

TEST(OutputOldFileLines, TheRunsLinesNeverGoIntoTheFileAnOutputReplaces) {
    const std::string objectOfX = madePlainly({"-o:plain.o", "x.s"}, "plain.o");
    const std::string objectOfW = madePlainly({"-o:plain.o", "w.s"}, "plain.o");
    const std::string listingOfE = madePlainly({"-debug", "-o:plain.o", "e.s"}, "plain.log");
    const std::string listingOfW = madePlainly({"-debug", "-o:plain.o", "w.s"}, "plain.log");
    const std::string dumpOfW = madePlainly({"-pp", "-o:plain.o", "w.s"}, "plain.pp");
    ASSERT_FALSE(objectOfX.empty());
    ASSERT_FALSE(listingOfE.empty());
    ASSERT_FALSE(dumpOfW.empty());
    struct Case {
        const char* name;
        std::string command;  // `corvAsm` stands for the program
        int status;
        std::string output;
        std::string errors;
        std::vector<std::pair<std::string, std::string>> files;  // and what each holds
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"a failing file's run logged to its listing's name", "corvAsm -debug e.s > e.log", 1, "",
         DEBUG_ENABLED + E_LINES, {{"e.log", listingOfE}}, {"e.o"}},
        {"a run logged to its listing's name", "corvAsm -debug w.s > w.log", 0, "", DEBUG_ENABLED + W_LINES,
         {{"w.log", listingOfW}, {"w.o", objectOfW}}, {}},
        {"standard output sent to the object's own name", "corvAsm -v x.s > x.o", 0, "",
         "corvAsm: INFO: Assembly successful.\n", {{"x.o", objectOfX}}, {}},
        {"standard output sent to the error file's name", "corvAsm -err:e.txt e.s > e.txt", 1, "", E_LINES,
         {{"e.txt", E_ERROR}}, {"e.o"}},
        {"standard output and error sent to the dump's name", "corvAsm -pp w.s > w.pp 2>&1", 1, "", "",
         {{"w.pp", dumpOfW}, {"w.o", objectOfW}}, {}},
        {"standard output sent to the stale object of a failing file", "echo OLD > e.o && corvAsm e.s > e.o", 1, "",
         E_LINES, {}, {"e.o"}},
        {"standard output sent to the object under another name", "echo OLD > x.o && ln x.o h.o && corvAsm -v -o:h.o x.s > x.o",
         0, "", "corvAsm: INFO: Assembly successful.\n", {{"h.o", objectOfX}, {"x.o", ""}}, {}},
        {"standard error sent to the object's name", "corvAsm -v x.s 2> x.o", 0,
         "corvAsm: INFO: Assembly successful.\n", "", {{"x.o", objectOfX}}, {}},
        {"an error file through a descriptor open only for reading", "corvAsm a.s b.s -err:./fd3.o 3< f.txt", 1,
         "corvAsm: ERROR: Cannot write the <./fd3.o> file: Bad file descriptor\n", "", {{"f.txt", "KEPT\n"}},
         {"a.o", "b.o"}},
        {"an error file through a descriptor closed at start", "corvAsm a.s b.s -err:./fd3.o 3<&-", 1,
         "corvAsm: ERROR: Cannot write the <./fd3.o> file: Bad file descriptor\n", "", {}, {"a.o", "b.o"}},
        {"a second object through a descriptor open only for reading", "corvAsm -o:a.o -o:./fd3.o a.s b.s 3< f.txt",
         1, "corvAsm: ERROR: Cannot write the <./fd3.o> file: Bad file descriptor\n", "", {{"f.txt", "KEPT\n"}},
         {"a.o", "b.o"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        writeSources(folder);
        folder.write("f.txt", "KEPT\n");
        std::filesystem::create_symlink("/proc/self/fd/3", folder / "fd3.o");
        std::string command = c.command;
        const std::string program = shellQuote(CORVASM_BINARY);
        command.replace(command.find("corvAsm"), 7, program);
        const RunResult result = runCommand("(" + command + ")", folder.path());
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.output, c.output) << c.name;
        EXPECT_EQ(result.errorOutput, c.errors) << c.name;
        for (const auto& [file, holds] : c.files) EXPECT_EQ(folder.read(file), holds) << c.name << ": " << file;
        for (const std::string& file : c.absent) EXPECT_FALSE(folder.exists(file)) << c.name << ": " << file;
        for (const std::string& entry : folder.entries())
            EXPECT_EQ(entry.find("_tmp"), std::string::npos) << c.name << ": " << entry;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "fd3.o")) << c.name;
    }
}

}  // namespace output_old_file_lines
