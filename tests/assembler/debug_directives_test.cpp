// .file, .loc and the call-frame directives through the whole pass: the file
// table, the line rows, the frame descriptions' instruction bytes, and the
// DWARF sections as the system's debug-information readers decode them.

#include "line_processor_fixture.h"

namespace {

// Each copy gets its own newline, so the result can be placed directly between other source lines.
std::string repeatLine(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\n";
    return text;
}

}  // namespace

TEST_F(LineProcessorTest, FileEntriesAndTheirSymbols) {
    // The first line gives no file number. The third names the same file with number 1, after
    // number 2 has been entered.
    pass(".file \"src/b.c\"\n.file 2 \"lib/c.c\"\n.file 1 \"src/b.c\"\n");
    const ObjectFile& object = objectFile();
    const FileTable& table = object.locFiles;
    // Two entries remain from three directives. The unnumbered one is gone and its replacement
    // stands at the end, which is why lib/c.c comes first.
    ASSERT_EQ(object.locFiles.files.size(), 2u);
    EXPECT_EQ(table.nameOf(table.files[0]), "c.c");
    EXPECT_EQ(table.dirOf(table.files[0]), "lib");
    EXPECT_EQ(object.locFiles.files[0].fileNumber, 2u);
    EXPECT_EQ(object.locFiles.files[0].dirIndex, 2u);
    // The numbered entry replaces the unnumbered one of the same file.
    EXPECT_EQ(table.nameOf(table.files[1]), "b.c");
    EXPECT_EQ(table.dirOf(table.files[1]), "src");
    EXPECT_EQ(object.locFiles.files[1].fileNumber, 1u);
    EXPECT_EQ(object.locFiles.files[1].dirIndex, 1u);
    // Directories keep the order of first use, and the entries count them from 1: src is 1 and lib
    // is 2, although the src entry now comes second in the file list.
    EXPECT_EQ(object.locFiles.dirs, (std::vector<std::string>{"src", "lib"}));
    const ElfImage elf = finish();
    ASSERT_NE(elf.symbol("src/b.c"), nullptr);
    // In ELF, type 4 is a file symbol and section index 0xFFF1 marks an absolute value, one tied
    // to no section. The symbol keeps the path as written, while the table splits it into
    // directory and name.
    EXPECT_EQ(elf.symbol("src/b.c")->type(), 4);
    EXPECT_EQ(elf.symbol("src/b.c")->shndx, 0xFFF1);
    EXPECT_NE(elf.symbol("lib/c.c"), nullptr);
    EXPECT_EQ(errors(), 0) << logged();
}

TEST_F(LineProcessorTest, LocRowsCarryFlagsAndTheFunctionStart) {
    pass(".file 1 \"a.c\"\n.code\n.Lfunc_begin0:\n.loc 1 10 5 prologue_end\nNOP\n.loc 1 11 0 is_stmt 0\nNOP\n"
         ".loc 1 12 basic_block\n.loc 1 13 2 epilogue_begin isa 3 discriminator 4\nNOP\n.loc 1 14 0 is_stmt 1\n"
         "NOP\n");
    const std::vector<LineRow>& rows = objectFile().locRows;
    ASSERT_EQ(rows.size(), 5u) << logged();
    EXPECT_EQ(rows[0].line, 1u);  // the initial row
    EXPECT_EQ(rows[1].line, 10u);
    EXPECT_EQ(rows[1].column, 5u);
    EXPECT_EQ(rows[1].address, 0u);
    EXPECT_EQ(rows[1].flags, LINE_FLAG_PROLOGUE_END);
    // Only the first row after the function's label carries a symbol, and rows[2] below has none.
    // Later rows of the function can be placed by their distance from it.
    EXPECT_EQ(rows[1].hasSymbol, 1);
    EXPECT_EQ(rows[1].symbolIsAsm, 1);
    EXPECT_EQ(rows[1].section, static_cast<uint32_t>(objectFile().currentSection));
    // "is_stmt 0" turns the statement flag off.
    EXPECT_EQ(rows[2].line, 11u);
    EXPECT_EQ(rows[2].address, 1u);
    // One flag says that is_stmt was given and the other that its value was 0. The last row, with
    // "is_stmt 1", has only the first, so it can be told from a row that does not mention is_stmt.
    EXPECT_EQ(rows[2].flags, LINE_FLAG_STMT_GIVEN | LINE_FLAG_NOT_STMT);
    EXPECT_EQ(rows[2].hasSymbol, 0);
    // Two rows without code between them: the second replaces the first and
    // keeps both rows' flags.
    EXPECT_EQ(rows[3].line, 13u);
    EXPECT_EQ(rows[3].address, 2u);
    EXPECT_EQ(rows[3].flags, LINE_FLAG_BASIC_BLOCK | LINE_FLAG_EPILOGUE_BEGIN);
    EXPECT_EQ(rows[3].isa, 3u);
    EXPECT_EQ(rows[3].discriminator, 4u);
    EXPECT_EQ(rows[4].flags, LINE_FLAG_STMT_GIVEN);
    EXPECT_EQ(errors(), 0) << logged();
}

