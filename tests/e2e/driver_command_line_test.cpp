// The command line as a user meets it: usage, version, rejected switches and
// chips, definitions, the error file and the deprecated switch, checked on
// what the real program prints and its exit status.

#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

// Tests compare this text for equality, so a change to the program's help screen has to be
// repeated here character by character. Adjacent literals join without a break: the -keepOutput
// entry is one printed line although it takes two literals.
const std::string USAGE_NOTE =
    "corvAsm: NOTE: Usage: corvAsm [<options>] <inputFile> [<outputFile>]\n"
    "options:\n"
    "  -h, --help                    : Display help screen\n"
    "  -version, --version           : Display version string and exit\n"
    "  -v, --verbose                 : Display more verbose messages\n"
    "  -L                            : Optimize labels' address (align to 128 bits)\n"
    "  -err[:<fileName>]             : Output errors to a .err ASCII file\n"
    "  -o:<outFileName>              : Specify the output file name\n"
    "  -i:<includePath>              : Specify the include path\n"
    "  -a                            : Disable Code Analyzer\n"
    "  -cv:<chipVersion>             : Select chip version {cv6xxx} (replace x-es by actual chip number)\n"
    "  -showWarnings:<number>        : Specify max number of warnings to be printed\n"
    "  -nowarn[:low|<number>]        : Disable all, low risk or sopecific warnings\n"
    "  -noSPrefixing                 : No \"S.\" prefixing for kestav sections\n"
    "  -keepOutput                   : Keep output file despite errors. Correctness of such files is not "
    "guaranteed.\n"
    "  -noCompressedNOPs             : No NOP compression in delay slots (cv6xxx only)\n"
    "  -noFinalSlotCompression       : No NOP compression in the final delay slot (cv6xxx only)\n"
    "  -noSlotAllPromo               : Disable the SLOT_ALL promotion for labels alignment (cv6xxx only)\n"
    "  -g                            : Enable debug information for hand written assembly\n"
    "  -strictCstyleComments         : Throw error and fail assembly if non C-style comments used\n"
    "  -Werror[=asm|=analyzer]       : Treat (groups of) warnings as errors\n"
    "  If <inputFile> is -, then standard input will be used. If no -o argument is provided, then the\n"
    "  result will be placed in a file named -.o\n";

const std::string NO_FILE_ERROR = "corvAsm: ERROR: Please specify at least one file to assemble.\n";
// Unlike the other rejections, this message ends with an empty line, so both newlines are part of
// the comparison.
const std::string INVALID_CHIP_ERROR = "corvAsm: ERROR: Invalid chip version specifier. Format: -cv:{cv6xxx}\n\n";
// Only the fixed part of the version line is kept here, up to the blank after "Build"; the
// identifier that follows is checked for presence alone.
const std::string VERSION_PREFIX = "Corvanta Assembler (corvAsm) v1.4.0 Build ";

TEST(DriverCommandLine, NoArgumentPrintsTheUsageNoteAndFails) {
    TempFolder folder;
    RunResult result = runAssembler({}, folder.path());
    // With no argument at all the usage note stands alone. NO_FILE_ERROR is added only when help
    // was asked for without an input, as the next test shows. Both go to standard output, which is
    // why errorOutput must be empty.
    EXPECT_EQ(result.output, USAGE_NOTE);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errorOutput, "");
}

TEST(DriverCommandLine, HelpAloneAsksForAFile) {
    TempFolder folder;
    for (const char* help : {"-h", "--help"}) {
        RunResult result = runAssembler({help}, folder.path());
        // Printing help does not count as success by itself: with no input the run still ends in
        // an error and status 1.
        EXPECT_EQ(result.output, USAGE_NOTE + NO_FILE_ERROR) << help;
        EXPECT_EQ(result.status, 1) << help;
    }
}

