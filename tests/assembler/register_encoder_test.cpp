// Register fields: whole registers, registers written with a point, and the
// element and half selectors after the point, with the suffix rules and the
// messages of each refusal.

#include "assembler/register_field.h"
#include "encoder_fixture.h"

namespace {

// An empty messages list marks a case as accepted. The value is read only then, and refused cases
// carry 0 there.
struct RegisterCase {
    // The first field ends up in the highest bits and the last one next to the opcode: VRR of 5
    // bits and VE of 4 bits give (5 << 4) | 3 = 83 for V5.3. Both have the operand number 0, so
    // they read two parts of the same text.
    std::vector<EncodingField> fields;  // before the 8-bit opcode
    const char* operand;
    uint64_t fields_value;              // expected value of the fields when accepted
    std::vector<std::string> messages;  // expected lines when refused
};

// EncoderFixture brings the rows, encode() and the captured output. It is a test fixture already,
// so the parameter is added by WithParamInterface; TestWithParam would bring in a second
// ::testing::Test base.
class RegisterTest : public EncoderFixture, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterTest, EncodesOrRefusesAsTheKindSays) {
    const RegisterCase& c = GetParam();
    std::vector<EncodingField> fields = c.fields;
    // The cases leave the opcode out, so it is added here as the last field, to a copy because the
    // parameter is const. It takes the low 8 bits, and the shift by 8 below removes it: I31 gives
    // the word 0x1F46 and the value 31.
    fields.push_back({"D", 0x46, 8});
    // This row is the only one and so also the last variant, which is why a refusal is reported
    // instead of being passed over quietly.
    useRows({EncodingEntry("IAU.TEST", std::move(fields))});
    int32_t status = encode(std::string("IAU.TEST ") + c.operand);
    if (c.messages.empty()) {
        EXPECT_EQ(status, ENCODE_OK) << output.str();
        EXPECT_EQ(word >> 8, c.fields_value);
        EXPECT_TRUE(lines().empty()) << output.str();
    } else {
        EXPECT_EQ(status, ENCODE_FAILED);
        std::vector<std::string> expected;
        for (const std::string& message : c.messages) {
            expected.push_back(error(message));
        }
        EXPECT_EQ(lines(), expected);
    }
}

const char* const INT = "I<regNo>";
const char* const REGISTER_INT_PART = "I<regNo>.<subregNo>";

