// Where an output goes is decided by what its name opens. The links into
// /proc are the tests' own, in their own folders: they stand for the
// descriptors the shell of each run opens on files of that folder, so no
// test writes to a system path. What plain names give, to compare with, is
// made by the driver run in the test's own process: only the runs on the
// roads under test cost a process.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/case_names.h"
#include "support/in_process_run.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

const std::string INCLUDED = ".code\nIAU.ADD I1, I2, 3\n";
const std::string INCLUDING = ".include \"inc.s\"\n";

std::string corvAsm() { return shellQuote(CORVASM_BINARY); }

// Runs a shell command line in the folder; its own redirections hold inside
// the capture of what it prints. A group, not a subshell: the shell forks
// no second shell for it.
RunResult shell(const TempFolder& folder, const std::string& commandLine) {
    return runCommand("{ " + commandLine + "\n}", folder.path());
}

// The object a plain output name gets, for comparison; the folder is left
// as it was.
std::string plainObject(const TempFolder& folder, const std::string& source) {
    const InProcessRun plain = runInProcessIn(folder.path(), {"-o:plain.o", source});
    EXPECT_EQ(plain.status, 0) << plain.output;
    std::string bytes = folder.read("plain.o");
    std::filesystem::remove(folder / "plain.o");
    return bytes;
}

void link(TempFolder& folder, const std::string& target, const std::string& name) {
    std::filesystem::create_symlink(target, folder / name);
}

