// An instruction is matched against rows of register fields from the
// readings its split made. For every operand list below, against hand-made
// rows that fail on a value, on a file, on a point or on a count, and
// against the rows of the shipped tables, an instruction built afresh must
// get exactly what the same text gets in an instruction object that held a
// longer instruction before (as a pipe reuses its objects): the same status,
// word, row and messages, with nothing of the earlier readings left over.

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "assembler/platforms.h"
#include "encoder_fixture.h"

namespace {

struct RowOutcome {
    int32_t status = 0;
    uint64_t word = 0;
    const EncodingRow* row = nullptr;
    std::string messages;
};

// Plain registers of both files (one too large for a three-bit field),
// registers with a point (element, half, two-digit element, a selector each
// role refuses), numbers, a name, a text that begins like a register, and
// an empty operand.
const char* const READ_OPERANDS[] = {"I3",   "I12",  "V5",   "V31",  "v2",   "V4.0", "V4.1",  "V4.3", "V6.12",
                                "I2.L", "I2.3", "V3.H", "V3.X", "12",   "0x1F", "label", "I2X",  "V3.0x1", ""};

class RowReadingsTest : public EncoderFixture {
protected:
    // `longer`: the instruction the object tried held before.
    RowOutcome outcome(const std::string& mnemonic, const std::vector<std::string>& operands, bool reused,
                       const AsmInstruction& longer) {
        output.str("");
        output.clear();
        std::string text = mnemonic;
        for (size_t position = 0; position < operands.size(); ++position) {
            text += (position == 0 ? " " : ", ") + operands[position];
        }
        AsmInstruction tried = longer;
        if (reused) {
            tried.assign(text, "t.s", 7, &platform);
        } else {
            tried = instruction(text);
        }
        FakeBranchFixups recorder;
        RowOutcome given;
        given.status = tried.encode(recorder);
        given.word = tried.encodedWord();
        given.row = tried.matched();
        given.messages = output.str();
        return given;
    }

