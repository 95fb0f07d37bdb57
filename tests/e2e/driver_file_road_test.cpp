// The road of the input files through the real program: output and
// temporary names, summaries, -Werror folding, standard input, missing and
// unreadable inputs and .abort.

#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

TEST(DriverFileRoad, AMissingInputEndsTheRunAfterTheFilesBeforeIt) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    folder.write("c.s", GOOD_SOURCE);
    RunResult result = runAssembler({"a.s", "missing.s", "c.s"}, folder.path());
    EXPECT_EQ(result.output, "corvAsm: ERROR: File <missing.s> does not exist or cannot be opened\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
    // The whole folder is compared, so a c.o or a leftover temporary fails this just as a missing
    // a.o would. The expected names stand in sorted order, and a new one has to go in its sorted
    // place.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.o", "a.s", "c.s"}));
}

// A file that cannot be read is accounted and the run goes on.
TEST(DriverFileRoad, AnUnreadableInputDoesNotStopTheRun) {
    TempFolder folder;
    // The hex escape ends at the backslash of the newline. A hex digit written straight after E9
    // would be taken into the escape and change the byte under test.
    folder.write("bad.s", ".code\nIAU.ADD I1, I2, I3 \xE9\n");
    folder.write("c.s", GOOD_SOURCE);
    RunResult result = runAssembler({"bad.s", "c.s"}, folder.path());
    // The run summary counts the failed file among its files: bad.s gives 1 error and c.s none,
    // hence 2 files with 1 errors. Unlike a missing input, a bad character costs only its own
    // file.
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Non-ascii character found outside of comment/string (code: 0xE9) in file <bad.s> at "
              "line 2\n"
              "corvAsm: INFO: File <bad.s> assembled with 1 error(s), 0 warning(s)\n"
              "corvAsm: INFO: Assembled 2 files with 1 errors and 0 warnings.\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(folder.exists("bad.o"));
    EXPECT_TRUE(isRelocatableObject(folder / "c.o"));
}

// One row of the naming table. Each row needs at least one object, because the test reads
// objects[0] without looking at the size.
struct OutputNaming {
    std::vector<std::string> arguments;
    std::vector<std::string> objects;  // relative to the run's folder
};

// Without a switch the object lies beside its source. With one, an existing folder receives the
// input's bare name plus .o, so sub/b.s under -o:objs gives objs/b.o, and any other path is the
// object's own name. In the last row each switch governs the input that follows it: one.o for a.s,
// then objs/b.o for sub/b.s.
TEST(DriverFileRoad, ObjectsAreNamedAfterTheInputOrTheOutputSwitch) {
    const std::vector<OutputNaming> cases = {
        {{"a.s"}, {"a.o"}},
        {{"sub/b.s"}, {"sub/b.o"}},
        {{"-o:out.o", "a.s"}, {"out.o"}},
        {{"-o:objs", "a.s"}, {"objs/a.o"}},
        {{"-o:objs/", "a.s"}, {"objs/a.o"}},
        {{"-o:objs", "sub/b.s"}, {"objs/b.o"}},
        {{"-o:build/objs", "a.s"}, {"build/objs"}},
        {{"-o:objs/first.o", "a.s"}, {"objs/first.o"}},
        {{"-o:one.o", "a.s", "-o:objs", "sub/b.s"}, {"one.o", "objs/b.o"}},
    };
    for (const OutputNaming& naming : cases) {
        TempFolder folder;
        folder.write("a.s", GOOD_SOURCE);
        folder.write("sub/b.s", GOOD_SOURCE);
        // The folder has to exist before the run, since that is what makes -o:objs mean a place to
        // put a.o. For build only the parent is made, so build/objs becomes the object itself.
        std::filesystem::create_directories(folder / "objs");
        std::filesystem::create_directories(folder / "build");
        RunResult result = runAssembler(naming.arguments, folder.path());
        const std::string shown = ::testing::PrintToString(naming.arguments);
        EXPECT_EQ(result.output, "") << shown;
        EXPECT_EQ(result.status, 0) << shown;
        for (const std::string& object : naming.objects) {
            EXPECT_TRUE(isRelocatableObject(folder / object)) << shown << " " << object;
        }
        // An object sent elsewhere must not also appear under its default name. For -o:out.o the
        // first object is out.o, so a.o must be absent; in the row that expects a.o the second
        // half is false and the check does not apply.
        EXPECT_FALSE(folder.exists("a.o") && naming.objects[0] != "a.o") << shown;
    }
}