// The token must be given as the message quotes it, in upper case: the operand data0 is reported
// as DATA0. There is no space before the bracket.
std::string registerName(const std::string& token, const char* format) {
    return "Invalid register name: " + token + "(expected format: " + format + ")";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RegisterTest,
    ::testing::Values(
        RegisterCase{{{"IR", 0, 5}}, "I31", 31, {}},
        RegisterCase{{{"IW", 0, 5}}, "i7", 7, {}},
        RegisterCase{{{"IR", 0, 5}}, "V1", 0, {registerName("V1", INT)}},
        RegisterCase{{{"IR", 0, 5}}, "I32", 0, {registerName("I32", INT)}},
        RegisterCase{{{"IR", 0, 5}}, "I3.1", 0, {registerName("I3.1", INT)}},
        RegisterCase{{{"IR", 0, 4}}, "I20", 0, {"Invalid register value '20' in I20 (max value: 15)"}},
        RegisterCase{{{"VR", 0, 5}}, "V5", 5, {}},
        RegisterCase{{{"VR", 0, 5}}, "V5.3", 0, {"No vector element descriptor: V5.3"}},
        RegisterCase{{{"VRR", 0, 5}, {"VE", 0, 4}}, "V5.3", (5 << 4) | 3, {}},
        RegisterCase{{{"VRR", 0, 5}, {"VE", 0, 4}}, "v5.12", (5 << 4) | 12, {}},
        RegisterCase{{{"VRR", 0, 5}, {"VE", 0, 3}}, "V5.12", 0, {"Invalid subregister value '12' in V5.12 (max value: 7)"}},
        RegisterCase{{{"VRR", 0, 5}}, "V5", 0, {"No vector element descriptor: V5"}},
        RegisterCase{{{"VRW", 0, 5}, {"VEI", 0, 1}}, "V5.1", (5 << 1) | 0, {}},
        RegisterCase{{{"VRW", 0, 5}, {"VEI", 0, 1}}, "V5.0", (5 << 1) | 1, {}},
        // Any element but 0 is stored as 0, element 3 as element 1.
        RegisterCase{{{"VRW", 0, 5}, {"VEI", 0, 1}}, "V5.3", (5 << 1) | 0, {}},
        RegisterCase{{{"VRW", 0, 5}, {"VEI", 0, 1}}, "V5.15", (5 << 1) | 0, {}},
        RegisterCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.H", (2 << 2) | 1, {}},
        RegisterCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.0", (2 << 2) | 2, {}},
        RegisterCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.5", 0, {"Invalid vector half descriptor: V2.5"}},
        RegisterCase{{{"IRR", 0, 5}, {"IH", 0, 1}}, "I3.L", (3 << 1) | 0, {}},
        RegisterCase{{{"IRR", 0, 5}, {"IHL", 0, 2}}, "I3.L", (3 << 2) | 2, {}},
        RegisterCase{{{"IRR", 0, 5}, {"IHL", 0, 2}}, "I3.1", (3 << 2) | 1, {}},
        RegisterCase{{{"IRR", 0, 5}, {"IH", 0, 1}},
                     "I3.5",
                     0,
                     {"Invalid IRF half specified(correct: .{H|L}): I3.5", registerName("I3.5", REGISTER_INT_PART)}},
        RegisterCase{{{"IRR", 0, 5}, {"IH", 0, 1}}, "I3.X", 0, {registerName("I3.X", REGISTER_INT_PART)}},
        RegisterCase{{{"IRW", 0, 5}, {"IE", 0, 2}}, "I9.3", (9 << 2) | 3, {}},
        RegisterCase{{{"IRW", 0, 5}, {"IE", 0, 2}}, "I9.4", 0, {registerName("I9.4", REGISTER_INT_PART)}},
        RegisterCase{{{"IE", 0, 0}, {"IRW", 0, 5}}, "I9.0", 9, {}},
        RegisterCase{{{"IE", 0, 0}, {"IRW", 0, 5}}, "I9.1", 0, {"Invalid subregister value '1' in I9.1 (max value: 0)"}},
        RegisterCase{{{"IRW", 0, 5}}, "I9", 0, {registerName("I9", REGISTER_INT_PART)}},
        // A missing operand reads as empty text.
        RegisterCase{{{"IR", 0, 5}}, "", 0, {registerName("", INT)}},
        RegisterCase{{{"VW", 0, 5}}, "I3", 0, {registerName("I3", "V<regNo>")}},
        RegisterCase{{{"VW", 0, 5}}, "V3.H", 0, {"No vector element descriptor: V3.H"}},
        RegisterCase{{{"VE", 0, 3}, {"VRR", 0, 5}}, "I3.1", 0, {registerName("I3.1", "V<regNo>.<subregNo>")}},
        RegisterCase{{{"VH", 0, 2}, {"VR", 0, 5}}, "V2", 0, {"No vector element descriptor: V2"}},
        RegisterCase{{{"IE", 0, 2}, {"IR", 0, 5}}, "I9", 0, {registerName("I9", REGISTER_INT_PART)}},
        RegisterCase{{{"IRR", 0, 5}, {"IHL", 0, 2}}, "I3.X", 0, {registerName("I3.X", REGISTER_INT_PART)}},
        RegisterCase{{{"IRR", 0, 5}, {"IH", 0, 1}}, "i3.h", (3 << 1) | 1, {}},
        RegisterCase{{{"IR", 0, 5}}, "Q1", 0, {registerName("Q1", INT)}},
        RegisterCase{{{"IR", 0, 5}}, "9", 0, {registerName("9", INT)}},
        RegisterCase{{{"VR", 0, 5}}, "data0", 0, {registerName("DATA0", "V<regNo>")}}));

using RegisterOptionTest = EncoderFixture;

TEST_F(RegisterOptionTest, ReservedRegisterIsReportedAndStillEncoded) {
    asmOptions().ccWarnings = true;
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"D", 0x46, 8}})});
    // The report does not stop the encoding: the message has the form of an error, yet the status
    // is ENCODE_OK and the word is complete, (20 << 8) | 0x46 = 0x1446.
    EXPECT_EQ(encode("IAU.TEST I20"), ENCODE_OK);
    EXPECT_EQ(word, (20u << 8) | 0x46);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Reserved I20 is used inside a function")});
}

