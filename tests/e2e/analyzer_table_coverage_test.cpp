// Every instruction the Zenthra2 encoder knows is looked up in the analyzer's
// rows as it is assembled: those with rows classify silently, the few
// without draw warning 35 once per use and still assemble exactly as they
// do without the analyzer.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/platforms.h"
#include "support/elf_reader.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

#ifdef CORVASM_BINARY

namespace {

// The generation-A mnemonics that have encoding rows but no analyzer row,
// each with operands it assembles with.
const std::vector<std::pair<std::string, std::string>> ROWLESS_INSTRUCTIONS = {
    {"CMU.CMIIABS.U16", "I1, I2"}, {"CMU.CMIIABS.U32", "I1, I2"},   {"CMU.CMIIABS.U8", "I1, I2"},
    {"CMU.CPIT.END", "T5, I3"},    {"CMU.CPIT.OR", "T5, I3"},       {"LSU1.LDD64.H", "V1, I2"},
    {"SAU.ADD.U8F", "I1, I2, I3"}, {"SAU.ADIFF.U8F", "I1, I2, I3"}, {"SAU.SUB.U8F", "I1, I2, I3"},
    {"SAU.BSF.X8", "I1, I2"},      {"SAU.BSF.X16", "I1, I2"},       {"SAU.BSF.X32", "I1, I2"},
    {"SAU.BSFINV.X8", "I1, I2"},   {"SAU.BSFINV.X16", "I1, I2"},    {"SAU.BSFINV.X32", "I1, I2"},
    {"SAU.BSR.X8", "I1, I2"},      {"SAU.BSR.X16", "I1, I2"},       {"SAU.BSR.X32", "I1, I2"},
    {"SAU.BSRINV.X8", "I1, I2"},   {"SAU.BSRINV.X16", "I1, I2"},    {"SAU.BSRINV.X32", "I1, I2"},
    {"VAU.ADD.U8F", "V1, V2, V3"}, {"VAU.ADIFF.U8F", "V1, V2, V3"}, {"VAU.SUB.U8F", "V1, V2, V3"},
};

std::string warning35(const std::string& mnemonic, const std::string& file, int line) {
    return "corvAsm: WARNING 35: Implementation limitation: instruction " + mnemonic +
           " not configured in analyzer table in file <" + file + "> at line " + std::to_string(line) + "\n";
}

TEST(AnalyzerTableCoverage, RowlessInstructionsWarnAndStillAssemble) {
    TempFolder folder;
    std::string source = ".code text\n";
    std::string expected;
    int line = 1;
    for (const auto& [mnemonic, operands] : ROWLESS_INSTRUCTIONS) {
        source += mnemonic + " " + operands + "\n";
        expected += warning35(mnemonic, "rowless.s", ++line);
    }
    folder.write("rowless.s", source);
    RunResult analysed = runAssembler({"-o:analysed.o", "rowless.s"}, folder.path());
    EXPECT_EQ(analysed.output, expected + "corvAsm: INFO: File <rowless.s> assembled successfully with 24 warning(s)\n");
    EXPECT_EQ(analysed.status, 0);

    RunResult plain = runAssembler({"-a", "-o:plain.o", "rowless.s"}, folder.path());
    EXPECT_EQ(plain.output, "");
    EXPECT_EQ(plain.status, 0);

    const std::string analysedObject = folder.read("analysed.o");
    EXPECT_EQ(analysedObject, folder.read("plain.o"));
    std::vector<uint8_t> bytes(analysedObject.begin(), analysedObject.end());
    ReadElf elf = readElf(bytes);
    const ReadSection* code = elf.section("S.text");
    ASSERT_NE(code, nullptr);
    // Every instruction is at least three bytes with its bundle header.
    EXPECT_GE(code->data.size(), 3 * ROWLESS_INSTRUCTIONS.size());
}

// Each use draws the warning; the analysis of the file stops at the first,
// so a conflict after it goes unreported.
TEST(AnalyzerTableCoverage, EveryUseWarnsAndTheFileIsNoLongerAnalysed) {
    TempFolder folder;
    folder.write("again.s",
                 ".code text\nSAU.BSF.X32 I1, I2\nIAU.MUL I1, I2, I3\nIAU.ADD I4, I5, I6\nSAU.BSF.X32 I7, I8\n");
    RunResult result = runAssembler({"again.s"}, folder.path());
    EXPECT_EQ(result.output, warning35("SAU.BSF.X32", "again.s", 2) + warning35("SAU.BSF.X32", "again.s", 5) +
                                 "corvAsm: INFO: File <again.s> assembled successfully with 2 warning(s)\n");
    EXPECT_EQ(result.status, 0);
}

// One line for every mnemonic of the encoding table; the operands do not
// matter here, since an instruction is looked up before it is encoded, so
// most lines fail to encode. Exactly the rowless mnemonics draw warning 35.
TEST(AnalyzerTableCoverage, EveryOtherMnemonicClassifiesWithoutWarning) {
    std::set<std::string> mnemonics;
    for (const EncodingRow& entry : Zenthra2Platform().rows()) mnemonics.insert(std::string(entry.mnemonic));
    ASSERT_GT(mnemonics.size(), 1000u);

    std::string source = ".code text\n";
    for (const std::string& mnemonic : mnemonics) source += mnemonic + " I1, I2, I3\n";
    TempFolder folder;
    folder.write("all.s", source);
    RunResult result = runAssembler({"all.s"}, folder.path());

    std::set<std::string> warned;
    std::istringstream lines(result.output);
    const std::string prefix = "corvAsm: WARNING 35: Implementation limitation: instruction ";
    for (std::string text; std::getline(lines, text);) {
        if (text.rfind(prefix, 0) != 0) continue;
        warned.insert(text.substr(prefix.size(), text.find(' ', prefix.size()) - prefix.size()));
    }
    std::set<std::string> rowless;
    for (const auto& instruction : ROWLESS_INSTRUCTIONS) rowless.insert(instruction.first);
    EXPECT_EQ(warned, rowless);
    for (const std::string& mnemonic : rowless) EXPECT_EQ(mnemonics.count(mnemonic), 1u) << mnemonic;
}

}  // namespace

#endif