TEST_F(LineProcessorTest, LocAfterFunctionEndEndsTheSequenceOnce) {
    pass(".file 1 \"a.c\"\n.code\n.loc 1 3 0\nNOP\n.Lfunc_end0:\n.loc 1 4 0\nNOP\n.loc 1 5 0\nNOP\n");
    const std::vector<LineRow>& rows = objectFile().locRows;
    ASSERT_EQ(rows.size(), 4u) << logged();
    EXPECT_EQ(rows[2].line, 4u);
    // Only the one bit is compared, so other flags on the row would not fail the test.
    EXPECT_EQ(rows[2].flags & LINE_FLAG_END_SEQUENCE, LINE_FLAG_END_SEQUENCE);
    EXPECT_EQ(rows[3].flags & LINE_FLAG_END_SEQUENCE, 0u);
}

// The fields of .loc are read in place: separators of any mix, numbers in
// every form the number reader knows, and a column that may be left out.
struct LocFieldCase {
    const char* loc;
    uint32_t line;
    uint32_t column;
};

class LocFieldTest : public LineProcessorTest, public ::testing::WithParamInterface<LocFieldCase> {};

TEST_P(LocFieldTest, ReadsLineAndColumn) {
    // A .loc only prepares a row, and the code after it puts the row into the table. Without the
    // NOP there would be no second row to look at.
    pass(std::string(".file 1 \"a.c\"\n.code\n") + GetParam().loc + "\nNOP\n");
    const std::vector<LineRow>& rows = objectFile().locRows;
    // The initial row and the one under test. The check must stop the test, because rows[1] is
    // read next.
    ASSERT_EQ(rows.size(), 2u) << GetParam().loc << "\n" << logged();
    EXPECT_EQ(rows[1].line, GetParam().line) << GetParam().loc;
    EXPECT_EQ(rows[1].column, GetParam().column) << GetParam().loc;
    EXPECT_EQ(errors(), 0) << logged();
}

// Leading zeros do not make a number octal: 007 is 7 and 08 is 8, not a bad digit. A sign may
// follow the binary prefix, so 0b+101 is 5. 4294967295 is the largest line a row can hold, in
// decimal and in hexadecimal alike. A column that is left out reads as 0, also where a
// sub-directive stands in its place.
INSTANTIATE_TEST_SUITE_P(
    Fields, LocFieldTest,
    ::testing::Values(LocFieldCase{".loc 1 12 34", 12, 34}, LocFieldCase{".loc 1,12,34", 12, 34},
                      LocFieldCase{".loc   1 , 12 , 34 ", 12, 34}, LocFieldCase{".loc 1 0x10 0x2", 16, 2},
                      LocFieldCase{".loc 1 999999999 1", 999999999, 1},
                      LocFieldCase{".loc 1 4294967295 1", 4294967295u, 1}, LocFieldCase{".loc 1 007 08", 7, 8},
                      LocFieldCase{".loc 1 0xFFFFFFFF 1", 4294967295u, 1}, LocFieldCase{".loc 1 0b+101 2", 5, 2},
                      // A column that is no number is left for the sub-directives.
                      LocFieldCase{".loc 1 5 prologue_end", 5, 0}, LocFieldCase{".loc 1 6", 6, 0}));