// The check runs each time the field is tried: an operand read by two
// variants is reported twice.
TEST_F(RegisterOptionTest, ReservedRegisterIsReportedByEveryVariantTried) {
    asmOptions().ccWarnings = true;
    // For "I31, 3" the first row reads I31, reports it and then fails on 3, which is no register.
    // The second row reads I31 again, reports it again and takes 3 as an immediate. The word is
    // 0x3E347: 31 from bit 13 up, 3 from bit 8 up and the opcode 0x47.
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"IR", 1, 5}, {"D", 0x46, 8}}),
             EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"0x", 1, 5}, {"D", 0x47, 8}})});
    EXPECT_EQ(encode("IAU.TEST I31, 3"), ENCODE_OK);
    EXPECT_EQ(word, (31u << 13) | (3u << 8) | 0x47);
    // The lines of both calls are gathered, so the list below goes on from the two about I31.
    // Neither row's first field takes V24; each reports it as reserved, and the second, being the
    // last, adds the invalid name.
    EXPECT_EQ(encode("IAU.TEST V24, 3"), ENCODE_FAILED);
    EXPECT_EQ(lines(), (std::vector<std::string>{error("Reserved I31 is used inside a function"),
                                                 error("Reserved I31 is used inside a function"),
                                                 error("Reserved V24 is used inside a function"),
                                                 error("Reserved V24 is used inside a function"),
                                                 error("Invalid register name: V24(expected format: I<regNo>)")}));
}

TEST_F(RegisterOptionTest, ReservedRegisterIsQuietWithoutTheOption) {
    // Nothing here turns the option off, so the test relies on ccWarnings being off at its start,
    // though the tests above turn it on.
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"D", 0x46, 8}})});
    EXPECT_EQ(encode("IAU.TEST I20"), ENCODE_OK);
    EXPECT_TRUE(lines().empty());
}

// A register field of an earlier variant refuses, without a word, an operand
// that cannot name a register, and the next variant takes it; the same
// operand at the last variant is reported. Names that do begin like a
// register still go through the full reading (and its messages).
struct EarlierVariantCase {
    const char* operand;
    // This is the whole word, and its opcode shows which row took the operand: 0x47 is the second,
    // while I7 is taken by the first and expects 0x46.
    uint64_t fallbackWord;              // from the second variant, which takes an immediate
    // The text is not compared; one entry of any wording marks the case as refused.
    std::vector<std::string> messages;  // when the operand is refused by both
};

class EarlierVariantRegisterTest : public EncoderFixture, public ::testing::WithParamInterface<EarlierVariantCase> {};

TEST_P(EarlierVariantRegisterTest, NonRegisterFallsToTheNextVariantQuietly) {
    const EarlierVariantCase& c = GetParam();
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"D", 0x46, 8}}),
             EncodingEntry("IAU.TEST", {{"0x", 0, 5}, {"D", 0x47, 8}})});
    int32_t status = encode(std::string("IAU.TEST ") + c.operand);
    if (c.messages.empty()) {
        EXPECT_EQ(status, ENCODE_OK) << output.str();
        EXPECT_EQ(word, c.fallbackWord);
        EXPECT_TRUE(lines().empty()) << output.str();
    } else {
        EXPECT_EQ(status, ENCODE_FAILED);
        EXPECT_FALSE(lines().empty());
    }
}

// The first three are numbers, which the register row passes on: 0x1F gives (31 << 8) | 0x47 =
// 0x1F47. Then v7 names a register of the wrong kind and Q names none, and neither is an immediate
// that the second row can take.
INSTANTIATE_TEST_SUITE_P(
    Operands, EarlierVariantRegisterTest,
    ::testing::Values(EarlierVariantCase{"14", (14u << 8) | 0x47, {}},
                      EarlierVariantCase{"0x1F", (31u << 8) | 0x47, {}},
                      EarlierVariantCase{"7", (7u << 8) | 0x47, {}},
                      EarlierVariantCase{"I7", (7u << 8) | 0x46, {}},
                      EarlierVariantCase{"v7", 0, {"refused"}},
                      EarlierVariantCase{"Q", 0, {"refused"}}));

