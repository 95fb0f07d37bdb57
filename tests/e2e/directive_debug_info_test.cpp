// The debugging information through the real program, as the system's DWARF
// readers decode it: a hand-written program assembled with "-g" (line table,
// compile unit, abbreviations and address ranges) and a compiler-style
// program with .file, .loc and the call-frame directives (line table and
// frame descriptions). The readers know no relocation type of this target;
// their notes about that are the only thing they may say on their error
// stream.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace {

bool hasTool(const TempFolder& folder, const std::string& tool) {
    return runCommand("command -v " + tool, folder.path()).status == 0;
}

// Runs a reader and expects it to succeed with nothing on its error stream
// but notes about relocations it cannot apply.
std::string decode(const TempFolder& folder, const std::string& commandLine) {
    const RunResult result = runCommand(commandLine, folder.path());
    EXPECT_EQ(result.status, 0) << commandLine << "\n" << result.errorOutput;
    std::istringstream said(result.errorOutput);
    for (std::string line; std::getline(said, line);) {
        if (line.empty()) continue;
        const bool relocationNote = line.find("unsupported reloc type") != std::string::npos ||
                                    line.find("failed to compute relocation") != std::string::npos;
        EXPECT_TRUE(relocationNote) << commandLine << ": " << line;
    }
    return result.output;
}

void expectAll(const std::string& output, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
}

const char HAND_WRITTEN[] =
    ".code\n"                                  // 1
    "start:\n"                                 // 2
    "IAU.ADD I1, I2, I3\n"                     // 3
    "IAU.ADD I1, I2, I3 || SAU.ABS.I8 I3, I4\n"  // 4
    "\n"                                       // 5
    "IAU.ADD I1, I2, I3\n"                     // 6
    ".data\n"                                  // 7
    ".word 5\n"                                // 8
    ".code other\n"                            // 9
    "NOP\n"                                    // 10
    "NOP\n";                                   // 11

class DebugInfoRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hasTool(folder, "readelf") || !hasTool(folder, "llvm-dwarfdump"))
            GTEST_SKIP() << "the DWARF readers are not installed";
    }
    TempFolder folder;
};

