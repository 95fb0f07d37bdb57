// Whatever a source writes as operands reaches the analyzer: every form of
// the table, fed with empty, oversized, out-of-table and malformed operands,
// is resolved, placed and reported without touching anything outside its
// tables.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/instr_resource_table.h"
#include "analyzer_fixture.h"

namespace {

class OddOperands : public AnalyzerFixture {
protected:
    // Every mnemonic of the analyzer's rows with every operand set; answers
    // all that the runs reported.
    std::string feedEveryFormOddly() {
        const std::vector<std::vector<std::string>> operandSets = {
            {},
            {""},
            {"", "", ""},
            {"V31.15", "I31.H", "-2147483648", "0xFFFFFFFF"},
            {"--", "99999999999", "V31.H"},
            {"C_CMU1", "-5", "V0.L", "31"},
            {"\xff\x80", ".", "V", "I."},
            {"B_SREPS", "40", "V31", "I31"},
            {"V31", "V31", "V31", "V31", "V31"},
        };
        std::set<std::string> mnemonics;
        for (const ResourceRow& row : analyzer().table().rows()) mnemonics.insert(row.mnemonic);
        uint32_t line = 0;
        std::string reports;
        for (const std::string& mnemonic : mnemonics) {
            for (const std::vector<std::string>& operands : operandSets) {
                const FedInstruction instruction(analyzer(), mnemonic, operands, ++line, "odd.s");
                analyzer().addInstruction(instruction.view(), static_cast<uint8_t>(line % 2), instruction.categoryFlags(),
                                          line % 3 == 0 ? 0x00FFu : ALL_PORTS);
                if (line % 5 == 0) analyzer().addSeparator("odd.s", line);
            }
            if (analyzer().isOff()) {
                reports += analyse();  // the loop-bound writers switch the analysis off: start over
            }
        }
        reports += analyse();
        return reports;
    }
};

TEST_F(OddOperands, EveryFormSurvivesThem) {
    EXPECT_NE(feedEveryFormOddly().find("is conflicting"), std::string::npos);
}

// The byte-lane model, with the generation-B rows (or, while there are none,
// rows written for the other model, whose ids land anywhere in it).
class OddOperandsByteLanes : public OddOperands {
protected:
    CodeAnalyzer& analyzer() override {
        static CodeAnalyzer b(InstrResourceTable(rowsForByteLanes()), chipCV6752);
        return b;
    }

    static ResourceRecords rowsForByteLanes() {
        ResourceRecords rows = makeResourceRecordsGenB();
        return rows.empty() ? makeResourceRecordsGenA() : rows;
    }
};

TEST_F(OddOperandsByteLanes, EveryFormSurvivesThem) {
    EXPECT_NE(feedEveryFormOddly().find("conflicting"), std::string::npos);
}

}  // namespace
