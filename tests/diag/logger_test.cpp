/*
 * Sends real message objects through the one shared Logger and checks what it prints, counts,
 * drops and copies to an error file. The fixture redirects the output into a string stream and
 * gives each test a temporary folder. Because the logger outlives the tests, its state is reset
 * before and after each one. The filter tests add a parameter table to the same fixture and set
 * the filters before logging, since a message is judged when it is logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "diag/logger.h"
#include "diag/messages.h"
#include "support/run_binary.h"

namespace {

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts, filters or an open error file may be left over from other code in this process
        // that used the same logger.
        logger.resetForTesting();
        logger.setOutput(&out);
        // The test's name is part of the folder name, so tests do not meet in one folder. A filter
        // case is named like "DropsWarningsByLevelAndNumberOnly/NoFilter", hence the replacement
        // below.
        std::string leaf = "corvasm_logger_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised test names hold '/', which must not nest the folder.
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        directory = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::create_directories(directory);
    }
    void TearDown() override {
        // Must precede the removal: a test may leave its error file open in the folder, and
        // Windows refuses to delete an open file.
        logger.resetForTesting();
        std::filesystem::remove_all(directory);
    }

    Logger& logger = Logger::instance();
    std::ostringstream out;
    std::filesystem::path directory;
};

// One message of each kind. The logger adds the line end itself, raw messages get no prefix, and
// only the error and the warning move a counter.
TEST_F(LoggerTest, PrintsEachMessageAsOneLineAndCountsErrorsAndWarnings) {
    logger.log(Log::MSG_ASM_ERR_INVALID_SYNTAX("main.s", 12));
    logger.log(Log::MSG_ASM_WARN_DEPRECATED_DIRECTIVE("main.s", 4, ".X"));
    logger.log(Log::MSG_ASM_INFO_DEBUG_ENABLED());
    logger.log(Log::MSG_ASM_NOTE_SYMBOL("A", "1"));
    logger.log(Log::MSG_ASM_RAW_CORVASM_VERSION("1.4.0", "b"));
    EXPECT_EQ(out.str(),
              "corvAsm: ERROR: Invalid syntax in file <main.s> at line 12\n"
              "corvAsm: WARNING 30: Deprecated directive .X in file <main.s> at line 4\n"
              "corvAsm: INFO: Debug enabled\n"
              "corvAsm: NOTE: Symbol <A> = <1>\n"
              "Corvanta Assembler (corvAsm) v1.4.0 Build b\n");
    EXPECT_EQ(logger.errorCount(), 1);
    EXPECT_EQ(logger.warningCount(), 1);
}

// setCounts replaces the values and does not add to them: after one logged error the count is 7,
// not 8.
TEST_F(LoggerTest, SetAndResetCounts) {
    logger.log(Log::MSG_ASM_ERR_NUMBER_INVALID());
    logger.setCounts(7, 5);
    EXPECT_EQ(logger.errors, 7);
    EXPECT_EQ(logger.warnings, 5);
    logger.resetCounts();
    EXPECT_EQ(logger.errorCount(), 0);
    EXPECT_EQ(logger.warningCount(), 0);
}

struct FilterCase {
    const char* what;
    // Warnings with a level below this are dropped: 1 drops level 0, 2 drops levels 0 and 1, and 0
    // drops none.
    int32_t nowarnLevel;
    int32_t srcDisabled;  // 0 for none
    int32_t cmdDisabled;  // 0 for none
    bool lowRiskPrinted;   // warning 30, level 0
    bool highRiskPrinted;  // warning 38, level 1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FilterCase. Without it a failing parameter is shown as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.what; }

class LoggerFilterTest : public LoggerTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(LoggerFilterTest, DropsWarningsByLevelAndNumberOnly) {
    const FilterCase& c = GetParam();
    logger.nowarnLevel = c.nowarnLevel;
    // Zero marks an unused column and is not passed on as a warning number.
    if (c.srcDisabled != 0) logger.disableWarningSrc(c.srcDisabled);
    if (c.cmdDisabled != 0) logger.disableWarningCmd(c.cmdDisabled);

    // One warning of each level, so that a level filter can separate them; the numbers 30 and 38
    // let the number filters do the same.
    logger.log(Log::MSG_ASM_WARN_DEPRECATED_DIRECTIVE("a.s", 1, ".x"));
    logger.log(Log::MSG_ASM_WARN_INSTRUCTION_MAY_BE_CONFLICTING("a.s", 2, "VAU.ADD", "d"));
    // A dropped warning is not counted either: NowarnLow expects 0 + 1 = 1, NowarnAll expects 0.
    const int32_t expectedWarnings = int32_t(c.lowRiskPrinted) + int32_t(c.highRiskPrinted);
    EXPECT_EQ(logger.warningCount(), expectedWarnings) << c.what;
    EXPECT_EQ(out.str().find("WARNING 30") != std::string::npos, c.lowRiskPrinted) << c.what;
    EXPECT_EQ(out.str().find("WARNING 38") != std::string::npos, c.highRiskPrinted) << c.what;

    // Errors, infos, notes and raw texts pass every filter.
    logger.log(Log::MSG_ASM_ERR_NUMBER_INVALID());
    logger.log(Log::MSG_ASM_INFO_DEBUG_ENABLED());
    logger.log(Log::MSG_ASM_NOTE_SYMBOL("a", "b"));
    logger.log(Log::MSG_ASM_RAW_SEPARATOR5());
    EXPECT_EQ(logger.errorCount(), 1) << c.what;
    EXPECT_NE(out.str().find("INFO: Debug enabled"), std::string::npos) << c.what;
    EXPECT_NE(out.str().find("NOTE: Symbol <a> = <b>"), std::string::npos) << c.what;
    // The separator's own text ends in two line ends; the third is the one the logger adds to each
    // message.
    EXPECT_NE(out.str().find("**********************\n\n\n"), std::string::npos) << c.what;
}

// Each filter is tried alone, so a failure names its cause. In the last row -1 is the warning
// number that errors, infos, notes and raw texts report, and disabling it must not silence them.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoggerFilterTest,
    ::testing::Values(FilterCase{"NoFilter", 0, 0, 0, true, true},
                      FilterCase{"NowarnLow", 1, 0, 0, false, true},
                      FilterCase{"NowarnAll", 2, 0, 0, false, false},
                      FilterCase{"SourceNowarn30", 0, 30, 0, false, true},
                      FilterCase{"CommandLineNowarn38", 0, 0, 38, true, false},
                      FilterCase{"MinusOneDisabledTouchesNoOtherKind", 0, -1, -1, true, true}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.what); });

// Two message classes share number 29, one with a file location and one without. The filter goes
// by number, so one call covers both.
TEST_F(LoggerTest, DisablingWarning29SilencesBothOfItsClasses) {
    logger.disableWarningCmd(29);
    logger.log(Log::MSG_ASM_WARN_MISSING_CFI_ENDPROC());
    logger.log(Log::MSG_ASM_WARN_MISSING_CFI_ENDPROC_FILEWARNING("a.s", 3));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(logger.warningCount(), 0);
}

// The two lists are separate: clearing the source list brings 30 back, while 27 stays off through
// the command-line list. Hence one warning is counted at the end, although two are logged after
// the clearing.
TEST_F(LoggerTest, SourceDisabledWarningsLastUntilCleared) {
    logger.disableWarningSrc(30);
    logger.disableWarningCmd(27);
    logger.log(Log::MSG_ASM_WARN_DEPRECATED_DIRECTIVE("a.s", 1, ".x"));
    EXPECT_EQ(logger.warningCount(), 0);
    logger.clearSrcDisabled();
    EXPECT_TRUE(logger.srcDisabledWarnings.empty());
    logger.log(Log::MSG_ASM_WARN_DEPRECATED_DIRECTIVE("a.s", 1, ".x"));
    logger.log(Log::MSG_ASM_WARN_INVALID_CFI_ENDPROC("a.s", 2));
    EXPECT_EQ(logger.warningCount(), 1);
    EXPECT_EQ(out.str(), "corvAsm: WARNING 30: Deprecated directive .x in file <a.s> at line 1\n");
}

// The error file gets the same full line as the output, but for errors alone; the other four kinds
// leave no trace in it.
TEST_F(LoggerTest, ErrorFileReceivesExactlyTheErrorLines) {
    const auto path = directory / "errors.err";
    logger.openErrorFile(path.string());
    ASSERT_TRUE(logger.errorFile.is_open());
    logger.log(Log::MSG_ASM_ERR_INVALID_SYNTAX("main.s", 12));
    logger.log(Log::MSG_ASM_WARN_DEPRECATED_DIRECTIVE("main.s", 4, ".X"));
    logger.log(Log::MSG_ASM_INFO_DEBUG_ENABLED());
    logger.log(Log::MSG_ASM_NOTE_SYMBOL("A", "1"));
    logger.log(Log::MSG_ASM_RAW_SEPARATOR4());
    logger.log(Log::MSG_ASM_ERR_NO_FILE_TO_ASSEMBLE());
    // Flushed per line: readable while the file is still open.
    EXPECT_EQ(readWholeFile(path),
              "corvAsm: ERROR: Invalid syntax in file <main.s> at line 12\n"
              "corvAsm: ERROR: Please specify at least one file to assemble.\n");
}

// The second call does not even create its file, so a later request cannot split the errors over
// two files.
TEST_F(LoggerTest, ASecondErrorFileLeavesTheFirstInUse) {
    const auto first = directory / "first.err";
    const auto second = directory / "second.err";
    logger.openErrorFile(first.string());
    logger.openErrorFile(second.string());
    logger.log(Log::MSG_ASM_ERR_NUMBER_INVALID());
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(readWholeFile(first), "corvAsm: ERROR: Invalid Number\n");
}

// The parent folder "missing" does not exist, and opening a file does not create folders. The
// failure is itself logged and counted as an error, and it does not use up the single opening: the
// next call with a usable path succeeds.
TEST_F(LoggerTest, AnErrorFileThatCannotBeCreatedIsReportedAndMayBeRetried) {
    const auto impossible = directory / "missing" / "e.err";
    logger.openErrorFile(impossible.string());
    EXPECT_FALSE(logger.errorFile.is_open());
    EXPECT_EQ(out.str(), "corvAsm: ERROR: Cannot create the <" + impossible.string() + "> file\n");
    EXPECT_EQ(logger.errorCount(), 1);

    const auto possible = directory / "e.err";
    logger.openErrorFile(possible.string());
    EXPECT_TRUE(logger.errorFile.is_open());
}

TEST_F(LoggerTest, OpeningTruncatesAnExistingErrorFile) {
    const auto path = directory / "old.err";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the logger opens the file.
    std::ofstream(path) << "stale content\n";
    logger.openErrorFile(path.string());
    logger.log(Log::MSG_ASM_ERR_NUMBER_INVALID());
    EXPECT_EQ(readWholeFile(path), "corvAsm: ERROR: Invalid Number\n");
}

}  // namespace

