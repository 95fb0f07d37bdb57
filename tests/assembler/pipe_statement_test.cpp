// Statements: splitting lines into the instructions of a pipe, continued
// pipes, labels and their checks, aliases, and the branch-size fields that
// the encoder arms through the assembler.

#include "bundle_fixture.h"

#include "analyzer/code_analyzer.h"
#include "objfile/elf_records.h"

namespace {

class PipeStatementTest : public BundleFixture {
protected:
    // Gives null when the name has no ELF symbol, which tests use to show that none was made. The
    // pointer leads into the object file's own symbol list, so look the name up again after a
    // statement that may add symbols.
    const Elf32_Sym* elfSymbol(const std::string& name) {
        const int32_t index = findElfSymbol(objectFile(), name);
        return index < 0 ? nullptr : &objectFile().elfSymbols[static_cast<size_t>(index)];
    }
};

TEST_F(PipeStatementTest, ContinuationLineJoinsThePipe) {
    // The order of writing does not set the order of the payloads or change the encoding: after
    // the two header bytes come 40 84 01 of the IAU and 40 00 00 of the BRU, the same bytes the
    // one-line spelling gives.
    program({"IAU.ADD I1, I2, I3", "|| BRU.BRA 0x10"});
    // BRU and IAU: sub-form 10 with both classes 3.
    EXPECT_EQ(assembled(), "AE 3C 40 84 01 40 00 00");
}

struct RefusedLine {
    const char* previous;  // nullptr: none
    const char* line;
    const char* message;
};

TEST_F(PipeStatementTest, RefusedLinesAddNothing) {
    static const RefusedLine cases[] = {
        {"start:", "|| IAU.ADD I1, I2, I3", "Invalid continued pipe after label"},
        {nullptr, "IAU.ADD I1, I2, I3 || || BRU.BRA 0x10", "Double pipe found"},
        {nullptr, "IAU.ADD I1, I2, I3 ||", "Line ended with <||> sequence"},
    };
    for (const RefusedLine& refused : cases) {
        SetUp();
        if (refused.previous) statement(refused.previous);
        EXPECT_EQ(statement(refused.line), STATEMENT_ERROR) << refused.line;
        // Nothing of a refused line is kept, not even the valid IAU.ADD that stands before the
        // faulty "||".
        EXPECT_EQ(assembled(), "") << refused.line;
        EXPECT_EQ(printed(), std::vector<std::string>{error(refused.message)}) << refused.line;
        TearDown();
    }
}

// A "||" at any distance into a line or a continuation line splits the same
// pipe, and two of them in a row are still found.
TEST_F(PipeStatementTest, DoublePipesAreFoundWhereverTheyFall) {
    // The padding moves the "||" through 150 successive offsets, so each position modulo 64 is met
    // at least twice. A scanner that works in blocks of up to 64 bytes therefore sees it at every
    // place in a block, including split across two.
    for (size_t blanks = 0; blanks < 150; ++blanks) {
        const std::string padding(blanks, ' ');
        SetUp();
        statement("IAU.ADD I1, I2, I3 " + padding + "|| BRU.BRA 0x10");
        EXPECT_EQ(assembled(), "AE 3C 40 84 01 40 00 00") << blanks;
        TearDown();
        SetUp();
        statement("IAU.ADD I1, I2, I3");
        statement("||" + padding + " BRU.BRA 0x10");
        EXPECT_EQ(assembled(), "AE 3C 40 84 01 40 00 00") << blanks;
        TearDown();
        SetUp();
        // The two "||" stay one blank apart while the padding moves them together, so the pair
        // also falls on both sides of a block's end.
        EXPECT_EQ(statement("IAU.ADD I1, I2, I3 " + padding + "|| || BRU.BRA 0x10"), STATEMENT_ERROR) << blanks;
        EXPECT_EQ(printed(), std::vector<std::string>{error("Double pipe found")}) << blanks;
        TearDown();
    }
}

TEST_F(PipeStatementTest, ContinuedPipeAfterADirective) {
    statement("NOP");
    // The state a directive leaves is set by hand: the pipe is flushed and the last line is marked
    // as a directive. A "||" then has no open pipe to join and must be refused, not start a new
    // one.
    assembler->flushPipe();
    assembler->lastLineKind = LAST_LINE_DIRECTIVE;
    EXPECT_EQ(statement("|| IAU.ADD I1, I2, I3"), STATEMENT_ERROR);
    EXPECT_EQ(printed(), std::vector<std::string>{error("Invalid continued pipe after preproc directive")});
}

TEST_F(PipeStatementTest, CodeLineOutsideACodeSection) {
    // Neither this section type nor the 0 used below is one of code, and both must refuse a
    // statement before anything is assembled.
    objectFile().currentSectionType = 0x80000000;
    EXPECT_EQ(statement("IAU.ADD I1, I2, I3"), STATEMENT_ERROR);
    EXPECT_EQ(printed(), std::vector<std::string>{error("Code lines inside a non .code section")});
    // The list of messages is compared whole, so the fixture starts afresh to leave the first
    // error out of the second comparison.
    SetUp();
    objectFile().currentSectionType = 0;
    EXPECT_EQ(statement("NOP"), STATEMENT_ERROR);
    EXPECT_EQ(printed(), std::vector<std::string>{error("Code lines inside a non .code section")});
}

TEST_F(PipeStatementTest, UnknownMnemonicIsDroppedAndTheRestAssembled) {
    statement("FOO.BAR I1 || IAU.ADD I1, I2, I3");
    // These are the bytes of IAU.ADD assembled alone: the unknown instruction costs an error but
    // takes no place in the bundle.
    EXPECT_EQ(assembled(), "C6 40 84 01");
    EXPECT_EQ(printed(), std::vector<std::string>{error("Invalid operation \"FOO.BAR\"")});
}

TEST_F(PipeStatementTest, LineWithVeryManyPipesDoesNotExhaustTheStack) {
    std::string line = "NOP";
    // The line splits into 200001 instructions. Splitting or releasing them with one nested call
    // for each would need as many stack frames, so both have to work by iteration.
    for (int i = 0; i < 200000; ++i) line += " || NOP";
    statement(line);
    assembled();
    // Only the first message is compared; the test is about getting through the line, not about
    // how often the NOP is reported.
    EXPECT_EQ(printed().front(), error("Invalid NOP in pipe"));
}

// --- labels ----------------------------------------------------------------------

TEST_F(PipeStatementTest, LabelRecordsItsBundleOffsetAndSymbol) {
    statement("IAU.ADD I1, I2, I3");
    statement("loop:");
    statement("NOP");
    assembled();
    auto found = assembler->labels.find("loop");
    ASSERT_NE(found, assembler->labels.end());
    // IAU.ADD alone takes 4 bytes, so the label stands at offset 4. The ELF symbol below has to
    // carry the same value, as the label table and the symbol table are filled separately.
    EXPECT_EQ(found->offset, 4u);
    EXPECT_EQ(found->line, 2u);
    // The label's own bundle (1 byte) and nothing after it yet.
    EXPECT_EQ(found->countdown, 5);
    const Elf32_Sym* symbol = elfSymbol("loop");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->st_value, 4u);
    EXPECT_EQ(symbol->st_shndx, objectFile().currentSection);
}