// One register field tried on its own, in a row that is the last or not and
// with or without "-ccwarnings": its answer, the value it stores and every
// message it gives.
struct RegisterFieldCase {
    const char* kind;
    int32_t width;
    const char* operand;
    // Decides whether a plain mismatch is reported: the last row reports it, while an earlier one
    // stays quiet because a later row may still take the operand.
    bool lastVariant;
    bool ccWarnings;
    // FIELD_ENCODED places a value, FIELD_MISMATCH leaves the operand to the next row, and
    // FIELD_ERROR ends the instruction whatever rows follow.
    FieldResult result;
    // The field's own value, not yet shifted into a word. A 0 does not tell a refusal from a
    // success, since i2.l is stored as 0 as well; the result does.
    uint64_t bits;
    std::vector<std::string> messages;
};

class RegisterFieldAnswerTest : public EncoderFixture, public ::testing::WithParamInterface<RegisterFieldCase> {};

TEST_P(RegisterFieldAnswerTest, AnswersAndReportsAsTheRuleSays) {
    const RegisterFieldCase& c = GetParam();
    asmOptions().ccWarnings = c.ccWarnings;
    // The field under test is not taken from this row. It is built by hand below and passed to
    // encodeRegister directly, so lastVariant can be set freely, whatever the row's real place.
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"D", 0x46, 8}})});
    const AsmInstruction tried = instruction(std::string("IAU.TEST ") + c.operand);
    const RowField field{fieldKindOf(c.kind), 0, 0, c.width};
    // Starting from 0 brings out a value stored by a field that refuses, since the refused cases
    // expect 0.
    uint64_t bits = 0;
    EXPECT_EQ(encodeRegister({tried, 0, field, c.lastVariant, c.ccWarnings}, bits), c.result);
    EXPECT_EQ(bits, c.bits);
    std::vector<std::string> expected;
    for (const std::string& message : c.messages) {
        expected.push_back(error(message));
    }
    EXPECT_EQ(lines(), expected);
}

// Each case has two flags side by side. These names fill the first, lastVariant; the bare true or
// false after them is ccWarnings.
constexpr bool EARLIER_ROW = false;
constexpr bool LAST_ROW = true;