// The temporary object takes a name of its own beside the output: files that
// look like temporaries are someone else's and stay as they are, and the
// run's own temporary is gone afterwards, whether the file failed or not.
TEST(DriverFileRoad, TemporaryObjectLeavesOtherFilesAlone) {
    // The same folder serves a failing run and then a good one, so both ways of getting rid of the
    // temporary are tried against the same two lookalike files.
    TempFolder folder;
    folder.write("a.s", sourceWithErrors(1));
    folder.write("a.o_tmp", "first");
    folder.write("a.o_tmp0", "second");
    RunResult result = runAssembler({"a.s"}, folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("a.o_tmp"), "first");
    EXPECT_EQ(folder.read("a.o_tmp0"), "second");
    // No a.o is listed because the source has an error, and no third temporary-looking name
    // because the run removed its own.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.o_tmp", "a.o_tmp0", "a.s"}));

    // Only the source is replaced; the lookalikes stay from the first half and have to survive a
    // successful run as well.
    folder.write("a.s", GOOD_SOURCE);
    result = runAssembler({"a.s"}, folder.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.o", "a.o_tmp", "a.o_tmp0", "a.s"}));
}

// A folder or a dangling link under a temporary name is just as taken as a
// file: the object is never written into or through it.
TEST(DriverFileRoad, TemporaryObjectSkipsFoldersAndLinks) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    // Writing a file below it makes a.o_tmp a folder, and one that is not empty, so it can neither
    // be opened as an output nor be removed as a plain file.
    folder.write("a.o_tmp/inside", "user data");
    // Nothing named elsewhere is ever made. A check that follows links would call this name free,
    // and opening it for writing could create the link's target.
    std::filesystem::create_symlink("elsewhere", folder / "a.o_tmp0");
    RunResult result = runAssembler({"a.s"}, folder.path());
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
    EXPECT_EQ(folder.read("a.o_tmp/inside"), "user data");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a.o_tmp0"));
    // Had the object been written through the link, a file called elsewhere would be listed here.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.o", "a.o_tmp", "a.o_tmp0", "a.s"}));
}

// The output is compared whole, so a row must hold every line of the run in order, and an empty
// string demands a silent run.
struct SummaryCase {
    std::vector<std::string> arguments;
    std::string output;
    int status;
};

