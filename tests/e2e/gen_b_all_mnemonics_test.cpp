// The generation-B every-mnemonic case files (encodings/gen_b_all_mnemonics_*.s)
// hold one instruction of every mnemonic of cv6712, cv6752 and the cv6752 "nn"
// core; the encoding case runner assembles each with the real binary and the
// code analyzer on, checking every unit word and message. These tests hold the
// files against the tables: each names every mnemonic of its chip's table
// once, and expects the analyzer's "not configured" warning exactly for the
// mnemonics listed below as having encoding rows but no analyzer row and, on
// the "nn" core, the swizzle warning (that core has no instruction that reads
// a whole vector register) and nothing else. With -a no mnemonic draws the
// analyzer warning, and on the "nn" core every mnemonic its table drops is
// refused as an invalid operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "common/instr_resource_record.h"
#include "isa/encoding_tables.h"
#include "support/mnemonic_case_lines.h"
#include "support/run_binary.h"

namespace gen_b_all_mnemonics {

// Mnemonics that have encoding rows but no row in the generation-B analyzer
// table: each use draws warning 35 unless -a is given.
const std::set<std::string> kWithoutAnalyzerRow = {
    // BRU, CMU, IAU and LSU0 families.
    "CMU.TSTB", "CMU.SETB", "CMU.CLRB", "CMU.INVB", "CMU.VTSTB", "CMU.VSETB", "CMU.VCLRB", "CMU.VINVB",
    "CMU.CMIIABS.U8", "CMU.CMIIABS.U16", "CMU.CMIIABS.U32", "CMU.CPIT.OR", "CMU.CPIT.END", "CMU.SHFL",
    "CMU.CP.32.F32.F32", "CMU.CP.32.I32.I32", "CMU.CP.32.U32.U32", "CMU.CP.32.F16.F16", "CMU.CP.32.I16.I16",
    "CMU.CP.32.U16.U16", "CMU.CP.64.F16.F16", "CMU.CP.64.I16.I16", "CMU.CP.64.U16.U16", "CMU.CP.16.I16.U8FS",
    "CMU.CP.16.U16.U8FS", "CMU.CP.32.I16.U8FS", "CMU.CP.32.U16.U8FS", "CMU.CP.32.U8F.I16", "CMU.CP.32.U8F.U16",
    "CMU.CP.64.U8F.I16", "CMU.CP.64.U8F.U16", "LSU0.ST.16.F32.F16", "LSU0.ST.16.I32.I16", "LSU0.ST.16.I32.I16S",
    // LSU1, PEU, SAU and VAU families.
    "LSU1.ST.16.F32.F16", "LSU1.ST.16.I32.I16", "LSU1.ST.16.I32.I16S", "SAU.ACCP.U8F", "SAU.ACCPZ.U8F",
    "SAU.ACCPW.U8F",
};

char swizzleUnitLetter(const std::string& mnemonic) {
    const size_t at = mnemonic.find(".SWZ");
    if (at == std::string::npos || mnemonic.rfind("SAU", 0) == 0) return 0;
    size_t letter = at + 4;
    if (mnemonic[letter] == 'M') ++letter;
    return mnemonic[letter];
}

const std::set<std::string>& analyzerMnemonics() {
    static const std::set<std::string> mnemonics = [] {
        std::set<std::string> names;
        for (const InstrResourceRecord& row : makeResourceRecordsGenB()) names.insert(row.mnemonic);
        return names;
    }();
    return mnemonics;
}

struct ChipCase {
    const char* chip;
    const char* caseFile;
    EncodingTable (*table)();
    size_t mnemonics;  // NOP not counted
    bool vectorUnit;
};

void PrintTo(const ChipCase& chipCase, std::ostream* out) { *out << chipCase.chip; }

class GenBAllMnemonics : public ::testing::TestWithParam<ChipCase> {
protected:
    void SetUp() override {
        file = readMnemonicCaseFile(GetParam().caseFile);
        for (const std::string& problem : file.problems) ADD_FAILURE() << problem;
        std::vector<std::string> problems;
        lines = mnemonicCaseLines(file, problems);
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
    }