// Digits are decimal even after a leading zero, so V7.015 is element 15 and not octal 13, while
// 0x3 is hexadecimal. The largest value is 2^width - 1: 3 for 2 bits, 0 for 0 bits. So VEI with 0
// bits refuses V1.0, whose stored value is 1, and the message quotes the written 0; VH with 1 bit
// refuses V2.L and quotes the stored 2. With ccWarnings on, the reserved line comes ahead of a
// refusal; I18 is not reserved, and S24 is no register.
INSTANTIATE_TEST_SUITE_P(
    Fields, RegisterFieldAnswerTest,
    ::testing::Values(
        // Placed: the number, however it is written.
        RegisterFieldCase{"IR", 5, "I05", EARLIER_ROW, false, FIELD_ENCODED, 5, {}},
        RegisterFieldCase{"IR", 5, "I+5", EARLIER_ROW, false, FIELD_ENCODED, 5, {}},
        RegisterFieldCase{"VRR", 5, "v07.1", EARLIER_ROW, false, FIELD_ENCODED, 7, {}},
        RegisterFieldCase{"VE", 4, "V7.0x3", EARLIER_ROW, false, FIELD_ENCODED, 3, {}},
        RegisterFieldCase{"VE", 4, "V7.015", EARLIER_ROW, false, FIELD_ENCODED, 15, {}},
        RegisterFieldCase{"VEI", 1, "V7.00", EARLIER_ROW, false, FIELD_ENCODED, 1, {}},
        RegisterFieldCase{"IE", 2, "I2.3", EARLIER_ROW, false, FIELD_ENCODED, 3, {}},
        RegisterFieldCase{"IHL", 2, "I2.0", EARLIER_ROW, false, FIELD_ENCODED, 2, {}},
        RegisterFieldCase{"IH", 1, "i2.l", EARLIER_ROW, false, FIELD_ENCODED, 0, {}},
        RegisterFieldCase{"VH", 2, "V2.h", EARLIER_ROW, false, FIELD_ENCODED, 1, {}},
        // Passed over quietly in an earlier row, reported in the last.
        RegisterFieldCase{"IR", 5, "V5", EARLIER_ROW, false, FIELD_MISMATCH, 0, {}},
        RegisterFieldCase{"IR", 5, "V5", LAST_ROW, false, FIELD_MISMATCH, 0,
                          {"Invalid register name: V5(expected format: I<regNo>)"}},
        RegisterFieldCase{"IR", 5, "label", EARLIER_ROW, false, FIELD_MISMATCH, 0, {}},
        RegisterFieldCase{"IR", 5, "label", LAST_ROW, false, FIELD_MISMATCH, 0,
                          {"Invalid register name: LABEL(expected format: I<regNo>)"}},
        RegisterFieldCase{"VR", 5, "V5.1", EARLIER_ROW, false, FIELD_MISMATCH, 0, {}},
        RegisterFieldCase{"VR", 5, "v5.1", LAST_ROW, false, FIELD_MISMATCH, 0, {"No vector element descriptor: V5.1"}},
        RegisterFieldCase{"IRR", 5, "I5", LAST_ROW, false, FIELD_MISMATCH, 0,
                          {"Invalid register name: I5(expected format: I<regNo>.<subregNo>)"}},
        RegisterFieldCase{"VE", 4, "V5.L", LAST_ROW, false, FIELD_MISMATCH, 0,
                          {"Invalid register name: V5.L(expected format: V<regNo>.<subregNo>)"}},
        RegisterFieldCase{"IE", 2, "I2.12", LAST_ROW, false, FIELD_MISMATCH, 0,
                          {"Invalid register name: I2.12(expected format: I<regNo>.<subregNo>)"}},
        // A bad half: the integer half reports in every row and is passed
        // over; the vector half ends the instruction.
        RegisterFieldCase{"IH", 1, "I2.5", EARLIER_ROW, false, FIELD_MISMATCH, 0,
                          {"Invalid IRF half specified(correct: .{H|L}): I2.5"}},
        RegisterFieldCase{"IH", 1, "I2.5", LAST_ROW, false, FIELD_MISMATCH, 0,
                          {"Invalid IRF half specified(correct: .{H|L}): I2.5",
                           "Invalid register name: I2.5(expected format: I<regNo>.<subregNo>)"}},
        RegisterFieldCase{"VH", 2, "V2.12", EARLIER_ROW, false, FIELD_ERROR, 0,
                          {"Invalid vector half descriptor: V2.12"}},
        // Too large for the field: an error in any row, quoting the digits
        // as written, or the half's stored value.
        RegisterFieldCase{"IR", 2, "I05", EARLIER_ROW, false, FIELD_ERROR, 0,
                          {"Invalid register value '05' in I05 (max value: 3)"}},
        RegisterFieldCase{"VRW", 2, "V+9.1", EARLIER_ROW, false, FIELD_ERROR, 0,
                          {"Invalid register value '+9' in V+9.1 (max value: 3)"}},
        RegisterFieldCase{"VE", 2, "V1.07", EARLIER_ROW, false, FIELD_ERROR, 0,
                          {"Invalid subregister value '07' in V1.07 (max value: 3)"}},
        RegisterFieldCase{"VE", 2, "v1.0x7", EARLIER_ROW, false, FIELD_ERROR, 0,
                          {"Invalid subregister value '0X7' in V1.0X7 (max value: 3)"}},
        RegisterFieldCase{"VEI", 0, "V1.0", EARLIER_ROW, false, FIELD_ERROR, 0,
                          {"Invalid subregister value '0' in V1.0 (max value: 0)"}},
        RegisterFieldCase{"VH", 1, "V2.L", EARLIER_ROW, false, FIELD_ERROR, 0,
                          {"Invalid subregister value '2' in V2.L (max value: 1)"}},
        // "-ccwarnings": a reserved name is reported first, in every row,
        // whatever the field makes of it; a text that is no register is not.
        RegisterFieldCase{"IR", 5, "I20", EARLIER_ROW, true, FIELD_ENCODED, 20,
                          {"Reserved I20 is used inside a function"}},
        RegisterFieldCase{"IR", 5, "V24", EARLIER_ROW, true, FIELD_MISMATCH, 0,
                          {"Reserved V24 is used inside a function"}},
        RegisterFieldCase{"IR", 4, "i20", EARLIER_ROW, true, FIELD_ERROR, 0,
                          {"Reserved I20 is used inside a function", "Invalid register value '20' in I20 (max value: 15)"}},
        RegisterFieldCase{"IR", 5, "I18", LAST_ROW, true, FIELD_ENCODED, 18, {}},
        RegisterFieldCase{"IR", 5, "S24", LAST_ROW, true, FIELD_MISMATCH, 0,
                          {"Invalid register name: S24(expected format: I<regNo>)"}}));