// A clean file is reported only under -v or --verbose, while one with errors or warnings always
// gets its line. The run summary needs more than one input and either the verbose switch or
// something to count. For err.s, warn.s and good.s the counts add up to 1 error and 1 warning, and
// the status is 1; warnings alone leave it at 0.
TEST(DriverFileRoad, FileAndRunSummaries) {
    const std::vector<SummaryCase> cases = {
        {{"good.s"}, "", 0},
        {{"-v", "good.s"}, "corvAsm: INFO: Assembly successful.\n", 0},
        {{"good.s", "good2.s"}, "", 0},
        {{"--verbose", "good.s", "good2.s"},
         "corvAsm: INFO: Assembly successful.\n"
         "corvAsm: INFO: Assembly successful.\n"
         "corvAsm: INFO: Assembled 2 files successfully.\n",
         0},
        {{"err.s"}, userErrorLine("err.s", 2) + "corvAsm: INFO: File <err.s> assembled with 1 error(s), 0 warning(s)\n",
         1},
        {{"warn.s"},
         assemblerWarningLine("warn.s") + "corvAsm: INFO: File <warn.s> assembled successfully with 1 warning(s)\n", 0},
        {{"err.s", "warn.s", "good.s"},
         userErrorLine("err.s", 2) + "corvAsm: INFO: File <err.s> assembled with 1 error(s), 0 warning(s)\n" +
             assemblerWarningLine("warn.s") +
             "corvAsm: INFO: File <warn.s> assembled successfully with 1 warning(s)\n"
             "corvAsm: INFO: Assembled 3 files with 1 errors and 1 warnings.\n",
         1},
        {{"warn.s", "good.s"},
         assemblerWarningLine("warn.s") +
             "corvAsm: INFO: File <warn.s> assembled successfully with 1 warning(s)\n"
             "corvAsm: INFO: Assembled 2 files with 0 errors and 1 warnings.\n",
         0},
    };
    for (const SummaryCase& summary : cases) {
        TempFolder folder;
        folder.write("good.s", GOOD_SOURCE);
        folder.write("good2.s", GOOD_SOURCE);
        folder.write("err.s", sourceWithErrors(1));
        folder.write("warn.s", ASSEMBLER_WARNING_SOURCE);
        RunResult result = runAssembler(summary.arguments, folder.path());
        const std::string shown = ::testing::PrintToString(summary.arguments);
        EXPECT_EQ(result.output, summary.output) << shown;
        EXPECT_EQ(result.status, summary.status) << shown;
    }
}