struct RefusedLabel {
    const char* first;
    const char* second;
    const char* message;
};

TEST_F(PipeStatementTest, LabelNamesThatCannotBeDefined) {
    static const RefusedLabel cases[] = {
        {"loop:", "loop:", "Label name already defined as label"},
        {nullptr, "IAU.ADD:", "Label name can't be a keyword"},
        {nullptr, "__LINE_NUMBER__:", "Label name already defined as symbol"},
    };
    for (const RefusedLabel& refused : cases) {
        SetUp();
        if (refused.first) statement(refused.first);
        // A refused label is reported but its statement still returns STATEMENT_OK, unlike the
        // refused code lines above, which return STATEMENT_ERROR.
        EXPECT_EQ(statement(refused.second), STATEMENT_OK);
        EXPECT_EQ(printed(), std::vector<std::string>{error(refused.message)}) << refused.second;
        TearDown();
    }
}

TEST_F(PipeStatementTest, LabelOutsideASectionHasNoSymbol) {
    objectFile().currentSectionType = 0;
    statement("lost:");
    EXPECT_EQ(printed(), std::vector<std::string>{error("Label defined outside of a section")});
    // The name is still entered among the labels in spite of the error; only the ELF symbol is
    // left out, since it would need a section to refer to.
    EXPECT_NE(assembler->labels.find("lost"), assembler->labels.end());
    EXPECT_EQ(elfSymbol("lost"), nullptr);
}

TEST_F(PipeStatementTest, FunctionEndLabelSizesTheOpenFunction) {
    fillCode(16);
    Elf32_Sym function;
    function.st_value = 16;
    // In ELF terms 0x12 is a global symbol of type function: binding 1 in the high four bits, type
    // 2 in the low four.
    function.st_info = 0x12;
    function.st_shndx = static_cast<uint16_t>(objectFile().currentSection);
    objectFile().elfSymbols.push_back(function);
    program({"IAU.ADD I1, I2, I3", "IAU.ADD I1, I2, I3", ".Lfunc_end0:"});
    // The size is the label's offset less the function's start: two instructions of 4 bytes after
    // offset 16 end at 24, and 24 - 16 = 8.
    EXPECT_EQ(objectFile().elfSymbols.back().st_size, 8u);
    EXPECT_TRUE(objectFile().functionEndPending);
}