// A file the run reads is never the file an output is written into, on
// whichever road the output takes: a descriptor the run was started with,
// an error file named through a link into /proc, standard output appended
// to a binary-included file, standard input.
TEST(OutputRoads, AFileTheRunReadsIsLeftAsItWasOnEveryRoad) {
    struct Case {
        const char* name;
        std::string command;  // run in the folder, after `corvAsm `
        std::string expectedOutput;
        std::string guarded;  // the file that must stay as it was
        bool objectMade = false;  // the object of a file without errors, beside it
    };
    const std::vector<Case> cases = {
        {"descriptor 3 appending to an included file",
         "-o:fd3.o main.s 3>>inc.s",
         "corvAsm: ERROR: Output file <fd3.o> is a file that the run reads; it is left as it was\n"
         "corvAsm: INFO: File <main.s> assembled with 1 error(s), 0 warning(s)\n",
         "inc.s"},
        {"error file through the current folder's link onto an include",
         "main.s -err:cwd/inc.s",
         "corvAsm: ERROR: Error file <cwd/inc.s> is a file that the run reads; it is left as it was\n",
         "inc.s", true},
        {"standard output appended to a binary-included file",
         "-o:fd1.o bin.s >> inc.bin",
         "corvAsm: ERROR: Output file <fd1.o> is a file that the run reads; it is left as it was\n"
         "corvAsm: INFO: File <bin.s> assembled with 1 error(s), 0 warning(s)\n",
         "inc.bin"},
        {"standard input", "-o:fd0.o - < in.s",
         "corvAsm: ERROR: Output file <fd0.o> would overwrite an input file\n", "in.s"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("inc.s", INCLUDED);
        folder.write("main.s", INCLUDING);
        folder.write("in.s", INCLUDED);
        folder.write("inc.bin", "BINARY");
        folder.write("bin.s", ".data\nstart:\n.incbin \"inc.bin\"\n");
        link(folder, "/proc/self/fd/0", "fd0.o");
        link(folder, "/proc/self/fd/1", "fd1.o");
        link(folder, "/proc/self/fd/3", "fd3.o");
        link(folder, "/proc/self/cwd", "cwd");
        const std::string before = folder.read(c.guarded);
        const RunResult result = shell(folder, corvAsm() + " " + c.command);
        EXPECT_EQ(result.status, 1) << c.name;
        // A run whose standard output is the object prints on standard error.
        EXPECT_EQ(result.output + result.errorOutput, c.expectedOutput) << c.name;
        EXPECT_EQ(folder.read(c.guarded), before) << c.name;
        for (const char* name : {"fd0.o", "fd1.o", "fd3.o", "cwd"})
            EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << c.name << " " << name;
        std::vector<std::string> entries = {"bin.s", "cwd", "fd0.o", "fd1.o", "fd3.o", "in.s", "inc.bin", "inc.s", "main.s"};
        if (c.objectMade) entries.insert(entries.end() - 1, "main.o");
        EXPECT_EQ(folder.entries(), entries) << c.name;
    }
}

TEST(OutputRoads, AnIncludeSparedByTheErrorFileIsStillAssembled) {
    TempFolder folder;
    folder.write("inc.s", INCLUDED);
    folder.write("main.s", INCLUDING);
    link(folder, "/proc/self/cwd", "cwd");
    const std::string object = plainObject(folder, "main.s");
    shell(folder, corvAsm() + " main.s -err:cwd/inc.s");
    EXPECT_EQ(folder.read("main.o"), object);
}

// The object sent to standard output (a file appended to, a pipe) is the
// object a plain name gets, byte for byte, whatever the run prints: its
// lines go to standard error.
TEST(OutputRoads, AnObjectOnStandardOutputIsTheObjectWarningsOrNot) {
    const std::string warning = assemblerWarningLine("w.s");
    const struct {
        const char* name;
        std::string command;
        std::string expectedErrors;
    } cases[] = {
        {"appended to a file", "-o:fd1.o w.s >> cap.o", warning +
             "corvAsm: INFO: File <w.s> assembled successfully with 1 warning(s)\n"},
        {"a pipe", "-o:fd1.o w.s | cat >> cap.o", warning +
             "corvAsm: INFO: File <w.s> assembled successfully with 1 warning(s)\n"},
        {"with a listing on standard output", "-list -o:fd1.o w.s >> cap.o",
         warning + "corvAsm: INFO: 00000000: IAU.ADD I1, I2, I3\n"
                   "corvAsm: INFO: File <w.s> assembled successfully with 1 warning(s)\n"},
        {"descriptor 3 appended to", "-o:fd3.o w.s 3>> cap.o", ""},
    };
    std::string object;
    {
        TempFolder plain;
        plain.write("w.s", ASSEMBLER_WARNING_SOURCE);
        object = plainObject(plain, "w.s");
    }
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("w.s", ASSEMBLER_WARNING_SOURCE);
        link(folder, "/proc/self/fd/1", "fd1.o");
        link(folder, "/proc/self/fd/3", "fd3.o");
        folder.write("cap.o", "HEAD");
        const RunResult result = shell(folder, corvAsm() + " " + c.command);
        EXPECT_EQ(result.status, 0) << c.name;
        EXPECT_EQ(folder.read("cap.o"), "HEAD" + object) << c.name;
        if (c.expectedErrors.empty()) {
            EXPECT_EQ(result.output, warning + "corvAsm: INFO: File <w.s> assembled successfully with 1 warning(s)\n")
                << c.name;
        } else {
            EXPECT_EQ(result.errorOutput, c.expectedErrors) << c.name;
            EXPECT_EQ(result.output, "") << c.name;
        }
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "fd1.o")) << c.name;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "fd3.o")) << c.name;
    }
}

// Standard error named as the error file is written through its descriptor
// too: appended after what was there.
TEST(OutputRoads, AnErrorFileOnStandardErrorIsAppended) {
    TempFolder folder;
    folder.write("bad.s", sourceWithErrors(1));
    link(folder, "/proc/self/fd/2", "fd2.err");
    folder.write("errors.txt", "EARLIER\n");
    const RunResult result = shell(folder, corvAsm() + " -err:fd2.err bad.s 2>> errors.txt");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("errors.txt"), "EARLIER\n" + userErrorLine("bad.s", 2));
    EXPECT_EQ(result.output,
              userErrorLine("bad.s", 2) + "corvAsm: INFO: File <bad.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "fd2.err"));
}