TEST(DriverFileRoad, AFailedFileRemovesItsStaleObjectUnlessKeepOutputIsGiven) {
    TempFolder folder;
    folder.write("a.s", sourceWithErrors(1));
    folder.write("a.o", "stale");
    RunResult result = runAssembler({"a.s"}, folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(folder.exists("a.o"));

    // The first run has removed the stale object, so it is planted again for the run with
    // -keepOutput.
    folder.write("a.o", "stale");
    result = runAssembler({"-keepOutput", "a.s"}, folder.path());
    EXPECT_EQ(result.status, 1);
    // The planted text is no object, so passing this takes a freshly written one despite the
    // error; merely leaving the old file in place would not do.
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
}

// An empty option stands for a run without any -Werror switch. The status equals the number of
// errors after folding, and a file keeps its object only if none of its warnings was folded.
struct RoadWerrorCase {
    std::string option;
    std::string output;
    int status;
    std::vector<bool> objectsKept;  // asm.o, analyzer.o
};

// asm.s has one assembler warning, analyzer.s one analyzer warning; the
// information line appears whenever a folding option meets a warning.
TEST(DriverFileRoad, WerrorFoldsTheWarningsOfItsPhase) {
    const std::string asmWarning = assemblerWarningLine("asm.s");
    const std::string analyzerWarning = analyzerWarningLines("analyzer.s");
    const std::string treated = "corvAsm: INFO: Warnings treated as errors.\n";
    // Folding moves a warning from one count to the other, so the file shows 1 error and 0
    // warnings. The warning's own text is printed unchanged before it.
    const std::string asmAsError = "corvAsm: INFO: File <asm.s> assembled with 1 error(s), 0 warning(s)\n";
    const std::string asmAsWarning = "corvAsm: INFO: File <asm.s> assembled successfully with 1 warning(s)\n";
    const std::string analyzerAsError = "corvAsm: INFO: File <analyzer.s> assembled with 1 error(s), 0 warning(s)\n";
    const std::string analyzerAsWarning =
        "corvAsm: INFO: File <analyzer.s> assembled successfully with 1 warning(s)\n";
    // With -Werror=asm, the warning of asm.s becomes an error and its object goes, while
    // analyzer.s keeps its warning and its object: 1 errors, 1 warnings, status 1. The information
    // line still follows both warnings, even the one that is not folded.
    const std::vector<RoadWerrorCase> cases = {
        {"",
         asmWarning + asmAsWarning + analyzerWarning + analyzerAsWarning +
             "corvAsm: INFO: Assembled 2 files with 0 errors and 2 warnings.\n",
         0,
         {true, true}},
        {"-Werror",
         asmWarning + treated + asmAsError + analyzerWarning + treated + analyzerAsError +
             "corvAsm: INFO: Assembled 2 files with 2 errors and 0 warnings.\n",
         2,
         {false, false}},
        {"-Werror=asm",
         asmWarning + treated + asmAsError + analyzerWarning + treated + analyzerAsWarning +
             "corvAsm: INFO: Assembled 2 files with 1 errors and 1 warnings.\n",
         1,
         {false, true}},
        {"-Werror=analyzer",
         asmWarning + treated + asmAsWarning + analyzerWarning + treated + analyzerAsError +
             "corvAsm: INFO: Assembled 2 files with 1 errors and 1 warnings.\n",
         1,
         {true, false}},
    };
    for (const RoadWerrorCase& werror : cases) {
        TempFolder folder;
        folder.write("asm.s", ASSEMBLER_WARNING_SOURCE);
        folder.write("analyzer.s", ANALYZER_WARNING_SOURCE);
        std::vector<std::string> arguments = {"asm.s", "analyzer.s"};
        // The empty option is left out altogether, as it would otherwise reach the program as an
        // empty argument. A real one goes in front of both inputs.
        if (!werror.option.empty()) arguments.insert(arguments.begin(), werror.option);
        RunResult result = runAssembler(arguments, folder.path());
        EXPECT_EQ(result.output, werror.output) << werror.option;
        EXPECT_EQ(result.status, werror.status) << werror.option;
        EXPECT_EQ(folder.exists("asm.o"), werror.objectsKept[0]) << werror.option;
        EXPECT_EQ(folder.exists("analyzer.o"), werror.objectsKept[1]) << werror.option;
    }
}

// The file has only an analyzer warning, so it is the second option that folds it: the earlier
// -Werror=asm does not keep the later one from taking effect.
TEST(DriverFileRoad, WerrorOptionsAccumulate) {
    TempFolder folder;
    folder.write("analyzer.s", ANALYZER_WARNING_SOURCE);
    RunResult result = runAssembler({"-Werror=asm", "-Werror=analyzer", "analyzer.s"}, folder.path());
    EXPECT_EQ(result.output, analyzerWarningLines("analyzer.s") +
                                 "corvAsm: INFO: Warnings treated as errors.\n"
                                 "corvAsm: INFO: File <analyzer.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(folder.exists("analyzer.o"));
}

// The last argument of runAssembler is the text fed to standard input. Its object is named like
// any other, from the input name - plus .o, unless -o: gives another name.
TEST(DriverFileRoad, StandardInputIsTheFileNamedDash) {
    TempFolder folder;
    RunResult result = runAssembler({"-"}, folder.path(), GOOD_SOURCE);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "-.o"));

    result = runAssembler({"-o:stdin.o", "-"}, folder.path(), GOOD_SOURCE);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "stdin.o"));

    // The object -.o of the first run is still in the folder, so the last check also shows that a
    // failing run on standard input removes an earlier object.
    result = runAssembler({"-"}, folder.path(), sourceWithErrors(1));
    EXPECT_EQ(result.output,
              userErrorLine("-", 2) + "corvAsm: INFO: File <-> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(folder.exists("-.o"));
}