TEST_F(PipeStatementTest, CompilerLineLabelsLeaveTheLatencyAlone) {
    // An ordinary label can be reached from elsewhere with results still under way, so it raises
    // the remaining latency to the largest in the table. A name of .Ltmp and digits alone must
    // leave the 5 untouched.
    assembler->remainingLatency = 5;
    statement(".Ltmp12:");
    EXPECT_EQ(assembler->remainingLatency, 5u);
    statement("target:");
    const AnalyzerTables tables(asmOptions().chip, asmOptions().forceLoadDelay);
    const int32_t largest = static_cast<int32_t>(tables.instrTable.maxLatency());
    // The table's maximum is signed, so a negative one is brought to 0 before the cast, which
    // would otherwise turn it into a huge unsigned number.
    EXPECT_EQ(assembler->remainingLatency, static_cast<uint32_t>(std::max(largest, 0)));
    assembler->remainingLatency = 5;
    // The trailing x makes this an ordinary label: the exemption needs digits up to the end of the
    // name, not just the .Ltmp prefix.
    statement(".Ltmp12x:");
    EXPECT_EQ(assembler->remainingLatency, static_cast<uint32_t>(std::max(largest, 0)));
}

// --- aliases -----------------------------------------------------------------------

TEST_F(PipeStatementTest, AliasWaitsForItsLabel) {
    const AsmLine aliasLine(PooledString(".alias other, target"), 3, PooledString("t.s"));
    statement("NOP");
    // The target is not defined yet, so the alias can only be remembered; the label statement
    // creates it later, with the target's offset 1 (after the one-byte NOP) and section.
    assembler->addAlias("target", "other", aliasLine);
    EXPECT_EQ(elfSymbol("other"), nullptr);
    statement("target:");
    const Elf32_Sym* alias = elfSymbol("other");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->st_value, 1u);
    EXPECT_EQ(alias->st_shndx, elfSymbol("target")->st_shndx);
    // An alias that was resolved must no longer be waiting at the end of the pass, or it would be
    // reported as unused.
    assembler->finishPass();
    EXPECT_EQ(output.str(), "");
}

TEST_F(PipeStatementTest, AliasOfAForwardReferenceWaitsForTheDefinition) {
    statement("BRU.BRA target");
    statement("NOP 6");
    assembler->flushPipe();
    // The flushed branch has already made an ELF symbol for its undefined target. Finding the name
    // is therefore not enough to resolve an alias: it must wait for the definition, or it would
    // copy a symbol without its final value and section.
    ASSERT_NE(elfSymbol("target"), nullptr);
    assembler->addAlias("target", "other", AsmLine(PooledString(".alias other, target"), 3, PooledString("t.s")));
    statement("target:");
    const Elf32_Sym* alias = elfSymbol("other");
    ASSERT_NE(alias, nullptr);
    // The branch takes 4 bytes and NOP 6 one, so the target and its alias stand at 5.
    EXPECT_EQ(alias->st_value, 5u);
    EXPECT_EQ(alias->st_shndx, elfSymbol("target")->st_shndx);
}

TEST_F(PipeStatementTest, LocalAliasBecomesAnAssemblerSymbol) {
    statement("NOP");
    statement("target:");
    assembler->addAlias("target", ".Lother", AsmLine(PooledString(".alias .Lother, target"), 3, PooledString("t.s")));
    // A name that begins with .L goes to the assembler's own symbols instead of the ELF table, and
    // it is there at once because the target is already defined.
    const uint32_t alias = findAsmSymbol(objectFile(), ".Lother");
    ASSERT_NE(alias, ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(objectFile().asmSymbols.at(alias).value, 1u);
}

TEST_F(PipeStatementTest, AliasThatNeverFindsItsSymbolIsReportedOnce) {
    assembler->addAlias("never", "other", AsmLine(PooledString(".alias other, never"), 3, PooledString("t.s")));
    assembler->finishPass();
    // The alias keeps the line it was written on, so the warning given at the end of the pass can
    // still quote its text and place.
    EXPECT_EQ(output.str(), warning(41, "Unused \".alias other, never\"") + " in file <t.s> at line 3\n");
}

// --- branch-size fields ---------------------------------------------------------

TEST_F(PipeStatementTest, JumpCountsItsDelaySlotsInItsFirstPayloadByte) {
    program({"BRU.JMP I1", "NOP 6"});
    // 16-bit payload; the count field is its top byte, bit 16 of the bundle.
    EXPECT_EQ(assembled(), "47 09 01 50");
}

TEST_F(PipeStatementTest, RepeatLoopLabelFieldStaysForTheSection) {
    statement("BRU.RPL I1, I2, loop");
    assembled();
    const std::vector<RelocationRecord>& records = objectFile().relocations.all();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, static_cast<uint32_t>(RELOC_LABEL_FIELD));
    EXPECT_EQ(records[0].symbol, "loop");
    // The position counts from the start of the section: 8 bits of bundle header, then bit 12 of
    // the payload, as this bundle is the first.
    EXPECT_EQ(records[0].bitPos, 8u + 12);
    EXPECT_EQ(records[0].width, 8u);
    // The label field is left to the relocation, so no branch-size fixup may stay armed that later
    // bundles would then fill in.
    EXPECT_EQ(assembler->branchSizeFixup().branchKind, BRANCH_NONE);
}

}  // namespace