    CaseFile file;
    std::vector<MnemonicCaseLine> lines;
};

// Every mnemonic of the chip's table but NOP, once, with a word for each
// instruction of its line; those with an analyzer row come first, so that a
// rowless one, which ends the analysis, leaves every other one analysed.
TEST_P(GenBAllMnemonics, CaseFileNamesEveryMnemonicOfTheTableOnce) {
    const ChipCase& chip = GetParam();
    EXPECT_EQ(file.chip, chip.chip);
    EXPECT_TRUE(file.analyzer);
    std::set<std::string> tableMnemonics;
    for (const EncodingEntry& row : chip.table())
        if (row.mnemonic != "NOP") tableMnemonics.insert(row.mnemonic);
    EXPECT_EQ(tableMnemonics.size(), chip.mnemonics);

    std::set<std::string> named;
    bool rowlessSeen = false;
    for (const MnemonicCaseLine& line : lines) {
        EXPECT_TRUE(named.insert(line.mnemonic).second) << line.mnemonic << " named twice";
        EXPECT_EQ(line.line->count(CaseExpectation::WORD), line.line->instructions.size()) << line.instruction;
        const bool analyzed = analyzerMnemonics().count(line.mnemonic) != 0;
        EXPECT_FALSE(analyzed && rowlessSeen) << line.mnemonic << " comes after a mnemonic without an analyzer row";
        rowlessSeen = rowlessSeen || !analyzed;
    }
    EXPECT_EQ(named, tableMnemonics);
}

TEST_P(GenBAllMnemonics, CaseFileExpectsOnlyTheAnalyzerAndSwizzleWarnings) {
    const ChipCase& chip = GetParam();
    std::set<std::string> warned, ineffectiveSwizzles, expectedWarned, expectedSwizzles;
    for (const MnemonicCaseLine& line : lines) {
        if (kWithoutAnalyzerRow.count(line.mnemonic)) expectedWarned.insert(line.mnemonic);
        if (!chip.vectorUnit && swizzleUnitLetter(line.mnemonic)) expectedSwizzles.insert(line.mnemonic);
        for (const CaseExpectation& e : line.line->expectations) {
            if (e.kind == CaseExpectation::WARNING && e.number == 35 &&
                e.text == "Implementation limitation: instruction " + line.mnemonic +
                              " not configured in analyzer table") {
                EXPECT_TRUE(warned.insert(line.mnemonic).second) << line.mnemonic << " warned twice";
            } else if (e.kind == CaseExpectation::WARNING && e.number == 43 &&
                       e.text.rfind(line.mnemonic + " has no effect in pipe. There is no ", 0) == 0) {
                ineffectiveSwizzles.insert(line.mnemonic);
            } else if (e.kind == CaseExpectation::WARNING || e.kind == CaseExpectation::ERROR) {
                ADD_FAILURE() << line.instruction << ": " << e.text;
            }
        }
    }
    EXPECT_EQ(warned, expectedWarned);
    EXPECT_EQ(ineffectiveSwizzles, expectedSwizzles);
}

// With -a there is no analyzer look-up, so no mnemonic draws warning 35.
TEST_P(GenBAllMnemonics, NoAnalyzerWarningWithoutTheAnalyzer) {
    const ChipCase& chip = GetParam();
    TempFolder folder;
    folder.write("all.s", readWholeFile(mnemonicCasePath(chip.caseFile)));
    const RunResult run = runAssembler({std::string("-cv:") + chip.chip, "-a", "all.s"}, folder.path());
    if (chip.vectorUnit) {
        EXPECT_EQ(run.output, "");
    } else {
        // Only the swizzles' warnings.
        std::istringstream output(run.output);
        for (std::string text; std::getline(output, text);) {
            const bool swizzleWarning = text.rfind("corvAsm: WARNING 43: ", 0) == 0;
            const bool summary = text.rfind("corvAsm: INFO: File <all.s> assembled successfully with ", 0) == 0;
            EXPECT_TRUE(swizzleWarning || summary) << text;
        }
    }
    EXPECT_EQ(run.status, 0);
}

// 1,452 mnemonics besides NOP on both full tables; the "nn" core keeps the
// mnemonics that have a row without a whole vector register.
INSTANTIATE_TEST_SUITE_P(
    Chips, GenBAllMnemonics,
    ::testing::Values(ChipCase{"cv6712", "gen_b_all_mnemonics_cv6712.s", makeEncodingTableCv6312, 1452, true},
                      ChipCase{"cv6752", "gen_b_all_mnemonics_cv6752.s", makeEncodingTableCv6x5x, 1452, true},
                      ChipCase{"cv6752-nn", "gen_b_all_mnemonics_cv6752_nn.s", makeEncodingTableCv6x5xNN, 907, false}),
    [](const auto& info) {
        std::string name = info.param.chip;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

// Every mnemonic of the cv6x5x table that the "nn" table drops is refused
// there as an invalid operation, and nothing else is said about it.
TEST(GenBAllMnemonicsNn, DroppedMnemonicsAreInvalidOperations) {
    std::set<std::string> kept;
    for (const EncodingEntry& row : makeEncodingTableCv6x5xNN()) kept.insert(row.mnemonic);
    const CaseFile full = readMnemonicCaseFile("gen_b_all_mnemonics_cv6752.s");
    std::vector<std::string> problems;
    const std::vector<MnemonicCaseLine> lines = mnemonicCaseLines(full, problems);
    EXPECT_TRUE(problems.empty());
    std::string source = ".code\n";
    std::string expected;
    uint32_t number = 2;
    std::map<std::string, size_t> droppedPerUnit;
    for (const MnemonicCaseLine& line : lines) {
        if (kept.count(line.mnemonic)) continue;
        source += line.instruction + "\n";
        expected += "corvAsm: ERROR: Invalid operation \"" + line.mnemonic + "\" in file <nn.s> at line " +
                    std::to_string(number++) + "\n";
        ++droppedPerUnit[line.mnemonic.substr(0, line.mnemonic.find('.'))];
    }
    const std::map<std::string, size_t> expectedPerUnit = {{"CMU", 99}, {"LSU0", 129}, {"LSU1", 129}, {"SAU", 13}, {"VAU", 175}};
    EXPECT_EQ(droppedPerUnit, expectedPerUnit);
    size_t dropped = 0;
    for (const auto& [unit, count] : droppedPerUnit) dropped += count;
    TempFolder folder;
    folder.write("nn.s", source);
    const RunResult run = runAssembler({"-cv:cv6752-nn", "nn.s"}, folder.path());
    EXPECT_EQ(run.output, expected + "corvAsm: INFO: File <nn.s> assembled with " + std::to_string(dropped) +
                              " error(s), 0 warning(s)\n");
    // The exit status counts the errors, as far as a status can hold them.
    EXPECT_EQ(run.status, static_cast<int>(std::min<size_t>(dropped, 255)));
}

}  // namespace gen_b_all_mnemonics
