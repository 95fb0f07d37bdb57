// The register encoder answers the common operands without reading their
// text: plain registers, registers of the other file, and registers written
// with a point. Every operand below, against every register kind, width and
// variant position, must get from encodeRegister exactly what the full
// reading gives: the same result, the same word and the same messages.

#include <string>
#include <vector>

#include "assembler/operand_encoders.h"
#include "assembler/pointed_register_decision.h"
#include "encoder_fixture.h"

namespace {

// Whole registers, elements, halves, the other file, selectors each kind
// refuses, numbers out of range, and texts that only begin like a register.
const char* const OPERANDS[] = {
    "I0",    "I7",    "i31",   "I32",   "I05",   "V0",     "v9",    "V31",   "V32",    "V3.0",  "V3.1",
    "v3.3",  "V3.4",  "V3.7",  "V3.8",  "V3.9",  "V3.10",  "V3.15", "V3.16", "V3.08",  "V3.00", "V3.L",
    "v3.h",  "V3.X",  "V3.",   "V03.2", "V31.1", "V32.1",  "I2.0",  "I2.1",  "I2.3",   "I2.4",  "i2.l",
    "I2.H",  "I2.12", "I2.5",  "I12.L", "V3.1 ", " V3.1",  "V3 .1", "V3..1", "V3.1.2", "V3.0x1", "V.1",
    "V3.-1", "I2.LH", "IX.1",  "V3.L0", "I",     "V",      "",      "7",     "Q1",     "data0", "I9,",
};

const char* const KINDS[] = {"IR", "IW", "VR", "VW", "IRR", "IRW", "VRR", "VRW",
                             "IE", "VE", "VEI", "VH", "IH", "IHL", "IX", "VQ"};
const int32_t WIDTHS[] = {0, 1, 2, 3, 4, 5};

struct Answer {
    FieldResult result = FIELD_ENCODED;
    uint64_t word = 0;
    std::string messages;
};

class RegisterShortcutTest : public EncoderFixture {
protected:
    template <typename Encoder>
    Answer answer(Encoder encoder, const RowField& field, const std::string& operand, bool lastVariant,
                  bool ccWarnings) {
        output.str("");
        output.clear();
        asmOptions().ccWarnings = ccWarnings;
        AsmInstruction tried = instruction("IAU.TEST " + operand);
        const OperandReading reading = operandReadingOf(operand);
        EncodingAttempt attempt;
        FieldTrial trial{tried, attempt, field, operand, reading, lastVariant, ccWarnings};
        Answer given;
        given.word = 0x5;  // bits of earlier fields, which an encoded field shifts up
        given.result = encoder(trial, given.word);
        given.messages = output.str();
        return given;
    }
};

TEST_F(RegisterShortcutTest, EveryOperandGetsTheAnswerOfTheFullReading) {
    int encoded = 0;
    for (const char* kind : KINDS) {
        for (int32_t width : WIDTHS) {
            const RowField field{fieldKindOf(kind), 0, 0, width};
            for (const char* operandText : OPERANDS) {
                const std::string operand = operandText;
                for (bool lastVariant : {false, true}) {
                    for (bool ccWarnings : {false, true}) {
                        Answer quick = answer(encodeRegister, field, operand, lastVariant, ccWarnings);
                        Answer full = answer(encodeRegisterInGeneral, field, operand, lastVariant, ccWarnings);
                        const std::string where = std::string(kind) + " width " + std::to_string(width) + " '" +
                                                  operand + "'" + (lastVariant ? " last" : "") +
                                                  (ccWarnings ? " -ccwarnings" : "");
                        EXPECT_EQ(quick.result, full.result) << where;
                        EXPECT_EQ(quick.word, full.word) << where;
                        EXPECT_EQ(quick.messages, full.messages) << where;
                        encoded += full.result == FIELD_ENCODED ? 1 : 0;
                    }
                }
            }
        }
    }
    // The table reaches every outcome, not only refusals.
    EXPECT_GT(encoded, 300);
}

// An instruction reads each operand once, when it is split, and hands the
// reading to every field of every row it tries: the reading the split makes
// of an operand in its place in the text must decide exactly as the reading
// of the operand's own text, and a pointed operand must be read as one.
TEST_F(RegisterShortcutTest, TheSplitsReadingDecidesAsItsText) {
    int decided = 0;
    for (const char* kind : KINDS) {
        for (int32_t width : WIDTHS) {
            for (const char* operandText : OPERANDS) {
                const std::string operand = operandText;
                if (operand.find_first_of(" ,") != std::string::npos || operand.empty()) {
                    continue;  // the split would make other operands of it
                }
                const AsmInstruction split = instruction("IAU.ADD " + operand + ", I1");
                ASSERT_EQ(split.operandCount(), 2u) << operand;
                const OperandReading fromSplit = split.readingAt(0);
                const OperandReading fromText = operandReadingOf(operand);
                if (pointedRegisterOf(operand).letter != 0) {
                    EXPECT_NE(fromSplit.pointed.letter, 0) << operand;
                }
                for (bool lastVariant : {false, true}) {
                    for (bool ccWarnings : {false, true}) {
                        const FieldKind fieldKind = fieldKindOf(kind);
                        uint64_t textBits = 0;
                        uint64_t splitBits = 0;
                        const RegisterDecision byText =
                            decideRegister(fromText, fieldKind, width, lastVariant, ccWarnings, textBits);
                        const RegisterDecision bySplit =
                            decideRegister(fromSplit, fieldKind, width, lastVariant, ccWarnings, splitBits);
                        const std::string where = std::string(kind) + " width " + std::to_string(width) + " '" +
                                                  operand + "'" + (lastVariant ? " last" : "") +
                                                  (ccWarnings ? " -ccwarnings" : "");
                        ASSERT_EQ(bySplit, byText) << where;
                        EXPECT_EQ(splitBits, textBits) << where;
                        decided += byText != RegisterDecision::REPORTING ? 1 : 0;
                    }
                }
            }
        }
    }
    EXPECT_GT(decided, 100);
}

// Worked cases of the operands the shortcuts were made for: an element of a
// vector register, and a vector register tried against rows of integer
// registers before the row that takes it.
struct ShortcutRowCase {
    std::vector<EncodingEntry> rows;
    const char* line;
    uint64_t word;
    std::vector<std::string> messages;
};

class ShortcutRowTest : public EncoderFixture, public ::testing::WithParamInterface<ShortcutRowCase> {};

TEST_P(ShortcutRowTest, EncodesOrReportsAsBefore) {
    const ShortcutRowCase& c = GetParam();
    useRows(EncodingTable(c.rows.begin(), c.rows.end()));
    const int32_t status = encode(c.line);
    EXPECT_EQ(status, c.messages.empty() ? ENCODE_OK : ENCODE_FAILED);
    EXPECT_EQ(word, c.word);
    std::vector<std::string> expected;
    for (const std::string& message : c.messages) {
        expected.push_back(error(message));
    }
    EXPECT_EQ(lines(), expected);
}

const std::vector<EncodingEntry> COPY_ROWS = {
    EncodingEntry("CMU.TEST", {{"IR", 0, 5}, {"IR", 1, 5}, {"D", 0x41, 8}}),
    EncodingEntry("CMU.TEST", {{"IR", 0, 5}, {"VR", 1, 5}, {"D", 0x42, 8}}),
    EncodingEntry("CMU.TEST", {{"VR", 0, 5}, {"IR", 1, 5}, {"D", 0x43, 8}}),
    EncodingEntry("CMU.TEST", {{"VR", 0, 5}, {"VR", 1, 5}, {"D", 0x44, 8}}),
};

const std::vector<EncodingEntry> ELEMENT_ROWS = {
    EncodingEntry("LSU.TEST", {{"IR", 0, 5}, {"IR", 1, 5}, {"D", 0x51, 8}}),
    EncodingEntry("LSU.TEST", {{"VRR", 0, 5}, {"VEI", 0, 1}, {"IR", 1, 5}, {"D", 0x52, 8}}),
};

INSTANTIATE_TEST_SUITE_P(
    Rows, ShortcutRowTest,
    ::testing::Values(
        ShortcutRowCase{COPY_ROWS, "CMU.TEST V1, V2", (1u << 13) | (2u << 8) | 0x44, {}},
        ShortcutRowCase{COPY_ROWS, "CMU.TEST I1, V2", (1u << 13) | (2u << 8) | 0x42, {}},
        ShortcutRowCase{COPY_ROWS, "CMU.TEST v31, i30", (31u << 13) | (30u << 8) | 0x43, {}},
        // Only the last row reports, and it reports its own expectation.
        ShortcutRowCase{COPY_ROWS, "CMU.TEST V1, V2.1", 0, {"No vector element descriptor: V2.1"}},
        ShortcutRowCase{COPY_ROWS, "CMU.TEST V1, I32", 0, {"Invalid register name: I32(expected format: V<regNo>)"}},
        ShortcutRowCase{ELEMENT_ROWS, "LSU.TEST V3.0, I4", (3u << 14) | (1u << 13) | (4u << 8) | 0x52, {}},
        ShortcutRowCase{ELEMENT_ROWS, "LSU.TEST V3.1, I4", (3u << 14) | (4u << 8) | 0x52, {}},
        ShortcutRowCase{ELEMENT_ROWS, "LSU.TEST v3.L, I4", 0,
                        {"Invalid register name: V3.L(expected format: V<regNo>.<subregNo>)"}},
        ShortcutRowCase{ELEMENT_ROWS, "LSU.TEST V33.0, I4", 0,
                        {"Invalid register name: V33.0(expected format: V<regNo>.<subregNo>)"}},
        ShortcutRowCase{ELEMENT_ROWS, "LSU.TEST I3, I4", (3u << 13) | (4u << 8) | 0x51, {}}));

// One instruction object is given text after text, as a pipe reuses its
// instructions: the reading of an operand must never outlive its text.
TEST_F(ShortcutRowTest, AReusedInstructionReadsEachTextAnew) {
    useRows(EncodingTable(ELEMENT_ROWS.begin(), ELEMENT_ROWS.end()));
    struct Step {
        const char* line;
        int32_t status;
        uint64_t word;
    };
    const Step steps[] = {
        {"LSU.TEST V3.0, I4", ENCODE_OK, (3u << 14) | (1u << 13) | (4u << 8) | 0x52},
        {"LSU.TEST I3, I4", ENCODE_OK, (3u << 13) | (4u << 8) | 0x51},
        {"LSU.TEST V5.1, I6", ENCODE_OK, (5u << 14) | (6u << 8) | 0x52},
        {"LSU.TEST V5.L, I6", ENCODE_FAILED, 0},
        {"LSU.TEST V7.0, I1", ENCODE_OK, (7u << 14) | (1u << 13) | (1u << 8) | 0x52},
    };
    AsmInstruction reused;
    for (const Step& step : steps) {
        reused.assign(step.line, "t.s", 7, &platform);
        EXPECT_EQ(reused.encode(fixups), step.status) << step.line;
        EXPECT_EQ(reused.encodedWord(), step.word) << step.line;
    }
}

}  // namespace
