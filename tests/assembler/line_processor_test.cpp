// The pass itself: which lines it drops, the evaluation of parenthesised
// groups, .abort, the listing depth, the "-g" rows and the label-alignment
// look-ahead.

#include "line_processor_fixture.h"
#include "support/line_row_lists.h"

TEST_F(LineProcessorTest, SemicolonOutsideQuotesDropsTheLine) {
    const ElfImage elf = assemble(".data\n.byte 1 ; one\n.ascii \"a;b\"\n.byte 2;\n");
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{'a', ';', 'b'}));
    EXPECT_NE(logged().find(errorAt("Non C-Style comment used", 2)), std::string::npos) << logged();
    EXPECT_NE(logged().find(errorAt("Non C-Style comment used", 4)), std::string::npos) << logged();
    EXPECT_EQ(errors(), 2);
}

// After a .loc the comment is reported where the compiler's source has it.
TEST_F(LineProcessorTest, SemicolonIsReportedAtTheCSourceLine) {
    // The .loc line, not the position in t.s, supplies the reported place, and the directory and
    // name from .file are joined with a backslash. The second case has nothing after the semicolon
    // and is still an error.
    pass(".file 1 \"src/a.c\"\n.file 2 \"b.c\"\n.code\n.loc 1 42 0\nNOP ; x\n.loc 2 7 0\nNOP ;\n");
    EXPECT_NE(logged().find(errorAt("Non C-Style comment used", 42, "src\\a.c")), std::string::npos) << logged();
    EXPECT_NE(logged().find(errorAt("Non C-Style comment used", 7, "b.c")), std::string::npos) << logged();
}

TEST_F(LineProcessorTest, EmptySourceMakesNoRowsAndSucceeds) {
    EXPECT_EQ(pass(""), FileEnd::LAST_LINE);
    EXPECT_TRUE(objectFile().locRows.empty());
    EXPECT_TRUE(processor->lineRows.empty());
    EXPECT_EQ(logged(), "");
}

// Six lines go in and one is left: the .abort line itself is consumed, and the .byte 2 behind it
// stays in the list. The procedure was opened in .code but the pass stops in .data, and here no
// warning 29 is expected, unlike in the next test.
TEST_F(LineProcessorTest, AbortStopsThePassAndLeavesTheRest) {
    EXPECT_EQ(pass(".code\n.cfi_startproc\n.data\n.byte 1\n.abort\n.byte 2\n"), FileEnd::ABORTED);
    EXPECT_EQ(sourceFile->lines.size(), 1u);
    EXPECT_EQ(logged(), "corvAsm: ERROR: Aborting assembly in file <t.s> at line 5\n");
    // An aborted pass can still be finished into an object, which holds the byte stored before the
    // .abort.
    const ElfImage elf = finish();
    EXPECT_EQ(elf.section("S.data")->data, Bytes{1});
}

TEST_F(LineProcessorTest, AbortStillChecksTheOpenProcedure) {
    EXPECT_EQ(pass(".code\n.cfi_startproc\nNOP\n.abort\n"), FileEnd::ABORTED);
    EXPECT_EQ(logged(),
              "corvAsm: ERROR: Aborting assembly in file <t.s> at line 4\ncorvAsm: WARNING 29: Missing .cfi_endproc\n");
    ASSERT_EQ(objectFile().cfi.fdes.size(), 1u);
    EXPECT_EQ(objectFile().cfi.fdes[0].addressRange, 1u);
}

TEST_F(LineProcessorTest, NolistNeedsAListBeforeIt) {
    pass(".nolist\n.list\n.nolist\n.nolist\n");
    EXPECT_EQ(logged(), errorAt(".nolist exceeded the number of .list", 1) +
                            errorAt(".nolist exceeded the number of .list", 4));
}

// The listing option counts as one .list given beforehand, which the first .nolist uses up. It
// must be set before the pass starts.
TEST_F(LineProcessorTest, ListSwitchAllowsOneNolist) {
    asmOptions().listing = true;
    pass(".nolist\n.nolist\n");
    EXPECT_EQ(logged(), errorAt(".nolist exceeded the number of .list", 2));
}

// A name that is declared global and hidden but not defined gets no entry in the symbol table.
TEST_F(LineProcessorTest, DirectivesWithoutEffectSayNothing) {
    const ElfImage elf = assemble("# 1 \"x.c\"\n.global main\n.hidden main\n.cfi_sections .debug_frame\n.end\n");
    EXPECT_EQ(logged(), "");
    EXPECT_EQ(elf.symbol("main"), nullptr);
}

// The empty pass is there to build the processor, which exists only after pass(). The caller
// learns of the refusal from the return value alone.
TEST_F(LineProcessorTest, UnknownDirectiveWordIsRefusedSilently) {
    pass("");
    EXPECT_EQ(processor->processLine(AsmLine(".nosuchthing 1", 1, "t.s")), LINE_ERROR);
    EXPECT_EQ(logged(), "");
}

// The parameter pairs a statement with the text expected after its groups are evaluated.
class EvaluateGroupsTest : public LineProcessorTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(EvaluateGroupsTest, ReplacesEachTopLevelGroupByItsValue) {
    pass("");
    EXPECT_EQ(processor->evaluateGroups(AsmLine(GetParam().first, 3, "t.s")), GetParam().second);
}

// Nested parentheses belong to their outer group: (2*(3+1)) becomes 8 in one replacement. A
// negative result is written with its sign, as in (0-5) giving -5.
INSTANTIATE_TEST_SUITE_P(Statements, EvaluateGroupsTest,
                         ::testing::Values(std::make_pair("IAU.ADD I1, I2, (1+2)", "IAU.ADD I1, I2, 3"),
                                           std::make_pair("X (2*(3+1)) Y (1) Z", "X 8 Y 1 Z"),
                                           std::make_pair("X (0-5)", "X -5"),
                                           std::make_pair("no groups", "no groups")));