// The register fields decide by the reading the split made of the operand in
// its place in the line: it must be the reading of the operand's own text.
TEST_F(RegisterOptionTest, TheSplitsReadingIsThatOfTheOperandsText) {
    // The list mixes good names with broken ones such as V3., V3..1 and IX.1, and with numbers.
    // Whether a text is acceptable is not checked here, only that the two ways of reading it
    // agree.
    const char* const operands[] = {
        "I0",   "i31",  "I32",   "I05",   "I005",  "I+5",  "V3.0",  "v3.h",  "V3.10", "V3.16", "V3.08", "V3.",
        "V03.2", "I2.LH", "V3.0x1", "V1.00E0", "V3..1", "IX.1", "I", "7",     "Q1",    "data0", "-5",   "0x1F",
    };
    for (const std::string operand : operands) {
        // The second operand makes the first one end at a comma and not at the end of the string,
        // so a reading that ran on past the operand would differ from that of the text alone.
        const AsmInstruction split = instruction("IAU.ADD " + operand + ", I1");
        ASSERT_EQ(split.operandCount(), 2u) << operand;
        const OperandReading fromSplit = split.readingAt(0);
        OperandReading fromText;
        readOperand(operand, fromText);
        EXPECT_EQ(fromSplit.form, fromText.form) << operand;
        EXPECT_EQ(fromSplit.flags, fromText.flags) << operand;
        EXPECT_EQ(fromSplit.value, fromText.value) << operand;
        const RegisterToken& split_token = fromSplit.registerToken;
        const RegisterToken& text_token = fromText.registerToken;
        EXPECT_EQ(split_token.letter, text_token.letter) << operand;
        EXPECT_EQ(split_token.number, text_token.number) << operand;
        EXPECT_EQ(split_token.written, text_token.written) << operand;
        EXPECT_EQ(split_token.selector, text_token.selector) << operand;
        EXPECT_EQ(split_token.selectorDigits, text_token.selectorDigits) << operand;
        EXPECT_EQ(split_token.selectorNumber, text_token.selectorNumber) << operand;
    }
}

// Whole rows: an element of a vector register, and a vector register tried
// against rows of integer registers before the row that takes it.
struct RegisterRowsCase {
    // The rows are tried in this order, so the place of a row decides both which one takes the
    // line and which one reports.
    std::vector<EncodingEntry> rows;
    const char* line;
    // Compared in refused cases too, where the word has to be 0.
    uint64_t word;
    std::vector<std::string> messages;
};

class RegisterRowsTest : public EncoderFixture, public ::testing::WithParamInterface<RegisterRowsCase> {};