// A complete source and the warning or error line that must appear in the log, built with its line
// number by warningAt or errorAt.
struct RefusedDebugLine {
    const char* source;
    std::string message;
};

class DebugRefusedTest : public LineProcessorTest, public ::testing::WithParamInterface<RefusedDebugLine> {};

TEST_P(DebugRefusedTest, ReportsAndPreparesNoRow) {
    pass(GetParam().source);
    EXPECT_NE(logged().find(GetParam().message), std::string::npos) << GetParam().source << "\n" << logged();
    // Only the initial row: the refused .loc prepared nothing.
    EXPECT_LE(objectFile().locRows.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DebugRefusedTest,
    ::testing::Values(
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 0\n.byte\n", warningAt(33, "Invalid line number in .loc directive", 2)},
        RefusedDebugLine{".loc 1 5\n.byte\n", errorAt("File number not defined in a .file directive", 1)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 2 5\n.byte\n", errorAt("Invalid file number for .file - out of range", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 5 0 is_stmt 2\n.byte\n",
                         errorAt("Value must be an unsigned integer for (.loc) isa argument", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 5 0 isa -1\n.byte\n",
                         errorAt("Value must be an unsigned integer for (.loc) isa argument", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 5 0 discriminator\n.byte\n",
                         errorAt("Value must be an unsigned integer for (.loc) isa argument", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 5 0 view 3\n.byte\n", errorAt("Unknown .loc subdirective", 2)},
        // Lines no line table can hold: from 2^32 up, or below zero.
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 4294967296\n.byte\n",
                         errorAt("Invalid operand(exceeds 4294967295): 4294967296", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 0x1FFFFFFFF 0\n.byte\n",
                         errorAt("Invalid operand(exceeds 4294967295): 0x1FFFFFFFF", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 -1 0\n.byte\n",
                         errorAt("Invalid operand(exceeds 4294967295): -1", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 0b-1 0\n.byte\n",
                         errorAt("Invalid operand(exceeds 4294967295): 0b-1", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 -5x 0\n.byte\n",
                         errorAt("Invalid operand(exceeds 4294967295): -5x", 2)},
        RefusedDebugLine{".file 1 \"a.c\"\n.loc 1 12x\n.byte\n",
                         warningAt(33, "Invalid line number in .loc directive", 2)},
        RefusedDebugLine{".file 1\n", errorAt("Invalid syntax for .file - missing name file", 1)},
        RefusedDebugLine{".file 99999999999 \"x.c\"\n", errorAt("Invalid file number for .file - out of range", 1)},
        RefusedDebugLine{".file -1 \"x.c\"\n", errorAt("Invalid file number for .file - out of range", 1)}));

// A refused .loc leaves the row prepared before it as it was.
TEST_F(LineProcessorTest, RefusedLocKeepsThePendingRow) {
    pass(".file 1 \"a.c\"\n.code\n.loc 1 7 0\n.loc 1 8 0 bogus\nNOP\n");
    const std::vector<LineRow>& rows = objectFile().locRows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].line, 7u);
    EXPECT_EQ(rows[1].file, 1u);
}

class CallFrameTest : public LineProcessorTest {
protected:
    // A missing record is reported with its index first, and then at() throws, so the test fails
    // instead of reading past the end. The reference points into the object file's own records and
    // should not be kept while more source is run.
    const FdeRecord& procedure(size_t i = 0) {
        EXPECT_GT(objectFile().cfi.fdes.size(), i);
        return objectFile().cfi.fdes.at(i);
    }
};

TEST_F(CallFrameTest, OffsetOfAVectorRegisterAfterTheFrameOffset) {
    pass(".code\n.Lfunc_begin0:\n.cfi_startproc\n.cfi_def_cfa_offset 16\n.cfi_offset V3, 8\n.cfi_offset i30, -4\n"
         "NOP\n.cfi_endproc\n");
    // The frame offset 16 is stored as it is, 0x10. A register's offset is added to it and stored
    // negated as a signed LEB128 number: V3 gives -(16 + 8) = -24, or 0x68, and i30 gives -(16 -
    // 4) = -12, or 0x74. The final pair 0x02 0x01 advances by the one byte of the NOP that follows
    // the last .cfi_offset. The lower-case register name is accepted too.
    EXPECT_EQ(procedure().instructions, (Bytes{0x13, 0x10, 0x11, 0x22, 0x68, 0x11, 0x1E, 0x74, 0x02, 0x01}))
        << logged();
    EXPECT_EQ(procedure().addressRange, 1u);
    // The length leaves out its own field. It counts three 4-byte fields (the reference to the
    // common entry, the start address and the range) and then the ten instruction bytes.
    EXPECT_EQ(procedure().length, 12u + 10u);
    EXPECT_EQ(procedure().initialLocation, findAsmSymbol(objectFile(), ".Lfunc_begin0"));
    EXPECT_EQ(errors() + warnings(), 0) << logged();
}

TEST_F(CallFrameTest, AdvanceOf300BytesTakesTwoBytes) {
    // The 75 bundles take 4 bytes each, 300 in all. A one-byte advance ends at 255, so the
    // two-byte form is needed, with 300 = 0x012C stored low byte first as 0x2C 0x01.
    pass(".code\n.Lfunc_begin0:\n.cfi_startproc\n.cfi_offset I20, 0\n" +
         repeatLine("IAU.ADD I1, I2, I3", 75) + ".cfi_offset I21, 4\n.cfi_endproc\n");
    // There is no frame offset here, so the registers' own offsets are just negated: 0 stays 0 and
    // 4 becomes -4, stored as 0x7C. No code follows the last .cfi_offset, so no advance stands at
    // the end.
    EXPECT_EQ(procedure().instructions, (Bytes{0x11, 0x14, 0x00, 0x03, 0x2C, 0x01, 0x11, 0x15, 0x7C})) << logged();
    EXPECT_EQ(procedure().addressRange, 300u);
}

TEST_F(CallFrameTest, CallFrameDirectivesWithoutAProcedureWarn) {
    // The first three directives are well formed and only lack a procedure, which is a warning.
    // The last three have a bad operand, which is an error even though no procedure is open.
    pass(".code\n.cfi_def_cfa_offset 8\n.cfi_offset I1, 4\n.cfi_endproc\n.cfi_def_cfa_offset x\n.cfi_offset R1, 4\n"
         ".cfi_offset I1, y\n");
    EXPECT_NE(logged().find(warningAt(26, "Invalid .cfi_def_cfa_offset without .cfi_startproc", 2)), std::string::npos);
    EXPECT_NE(logged().find(warningAt(28, "Invalid .cfi_offset without .cfi_startproc", 3)), std::string::npos);
    EXPECT_NE(logged().find(warningAt(27, "Invalid .cfi_endproc without .cfi_startproc", 4)), std::string::npos);
    EXPECT_NE(logged().find(errorAt("Invalid offset specifier", 5)), std::string::npos);
    EXPECT_NE(logged().find(errorAt("Invalid register name", 6)), std::string::npos);
    EXPECT_NE(logged().find(errorAt("Invalid offset specifier", 7)), std::string::npos) << logged();
    // A directive outside a procedure must not open a record of its own.
    EXPECT_TRUE(objectFile().cfi.fdes.empty());
}

TEST_F(CallFrameTest, OpenProcedureIsClosedAtTheEndOfThePass) {
    pass(".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\nNOP\n");
    EXPECT_EQ(procedure().addressRange, 2u);
    // Only the three fixed fields: this procedure has no instruction bytes.
    EXPECT_EQ(procedure().length, 12u);
    // This warning comes at the end of the pass, with no source line to blame, so it names no file
    // or line. The tests below rely on that to tell it from the one given at a directive.
    EXPECT_NE(logged().find("corvAsm: WARNING 29: Missing .cfi_endproc\n"), std::string::npos) << logged();
}

// Entering the code section again while a procedure is open closes it at the
// end of its code, never with a range computed from the emptied buffer.
TEST_F(CallFrameTest, ReenteringCodeClosesTheOpenProcedureAtItsEnd) {
    pass(".code\n.data\n.byte 1\n.code\nNOP\n.Lfunc_begin0:\n.cfi_startproc\nNOP\nNOP\n.data\n.byte 2\n.code\nNOP\n"
         ".cfi_endproc\n");
    // The two NOPs after .cfi_startproc. Neither the NOP before the procedure nor the one after
    // the return to .code belongs to it.
    EXPECT_EQ(procedure().addressRange, 2u) << logged();
    EXPECT_EQ(procedure().length, 12u);
    EXPECT_EQ(warnings(), 2) << logged();
    EXPECT_NE(logged().find(warningAt(29, "Missing .cfi_endproc", 12)), std::string::npos) << logged();
    EXPECT_NE(logged().find(warningAt(27, "Invalid .cfi_endproc without .cfi_startproc", 14)), std::string::npos);
    // Closed once: no second warning at the end of the pass.
    EXPECT_EQ(logged().find("corvAsm: WARNING 29: Missing .cfi_endproc\n"), std::string::npos);
}

TEST_F(CallFrameTest, ProcedureLeftForANewSectionGetsItsLength) {
    // The pass ends in .data, so the procedure's end has to come from the code section it was
    // opened in: 1 byte for the NOP and 4 for the addition, 5 in all. Measuring in the current
    // section would use the single byte of .data.
    pass(".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\nIAU.ADD I1, I2, I3\n.data\n.byte 1\n");
    EXPECT_EQ(procedure().addressRange, 5u);
    EXPECT_EQ(procedure().length, 12u);
}

TEST_F(CallFrameTest, SecondStartprocClosesTheFirstProcedure) {
    pass(".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\n.Lfunc_begin1:\n.cfi_startproc\nNOP\nNOP\n.cfi_endproc\n");
    EXPECT_NE(logged().find(warningAt(29, "Missing .cfi_endproc", 6)), std::string::npos) << logged();
    EXPECT_EQ(procedure(0).addressRange, 1u);
    EXPECT_EQ(procedure(1).addressRange, 2u);
    EXPECT_EQ(procedure(1).initialLocation, findAsmSymbol(objectFile(), ".Lfunc_begin1"));
}

TEST_F(CallFrameTest, EndprocMarksTheEndInTheLineTable) {
    pass(".file 1 \"a.c\"\n.code\n.Lfunc_begin0:\n.cfi_startproc\n.loc 1 5 0 prologue_end\nNOP\n.cfi_endproc\n"
         ".data\n");
    const std::vector<LineRow>& rows = objectFile().locRows;
    // The initial row, the one from .loc, and a closing row that no .loc asked for.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].line, 5u);
    EXPECT_EQ(rows[2].address, 1u);
    EXPECT_EQ(rows[2].flags, 0u);
    EXPECT_EQ(rows[2].hasSymbol, 0);
}

// A small compiled function: the system's readers decode its line table and
// frame descriptions without complaint.
class DebugSectionsTest : public LineProcessorTest {
protected:
    // Splits a tool's output into lines and drops the empty ones, so that the callers can require
    // something of each line that is left.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) result.push_back(line);
        return result;
    }

    const char* program =
        ".file 1 \"src/prog.c\"\n"
        ".code\n"
        ".Lfunc_begin0:\n"
        "main:\n"
        ".cfi_startproc\n"
        ".loc 1 3 0\n"
        "NOP\n"
        ".cfi_def_cfa_offset 16\n"
        ".cfi_offset I30, 4\n"
        ".loc 1 4 2 prologue_end\n"
        "IAU.ADD I1, I2, I3\n"
        ".loc 1 6 2 is_stmt 0\n"
        "IAU.ADD I1, I2, I3\n"
        ".loc 1 7 1 epilogue_begin\n"
        "NOP\n"
        ".Lfunc_end0:\n"
        ".cfi_endproc\n"
        ".size main, .Lfunc_end0 - main\n";
};

TEST_F(DebugSectionsTest, ReadelfDecodesTheLineTableAndFrames) {
    const ElfImage elf = assemble(program);
    ASSERT_NE(elf.section(".debug_line"), nullptr) << logged();
    ASSERT_NE(elf.section(".debug_frame"), nullptr) << logged();
    EXPECT_EQ(errors(), 0) << logged();
    // The tool reads the t.o that assemble has written, so it must run afterwards. The rawline
    // form prints the single line-table opcodes, which shows how a row was encoded and not only
    // its result.
    const RunResult result = runTool("readelf --debug-dump=rawline,frames t.o");
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    // The tool knows no relocation type of this target; anything else it
    // says on its error stream is a decoding problem.
    for (const std::string& said : lines(result.errorOutput))
        EXPECT_NE(said.find("unable to apply unsupported reloc type"), std::string::npos) << said;
    for (const char* text : {"prog.c", "Set prologue_end to true", "Set is_stmt to 0",
                             "advance Address by 4 to 0x5 and Line by 2 to 6", "DW_CFA_advance_loc1: 1 to 00000001",
                             "DW_CFA_def_cfa_offset_sf", "DW_CFA_offset_extended_sf: r30",
                             "FDE cie=00000000 pc=00000000..0000000a"})
        EXPECT_NE(result.output.find(text), std::string::npos) << text << "\n" << result.output;
}

TEST_F(DebugSectionsTest, DwarfdumpDecodesTheLineTableAndFrames) {
    assemble(program);
    const RunResult result = runTool("llvm-dwarfdump --debug-line --debug-frame t.o");
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    for (const std::string& said : lines(result.errorOutput))
        EXPECT_NE(said.find("warning: failed to compute relocation"), std::string::npos) << said;
    // This reader can describe a problem within its normal output and still end with status 0, so
    // the text is searched as well.
    EXPECT_EQ(result.output.find("error"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("DW_CFA_offset_extended_sf"), std::string::npos) << result.output;
    // Lines 3, 4, 6 and 7 at the addresses of their bundles; line 6 is no
    // statement.
    for (const char* row : {"0x0000000000000000      3      0      1   0             0  is_stmt\n",
                            "0x0000000000000001      4      0      1   0             0  is_stmt prologue_end\n",
                            "0x0000000000000005      6      0      1   0             0 \n",
                            "0x0000000000000009      7      0      1   0             0  epilogue_begin\n"})
        EXPECT_NE(result.output.find(row), std::string::npos) << row << "\n" << result.output;
}

TEST_F(LineProcessorTest, ReadelfListsSectionsSymbolsAndRelocations) {
    assemble(".code\nstart:\nNOP\n.data\ntable:\n.word start, 7\n.weak table\n.type start, @function\n");
    const RunResult result = runTool("readelf -S -s -r -x S.data t.o");
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    // With no debug sections in this object, the reader has no relocations to apply to them, so
    // here its error stream must be empty.
    EXPECT_EQ(result.errorOutput, "");
    // The last text is the start of the dump of S.data: the address, the word for start, left zero
    // because its relocation fills it in, and 7 stored low byte first.
    for (const char* text : {"S.text", "S.data", ".relaS.data", "WEAK", "FUNC", "start", "table",
                             "0x00000000 00000000 07000000"})
        EXPECT_NE(result.output.find(text), std::string::npos) << text << "\n" << result.output;
}