TEST(DriverCommandLine, HelpAfterAnInputStillAssemblesItAndIgnoresLaterSwitches) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    // Everything after -h is dropped: -x would be rejected elsewhere, and c.s does not exist in
    // the folder, yet neither gives an error. The a.s before it is still assembled, and a clean
    // single file adds no line after the usage note.
    RunResult result = runAssembler({"a.s", "-h", "-x", "c.s"}, folder.path());
    EXPECT_EQ(result.output, USAGE_NOTE);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
}

// The version line alone, whatever else is asked; nothing is read or written.
TEST(DriverCommandLine, VersionPrintsOnlyTheVersionLine) {
    // The version switch is tried alone, before and after an input, and beside a missing input, an
    // output name and a chip, since none of these may change the result.
    const std::vector<std::vector<std::string>> commandLines = {
        {"-version"},
        {"--version"},
        {"-version", "a.s"},
        {"a.s", "--version", "missing.s", "-o:x.o"},
        {"-version", "-cv:cv6000", "a.s"},
    };
    for (const auto& arguments : commandLines) {
        TempFolder folder;
        folder.write("a.s", GOOD_SOURCE);
        RunResult result = runAssembler(arguments, folder.path());
        // rfind with position 0 can match only at the very start, so it returns 0 when the output
        // begins with the prefix and npos otherwise.
        ASSERT_EQ(result.output.rfind(VERSION_PREFIX, 0), 0u) << result.output;
        // The 1 allows for the newline: an output of just the prefix and "\n" has exactly this
        // size and fails, so at least one character of the identifier is required.
        EXPECT_GT(result.output.size(), VERSION_PREFIX.size() + 1) << "the build identifier is missing";
        // The first newline must also be the last character, which rules out a second line and a
        // missing line end at once.
        EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << "one line only: " << result.output;
        EXPECT_EQ(result.status, 0);
        // The folder must hold the source and nothing more: neither a.o nor the x.o named by -o
        // may appear.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.s"});
    }
}

// The output is the whole text the run prints, so a rejection that added a summary or a second
// error would fail.
struct RejectedCommandLine {
    std::vector<std::string> arguments;
    std::string output;
};

// Every rejection ends the run with 1 before any input is read or written.
TEST(DriverCommandLine, RejectedCommandLinesEndWithStatusOne) {
    // Several cases fix which check wins. A bad switch beats -version, and a bad chip version is
    // reported even when no input is named. The number of -o switches must equal the number of
    // inputs, so one for two files and two for one file both fail. The deprecated switch counts as
    // the new one: giving both prints its warning first and then the duplicate error.
    const std::vector<RejectedCommandLine> cases = {
        {{"-x"}, "corvAsm: ERROR: Invalid command line specifier: -x. Please see help for available switches.\n"},
        {{"a.s", "-x"}, "corvAsm: ERROR: Invalid command line specifier: -x. Please see help for available switches.\n"},
        {{"-version", "-x"},
         "corvAsm: ERROR: Invalid command line specifier: -x. Please see help for available switches.\n"},
        {{"-o", "a.s"}, "corvAsm: ERROR: Invalid command line specifier: -o. Please see help for available switches.\n"},
        {{"-cv:cv6392-nn", "a.s"}, INVALID_CHIP_ERROR},
        {{"-cv:cv6752-big", "a.s"}, "corvAsm: ERROR: Invalid kestav version: big\n"},
        {{"-cv:cv6752-big"}, "corvAsm: ERROR: Invalid kestav version: big\n"},
        {{"-cv"}, INVALID_CHIP_ERROR},
        {{"-cv", "a.s"}, INVALID_CHIP_ERROR},
        {{"-cv:"}, INVALID_CHIP_ERROR},
        {{"-cv:cv6xxx"}, INVALID_CHIP_ERROR},
        {{"-cv:kor6x1x", "a.s"}, INVALID_CHIP_ERROR},
        {{"-o:x.o", "a.s", "c.s"},
         "corvAsm: ERROR: For each input file, it must be specified an output file using switch -o\n"},
        {{"-o:objs", "a.s", "c.s"},
         "corvAsm: ERROR: For each input file, it must be specified an output file using switch -o\n"},
        {{"-o:a.o", "-o:c.o", "a.s"},
         "corvAsm: ERROR: For each input file, it must be specified an output file using switch -o\n"},
        {{"-no6thSlotCompression", "-noFinalSlotCompression", "a.s"},
         "corvAsm: WARNING 42: Deprecated command line switch -no6thSlotCompression. Use -noFinalSlotCompression "
         "instead.\n"
         "corvAsm: ERROR: Duplicate -noFinalSlotCompression command line switch\n"},
    };
    for (const RejectedCommandLine& rejected : cases) {
        TempFolder folder;
        folder.write("a.s", GOOD_SOURCE);
        folder.write("c.s", GOOD_SOURCE);
        RunResult result = runAssembler(rejected.arguments, folder.path());
        // gtest prints the vector as a readable list, so a failure names the command line it came
        // from.
        const std::string shown = ::testing::PrintToString(rejected.arguments);
        EXPECT_EQ(result.output, rejected.output) << shown;
        EXPECT_EQ(result.status, 1) << shown;
        // Both sources exist, so an object or an error file written before the rejection would
        // show up as an extra entry.
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"a.s", "c.s"})) << shown;
    }
}