TEST_P(RegisterRowsTest, EncodesOrReportsByTheRowThatTakesTheOperands) {
    const RegisterRowsCase& c = GetParam();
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

// The four rows cover each pairing of integer and vector registers for two operands. Their field
// widths are the same, so the opcode, 0x41 to 0x44, is what tells which row took the line.
const std::vector<EncodingEntry> REGISTER_COPY_ROWS = {
    EncodingEntry("CMU.TEST", {{"IR", 0, 5}, {"IR", 1, 5}, {"D", 0x41, 8}}),
    EncodingEntry("CMU.TEST", {{"IR", 0, 5}, {"VR", 1, 5}, {"D", 0x42, 8}}),
    EncodingEntry("CMU.TEST", {{"VR", 0, 5}, {"IR", 1, 5}, {"D", 0x43, 8}}),
    EncodingEntry("CMU.TEST", {{"VR", 0, 5}, {"VR", 1, 5}, {"D", 0x44, 8}}),
};

// In the second row VRR and VEI both read operand 0, one the register and the other its element.
// The element sits at bit 13, above the 5 bits of the second operand and the 8 of the opcode, and
// the register starts at bit 14.
const std::vector<EncodingEntry> REGISTER_ELEMENT_ROWS = {
    EncodingEntry("LSU.TEST", {{"IR", 0, 5}, {"IR", 1, 5}, {"D", 0x51, 8}}),
    EncodingEntry("LSU.TEST", {{"VRR", 0, 5}, {"VEI", 0, 1}, {"IR", 1, 5}, {"D", 0x52, 8}}),
};

// "V1, V2" fails the first two rows at V1 and the third at V2, then fits the fourth: (1 << 13) |
// (2 << 8) | 0x44 = 0x2244. V3.0 sets bit 13 because element 0 is stored as 1, giving 0xE452 with
// I4, and V3.1 leaves it clear, giving 0xC452. "V1, I32" is turned down by all four rows, and its
// message names the format that the last one expects.
INSTANTIATE_TEST_SUITE_P(
    Rows, RegisterRowsTest,
    ::testing::Values(
        RegisterRowsCase{REGISTER_COPY_ROWS, "CMU.TEST V1, V2", (1u << 13) | (2u << 8) | 0x44, {}},
        RegisterRowsCase{REGISTER_COPY_ROWS, "CMU.TEST I1, V2", (1u << 13) | (2u << 8) | 0x42, {}},
        RegisterRowsCase{REGISTER_COPY_ROWS, "CMU.TEST v31, i30", (31u << 13) | (30u << 8) | 0x43, {}},
        // Only the last row reports, and it reports its own expectation.
        RegisterRowsCase{REGISTER_COPY_ROWS, "CMU.TEST V1, V2.1", 0, {"No vector element descriptor: V2.1"}},
        RegisterRowsCase{REGISTER_COPY_ROWS, "CMU.TEST V1, I32", 0,
                         {"Invalid register name: I32(expected format: V<regNo>)"}},
        RegisterRowsCase{REGISTER_ELEMENT_ROWS, "LSU.TEST V3.0, I4", (3u << 14) | (1u << 13) | (4u << 8) | 0x52, {}},
        RegisterRowsCase{REGISTER_ELEMENT_ROWS, "LSU.TEST V3.1, I4", (3u << 14) | (4u << 8) | 0x52, {}},
        RegisterRowsCase{REGISTER_ELEMENT_ROWS, "LSU.TEST v3.L, I4", 0,
                         {"Invalid register name: V3.L(expected format: V<regNo>.<subregNo>)"}},
        RegisterRowsCase{REGISTER_ELEMENT_ROWS, "LSU.TEST V33.0, I4", 0,
                         {"Invalid register name: V33.0(expected format: V<regNo>.<subregNo>)"}},
        RegisterRowsCase{REGISTER_ELEMENT_ROWS, "LSU.TEST I3, I4", (3u << 13) | (4u << 8) | 0x51, {}}));

// One instruction object is given text after text, as a pipe reuses its
// instructions: the reading of an operand must never outlive its text.
TEST_F(RegisterRowsTest, AReusedInstructionReadsEachTextAnew) {
    useRows(EncodingTable(REGISTER_ELEMENT_ROWS.begin(), REGISTER_ELEMENT_ROWS.end()));
    struct Step {
        const char* line;
        int32_t status;
        uint64_t word;
    };
    // Each step changes the register, the element or the row that takes the line, so a reading
    // kept from the step before would show in the word. V5.L fails right after a success and must
    // give 0, not the word of V5.1; V7.0 must then encode as if nothing had failed.
    const Step steps[] = {
        {"LSU.TEST V3.0, I4", ENCODE_OK, (3u << 14) | (1u << 13) | (4u << 8) | 0x52},
        {"LSU.TEST I3, I4", ENCODE_OK, (3u << 13) | (4u << 8) | 0x51},
        {"LSU.TEST V5.1, I6", ENCODE_OK, (5u << 14) | (6u << 8) | 0x52},
        {"LSU.TEST V5.L, I6", ENCODE_FAILED, 0},
        {"LSU.TEST V7.0, I1", ENCODE_OK, (7u << 14) | (1u << 13) | (1u << 8) | 0x52},
    };
    // Declared outside the loop so that one object goes through all the steps; a new one for each
    // step would have no earlier reading to keep.
    AsmInstruction reused;
    for (const Step& step : steps) {
        reused.assign(step.line, "t.s", 7, &platform);
        EXPECT_EQ(reused.encode(fixups), step.status) << step.line;
        EXPECT_EQ(reused.encodedWord(), step.word) << step.line;
    }
}

}  // namespace
