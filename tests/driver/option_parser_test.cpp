/*
 * Checks the command line parser by handing it argument lists and comparing its return value, the
 * global options, the include paths and the exact text the logger prints. Options, include paths
 * and logger outlive a single test, so the base fixture resets them before and after each one and
 * points the logger at a string stream. Table-driven suites cover refused and duplicated switches,
 * and single tests cover values, defaults and precedence. The cases rely on two passes over the
 * arguments: chip and error file are taken in the first, the other switches and the inputs in the
 * second. A derived fixture adds a scratch directory for tests that create error files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "analyzer/code_analyzer.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "common/paths.h"
#include "diag/logger.h"
#include "driver/error_file.h"
#include "driver/option_parser.h"
#include "support/run_binary.h"

namespace {

// Expected help text, compared byte for byte with what the parser prints, so a change to the
// wording, spacing or spelling of the real help has to be repeated here.
const char* const usageLines[] = {
    "Usage: corvAsm [<options>] <inputFile> [<outputFile>]",
    "options:",
    "  -h, --help                    : Display help screen",
    "  -version, --version           : Display version string and exit",
    "  -v, --verbose                 : Display more verbose messages",
    "  -L                            : Optimize labels' address (align to 128 bits)",
    "  -err[:<fileName>]             : Output errors to a .err ASCII file",
    "  -o:<outFileName>              : Specify the output file name",
    "  -i:<includePath>              : Specify the include path",
    "  -a                            : Disable Code Analyzer",
    "  -cv:<chipVersion>             : Select chip version {cv6xxx} (replace x-es by actual chip number)",
    "  -showWarnings:<number>        : Specify max number of warnings to be printed",
    "  -nowarn[:low|<number>]        : Disable all, low risk or sopecific warnings",
    "  -noSPrefixing                 : No \"S.\" prefixing for kestav sections",
    "  -keepOutput                   : Keep output file despite errors. Correctness of such files is not guaranteed.",
    "  -noCompressedNOPs             : No NOP compression in delay slots (cv6xxx only)",
    "  -noFinalSlotCompression       : No NOP compression in the final delay slot (cv6xxx only)",
    "  -noSlotAllPromo               : Disable the SLOT_ALL promotion for labels alignment (cv6xxx only)",
    "  -g                            : Enable debug information for hand written assembly",
    "  -strictCstyleComments         : Throw error and fail assembly if non C-style comments used",
    "  -Werror[=asm|=analyzer]       : Treat (groups of) warnings as errors",
    "  If <inputFile> is -, then standard input will be used. If no -o argument is provided, then the",
    "  result will be placed in a file named -.o",
};

// Rebuilds the whole note as the logger prints it: the prefix appears once, before the first line,
// the other lines follow bare, and a single newline ends the text.
std::string usageNote() {
    std::string note = "corvAsm: NOTE: ";
    for (size_t i = 0; i < std::size(usageLines); ++i) {
        if (i != 0) note += '\n';
        note += usageLines[i];
    }
    return note + "\n";
}

class OptionParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This assigns to the global object in place, so the options reference in the fixture
        // stays valid and sees the defaults.
        asmOptions() = AsmOptions{};
        includePaths.clear();
        logger.resetForTesting();
        // The output is attached after the reset so that the reset cannot undo it.
        logger.setOutput(&out);
    }
    void TearDown() override {
        // The logger is a singleton but the stream it was given belongs to the fixture, so it is
        // reset here, while that stream still exists.
        logger.resetForTesting();
        asmOptions() = AsmOptions{};
        includePaths.clear();
    }

    // Runs the parser on the program name followed by the arguments.
    bool parse(std::initializer_list<std::string> arguments) {
        // All strings are stored before any pointer is taken, because growing the vector can move
        // them and leave earlier pointers dangling. Nothing is reset here: a second call in the
        // same test starts from the options the first one left, which several tests use on
        // purpose.
        storage.assign(1, "corvAsm");
        storage.insert(storage.end(), arguments.begin(), arguments.end());
        pointers.clear();
        for (std::string& argument : storage) pointers.push_back(argument.data());
        // The null pointer ends the list as in a real argv. The count passed below comes from
        // storage and therefore leaves it out.
        pointers.push_back(nullptr);
        return parseCommandLine(static_cast<int32_t>(storage.size()), pointers.data());
    }

    // This is a reference to the global options, so a test that assigns AsmOptions{} to it resets
    // what the parser will see next.
    AsmOptions& options = asmOptions();
    Logger& logger = Logger::instance();
    std::ostringstream out;
    // Owns the characters that pointers refers to, so it must stay unchanged until the parser has
    // returned.
    std::vector<std::string> storage;
    std::vector<char*> pointers;
};

// With no arguments the count is 1, the program name alone. The parse fails, yet the note is not
// counted as an error.
TEST_F(OptionParserTest, WithoutArgumentsPrintsTheUsageNoteAndFails) {
    EXPECT_FALSE(parse({}));
    EXPECT_EQ(out.str(), usageNote());
    EXPECT_EQ(logger.errorCount(), 0);
}

TEST_F(OptionParserTest, HelpStopsTheParseWithSuccessKeepingEarlierInputs) {
    // "-h" ends the second pass: "b.s" is not added, the unknown "-x" is not reported and "-L" has
    // no effect, while "a.s" was already stored.
    EXPECT_TRUE(parse({"a.s", "-h", "b.s", "-x", "-cv:cv6752", "-L"}));
    EXPECT_EQ(out.str(), usageNote());
    EXPECT_EQ(options.inputFiles, std::vector<std::string>{"a.s"});
    EXPECT_FALSE(options.optimizeLabels);
    // The chip is taken in the first pass, so a chip after "-h" still acts.
    EXPECT_EQ(options.chip, chipCV6752);
}

TEST_F(OptionParserTest, LongHelpSpellingPrintsTheSameNote) {
    EXPECT_TRUE(parse({"--help"}));
    EXPECT_EQ(out.str(), usageNote());
}

// Inputs are neither sorted nor checked for existence at this stage, and a lone "-" is kept as an
// input name, whereas "--" is refused as an unknown switch.
TEST_F(OptionParserTest, InputsKeepCommandLineOrderAndDashIsStandardInput) {
    EXPECT_TRUE(parse({"b.s", "-", "a.s"}));
    EXPECT_EQ(options.inputFiles, (std::vector<std::string>{"b.s", "-", "a.s"}));
    EXPECT_EQ(out.str(), "");
}

// One refused command line with the complete output expected for it. The arguments are a vector
// because their number varies from case to case.
struct RejectedCase {
    std::vector<std::string> arguments;
    std::string output;
};

// GoogleTest finds this overload by argument type, so it has to stay in the same namespace as the
// struct. It makes a failing case show its command line.
void PrintTo(const RejectedCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments) *out << argument << ' ';
}

class RejectedSwitchTest : public OptionParserTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedSwitchTest, PrintsItsMessageAndFails) {
    const RejectedCase& c = GetParam();
    // The list is built by hand because parse takes an initializer_list, which cannot be made from
    // a vector at run time. Here no null pointer follows the arguments, so the count alone bounds
    // them.
    storage.assign(1, "corvAsm");
    storage.insert(storage.end(), c.arguments.begin(), c.arguments.end());
    pointers.clear();
    for (std::string& argument : storage) pointers.push_back(argument.data());
    EXPECT_FALSE(parseCommandLine(static_cast<int32_t>(storage.size()), pointers.data()));
    EXPECT_EQ(out.str(), c.output);
}

// The message repeats the whole argument before this tail. Thus "-errors" and "-nowarnx" are
// reported as unknown switches, not as "-err" or "-nowarn" with a bad value.
const std::string invalidSpecifierTail = ". Please see help for available switches.\n";

// The cases sit on the edges of each rule. Delay slots allow 1 to 11, so 0 and 12 fail; load delay
// allows 0 to 64, so -1 and 65 fail; 2147483648 is one more than an int32_t holds. Number errors
// quote the value untouched, including its leading blank, and "%s%d" proves that it is never used
// as a format string. An empty "-showWarnings:" prints the usage note instead of an error, and
// "-I:" gets the message of "-i:".
INSTANTIATE_TEST_SUITE_P(
    Messages, RejectedSwitchTest,
    ::testing::Values(
        RejectedCase{{"-o"}, "corvAsm: ERROR: Invalid command line specifier: -o" + invalidSpecifierTail},
        RejectedCase{{"--"}, "corvAsm: ERROR: Invalid command line specifier: --" + invalidSpecifierTail},
        RejectedCase{{"a.s", "-x"}, "corvAsm: ERROR: Invalid command line specifier: -x" + invalidSpecifierTail},
        RejectedCase{{"-errors"}, "corvAsm: ERROR: Invalid command line specifier: -errors" + invalidSpecifierTail},
        RejectedCase{{"-nowarnx"},
                     "corvAsm: ERROR: Invalid command line specifier: -nowarnx" + invalidSpecifierTail},
        RejectedCase{{"-o:"},
                     "corvAsm: ERROR: Invalid output file/path specifier. Format: -o:[folder|file]\n"},
        RejectedCase{{"-Werrorx"}, "corvAsm: ERROR: Invalid -Werror switch\n"},
        RejectedCase{{"-Werror=all"}, "corvAsm: ERROR: Invalid -Werror switch\n"},
        RejectedCase{{"-i:"}, "corvAsm: ERROR: Invalid include path specifier. Format: -i:[folder]\n"},
        RejectedCase{{"-I:"}, "corvAsm: ERROR: Invalid include path specifier. Format: -i:[folder]\n"},
        RejectedCase{{"-D"},
                     "corvAsm: ERROR: Invalid symbol specifier. Format: -D<symbolName>[=<symbolValue>]\n"},
        RejectedCase{{"-D:8"},
                     "corvAsm: ERROR: Invalid symbol specifier. Format: -D<symbolName>[=<symbolValue>]\n"},
        RejectedCase{{"-D W"},
                     "corvAsm: ERROR: Invalid symbol specifier. Format: -D<symbolName>[=<symbolValue>]\n"},
        RejectedCase{{"-relocBase:zz"}, "corvAsm: ERROR: Invalid number <zz>\n"},
        RejectedCase{{"-relocBase:%s%d"}, "corvAsm: ERROR: Invalid number <%s%d>\n"},
        // A prefix with no digit and a blank inside a number make no number.
        RejectedCase{{"-relocBase:0x"}, "corvAsm: ERROR: Invalid number <0x>\n"},
        RejectedCase{{"-relocBase:-0x"}, "corvAsm: ERROR: Invalid number <-0x>\n"},
        RejectedCase{{"-relocBase: 0x"}, "corvAsm: ERROR: Invalid number < 0x>\n"},
        RejectedCase{{"-relocBase:0x:4"}, "corvAsm: ERROR: Invalid number <0x:4>\n"},
        RejectedCase{{"-relocBase:0x 10"}, "corvAsm: ERROR: Invalid number <0x 10>\n"},
        RejectedCase{{"-relocBase:0x1 0"}, "corvAsm: ERROR: Invalid number <0x1 0>\n"},
        RejectedCase{{"-relocBase:0x1 f"}, "corvAsm: ERROR: Invalid number <0x1 f>\n"},
        RejectedCase{{"-relocBase:1 1"}, "corvAsm: ERROR: Invalid number <1 1>\n"},
        RejectedCase{{"-relocBase:1\t1"}, "corvAsm: ERROR: Invalid number <1\t1>\n"},
        RejectedCase{{"-relocBase:5. 5"}, "corvAsm: ERROR: Invalid number <5. 5>\n"},
        RejectedCase{{"-relocBase:1 .5"}, "corvAsm: ERROR: Invalid number <1 .5>\n"},
        RejectedCase{{"-showWarnings:"}, usageNote()},
        RejectedCase{{"-showWarnings:-1"},
                     "corvAsm: ERROR: Invalid value of warning level. Format: -showWarnings:<number>\n"},
        RejectedCase{{"-showWarnings:2147483648"},
                     "corvAsm: ERROR: Invalid value of warning level. Format: -showWarnings:<number>\n"},
        RejectedCase{{"-showWarnings:many"},
                     "corvAsm: ERROR: Invalid value of warning level. Format: -showWarnings:<number>\n"},
        RejectedCase{{"-showWarnings:0x"},
                     "corvAsm: ERROR: Invalid value of warning level. Format: -showWarnings:<number>\n"},
        RejectedCase{{"-showWarnings:0x 10"},
                     "corvAsm: ERROR: Invalid value of warning level. Format: -showWarnings:<number>\n"},
        RejectedCase{{"-showWarnings:1 1"},
                     "corvAsm: ERROR: Invalid value of warning level. Format: -showWarnings:<number>\n"},
        RejectedCase{{"-nowarn:"},
                     "corvAsm: ERROR: Invalid -nowarn switch. Format: -nowarn[:{low|warnNumber}].\n"},
        RejectedCase{{"-nowarn:lowest"},
                     "corvAsm: ERROR: Invalid -nowarn switch. Format: -nowarn[:{low|warnNumber}].\n"},
        RejectedCase{{"-nowarn:,12"},
                     "corvAsm: ERROR: Invalid -nowarn switch. Format: -nowarn[:{low|warnNumber}].\n"},
        // A blank ends the first number of the list: "0x 10" begins with "0x".
        RejectedCase{{"-nowarn:0x"},
                     "corvAsm: ERROR: Invalid -nowarn switch. Format: -nowarn[:{low|warnNumber}].\n"},
        RejectedCase{{"-nowarn:0x 10"},
                     "corvAsm: ERROR: Invalid -nowarn switch. Format: -nowarn[:{low|warnNumber}].\n"},
        RejectedCase{{"-forceDelaySlots:12"},
                     "corvAsm: ERROR: Invalid -forceDelaySlot switch. Format: -forceDelaySlots:<delaySlots>.\n"},
        RejectedCase{{"-forceDelaySlots:0"},
                     "corvAsm: ERROR: Invalid -forceDelaySlot switch. Format: -forceDelaySlots:<delaySlots>.\n"},
        RejectedCase{{"-forceDelaySlots:5x"},
                     "corvAsm: ERROR: Invalid -forceDelaySlot switch. Format: -forceDelaySlots:<delaySlots>.\n"},
        RejectedCase{{"-forceDelaySlots:"},
                     "corvAsm: ERROR: Invalid -forceDelaySlot switch. Format: -forceDelaySlots:<delaySlots>.\n"},
        RejectedCase{{"-forceLoadDelay:"},
                     "corvAsm: ERROR: Invalid -forceLoadDelay switch. Format: -forceLoadDelay:<loadDelay>.\n"},
        RejectedCase{{"-forceLoadDelay:3 "},
                     "corvAsm: ERROR: Invalid -forceLoadDelay switch. Format: -forceLoadDelay:<loadDelay>.\n"},
        RejectedCase{{"-forceLoadDelay:65"},
                     "corvAsm: ERROR: Invalid -forceLoadDelay switch. Format: -forceLoadDelay:<loadDelay>.\n"},
        RejectedCase{{"-forceLoadDelay:-1"},
                     "corvAsm: ERROR: Invalid -forceLoadDelay switch. Format: -forceLoadDelay:<loadDelay>.\n"},
        RejectedCase{{"-forceLoadDelay:99999999999"},
                     "corvAsm: ERROR: Invalid -forceLoadDelay switch. Format: -forceLoadDelay:<loadDelay>.\n"},
        RejectedCase{{"-cv:cv6752-big"}, "corvAsm: ERROR: Invalid kestav version: big\n"},
        RejectedCase{{"-cv:cv6752-"}, "corvAsm: ERROR: Invalid kestav version: \n"},
        RejectedCase{{"-cv"}, "corvAsm: ERROR: Invalid chip version specifier. Format: -cv:{cv6xxx}\n\n"}));

// Two spellings of one switch and the message for the second. The wording differs between
// switches, so each case carries its full text.
struct DuplicateCase {
    const char* first;
    const char* second;
    const char* message;
};

void PrintTo(const DuplicateCase& c, std::ostream* out) { *out << c.first << ' ' << c.second; }

class DuplicateSwitchTest : public OptionParserTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateSwitchTest, ASecondOccurrenceIsRefused) {
    const DuplicateCase& c = GetParam();
    // An input stands between the two switches to show that they need not be neighbours to count
    // as duplicates.
    EXPECT_FALSE(parse({c.first, "a.s", c.second}));
    EXPECT_EQ(out.str(), std::string("corvAsm: ERROR: ") + c.message + "\n");
    EXPECT_EQ(logger.errorCount(), 1);
}

// "-ccwarnings" and "-ccWarnings" are one switch, so mixing them is a duplicate too, and the
// message uses the lower-case spelling.
INSTANTIATE_TEST_SUITE_P(
    Messages, DuplicateSwitchTest,
    ::testing::Values(
        DuplicateCase{"-L", "-L", "-L switch specified twice in the command line"},
        DuplicateCase{"-pp", "-pp", "Duplicate output (-pp) specified."},
        DuplicateCase{"-ccwarnings", "-ccWarnings", "Duplicate -ccwarnings command line switch"},
        DuplicateCase{"-list", "-list", "Duplicate -list command line switch"},
        DuplicateCase{"-debug", "-debug", "Duplicate -debug command line switch"},
        DuplicateCase{"-keepOutput", "-keepOutput", "Duplicate -keepOutput command line switch"},
        DuplicateCase{"-noSlotAllPromo", "-noSlotAllPromo", "Duplicate -noSlotAllPromo command line switch"},
        DuplicateCase{"-noSPrefixing", "-noSPrefixing", "Duplicate -noSPrefixing command line switch"},
        DuplicateCase{"-noCompressedNOPs", "-noCompressedNOPs",
                      "Duplicate -noCompressedNOPs command line switch"},
        DuplicateCase{"-noFinalSlotCompression", "-noFinalSlotCompression",
                      "Duplicate -noFinalSlotCompression command line switch"},
        DuplicateCase{"-g", "-g", "Duplicate -g command line switch"}));

// Counterpart of the duplicate suite: these switches may come twice without a message.
// "-showWarnings" also takes a hexadecimal value, here 0x10.
TEST_F(OptionParserTest, RepeatableSwitchesAreAccepted) {
    EXPECT_TRUE(parse({"-version", "--version", "-v", "--verbose", "-a", "-a", "-arm", "-arm", "-nowarn",
                       "-nowarn", "-strictCstyleComments", "-strictCstyleComments", "-suggest", "-suggest",
                       "-showWarnings:5", "-showWarnings:0x10", "a.s"}));
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(options.showVersion);
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.analyzerDisabled);
    EXPECT_TRUE(options.arm);
}

// Pairs a switch with a pointer to the option member it sets, so one loop can check them all.
struct FlagCase {
    const char* argument;
    bool AsmOptions::*field;
};

TEST_F(OptionParserTest, EachFlagSwitchSetsItsOption) {
    static const FlagCase flags[] = {
        {"-version", &AsmOptions::showVersion},       {"--version", &AsmOptions::showVersion},
        {"-v", &AsmOptions::verbose},                 {"--verbose", &AsmOptions::verbose},
        {"-L", &AsmOptions::optimizeLabels},          {"-pp", &AsmOptions::dumpPreprocessed},
        {"-ccwarnings", &AsmOptions::ccWarnings},     {"-ccWarnings", &AsmOptions::ccWarnings},
        {"-list", &AsmOptions::listing},              {"-a", &AsmOptions::analyzerDisabled},
        {"-debug", &AsmOptions::debug},               {"-keepOutput", &AsmOptions::keepOutput},
        {"-noSlotAllPromo", &AsmOptions::noSlotAllPromo}, {"-noSPrefixing", &AsmOptions::noSPrefixing},
        {"-noCompressedNOPs", &AsmOptions::noCompressedNops},
        {"-noFinalSlotCompression", &AsmOptions::noFinalSlotCompression},
        {"-g", &AsmOptions::debugLines},              {"-arm", &AsmOptions::arm},
    };
    for (const FlagCase& flag : flags) {
        // Several spellings share a member, such as "-v" and "--verbose". Without this reset the
        // second one would pass on the value left by the first.
        options = AsmOptions{};
        EXPECT_TRUE(parse({flag.argument})) << flag.argument;
        EXPECT_TRUE(options.*flag.field) << flag.argument;
    }
}

// Pins the values other tests start from, such as a relocBase of 200. In werror, index 0 is the
// assembler group and index 1 the analyzer group.
TEST_F(OptionParserTest, DefaultsHoldWithoutSwitches) {
    EXPECT_TRUE(parse({"a.s"}));
    EXPECT_EQ(options.chip, chipCV6392);
    EXPECT_EQ(options.chipVariant, 0);
    EXPECT_EQ(options.relocBase, 200u);
    EXPECT_EQ(options.alignment, 16u);
    EXPECT_EQ(options.werror.size(), 2u);
    EXPECT_FALSE(options.werror.at(0));
    EXPECT_FALSE(options.werror.at(1));
    EXPECT_FALSE(options.forceDelaySlots.set);
    EXPECT_FALSE(options.forceLoadDelay.set);
    EXPECT_TRUE(options.defines.empty());
    EXPECT_TRUE(includePaths.empty());
}

struct DefineCase {
    const char* argument;
    const char* name;
    const char* value;
};

// Only the first colon separates, so "-DA:b:c" defines A as "b:c". A missing or empty value
// becomes "0", an equals sign belongs to the name, and blanks inside the value are kept.
TEST_F(OptionParserTest, DefinitionsSplitAtTheFirstColon) {
    static const DefineCase cases[] = {
        {"-DWIDTH:8", "WIDTH", "8"},   {"-DWIDTH", "WIDTH", "0"},     {"-DWIDTH:", "WIDTH", "0"},
        {"-DWIDTH=8", "WIDTH=8", "0"}, {"-DA:b:c", "A", "b:c"},       {"-DS:x y", "S", "x y"},
    };
    for (const DefineCase& c : cases) {
        options = AsmOptions{};
        EXPECT_TRUE(parse({c.argument})) << c.argument;
        ASSERT_EQ(options.defines.size(), 1u) << c.argument;
        EXPECT_EQ(options.defines[0].first, c.name) << c.argument;
        EXPECT_EQ(options.defines[0].second, c.value) << c.argument;
    }
}

TEST_F(OptionParserTest, DefinitionsOfAnyLengthAreKeptWhole) {
    // These lengths would overrun or be cut by a buffer of a few thousand bytes or a 16-bit
    // length. The short definition after them shows that parsing continues correctly.
    const std::string name(5000, 'N');
    const std::string value(70000, 'v');
    EXPECT_TRUE(parse({"-D" + name + ":" + value, "-DSECOND"}));
    ASSERT_EQ(options.defines.size(), 2u);
    EXPECT_EQ(options.defines[0].first, name);
    EXPECT_EQ(options.defines[0].second, value);
    EXPECT_EQ(options.defines[1], (std::pair<std::string, std::string>{"SECOND", "0"}));
}

// Exactly one slash or backslash is dropped: "c//" becomes "c/" and "/" becomes an empty path.
// Repeated paths stay in the list, and "-I:" works like "-i:".
TEST_F(OptionParserTest, IncludePathsLoseOneTrailingSeparator) {
    EXPECT_TRUE(parse({"-i:inc/", "-i:inc", "-I:b\\", "-i:/", "-i:c//"}));
    EXPECT_EQ(includePaths, (std::vector<std::string>{"inc", "inc", "b", "", "c/"}));
}

// Unlike include paths, an output name keeps its trailing separator, so "objs/" is stored as
// written.
TEST_F(OptionParserTest, OutputSwitchesAppendInOrder) {
    EXPECT_TRUE(parse({"-o:x.o", "a.s", "-o:objs/"}));
    EXPECT_EQ(options.outputFiles, (std::vector<std::string>{"x.o", "objs/"}));
}

// The two flags are the expected states of the assembler and analyzer groups after all the
// arguments have been read.
struct WerrorCase {
    std::vector<std::string> arguments;
    bool assembler;
    bool analyzer;
};

// The plain switch turns on both groups, a named one leaves the other group alone, and naming both
// in turn adds up. "asmx" selects the assembler group just as "asm" does.
TEST_F(OptionParserTest, WerrorSelectsItsGroups) {
    const WerrorCase cases[] = {
        {{"-Werror"}, true, true},
        {{"-Werror=asm"}, true, false},
        {{"-Werror=asmx"}, true, false},
        {{"-Werror=analyzer"}, false, true},
        {{"-Werror=asm", "-Werror=analyzer"}, true, true},
    };
    for (const WerrorCase& c : cases) {
        // The groups add up across switches, so leftovers from the previous case would hide a
        // group that was wrongly left off or turned on.
        options = AsmOptions{};
        storage.assign(1, "corvAsm");
        storage.insert(storage.end(), c.arguments.begin(), c.arguments.end());
        pointers.clear();
        for (std::string& argument : storage) pointers.push_back(argument.data());
        EXPECT_TRUE(parseCommandLine(static_cast<int32_t>(storage.size()), pointers.data())) << c.arguments[0];
        EXPECT_EQ(options.werror.at(0), c.assembler) << c.arguments[0];
        EXPECT_EQ(options.werror.at(1), c.analyzer) << c.arguments[0];
    }
}

TEST_F(OptionParserTest, RelocBaseReadsNumbersAndIgnoresAnEmptyValue) {
    // This has to be the first parse: the empty value leaves relocBase untouched, which shows only
    // while it still holds the default 200.
    EXPECT_TRUE(parse({"-relocBase:"}));
    EXPECT_EQ(options.relocBase, 200u);
    EXPECT_TRUE(parse({"-relocBase:0x10"}));
    EXPECT_EQ(options.relocBase, 16u);
    // The last switch wins: 7 is replaced by binary 101, which is 5.
    EXPECT_TRUE(parse({"-relocBase:7", "-relocBase:0b101"}));
    EXPECT_EQ(options.relocBase, 5u);
}

TEST_F(OptionParserTest, ForcedDelaySlotsAcceptOneToEleven) {
    EXPECT_TRUE(parse({"-forceDelaySlots:11"}));
    EXPECT_TRUE(options.forceDelaySlots.set);
    EXPECT_EQ(options.forceDelaySlots.count, 11);
    // A leading blank and a plus sign are accepted, while the refused cases show that trailing
    // text is not. The lower limit replaces the 11 from the parse before.
    EXPECT_TRUE(parse({"-forceDelaySlots: +1"}));
    EXPECT_EQ(options.forceDelaySlots.count, 1);
}

TEST_F(OptionParserTest, ForcedLoadDelayAcceptsWhatTheAnalyzerCanModel) {
    // Zero is a valid delay, so the separate set flag is what tells "-forceLoadDelay:0" from no
    // switch at all.
    EXPECT_TRUE(parse({"-forceLoadDelay:0"}));
    EXPECT_TRUE(options.forceLoadDelay.set);
    EXPECT_EQ(options.forceLoadDelay.cycles, 0u);
    EXPECT_TRUE(parse({"-forceLoadDelay:7", "-forceLoadDelay:64"}));
    EXPECT_EQ(options.forceLoadDelay.cycles, 64u);
}

TEST_F(OptionParserTest, NowarnNumbersDisableOnlyTheFirstToken) {
    // Only the text up to the first comma or blank is read as a number: "12,13" gives 12 and "0x1E
    // 40" gives 30. The word low is matched in either case and adds no number to the set.
    EXPECT_TRUE(parse({"-nowarn:12,13", "-nowarn:LOW", "-nowarn:low", "-nowarn:0x1E 40"}));
    EXPECT_EQ(logger.cmdDisabledWarnings, (std::unordered_set<int32_t>{12, 30}));
    EXPECT_EQ(out.str(), "");
}

// The deprecated switch would raise warning 42. Once that number is disabled, the warning is
// neither printed nor counted.
TEST_F(OptionParserTest, CommandLineDisabledWarningIsNotPrinted) {
    EXPECT_TRUE(parse({"-nowarn:42", "-no6thSlotCompression"}));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(logger.warningCount(), 0);
}

TEST_F(OptionParserTest, OldFinalSlotSpellingWarnsAndCounts) {
    EXPECT_TRUE(parse({"-no6thSlotCompression", "a.s"}));
    EXPECT_TRUE(options.noFinalSlotCompression);
    EXPECT_EQ(out.str(),
              "corvAsm: WARNING 42: Deprecated command line switch -no6thSlotCompression. "
              "Use -noFinalSlotCompression instead.\n");
    EXPECT_EQ(logger.warningCount(), 1);
}

// Both spellings set the same option, so the second is refused under the new name. The deprecation
// warning has been printed by then and keeps its own count.
TEST_F(OptionParserTest, MixingTheTwoFinalSlotSpellingsIsADuplicate) {
    EXPECT_FALSE(parse({"-no6thSlotCompression", "-noFinalSlotCompression"}));
    EXPECT_EQ(out.str(),
              "corvAsm: WARNING 42: Deprecated command line switch -no6thSlotCompression. "
              "Use -noFinalSlotCompression instead.\n"
              "corvAsm: ERROR: Duplicate -noFinalSlotCompression command line switch\n");
    EXPECT_EQ(logger.warningCount(), 1);
    EXPECT_EQ(logger.errorCount(), 1);
}

// The expected chip and variant for one switch; the variant is 1 for the "nn" suffix and 0 for
// "classic" or no suffix.
struct ChipCase {
    const char* argument;
    ChipDescriptor chip;
    int32_t variant;
};

// Keywords and suffixes ignore case, and "ombrith" is another name for cv6752. An empty or unknown
// chip name quietly gives chipNone, in contrast to an unknown suffix, which the refused cases
// report as an error.
TEST_F(OptionParserTest, ChipKeywordsAndVariants) {
    static const ChipCase cases[] = {
        {"-cv:cv6752-NN", chipCV6752, 1},   {"-cv:cv6752-classic", chipCV6752, 0},
        {"-cv:ombrith", chipCV6752, 0},     {"-cv:OMBRITH-nn", chipCV6752, 1},
        {"-cv:cv6712", chipCV6712, 0},      {"-cv:", chipNone, 0},
        {"-cvx", chipNone, 0},              {"-cv:cv6392x", chipNone, 0},
        {"-cv=cv6322", chipCV6322, 0},
    };
    for (const ChipCase& c : cases) {
        // A later chip switch does not clear the variant, so without this reset the 1 from
        // "cv6752-NN" would carry over into the cases that expect 0.
        options = AsmOptions{};
        EXPECT_TRUE(parse({c.argument})) << c.argument;
        EXPECT_EQ(options.chip, c.chip) << c.argument;
        EXPECT_EQ(options.chipVariant, c.variant) << c.argument;
    }
    EXPECT_EQ(out.str(), "");
}

// The second switch names no suffix, so it replaces the chip alone and the variant 1 set by "-nn"
// stays.
TEST_F(OptionParserTest, ALaterChipOverridesAnEarlierOneButKeepsTheVariant) {
    EXPECT_TRUE(parse({"-cv:cv6752-nn", "a.s", "-cv:cv6392"}));
    EXPECT_EQ(options.chip, chipCV6392);
    EXPECT_EQ(options.chipVariant, 1);
}

TEST_F(OptionParserTest, TheChipIsFinalBeforeSecondPassErrors) {
    // "-x" fails the second pass, but the chip named after it was already stored in the first.
    EXPECT_FALSE(parse({"-x", "-cv:cv6712"}));
    EXPECT_EQ(options.chip, chipCV6712);
}

TEST_F(OptionParserTest, SuggestReachesTheAnalyzerOnceTheLineIsRead) {
    EXPECT_TRUE(parse({"-suggest", "-forceLoadDelay:3"}));
    // Bit 0 of the analyzer flags stands for the suggestions. It is read after the parse, so the
    // later "-forceLoadDelay" must not disturb it.
    EXPECT_NE(CodeAnalyzer::flagsOf(asmOptions()) & 1u, 0u);
    EXPECT_EQ(options.forceLoadDelay.cycles, 3u);
}

// Runs each test inside its own temporary directory, so relative error file names land there and
// not in the directory the tests were started from.
class ErrorFileSwitchTest : public OptionParserTest {
protected:
    void SetUp() override {
        OptionParserTest::SetUp();
        // The process id and test name together keep test processes that run at the same time out
        // of each other's directory.
        directory = std::filesystem::temp_directory_path() /
                    ("corvasm_options_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        // The old working directory must be saved before the change, since TearDown returns to it.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(directory);
    }
    void TearDown() override {
        // SetUp is undone in reverse: the logger lets go of its state first, then the process
        // leaves the directory, and only then is the directory removed.
        logger.resetForTesting();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(directory);
        OptionParserTest::TearDown();
    }

    // What the run does with the error file the parser named: it opens it
    // once the outputs are checked, and puts it in place at the end.
    void openAndFinishErrorFile() {
        openRequestedErrorFile(options);
        finishErrorFile(options, 0);
    }

    std::filesystem::path directory;
    std::filesystem::path previous;
};

TEST_F(ErrorFileSwitchTest, BareSwitchAndEmptyNameOpenTheDefaultFile) {
    EXPECT_TRUE(parse({"-err", "a.s"}));
    EXPECT_TRUE(logger.errorFileRequested());
    openAndFinishErrorFile();
    EXPECT_TRUE(std::filesystem::exists(directory / "corvAsmError.err"));

    // The logger remembers that an error file was requested, so without this reset the second
    // "-err" would count as a duplicate. The old file is removed so that the last check can only
    // see a new one.
    logger.resetForTesting();
    std::filesystem::remove(directory / "corvAsmError.err");
    EXPECT_TRUE(parse({"a.s", "-err:"}));
    openAndFinishErrorFile();
    EXPECT_TRUE(std::filesystem::exists(directory / "corvAsmError.err"));
}

// The parser only names the file: nothing is created before the run knows
// that the file overwrites none of its inputs.
TEST_F(ErrorFileSwitchTest, ParsingCreatesNoFile) {
    EXPECT_TRUE(parse({"-err:run.err", "a.s"}));
    EXPECT_FALSE(logger.errorFile.is_open());
    EXPECT_FALSE(std::filesystem::exists(directory / "run.err"));
}

// The error arises during the parse, before the file is opened, so the logger has to keep the line
// and write it to the file later. "-err" is honoured even though it follows the bad switch.
TEST_F(ErrorFileSwitchTest, SecondPassErrorsReachTheFileOpenedInTheFirstPass) {
    EXPECT_FALSE(parse({"-bogus", "-err:run.err"}));
    openAndFinishErrorFile();
    const std::string line = "corvAsm: ERROR: Invalid command line specifier: -bogus" + invalidSpecifierTail;
    EXPECT_EQ(out.str(), line);
    EXPECT_EQ(readWholeFile(directory / "run.err"), line);
}

// The first name stays in force, so the complaint about the second switch lands in "one.err" and
// "two.err" is never created.
TEST_F(ErrorFileSwitchTest, ASecondErrorFileSwitchIsADuplicate) {
    EXPECT_FALSE(parse({"-err:one.err", "-err:two.err"}));
    openAndFinishErrorFile();
    EXPECT_EQ(out.str(), "corvAsm: ERROR: Duplicate -err specified in the command line\n");
    EXPECT_EQ(readWholeFile(directory / "one.err"), "corvAsm: ERROR: Duplicate -err specified in the command line\n");
    EXPECT_FALSE(std::filesystem::exists(directory / "two.err"));
}

// The parser merely records the name, so it succeeds. The missing directory shows up when the file
// is opened, and the failure is then counted as one error.
TEST_F(ErrorFileSwitchTest, AnUncreatableErrorFileIsReportedButTheParseGoesOn) {
    EXPECT_TRUE(parse({"-err:no/such/dir/x.err", "a.s"}));
    openAndFinishErrorFile();
    EXPECT_EQ(out.str(), "corvAsm: ERROR: Cannot create the <no/such/dir/x.err> file\n");
    EXPECT_EQ(logger.errorCount(), 1);
    EXPECT_EQ(options.inputFiles, std::vector<std::string>{"a.s"});
}

// Tests the decimal reader directly, without the fixture, as it needs no options or logger.
// Leading blanks and a sign are allowed, but the digits must reach the end of the text, so "5 "
// and "0x10" are refused.
TEST(SwitchDecimal, ReadsSignedDecimalsThatEndTheText) {
    struct Case {
        const char* text;
        bool accepted;
        int32_t value;
    };
    // The table covers both ends of the int32_t range. The smallest value is written as a
    // subtraction because 2147483648 does not fit an int before the minus sign applies.
    static const Case cases[] = {
        {"11", true, 11},          {" 7", true, 7},           {"+3", true, 3},
        {"-4", true, -4},          {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},  {"", false, 0},            {"x", false, 0},
        {"5x", false, 0},          {"5 ", false, 0},          {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(parseSwitchDecimal(c.text, value), c.accepted) << c.text;
        // The value is compared for accepted texts only; the 0 in the refused rows is a filler,
        // not a promise about the output argument.
        if (c.accepted) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