TEST_F(DebugInfoRun, HandWrittenProgramWithDashG) {
    folder.write("g.s", HAND_WRITTEN);
    const RunResult run = runAssembler({"-g", "g.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string readelf = decode(folder, "readelf --debug-dump=rawline,info,abbrev,aranges,frames g.o");
    expectAll(readelf, {
                           "DWARF Version:               2",
                           "1\t0\t0\t0\tg.s",
                           // One sequence per code section, each starting at its section.
                           "Extended opcode 2: set Address to 0",
                           "advance Address by 0 to 0 and Line by 1 to 2",
                           "advance Address by 0 to 0 and Line by 1 to 3",
                           "advance Address by 4 to 0x4 and Line by 1 to 4",
                           "advance Address by 7 to 0xb and Line by 2 to 6",
                           "Extended opcode 1: End of Sequence",
                           "DW_TAG_compile_unit",
                           "DW_AT_producer    : Corvanta Ltd. Assembly",
                           "DW_AT_name        : g.s",
                           "DW_AT_comp_dir    : " + folder.path().string(),
                           "DW_AT_stmt_list   : 0",
                           "DW_AT_language     DW_FORM_data2",
                           // Both code sections, not the data section.
                           "00000000 0000000f",
                           "00000000 00000002",
                       });

    const std::string dwarfdump = decode(folder, "llvm-dwarfdump --debug-info --debug-line --debug-frame g.o");
    EXPECT_EQ(dwarfdump.find("error"), std::string::npos) << dwarfdump;
    expectAll(dwarfdump, {
                             "DW_TAG_compile_unit",
                             "DW_AT_producer\t(\"Corvanta Ltd. Assembly\")",
                             "DW_AT_name\t(\"g.s\")",
                             "name: \"g.s\"",
                             "0x0000000000000000      2      0      1   0             0  is_stmt\n",
                             "0x0000000000000000      3      0      1   0             0  is_stmt\n",
                             "0x0000000000000004      4      0      1   0             0  is_stmt\n",
                             "0x000000000000000b      6      0      1   0             0  is_stmt\n",
                             "0x0000000000000001     11      0      1   0             0  is_stmt\n",
                         });
    // The continuation, blank and data lines have no row.
    EXPECT_EQ(dwarfdump.find("      5      0      1"), std::string::npos) << dwarfdump;
    EXPECT_EQ(dwarfdump.find("      8      0      1"), std::string::npos) << dwarfdump;
}

const char COMPILED[] =
    ".file 1 \"src/prog.c\"\n"
    ".code\n"
    ".Lfunc_begin0:\n"
    "f:\n"
    ".cfi_startproc\n"
    ".loc 1 3 0\n"
    "NOP\n"
    ".cfi_def_cfa_offset 16\n"
    ".cfi_offset V3, 8\n"
    ".loc 1 4 2 prologue_end\n"
    "IAU.ADD I1, I2, I3\n"
    ".loc 1 6 2 is_stmt 0\n"
    "IAU.ADD I1, I2, I3\n"
    ".loc 1 7 1 epilogue_begin\n"
    "NOP\n"
    ".cfi_endproc\n"
    ".Lfunc_end0:\n"
    ".size f, .Lfunc_end0 - f\n"
    ".type f, @function\n"
    ".Lfunc_begin1:\n"
    "g:\n"
    ".cfi_startproc\n"
    ".loc 1 10 0\n"
    "NOP\n"
    ".loc 1 11 0 prologue_end\n"
    "NOP\n"
    ".cfi_endproc\n"
    ".Lfunc_end1:\n"
    ".size g, .Lfunc_end1 - g\n";

TEST_F(DebugInfoRun, CompilerStyleProgramWithLocAndCallFrames) {
    folder.write("c.s", COMPILED);
    const RunResult run = runAssembler({"c.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string readelf = decode(folder, "readelf --debug-dump=rawline,info,abbrev,aranges,frames c.o");
    expectAll(readelf, {
                           "1\tsrc",
                           "1\t1\t0\t0\tprog.c",
                           "Set prologue_end to true",
                           "Set is_stmt to 0",
                           "Set epilogue_begin to true",
                           // The CIE with the initial rules, then one FDE per procedure.
                           "00000000 00000057 ffffffff CIE",
                           "Return address column: 30",
                           "DW_CFA_def_cfa: r19 ofs 0",
                           "DW_CFA_same_value: r63",
                           "FDE cie=00000000 pc=00000000..0000000a",
                           "DW_CFA_advance_loc1: 1 to 00000001",
                           "DW_CFA_def_cfa_offset_sf",
                           "DW_CFA_offset_extended_sf: r34",
                           "FDE cie=00000000 pc=00000000..00000002",
                       });
    // Without "-g" there is no compile unit.
    EXPECT_EQ(readelf.find("DW_TAG_compile_unit"), std::string::npos);

    const std::string dwarfdump = decode(folder, "llvm-dwarfdump --debug-info --debug-line --debug-frame c.o");
    EXPECT_EQ(dwarfdump.find("error"), std::string::npos) << dwarfdump;
    expectAll(dwarfdump, {
                             "include_directories[  1] = \"src\"",
                             "name: \"prog.c\"",
                             "0x0000000000000000      3      0      1   0             0  is_stmt\n",
                             "0x0000000000000001      4      0      1   0             0  is_stmt prologue_end\n",
                             "0x0000000000000005      6      0      1   0             0 \n",
                             "0x0000000000000009      7      0      1   0             0  epilogue_begin\n",
                             // The second function starts its own sequence at
                             // its own address, after the end of the first.
                             "end_sequence\n0x000000000000000a     10      0      1   0             0",
                             "0x000000000000000b     11      0      1   0             0",
                             "DW_CFA_def_cfa_offset_sf: -16",
                             "DW_CFA_advance_loc1: 1",
                             "DW_CFA_offset_extended_sf: ",
                         });
}

// A function end left pending at the end of one file does not end the first
// sequence of the next file.
TEST_F(DebugInfoRun, FunctionEndDoesNotReachTheNextFile) {
    folder.write("a.s", ".file 1 \"a.c\"\n.code\n.loc 1 1 0\nNOP\n.Lfunc_end0:\n");
    folder.write("b.s", ".file 1 \"b.c\"\n.code\n.loc 1 5 0\nNOP\n.loc 1 6 0\nNOP\n.loc 1 7 0\nNOP\n");
    const RunResult run = runAssembler({"a.s", "b.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string dwarfdump = decode(folder, "llvm-dwarfdump --debug-line b.o");
    expectAll(dwarfdump, {"0x0000000000000000      5      0      1   0             0  is_stmt\n",
                          "0x0000000000000001      6      0      1   0             0  is_stmt\n"});
    size_t ends = 0;
    for (size_t at = dwarfdump.find("end_sequence"); at != std::string::npos; at = dwarfdump.find("end_sequence", at + 1))
        ++ends;
    EXPECT_EQ(ends, 1u) << dwarfdump;
}

// Every .loc row sits at its own bundle, whether or not a function-start
// label precedes the first .loc: without one, the line program places the
// rows by the code section's symbol, with a relocation as for a function
// start. The label adds nothing to where the rows are.
TEST_F(DebugInfoRun, LocRowsSitAtTheirBundlesWithOrWithoutAFunctionStart) {
    const std::string before = ".file 1 \"a.c\"\n.code\n IAU.NOT I1, I2\n";
    const std::string after = ".loc 1 7 0\n SAU.NOT I1, I2\n.loc 1 8 0\n NOP\n";
    const struct {
        const char* chip;
        const char* startLabel;
    } cases[] = {
        {"-cv:cv6392", ""},
        {"-cv:cv6712", ""},
        {"-cv:cv6392", ".Lfunc_begin0:\n"},
        {"-cv:cv6712", ".Lfunc_begin0:\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chip) + (*c.startLabel ? " with a function start" : " without a function start"));
        TempFolder run;
        run.write("rows.s", before + c.startLabel + after);
        const RunResult result = runAssembler({c.chip, "rows.s"}, run.path());
        ASSERT_EQ(result.status, 0) << result.output;
        // The bundles after the three-byte IAU.NOT start at 3 and 6.
        const std::string dwarfdump = decode(run, "llvm-dwarfdump --debug-line rows.o");
        const size_t table = dwarfdump.find("0x0000000000000");
        ASSERT_NE(table, std::string::npos) << dwarfdump;
        EXPECT_EQ(dwarfdump.substr(table),
                  "0x0000000000000003      7      0      1   0             0  is_stmt\n"
                  "0x0000000000000006      8      0      1   0             0  is_stmt\n"
                  "0x0000000000000006      8      0      1   0             0  is_stmt end_sequence\n"
                  "\n");
        // The start address is moved with the code section by the linker.
        const std::string relocations = decode(run, "readelf -rW rows.o");
        EXPECT_NE(relocations.find("Relocation section '.rela.debug_line'"), std::string::npos) << relocations;
        EXPECT_NE(relocations.find("S.text + 3\n"), std::string::npos) << relocations;
    }
}

// Line numbers are unsigned 32-bit numbers: the line table steps between any
// two of them with the true difference, however far apart they lie.
TEST_F(DebugInfoRun, LocLinesAcrossTheWholeUnsignedRange) {
    folder.write("far.s",
                 ".file 1 \"far.c\"\n.code\n"
                 ".loc 1 0x80000000 0\nNOP\n.loc 1 13 0\nNOP\n.loc 1 2147483647 0\nNOP\n"
                 ".loc 1 4294967295 0\nNOP\n.loc 1 1 0\nNOP\n.loc 1 7 0\nNOP\n");
    const RunResult run = runAssembler({"far.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");

    const std::string dwarfdump = decode(folder, "llvm-dwarfdump --debug-line far.o");
    EXPECT_EQ(dwarfdump.find("error"), std::string::npos) << dwarfdump;
    expectAll(dwarfdump, {
                             "0x0000000000000000 2147483648      0      1   0             0  is_stmt\n",
                             "0x0000000000000001     13      0      1   0             0  is_stmt\n",
                             "0x0000000000000002 2147483647      0      1   0             0  is_stmt\n",
                             "0x0000000000000003 4294967295      0      1   0             0  is_stmt\n",
                             "0x0000000000000004      1      0      1   0             0  is_stmt\n",
                             "0x0000000000000005      7      0      1   0             0  is_stmt\n",
                         });
    const std::string rawline = decode(folder, "readelf --debug-dump=rawline far.o");
    expectAll(rawline, {
                           "Advance Line by 2147483647 to ",
                           "Advance Line by -2147483635 to 13",
                           "Advance Line by 2147483634 to 2147483647",
                           "Advance Line by 2147483648 to ",
                           "Advance Line by -4294967294 to 1",
                       });
}

// A .loc line number that no line table can hold, below zero or from 2^32 up,
// is refused at its line, with or without "-g"; no object is left.
TEST_F(DebugInfoRun, LocLineNumberOutsideTheUnsignedRangeIsRefused) {
    for (const char* number : {"-5", "-2147483648", "4294967296", "99999999999", "0x100000000"}) {
        for (const bool dashG : {false, true}) {
            TempFolder run;
            run.write("bad.s", std::string(".file 1 \"bad.c\"\n.code\n.loc 1 ") + number + " 0\nNOP\n");
            const RunResult result =
                runAssembler(dashG ? std::vector<std::string>{"-g", "bad.s"} : std::vector<std::string>{"bad.s"},
                             run.path());
            EXPECT_EQ(result.output, std::string("corvAsm: ERROR: Invalid operand(exceeds 4294967295): ") + number +
                                         " in file <bad.s> at line 3\n"
                                         "corvAsm: INFO: File <bad.s> assembled with 1 error(s), 0 warning(s)\n")
                << number << (dashG ? " with -g" : "");
            EXPECT_EQ(result.status, 1) << number;
            EXPECT_FALSE(run.exists("bad.o")) << number;
        }
    }
}

// A .debug_line made from .loc rows only needs a .file table or rows; the
// compile unit and address ranges come with "-g" only.
TEST_F(DebugInfoRun, NoDebugSectionsWithoutDebuggingInput) {
    folder.write("plain.s", ".code\nNOP\n");
    ASSERT_EQ(runAssembler({"plain.s"}, folder.path()).status, 0);
    const RunResult sections = runCommand("readelf -S plain.o", folder.path());
    EXPECT_EQ(sections.output.find(".debug_"), std::string::npos) << sections.output;
}

// A procedure whose section has no function start symbol is found only when
// the object is written; it is reported at the .cfi_startproc line that
// opened it, in whichever file that line is, named as the other messages of
// an included file name it.
TEST_F(DebugInfoRun, ProcedureWithoutStartSymbolIsReportedAtItsStartLine) {
    folder.write("proc.inc", "NOP\n.cfi_startproc\nSAU.NOT I1, I2\n.cfi_endproc\n");
    folder.write("p.s",
                 ".code\n"
                 ".cfi_startproc\n"
                 "IAU.NOT I1, I2\n"
                 ".cfi_endproc\n"
                 ".include \"proc.inc\"\n");
    const RunResult run = runAssembler({"p.s"}, folder.path());
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: Call-frame procedure 1 has no function start symbol (.Lfunc_begin) in its section in "
              "file <p.s> at line 2\n"
              "corvAsm: ERROR: Call-frame procedure 2 has no function start symbol (.Lfunc_begin) in its section in "
              "file <./proc.inc> at line 2\n"
              "corvAsm: INFO: File <p.s> assembled with 2 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 2);
}

}  // namespace
