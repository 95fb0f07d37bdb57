// The code version, the built-in symbols and the message directives through
// the real program: what .print writes to standard output or logs as a note,
// and which .version specifiers are accepted.

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace {

// Puts one source into the caller's temporary folder and runs the assembler on it there, handing
// back its printed output and exit status, which the tests compare with fixed text. The name is
// passed as given, so messages and __FILE_NAME__ show it relative to the folder. The folder
// belongs to the caller, so a test can add files, such as an include, before the run.
RunResult assembleSource(const TempFolder& folder, const std::string& name, const std::string& source) {
    folder.write(name, source);
    return runAssembler({name}, folder.path());
}

// One .version operand and the outcome it must have; a null version marks a row that must draw the
// error and exit status 1.
struct VersionCase {
    const char* specifier;
    const char* version;  // __CODE_VERSION__ afterwards; nullptr when refused
};

// Parts left out read as 0, and one dot may trail but not two. The first part passes with three
// digits (123) and fails with four; the second passes with two (20) and fails with three (234).
const VersionCase VERSION_CASES[] = {
    {"1.2", "1.2.0.0"},
    {"1.2.3", "1.2.3.0"},
    {"1.2.3.", "1.2.3.0"},
    {"10.20.30.4000", "10.20.30.4000"},
    {"123.4.56", "123.4.56.0"},
    {"1234.1", nullptr},
    {"1.234.5", nullptr},
    {"1..2", nullptr},
    {"1.2.3.4.5", nullptr},
    {"1.2.3..", nullptr},
    {"a.b", nullptr},
};

TEST(DirectiveVersion, AcceptsOnlyMajorMinorBuildRevision) {
    for (const VersionCase& c : VERSION_CASES) {
        TempFolder folder;
        const RunResult run =
            assembleSource(folder, "a.s", std::string(".version ") + c.specifier + "\n.print \"v\" __CODE_VERSION__\n");
        if (c.version != nullptr) {
            EXPECT_EQ(run.output, std::string("v ") + c.version + "\n") << c.specifier;
            EXPECT_EQ(run.status, 0) << c.specifier;
        } else {
            EXPECT_NE(run.output.find("corvAsm: ERROR: Invalid version specifier(Correct format M.m.b[.r]) in file "
                                      "<a.s> at line 1\n"),
                      std::string::npos)
                << c.specifier << "\n" << run.output;
            EXPECT_EQ(run.status, 1) << c.specifier;
        }
    }
}

// The parts read before a refused one stay.
TEST(DirectiveVersion, PartsBeforeTheFaultStay) {
    TempFolder folder;
    const RunResult run =
        assembleSource(folder, "a.s", ".version 4.5.6.7\n.version 1.234.5\n.print \"v\" __CODE_VERSION__\n");
    EXPECT_NE(run.output.find("v 1.5.6.7\n"), std::string::npos) << run.output;
}

TEST(DirectiveBuiltins, DateTimeIsTheLocalTimeInTheFixedFormat) {
    TempFolder folder;
    // Taken before the run, so the expected day can differ from the printed one only if midnight
    // falls between them.
    const std::time_t before = std::time(nullptr);
    const RunResult run = assembleSource(folder, "a.s", ".print \"now\" __DATE_TIME__\n.print __DATE_TIME__\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // "%a %b %e %T %Y": day and month names, the day of the month padded
    // with a blank, the time, the year.
    static const std::regex printed(
        "now ((Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
        "[ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] ([0-9]{4}))\n"
        "corvAsm: NOTE: Symbol <__DATE_TIME__> = <(Mon|Tue|Wed|Thu|Fri|Sat|Sun) [A-Z][a-z]{2} [ 123][0-9] "
        "[0-9:]{8} [0-9]{4}>\n");
    std::smatch match;
    // The match must cover the whole output. Group 1 is the full stamp of the first line and group
    // 4 its year; the second stamp is checked for shape only, as the clock may tick between the
    // two lines.
    ASSERT_TRUE(std::regex_match(run.output, match, printed)) << run.output;
    std::tm local{};
    localtime_r(&before, &local);
    char expectedStart[32];
    std::strftime(expectedStart, sizeof expectedStart, "%a %b %e", &local);
    // Ten characters cover the day name, month name and padded day, as in "Mon Jan  5"; the time
    // of day is left out because it moves on during the run.
    EXPECT_EQ(match[1].str().substr(0, 10), expectedStart) << "unless the run crossed midnight";
    EXPECT_EQ(match[4].str(), std::to_string(1900 + local.tm_year));
}

TEST(DirectiveBuiltins, FileNameLineNumberAndCodeSize) {
    TempFolder folder;
    folder.write("src/inc.s", "\n.print \"included\" __LINE_NUMBER__\n.print \"from\" __FILE_NAME__\n");
    const RunResult run = assembleSource(folder, "src/prog.s",
                                         ".code\n"
                                         ".print \"file\" __FILE_NAME__\n"
                                         "NOP\n"
                                         ".csr\n"
                                         "IAU.ADD I1, I2, I3\n"
                                         "NOP\n"
                                         ".print \"size\" __CODE_SIZE__\n"
                                         ".print \"line\" __LINE_NUMBER__\n"
                                         ".include \"inc.s\"\n"
                                         ".print __LINE_NUMBER__\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output,
              "file src/prog.s\n"
              "size 5\n"
              "line 8\n"
              "included 2\n"
              "from src/inc.s\n"
              "corvAsm: NOTE: Symbol <__LINE_NUMBER__> = <10>\n");
}

// __VERSION__ names the version and build that the banner shows.
TEST(DirectiveBuiltins, VersionMatchesTheBanner) {
    TempFolder folder;
    const RunResult banner = runAssembler({"-version"}, folder.path());
    ASSERT_EQ(banner.status, 0);
    const std::string marker = " v";
    const size_t start = banner.output.find(marker);
    ASSERT_NE(start, std::string::npos) << banner.output;
    // Runs to the end of the banner, newline included, so the comparison below needs no newline of
    // its own and requires the version to be the last thing the banner prints.
    const std::string version = banner.output.substr(start + marker.size());  // "1.4.0 Build <id>\n"
    // Searching backwards from position 0 makes this a prefix test. The number is written out
    // here, so a new release number must be changed here too.
    ASSERT_EQ(version.rfind("1.4.0 Build ", 0), 0u) << banner.output;
    const RunResult run = assembleSource(folder, "a.s", ".print \"is\" __VERSION__\n");
    EXPECT_EQ(run.output, "is " + version);
}

TEST(DirectivePrint, QuotedTextsGoToStandardOutputAndNamesToNotes) {
    TempFolder folder;
    // After a quoted text comes a blank and then the symbol's value, so the blank stays when no
    // name is given or the name is undefined. An undefined name is no error: the status is still
    // 0.
    const RunResult run = assembleSource(folder, "a.s",
                                         ".print \"hello\"\n"
                                         ".print \"tab\\there\" __LINE_NUMBER__\n"
                                         ".print \"none\" NOT_DEFINED\n"
                                         ".print not_defined\n"
                                         ".print __FILE_NAME__\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output,
              "hello \n"
              "tab\there 2\n"
              "none \n"
              "corvAsm: NOTE: Symbol <not_defined> = <>\n"
              "corvAsm: NOTE: Symbol <__FILE_NAME__> = <a.s>\n");
}

TEST(DirectiveMessages, NowarnSilencesTheListedWarningsUntilNowarnend) {
    TempFolder folder;
    const RunResult run = assembleSource(folder, "a.s",
                                         ".data\n"
                                         ".nowarn 6, 15\n"
                                         ".bss\n"
                                         ".bss\n"
                                         ".linkonce one_only\n"
                                         ".nowarnend\n"
                                         ".bss\n"
                                         ".nowarn low\n"
                                         ".nowarn\n"
                                         ".nowarnend\n"
                                         ".nowarnend\n");
    // Silenced warnings are missing from the summary's count too, which is 3.
    EXPECT_EQ(run.output,
              "corvAsm: WARNING 6: Section attribute already specified in file <a.s> at line 7\n"
              "corvAsm: WARNING 19: .NOWARN directive already in use in file <a.s> at line 9\n"
              "corvAsm: WARNING 20: .NOWARNEND has no effect in file <a.s> at line 11\n"
              "corvAsm: INFO: File <a.s> assembled successfully with 3 warning(s)\n");
}

TEST(DirectiveMessages, AbortEndsTheFileAndTheRun) {
    TempFolder folder;
    folder.write("b.s", ".data\n.byte 1\n");
    // The .err after .abort is a tripwire: its text would appear in the output if reading went on.
    folder.write("a.s", ".data\n.byte 1\n.abort\n.err \"never\"\n");
    const RunResult run = runAssembler({"a.s", "b.s"}, folder.path());
    EXPECT_NE(run.output.find("corvAsm: ERROR: Aborting assembly in file <a.s> at line 3\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("never"), std::string::npos) << run.output;
    EXPECT_FALSE(folder.exists("a.o"));
    // b.s has nothing wrong in it, so its missing object shows that the abort in a.s stopped the
    // files listed after it as well.
    EXPECT_FALSE(folder.exists("b.o"));
    EXPECT_EQ(run.status, 1);
}

}  // namespace