// An empty result stands for a statement that is to be dropped, in contrast to the failing group
// below, which leaves the text in place.
TEST_F(LineProcessorTest, UnclosedGroupDropsTheStatementWithAnError) {
    pass("");
    EXPECT_EQ(processor->evaluateGroups(AsmLine("A (1+2", 3, "t.s")), "");
    EXPECT_EQ(errors(), 1) << logged();
}

TEST_F(LineProcessorTest, FailingGroupIsKeptAsWritten) {
    pass("");
    EXPECT_EQ(processor->evaluateGroups(AsmLine("A (1/0) B", 3, "t.s")), "A (1/0) B");
    EXPECT_EQ(errors(), 1) << logged();
}

TEST_F(LineProcessorTest, ParenthesisedOperandReachesTheAssemblerAsItsValue) {
    const Bytes direct = sectionBytes(".code\nIAU.ADD I1, I2, 6\n", "S.text");
    // A second assembly in one test needs fresh object state and a fresh folder, hence the extra
    // pair of calls. The first result is a copy of the bytes and outlives them.
    TearDown();
    SetUp();
    EXPECT_EQ(sectionBytes(".code\nIAU.ADD I1, I2, (2*3)\n", "S.text"), direct) << logged();
    EXPECT_EQ(errors(), 0) << logged();
}

// "-g": two rows for the first code line (line 1 and its own line), then one
// per code line at the address of its bundle; continuation and data lines
// add none.
TEST_F(LineProcessorTest, DebugLinesRowsForHandWrittenCode) {
    asmOptions().debugLines = true;
    pass(".code\nNOP\nIAU.ADD I1, I2, I3\n|| SAU.ADD.i32 I4, I5, I6\n.data\n.byte 1\n.code\nNOP\n");
    EXPECT_EQ(errors(), 0) << logged();
    const std::vector<LineRow> rows = rowListOf(processor->lineRows);
    ASSERT_EQ(rows.size(), 4u);
    const uint32_t expectedLines[] = {1, 2, 3, 8};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].file, 1u) << i;
        EXPECT_EQ(rows[i].line, expectedLines[i]) << i;
        EXPECT_EQ(rows[i].section, rows[0].section) << i;
    }
    EXPECT_EQ(rows[0].address, 0u);
    EXPECT_EQ(rows[1].address, 0u);
    EXPECT_EQ(rows[2].address, 1u);
    // The section entered again goes on at its end: the last NOP's bundle.
    const ElfImage elf = finish();
    // The last NOP takes one byte, so its bundle starts one byte before the end of the section.
    EXPECT_EQ(rows[3].address, elf.section("S.text")->size - 1);
}

// Numbers start at 1 in the order the files were added. A leading ./ makes no difference, but the
// directory has to match: a.inc without inc/ is not found.
TEST_F(LineProcessorTest, DebugFileNumberMatchesNameAndDirectory) {
    FileTable files;
    files.addSource("", "t.s");
    files.addSource("inc", "a.inc");
    EXPECT_EQ(findDebugFileNumber(files, "t.s"), 1u);
    EXPECT_EQ(findDebugFileNumber(files, "./t.s"), 1u);
    EXPECT_EQ(findDebugFileNumber(files, "inc/a.inc"), 2u);
    EXPECT_EQ(findDebugFileNumber(files, "./inc/a.inc"), 2u);
    EXPECT_EQ(findDebugFileNumber(files, "a.inc"), NO_DEBUG_FILE);
    EXPECT_EQ(findDebugFileNumber(files, "other/t.s"), NO_DEBUG_FILE);
}

// The look-ahead after an instruction line: the first line that is not one
// of the directives that may stand between an instruction and its label.
struct LookAheadCase {
    // The lines after the instruction, numbered from 2 in the source built by the test.
    std::vector<const char*> following;
    bool optimizeLabels;
    bool requested;
};

class LookAheadTest : public LineProcessorTest, public ::testing::WithParamInterface<LookAheadCase> {};

// The source is filled by hand, without a pass. Its first line is the instruction itself, which
// the look-ahead has to step over.
TEST_P(LookAheadTest, RequestsAlignmentBeforeAnAlignedLabel) {
    asmOptions().optimizeLabels = GetParam().optimizeLabels;
    SourceFile source("t.s");
    source.lines.emplace_back(std::string("IAU.ADD I1, I2, I3"), 1, "t.s");
    uint32_t number = 2;
    for (const char* text : GetParam().following) source.lines.emplace_back(std::string(text), number++, "t.s");
    EXPECT_EQ(labelMustStartAligned(source), GetParam().requested);
}

// A label asks for alignment only with optimizeLabels on, while .lalign asks for it even with the
// option off and no label behind it. A section change, another instruction or the end of the lines
// ends the search with no request.
INSTANTIATE_TEST_SUITE_P(
    Lines, LookAheadTest,
    ::testing::Values(LookAheadCase{{"target:"}, true, true}, LookAheadCase{{"target:"}, false, false},
                      LookAheadCase{{".loc 1 2 0", ".word 1", ".Ltmp1:"}, true, true},
                      LookAheadCase{{".loc 1 2 0", ".lalign", "target:"}, false, true},
                      LookAheadCase{{".lalign"}, false, true},
                      LookAheadCase{{".data", "target:"}, true, false},
                      LookAheadCase{{".code", "target:"}, true, false},
                      LookAheadCase{{".debug .debug_x", "target:"}, true, false},
                      LookAheadCase{{"NOP", "target:"}, true, false},
                      LookAheadCase{{".loc 1 2 0"}, true, false}, LookAheadCase{{}, true, false}));