TEST(DriverCommandLine, DeprecatedSwitchCountsAsAWarningOfTheFirstFile) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    folder.write("c.s", GOOD_SOURCE);
    RunResult result = runAssembler({"-no6thSlotCompression", "a.s", "c.s"}, folder.path());
    // The warning arises before any file is opened, yet it is counted for a.s, which gets a
    // summary line; c.s has nothing to report and gets none. The last line gives the totals over
    // both files.
    EXPECT_EQ(result.output,
              "corvAsm: WARNING 42: Deprecated command line switch -no6thSlotCompression. Use -noFinalSlotCompression "
              "instead.\n"
              "corvAsm: INFO: File <a.s> assembled successfully with 1 warning(s)\n"
              "corvAsm: INFO: Assembled 2 files with 0 errors and 1 warnings.\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "a.o"));
    EXPECT_TRUE(isRelocatableObject(folder / "c.o"));
}

TEST(DriverCommandLine, DeprecatedSwitchWarningIsFoldedByWerrorIntoTheFirstFile) {
    TempFolder folder;
    folder.write("a.s", GOOD_SOURCE);
    RunResult result = runAssembler({"-Werror=asm", "-no6thSlotCompression", "a.s"}, folder.path());
    // The line itself still says WARNING; -Werror changes only the count. The one warning moves
    // over to the errors, giving 1 error and 0 warnings, and with it the status becomes 1 and no
    // object is left.
    EXPECT_EQ(result.output,
              "corvAsm: WARNING 42: Deprecated command line switch -no6thSlotCompression. Use -noFinalSlotCompression "
              "instead.\n"
              "corvAsm: INFO: Warnings treated as errors.\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(folder.exists("a.o"));
}

// "-D" separates name and value with ':'; an '=' belongs to the name, so
// -DWIDTH=8 defines the symbol "WIDTH=8" with the value 0.
TEST(DriverCommandLine, DefinitionsReachTheSourceThroughSubstitution) {
    TempFolder folder;
    folder.write("d.s", ".print WIDTH\n.print WIDTH=8\n");
    RunResult equalsSign = runAssembler({"-DWIDTH=8", "d.s"}, folder.path());
    // The two forms differ in more than the value: a defined symbol is printed with a blank after
    // the closing '>', an undefined one as <> without it. That trailing blank is part of the
    // expected text.
    EXPECT_EQ(equalsSign.output,
              "corvAsm: NOTE: Symbol <WIDTH> = <>\n"
              "corvAsm: NOTE: Symbol <WIDTH=8> = <0> \n");
    EXPECT_EQ(equalsSign.status, 0);

    // The same source in a new run gives the opposite picture: WIDTH now has the value 8 and
    // "WIDTH=8" is undefined. Definitions last for one run only, so the first command line leaves
    // nothing behind.
    RunResult colon = runAssembler({"-DWIDTH:8", "d.s"}, folder.path());
    EXPECT_EQ(colon.output,
              "corvAsm: NOTE: Symbol <WIDTH> = <8> \n"
              "corvAsm: NOTE: Symbol <WIDTH=8> = <>\n");
    EXPECT_EQ(colon.status, 0);
}

TEST(DriverCommandLine, DefinitionValueIsSubstitutedIntoInstructions) {
    TempFolder folder;
    folder.write("d.s", ".code\nLSU0.LDIL I1, WIDTH\n");
    RunResult result = runAssembler({"-DWIDTH:8", "-pp", "d.s"}, folder.path());
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    // With -pp the substituted source is written to d.pp, so the replacement can be read directly.
    // Only the operand changes; the .code line comes through as it was.
    EXPECT_EQ(folder.read("d.pp"), ".code\nLSU0.LDIL I1, 8\n");
}

// The error file receives every error line, exactly as printed, and nothing else.
TEST(DriverCommandLine, ErrorFileHoldsTheErrorLinesOnly) {
    // One warning and one error in the same source: the warning is there to prove that it is
    // printed but kept out of the error file.
    const std::string warningsAndErrors = ".code\n.linkonce same_size\n.err \"bad\"\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string errorFile;
    };
    // An empty name after "-err:" means the default file, the same as plain -err. In the second
    // case the switch stands after w.s and still catches that file's error, so the position of the
    // switch does not matter.
    const std::vector<Case> cases = {
        {{"-err", "w.s", "a.s"}, "corvAsmError.err"},
        {{"w.s", "-err:", "a.s"}, "corvAsmError.err"},
        {{"-err:my.err", "w.s", "a.s"}, "my.err"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("w.s", warningsAndErrors);
        folder.write("a.s", GOOD_SOURCE);
        RunResult result = runAssembler(c.arguments, folder.path());
        // The clean a.s adds no line of its own but is counted in the total of 2 files.
        EXPECT_EQ(result.output,
                  "corvAsm: WARNING 15: Unsupported .linkonce type. Using default value ('discard') in file <w.s> at "
                  "line 2\n"
                  "corvAsm: ERROR: \"bad\" in file <w.s> at line 3\n"
                  "corvAsm: INFO: File <w.s> assembled with 1 error(s), 1 warning(s)\n"
                  "corvAsm: INFO: Assembled 2 files with 1 errors and 1 warnings.\n");
        EXPECT_EQ(result.status, 1);
        ASSERT_TRUE(folder.exists(c.errorFile)) << c.errorFile;
        EXPECT_EQ(folder.read(c.errorFile), "corvAsm: ERROR: \"bad\" in file <w.s> at line 3\n");
    }
}

TEST(DriverCommandLine, ErrorFileAlsoReceivesTheCommandLineError) {
    TempFolder folder;
    // The bad switch comes first on purpose: its error must reach the error file although -err is
    // named only after it.
    RunResult result = runAssembler({"-x", "-err"}, folder.path());
    const std::string error =
        "corvAsm: ERROR: Invalid command line specifier: -x. Please see help for available switches.\n";
    EXPECT_EQ(result.output, error);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("corvAsmError.err"), error);
}

TEST(DriverCommandLine, ASecondErrorFileSwitchIsRejected) {
    TempFolder folder;
    // The first -err stays in force and receives the error about the second, whose file is never
    // created. No a.s is written to the folder, and its absence is not reported, because the
    // rejection comes before any input is read.
    RunResult result = runAssembler({"-err", "-err:other.err", "a.s"}, folder.path());
    EXPECT_EQ(result.output, "corvAsm: ERROR: Duplicate -err specified in the command line\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("corvAsmError.err"), "corvAsm: ERROR: Duplicate -err specified in the command line\n");
    EXPECT_FALSE(folder.exists("other.err"));
}

}  // namespace