// A removed current folder takes no file, but the folders reached from it
// do: the output is made and renamed in the folder held open, which the
// system found through the removed one; a link there is written through.
TEST(OutputRoads, ARemovedCurrentFolderNeitherReplacesALinkNorStopsTheOutput) {
    TempFolder folder;
    folder.write("x.s", GOOD_SOURCE);
    const std::string object = plainObject(folder, "x.s");
    link(folder, "/proc/self/fd/1", "l.o");
    const RunResult through =
        shell(folder, "mkdir g && cd g && rmdir ../g && " + corvAsm() + " -o:../l.o ../x.s > ../cap.o");
    EXPECT_EQ(through.status, 0) << through.output;
    EXPECT_EQ(folder.read("cap.o"), object);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "l.o"));

    const RunResult beside = shell(folder, "mkdir g && cd g && rmdir ../g && " + corvAsm() + " ../x.s");
    EXPECT_EQ(beside.output, "");
    EXPECT_EQ(beside.status, 0);
    EXPECT_EQ(folder.read("x.o"), object);

    const RunResult inside = shell(folder, "mkdir g && cd g && rmdir ../g && " + corvAsm() + " -o:y.o ../x.s");
    EXPECT_EQ(inside.output, "corvAsm: ERROR: Cannot create the <y.o_tmp> file\n");
    EXPECT_EQ(inside.status, 1);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"cap.o", "l.o", "x.o", "x.s"}));
}

TEST(OutputRoads, MoreLinksInARowThanTheSystemFollowsAreRefused) {
    TempFolder folder;
    folder.write("x.s", GOOD_SOURCE);
    const std::string object = plainObject(folder, "x.s");
    link(folder, "/proc/self/fd/1", "c0.o");
    for (int i = 1; i <= 41; ++i) link(folder, "c" + std::to_string(i - 1) + ".o", "c" + std::to_string(i) + ".o");
    const RunResult refused = runAssembler({"-o:c41.o", "x.s"}, folder.path());
    EXPECT_EQ(refused.output, "corvAsm: ERROR: Cannot create the <c41.o> file\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "c41.o"));
    EXPECT_FALSE(folder.exists("x.o"));

    const RunResult followed = runAssembler({"-o:c20.o", "x.s"}, folder.path());
    EXPECT_EQ(followed.status, 0);
    EXPECT_EQ(followed.output, object);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "c20.o"));
}

// A standard output closed when the run starts is held: the error file
// does not take its number, and the lines lost on it fail the run.
TEST(OutputRoads, AClosedStandardOutputLendsItsNumberToNoFile) {
    TempFolder folder;
    folder.write("p.s", ".code\n.print \"hello\"\nIAU.ADD I1, I2, I3\n");
    folder.write("q.s", GOOD_SOURCE);
    folder.write("bad.s", sourceWithErrors(1));
    const RunResult printing = shell(folder, corvAsm() + " -v -err:p.err p.s >&-");
    EXPECT_EQ(printing.status, 1);
    EXPECT_EQ(printing.errorOutput, "corvAsm: ERROR: Cannot write the standard output: Bad file descriptor\n");
    EXPECT_EQ(folder.read("p.err"), "");
    EXPECT_TRUE(isRelocatableObject(folder / "p.o"));

    const RunResult failing = shell(folder, corvAsm() + " -err:bad.err bad.s >&-");
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(folder.read("bad.err"), userErrorLine("bad.s", 2));

    const RunResult quiet = shell(folder, corvAsm() + " q.s >&-");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.errorOutput, "");
    EXPECT_TRUE(isRelocatableObject(folder / "q.o"));
}

// A name that passes through the devices' folder and back out of it names
// a file like any other; one that would be made in that folder is refused.
TEST(OutputRoads, NamesAreJudgedByWhereTheyLeadNotByTheirText) {
    TempFolder folder;
    folder.write("x.s", GOOD_SOURCE);
    const std::string object = plainObject(folder, "x.s");
    // Out of the devices' folder again: this names the test's own folder.
    const std::string outside = "/dev/.." + folder.path().string();
    const RunResult result = runAssembler({"-o:" + outside + "/x.o", "-err:" + outside + "/x.err", "x.s"}, folder.path());
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(folder.read("x.o"), object);
    EXPECT_EQ(folder.read("x.err"), "");

    // The process file system takes no new file, whatever the program
    // asks: a test of the refusal that cannot leave a file behind.
    link(folder, "/proc/self", "process");
    const RunResult refused = runAssembler({"-o:process/x.o", "x.s"}, folder.path());
    EXPECT_EQ(refused.output, "corvAsm: ERROR: Cannot create the <process/x.o> file\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"process", "x.err", "x.o", "x.s"}));
}

}  // namespace