// .abort in the second of three files: the first object stands, the second
// file fails at its .abort and keeps no object (an earlier one is removed,
// as for any failed file), the third is never assembled and no run summary
// follows. An object of the third from an earlier run is left as it was:
// the status, not a fresh object, tells a build the run failed.
TEST(DriverFileRoad, AbortInTheSecondOfThreeFiles) {
    TempFolder folder;
    // The warning makes a.s print its own line. Three inputs with a warning would normally end in
    // a run summary too, so its absence below is due to the .abort.
    folder.write("a.s", ASSEMBLER_WARNING_SOURCE);
    folder.write("b.s", ".code\nIAU.ADD I1, I2, I3\n.abort\nIAU.ADD I1, I2, I3\n");
    folder.write("c.s", GOOD_SOURCE);
    folder.write("b.o", "stale b");
    folder.write("c.o", "stale c");
    RunResult result = runAssembler({"a.s", "b.s", "c.s"}, folder.path());
    // The .abort line is the last output: b.s does not even get the usual line with its error
    // count.
    EXPECT_EQ(result.output,
              assemblerWarningLine("a.s") + "corvAsm: INFO: File <a.s> assembled successfully with 1 warning(s)\n" +
                  "corvAsm: ERROR: Aborting assembly in file <b.s> at line 3\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
    EXPECT_EQ(folder.read("c.o"), "stale c");
    // The stale b.o is gone, while c.o is listed only because it was planted before the run.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.o", "a.s", "b.s", "c.o", "c.s"}));
}

// .abort in the only file: its line is an error, the status 1, and what
// came before it is no object.
TEST(DriverFileRoad, AbortInTheOnlyFileFailsIt) {
    TempFolder folder;
    folder.write("ab.s", ".code\n NOP\n.abort\n");
    folder.write("ab.o", "stale");
    RunResult result = runAssembler({"ab.s"}, folder.path());
    EXPECT_EQ(result.output, "corvAsm: ERROR: Aborting assembly in file <ab.s> at line 3\n");
    EXPECT_EQ(result.status, 1);
    // Only the source is left: the stale object was removed, and the NOP ahead of the .abort
    // produced no new one.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"ab.s"}));
}

TEST(DriverFileRoad, AbortStatusCountsTheErrorsOfTheFilesBeforeIt) {
    TempFolder folder;
    folder.write("a.s", sourceWithErrors(2));
    folder.write("b.s", ".code\n.abort\n");
    folder.write("c.s", GOOD_SOURCE);
    RunResult result = runAssembler({"a.s", "b.s", "c.s"}, folder.path());
    EXPECT_EQ(result.output, userErrorLine("a.s", 2) + userErrorLine("a.s", 3) +
                                 "corvAsm: INFO: File <a.s> assembled with 2 error(s), 0 warning(s)\n"
                                 "corvAsm: ERROR: Aborting assembly in file <b.s> at line 2\n");
    // The two errors of a.s and the one for the .abort in b.s make 3.
    EXPECT_EQ(result.status, 3);
    EXPECT_FALSE(folder.exists("c.o"));
}

// Every input's folder joins the include search for the rest of the run, in
// the order the inputs come, however often a folder comes again: a file not
// beside its includer is taken from the first such folder that holds it.
TEST(DriverFileRoad, IncludesAreSearchedInTheFoldersOfEarlierInputsInTheirOrder) {
    // After the first two inputs the search order is sub, then other. The file d.s finds
    // only_other.inc in other, since its own folder lacks it. It also names sub a second time,
    // which must not move sub behind other: e.s has no both.inc beside it and has to get the one
    // in sub.
    TempFolder folder;
    folder.write("sub/a.s", GOOD_SOURCE);
    folder.write("other/c.s", GOOD_SOURCE);
    folder.write("sub/d.s", ".include \"only_other.inc\"\n");
    folder.write("third/e.s", ".include \"both.inc\"\n");
    folder.write("other/only_other.inc", GOOD_SOURCE);
    folder.write("sub/both.inc", GOOD_SOURCE);
    // This copy is the trap: if other were searched before sub, its invalid operation would show
    // up as an error of third/e.s, breaking the empty output and the status 0.
    folder.write("other/both.inc", ".code\nBAD_MNEMONIC\n");
    RunResult result = runAssembler({"sub/a.s", "other/c.s", "sub/d.s", "third/e.s"}, folder.path());
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    for (const char* object : {"sub/a.o", "other/c.o", "sub/d.o", "third/e.o"})
        EXPECT_TRUE(isRelocatableObject(folder / object)) << object;
}

}  // namespace
