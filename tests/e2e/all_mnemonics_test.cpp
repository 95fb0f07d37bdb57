// The generation-A every-mnemonic case file (encodings/all_mnemonics.s) holds
// one instruction of every mnemonic, and the encoding case runner assembles it
// with the real binary and the code analyzer on, checking every unit word and
// message. These tests hold the file against the tables: it must name every
// mnemonic of the chip's encoding table once, and expect the analyzer's "not
// configured" warning exactly for the mnemonics without an analyzer row.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "assembler/platforms.h"
#include "common/instr_resource_record.h"
#include "support/mnemonic_case_lines.h"

namespace all_mnemonics {

class AllMnemonicsCase : public ::testing::Test {
protected:
    void SetUp() override {
        file = readMnemonicCaseFile("all_mnemonics.s");
        for (const std::string& problem : file.problems) ADD_FAILURE() << problem;
        std::vector<std::string> problems;
        lines = mnemonicCaseLines(file, problems);
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
    }

    CaseFile file;
    std::vector<MnemonicCaseLine> lines;
};

TEST_F(AllMnemonicsCase, NamesEveryMnemonicOfTheTableOnce) {
    EXPECT_EQ(file.chip, "cv6392");
    EXPECT_TRUE(file.analyzer);
    Zenthra2Platform platform;
    std::set<std::string> tableMnemonics;
    for (const EncodingRow& row : platform.rowsAsBuilt()) tableMnemonics.insert(std::string(row.mnemonic));
    EXPECT_EQ(tableMnemonics.size(), 1118u);

    std::set<std::string> named;
    for (const MnemonicCaseLine& line : lines) {
        EXPECT_TRUE(named.insert(line.mnemonic).second) << line.mnemonic << " named twice";
        EXPECT_EQ(line.line->count(CaseExpectation::WORD), line.line->instructions.size()) << line.instruction;
    }
    EXPECT_EQ(named, tableMnemonics);
}

TEST_F(AllMnemonicsCase, ExpectsTheAnalyzerWarningExactlyForMnemonicsWithoutARow) {
    std::set<std::string> analyzerMnemonics;
    for (const InstrResourceRecord& row : makeResourceRecordsGenA()) analyzerMnemonics.insert(row.mnemonic);
    for (const MnemonicCaseLine& line : lines) {
        const bool rowless = line.mnemonic != "NOP" && analyzerMnemonics.count(line.mnemonic) == 0;
        std::vector<std::string> messages;
        for (const CaseExpectation& e : line.line->expectations)
            if (e.kind == CaseExpectation::ERROR || e.kind == CaseExpectation::WARNING) messages.push_back(e.text);
        const std::vector<std::string> expected =
            rowless ? std::vector<std::string>{"Implementation limitation: instruction " + line.mnemonic +
                                               " not configured in analyzer table"}
                    : std::vector<std::string>{};
        EXPECT_EQ(messages, expected) << line.instruction;
        if (rowless) {
            EXPECT_TRUE(line.expectsWarning(35)) << line.instruction;
        }
    }
}

}  // namespace all_mnemonics