namespace named_roads {

// Runs that once gave a wrong result with status 0, lost an object or the
// run's lines, or refused where the system resolves the name, each as a user
// types it: `x.s`, `a.s` and `b.s` are quiet, `wv.s` has a warning and a
// .print, `e.s` those and a bad line; `l0`, `l1` and `l2` are the folder's
// own links to the run's descriptors 0, 1 and 2, `fd3.o` to its descriptor 3.
struct RoadRun {
    const char* name;
    std::string command;  // `corvAsm` stands for the program
    int status;
    std::string output;
    std::string errors;
    // Files and what each holds: one of the outputs named below, made
    // under plain names, the text given, or nothing at all.
    std::vector<std::pair<std::string, std::string>> files;
};

const std::string WV = ".code\n.linkonce same_size\n.print \"hello\"\nIAU.ADD I1, I2, I3\n";
const std::string WV_LINES = assemblerWarningLine("wv.s") + "hello \n";
const std::string WV_SUMMARY = "corvAsm: INFO: File <wv.s> assembled successfully with 1 warning(s)\n";
const std::string E = ".code\n.linkonce same_size\nIAU.ADD I1, I2, I3\n.print \"hello\"\nbogus line\n";
const std::string E_ERROR = "corvAsm: ERROR: Invalid operation \"bogus\" in file <e.s> at line 5\n";
const std::string E_LINES = assemblerWarningLine("e.s") + "hello \n" + E_ERROR +
                            "corvAsm: INFO: File <e.s> assembled with 1 error(s), 1 warning(s)\n";
const std::string DEBUG_ENABLED = "corvAsm: INFO: Debug enabled\n";
const std::string ASSEMBLED = "corvAsm: INFO: Assembly successful.\n";
const std::string FD3_REFUSED = "corvAsm: ERROR: Cannot write the <./fd3.o> file: Bad file descriptor\n";
const std::string DEEP = "D" + std::string(200, '0');
const std::string X = "<x>";
const std::string W = "<wv>";
const std::string LISTING_OF_E = "<listing of e>";
const std::string LISTING_OF_W = "<listing of wv>";
const std::string DUMP_OF_W = "<dump of wv>";
const std::string ABSENT = "<absent>";
// What a terminal shows of lines: each ends with a carriage return too.
std::string onTerminal(const std::string& lines) {
    std::string shown;
    for (char c : lines) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return shown;
}

std::string refusedIn(const std::string& output) {
    return "corvAsm: ERROR: Standard output and standard error are <" + output +
           ">, an output of this run: the run's messages would be lost in it\n";
}

const std::vector<RoadRun>& roadRuns() {
    static const std::vector<RoadRun> runs = {
        {"the output locked by another process", "echo OLD > x.o && flock x.o corvAsm x.s -o:x.o", 0, "", "",
         {{"x.o", X}}},
        {"standard input read from the output", "echo OLD > x.o && corvAsm x.s -o:x.o < x.o", 0, "", "",
         {{"x.o", X}}},
        {"the output held for appending", "echo OLDOLD > f.o && corvAsm -o:f.o x.s 3>>f.o", 0, "", "",
         {{"f.o", X}}},
        {"the output held for reading and writing", "head -c 3000 /dev/zero > y.o && corvAsm -o:y.o x.s 3<>y.o", 0,
         "", "", {{"y.o", X}}},
        {"standard output closed", "corvAsm -o:./l1 x.s >&-", 1, "",
         "corvAsm: ERROR: Cannot write the standard output: Bad file descriptor\n", {}},
        {"standard input closed", "corvAsm -o:./l0 x.s <&-", 1,
         "corvAsm: ERROR: Cannot write the <./l0> file: Bad file descriptor\n", "", {}},
        {"standard output written through descriptor 0's file", "corvAsm -v -o:./l1 wv.s 0<>same.bin 1>&0", 0, "",
         WV_LINES + "corvAsm: INFO: File <wv.s> assembled successfully with 1 warning(s)\n", {{"same.bin", W}}},
        {"standard error sent to the output too", "corvAsm -o:./l1 wv.s > o.bin 2>&1", 1, "", "",
         {{"o.bin", refusedIn("./l1")}}},
        {"a command line refused", "corvAsm -cv:cv9999 -o:./l1 x.s > o.bin", 1, "",
         "corvAsm: ERROR: Invalid chip version specifier. Format: -cv:{cv6xxx}\n\n", {{"o.bin", ""}}},
        {"the lines lost on a full standard error", "corvAsm -o:./l1 wv.s > o.bin 2>/dev/full", 1, "", "",
         {{"o.bin", W}}},
        {"the lines lost on a closed standard error", "corvAsm -o:./l1 wv.s > o.bin 2>&-", 1, "", "",
         {{"o.bin", W}}},
        {"a .print line alone lost on a full standard error",
         "printf '.code\\n.print \"hello\"\\n' > p.s && corvAsm -o:./l1 p.s > o.bin 2>/dev/full", 1, "", "", {}},
        {"a .print line alone lost on a closed standard error",
         "printf '.code\\n.print \"hello\"\\n' > p.s && corvAsm -o:./l1 p.s > o.bin 2>&-", 1, "", "", {}},
        {"a removed current folder", "mkdir g && cd g && rmdir ../g && corvAsm -o:../y.o ../x.s", 0, "", "",
         {{"y.o", X}}},
        {"a current folder longer than a path may be",
         "top=$PWD && for i in $(seq 25); do mkdir " + DEEP + " && cd -P " + DEEP +
             " || exit 9; done; cp \"$top/x.s\" . && corvAsm x.s; s=$?; cp x.o \"$top/deep.o\"; cd \"$top\" && rm -rf " +
             DEEP + "; exit $s",
         0, "", "", {{"deep.o", X}}},
        {"an empty temporary folder variable", "TMPDIR= corvAsm -o:./l1 x.s > o.bin", 0, "", "", {{"o.bin", X}}},
        {"a temporary folder that cannot be used", "TMPDIR=none corvAsm -o:./l1 x.s > o.bin", 1, "",
         "corvAsm: ERROR: Cannot create the <none/corvAsm_output_tmp> file\n", {{"o.bin", ""}}},
        // Standard output or error the old file of an output written beside
        // it and renamed onto it: a line printed there is lost with it.
        {"a failing file's run logged to its listing's name", "corvAsm -debug e.s > e.log", 1, "",
         DEBUG_ENABLED + E_LINES, {{"e.log", LISTING_OF_E}, {"e.o", ABSENT}}},
        {"a run logged to its listing's name", "corvAsm -debug wv.s > wv.log", 0, "",
         DEBUG_ENABLED + WV_LINES + WV_SUMMARY, {{"wv.log", LISTING_OF_W}, {"wv.o", W}}},
        {"standard output sent to the object's own name", "corvAsm -v x.s > x.o", 0, "", ASSEMBLED, {{"x.o", X}}},
        {"standard output sent to the error file's name", "corvAsm -err:e.txt e.s > e.txt", 1, "", E_LINES,
         {{"e.txt", E_ERROR}, {"e.o", ABSENT}}},
        {"standard output and error sent to the dump's name", "corvAsm -pp wv.s > wv.pp 2>&1", 1, "", "",
         {{"wv.pp", refusedIn("wv.pp")}, {"wv.o", ABSENT}}},
        {"standard output sent to the stale object of a failing file", "echo OLD > e.o && corvAsm e.s > e.o", 1, "",
         E_LINES, {{"e.o", ABSENT}}},
        {"standard output sent to the object under another name",
         "echo OLD > x.o && ln x.o h.o && corvAsm -v -o:h.o x.s > x.o", 0, "", ASSEMBLED, {{"h.o", X}, {"x.o", ""}}},
        {"standard error sent to the object's name", "corvAsm -v x.s 2> x.o", 0, ASSEMBLED, "", {{"x.o", X}}},
        // Standard output and standard error both an output's file: no line
        // of the run could be kept, so it is refused before it writes
        // anything, and that file keeps the reason (after the lines printed
        // before the run knew it, the command line's own).
        {"a run logged to its listing's name, errors too", "corvAsm -debug x.s > x.log 2>&1", 1, "", "",
         {{"x.log", refusedIn("x.log")}, {"x.o", ABSENT}}},
        {"a failing run logged to its listing's name, errors too", "corvAsm -debug e.s > e.log 2>&1", 1, "", "",
         {{"e.log", refusedIn("e.log")}, {"e.o", ABSENT}}},
        {"a run logged to its object's name, errors too", "corvAsm -v x.s > x.o 2>&1", 1, "", "",
         {{"x.o", refusedIn("x.o")}}},
        {"a run logged to its error file's name, errors too", "corvAsm -err:e.txt e.s > e.txt 2>&1", 1, "", "",
         {{"e.txt", refusedIn("e.txt")}, {"e.o", ABSENT}}},
        {"a run logged to its object's name, errors to its listing's",
         "echo OLD > x.o && corvAsm -debug x.s > x.o 2> x.log", 1, "", "",
         {{"x.o", ""},
          {"x.log", "corvAsm: ERROR: Standard output is <x.o> and standard error is <x.log>, outputs of this run: "
                    "the run's messages would be lost in them\n"}}},
        {"the error file of a refused run is not written",
         "echo OLD > errs.txt && corvAsm -debug -err:errs.txt e.s > e.log 2>&1", 1, "", "",
         {{"errs.txt", "OLD\n"}, {"e.log", refusedIn("e.log")}, {"e.o", ABSENT}}},
        {"the error file of a refused run is not made", "corvAsm -debug -err:errs.txt e.s > e.log 2>&1", 1, "", "",
         {{"errs.txt", ABSENT}, {"e.log", refusedIn("e.log")}}},
        {"a warning of the command line before the refusal",
         "corvAsm -no6thSlotCompression -debug x.s > x.log 2>&1", 1, "", "",
         {{"x.log", "corvAsm: WARNING 42: Deprecated command line switch -no6thSlotCompression. Use "
                    "-noFinalSlotCompression instead.\n" +
                        refusedIn("x.log")},
          {"x.o", ABSENT}}},
        {"a command line refused, the refusal after its reason", "corvAsm -o:x.o -o:y.o x.s > x.o 2>&1", 1, "", "",
         {{"x.o", "corvAsm: ERROR: For each input file, it must be specified an output file using switch -o\n" +
                      refusedIn("x.o")}}},
        // An output written through standard output that is a device: the
        // lines go to standard error all the same.
        {"an object through standard output on the null device", "corvAsm -o:./l1 e.s > /dev/null", 1, "", E_LINES,
         {{"e.o", ABSENT}}},
        // Standard error a terminal that an output is written through too:
        // the lines are shown there, before the error file, never refused.
        {"an error file through standard error on a terminal, the object through standard output",
         "script -qec \"corvAsm -o:./l1 -err:./l2 e.s > o.bin\" /dev/null", 1, onTerminal(E_LINES + E_ERROR), "",
         {{"o.bin", ""}}},
        // The error file written through a standard stream adds the run's
        // own messages to it, after the lines: the lines go where they would
        // go without it, and no run is refused for it.
        {"the lines and the error file through standard error, into one pipe",
         "corvAsm -v -err:./l2 x.s 2>&1 | tee build.log", 0, ASSEMBLED, "", {{"build.log", ASSEMBLED}}},
        {"a failing run's lines and error file through standard error, into one pipe",
         "{ corvAsm -err:./l2 e.s 2>&1; echo $? > status; } | tee build.log", 0, E_LINES + E_ERROR, "",
         {{"build.log", E_LINES + E_ERROR}, {"status", "1\n"}}},
        {"the object through standard output, the error file through standard error",
         "corvAsm -o:./l1 -err:./l2 e.s > x.o 2> build.log", 1, "", "",
         {{"x.o", ""}, {"build.log", E_LINES + E_ERROR}}},
        {"the object through standard output, the error file through standard error, no errors",
         "corvAsm -o:./l1 -err:./l2 wv.s > x.o 2> build.log", 0, "", "",
         {{"x.o", W}, {"build.log", WV_LINES + WV_SUMMARY}}},
        {"the error file through standard output appended to a log",
         "echo OLD > build.log && corvAsm -err:./l1 e.s >> build.log", 1, "", "",
         {{"build.log", "OLD\n" + E_LINES + E_ERROR}}},
        {"the error file through another descriptor of standard output's file",
         "corvAsm -err:./fd3.o e.s > build.log 3>&1", 1, "", "", {{"build.log", E_LINES + E_ERROR}}},
        {"the error file and the object both through standard output", "corvAsm -err:./l1 -o:./l1 x.s > o.bin", 1,
         "", "corvAsm: ERROR: The error file and the object of <x.s> would both be written to <./l1>\n",
         {{"o.bin", ""}}},
        // An output that cannot be written through is refused before
        // anything is assembled, the error file as any other.
        {"an error file through a descriptor open only for reading", "corvAsm a.s b.s -err:./fd3.o 3< x.s", 1,
         FD3_REFUSED, "", {{"a.o", ABSENT}, {"b.o", ABSENT}, {"x.s", GOOD_SOURCE}}},
        {"an error file through a descriptor closed at start", "corvAsm a.s b.s -err:./fd3.o 3<&-", 1, FD3_REFUSED,
         "", {{"a.o", ABSENT}, {"b.o", ABSENT}}},
        {"a second object through a descriptor open only for reading", "corvAsm -o:a.o -o:./fd3.o a.s b.s 3< x.s", 1,
         FD3_REFUSED, "", {{"a.o", ABSENT}, {"b.o", ABSENT}, {"x.s", GOOD_SOURCE}}},
    };
    return runs;
}

// The outputs plain names give, made once for the process's runs.
const std::map<std::string, std::string>& madeUnderPlainNames() {
    static const std::map<std::string, std::string> made = [] {
        std::map<std::string, std::string> outputs;
        TempFolder plain;
        plain.write("x.s", GOOD_SOURCE);
        plain.write("wv.s", WV);
        plain.write("e.s", E);
        outputs[X] = plainObject(plain, "x.s");
        outputs[W] = plainObject(plain, "wv.s");
        runInProcessIn(plain.path(), {"-debug", "-o:e.o", "e.s"});
        runInProcessIn(plain.path(), {"-debug", "-pp", "-o:wv.o", "wv.s"});
        outputs[LISTING_OF_E] = plain.read("e.log");
        outputs[LISTING_OF_W] = plain.read("wv.log");
        outputs[DUMP_OF_W] = plain.read("wv.pp");
        return outputs;
    }();
    return made;
}

void PrintTo(const RoadRun& run, std::ostream* out) { *out << run.name; }

class OutputRoads : public testing::TestWithParam<RoadRun> {};

TEST_P(OutputRoads, EachRunEndsAsItsRoadsSay) {
    const RoadRun& c = GetParam();
    const std::map<std::string, std::string>& made = madeUnderPlainNames();
    for (const auto& [holds, bytes] : made) ASSERT_FALSE(bytes.empty()) << holds;
    TempFolder folder;
    folder.write("x.s", GOOD_SOURCE);
    folder.write("wv.s", WV);
    folder.write("e.s", E);
    folder.write("a.s", GOOD_SOURCE);
    folder.write("b.s", GOOD_SOURCE);
    link(folder, "/proc/self/fd/0", "l0");
    link(folder, "/proc/self/fd/1", "l1");
    link(folder, "/proc/self/fd/2", "l2");
    link(folder, "/proc/self/fd/3", "fd3.o");
    std::string command = c.command;
    const std::string program = corvAsm();
    for (size_t at = command.find("corvAsm"); at != std::string::npos;
         at = command.find("corvAsm", at + program.size())) {
        command.replace(at, 7, program);
    }
    const RunResult result = shell(folder, command);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.errorOutput, c.errors);
    for (const auto& [file, holds] : c.files) {
        if (holds == ABSENT) {
            EXPECT_FALSE(folder.exists(file)) << file;
            continue;
        }
        const auto named = made.find(holds);
        EXPECT_EQ(folder.read(file), named == made.end() ? holds : named->second) << file;
    }
    for (const std::string& entry : folder.entries()) EXPECT_EQ(entry.find("_tmp"), std::string::npos) << entry;
    for (const char* name : {"l0", "l1", "l2", "fd3.o"}) EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Runs, OutputRoads, testing::ValuesIn(roadRuns()),
                         [](const testing::TestParamInfo<RoadRun>& info) { return caseNameOf(info.param.name); });

}  // namespace named_roads