    // Every operand list of up to `most` operands drawn from READ_OPERANDS, or
    // from `choices` when given.
    int compareAll(const std::string& mnemonic, size_t most, const std::vector<std::string>& choices = {}) {
        std::vector<std::string> pool = choices;
        if (pool.empty()) {
            pool.assign(std::begin(READ_OPERANDS), std::end(READ_OPERANDS));
        }
        // Read once, copied for every trial: a copy holds all the original holds.
        const AsmInstruction longer = instruction(mnemonic + " V9.1, I0x2, V31, I2.L, 0x1F, I5, I6, V7, V8, I9");
        int encoded = 0;
        std::vector<size_t> picks;
        for (size_t count = 0; count <= most; ++count) {
            picks.assign(count, 0);
            while (true) {
                std::vector<std::string> operands;
                for (size_t pick : picks) operands.push_back(pool[pick]);
                const RowOutcome read = outcome(mnemonic, operands, false, longer);
                const RowOutcome full = outcome(mnemonic, operands, true, longer);
                std::string where = mnemonic;
                for (const std::string& operand : operands) where += " '" + operand + "'";
                EXPECT_EQ(read.status, full.status) << where;
                EXPECT_EQ(read.word, full.word) << where;
                EXPECT_EQ(read.row, full.row) << where;
                EXPECT_EQ(read.messages, full.messages) << where;
                encoded += full.status == ENCODE_OK ? 1 : 0;
                size_t position = 0;
                while (position < count && ++picks[position] == pool.size()) picks[position++] = 0;
                if (position == count) break;
            }
        }
        return encoded;
    }
};

TEST_F(RowReadingsTest, HandMadeRowsDecideAsTheTrialOfTheirFields) {
    useRows({
        // A three-bit field: I12 fails on its value, not its file.
        {"T.ROWS", {{"D", 1, 2}, {"IW", 0, 3}, {"IR", 1, 5}}},
        {"T.ROWS", {{"D", 2, 2}, {"VW", 0, 5}, {"VR", 1, 5}}},
        // An element and a register pair of the same operand.
        {"T.ROWS", {{"D", 3, 2}, {"VE", 0, 1}, {"IR", 1, 5}, {"VRW", 0, 5}}},
        {"T.ROWS", {{"D", 0, 2}, {"IH", 0, 1}, {"IRW", 0, 5}, {"VR", 1, 5}}},
        // Three operands, then a last row with an immediate that reports.
        {"T.ROWS", {{"D", 1, 2}, {"VR", 2, 5}, {"VW", 0, 5}, {"VR", 1, 5}}},
        {"T.ROWS", {{"D", 0, 1}, {"0x", 1, 4}, {"IW", 0, 5}}},
        // A last row of register fields alone, which reports what it refuses.
        {"T.LAST", {{"D", 1, 2}, {"VW", 0, 5}, {"VR", 1, 5}}},
        {"T.LAST", {{"D", 2, 2}, {"VE", 0, 2}, {"VRW", 0, 5}, {"IR", 1, 3}}},
    });
    EXPECT_GT(compareAll("T.ROWS", 3), 50);
    EXPECT_GT(compareAll("T.LAST", 2), 10);
}

// The rows of the shipped tables, one mnemonic a case so that shards spread
// them. Of generation B, the instructions that the bench's code uses most,
// where a copy of two vector registers passes three rows over and a 64-bit
// load or store of an element one; and the default chip's.
struct ShippedRows {
    const char* mnemonic;
    // The operand lists that encode, at least: together, more than a hundred
    // of generation B and more than thirty of the default chip.
    int fewestEncoded;
};

const ShippedRows GENERATION_B_ROWS[] = {
    {"CMU.CP.128", 25}, {"CMU.CP.32", 40}, {"LSU0.LD.64", 60}, {"LSU1.ST.64", 60}, {"IAU.ADD", 8}, {"VAU.ADD.I32", 20},
};

const ShippedRows DEFAULT_CHIP_ROWS[] = {
    {"CMU.CPII", 4}, {"CMU.CPVV", 9}, {"LSU0.LD.64.L", 6}, {"IAU.SHL", 8}, {"SAU.ADD.I16", 8},
};

void PrintTo(const ShippedRows& rows, std::ostream* out) { *out << rows.mnemonic; }

std::string shippedRowsName(const ::testing::TestParamInfo<ShippedRows>& info) {
    std::string name = info.param.mnemonic;
    for (char& c : name) c = c == '.' ? '_' : c;
    return name;
}

class GenerationBRowReadings : public RowReadingsTest, public ::testing::WithParamInterface<ShippedRows> {};

TEST_P(GenerationBRowReadings, DecideAsTheTrialOfTheirFields) {
    platform = CV6x5xPlatform();
    EXPECT_GE(compareAll(GetParam().mnemonic, 3), GetParam().fewestEncoded);
}

INSTANTIATE_TEST_SUITE_P(RowReadings, GenerationBRowReadings, ::testing::ValuesIn(GENERATION_B_ROWS), shippedRowsName);

class DefaultChipRowReadings : public RowReadingsTest, public ::testing::WithParamInterface<ShippedRows> {};

TEST_P(DefaultChipRowReadings, DecideAsTheTrialOfTheirFields) {
    const char* const mnemonic = GetParam().mnemonic;
    Zenthra2Platform generationA;
    const std::span<const EncodingRow> rows = generationA.findMnemonic(mnemonic).rows;
    ASSERT_FALSE(rows.empty()) << mnemonic;
    EncodingTable copies;
    for (const EncodingRow& row : rows) {
        copies.emplace_back(std::string(row.mnemonic), builtFieldsOf(row.fields));
    }
    useRows(std::move(copies));
    EXPECT_GE(compareAll(mnemonic, 3), GetParam().fewestEncoded);
}

INSTANTIATE_TEST_SUITE_P(RowReadings, DefaultChipRowReadings, ::testing::ValuesIn(DEFAULT_CHIP_ROWS), shippedRowsName);

}  // namespace
