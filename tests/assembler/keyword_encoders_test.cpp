// Bracketed patterns, accumulators and keyword fields: values, the operand
// forms each accepts, and the message its last variant reports.

#include "encoder_fixture.h"

#include "assembler/bracket_operands.h"
#include "assembler/operand_keywords.h"

namespace {

// Encodes single operands through a one-field row and compares the field's bits or the reported
// message with a table of cases. The parameterized test builds its row from the case, so a new
// case needs only a table entry. Separate tests cover what that table cannot express: a warning on
// a successful encode, and two rows tried in order. The last tests call the bracket parsers and
// keyword lookups directly, without a row or an encoder.
struct FieldCase {
    const char* kind;
    int32_t width;
    const char* operand;
    // The expected field contents, already shifted down to bit 0. Refused cases put 0 here, and
    // the test does not read it for them.
    uint64_t value;
    const char* message;  // nullptr when accepted
};

class KeywordFieldTest : public EncoderFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(KeywordFieldTest, EncodesOrReportsTheKindsMessage) {
    const FieldCase& c = GetParam();
    // The constant 0x41 fills the low 8 bits and the tested field sits above it, so shifting the
    // word right by 8 leaves the field alone. For [DEDE] the word is 0x541 and the field is 5.
    useRows({EncodingEntry("CMU.TEST", {{c.kind, 0, c.width}, {"D", 0x41, 8}})});
    int32_t status = encode(std::string("CMU.TEST ") + c.operand);
    if (c.message == nullptr) {
        EXPECT_EQ(status, ENCODE_OK) << output.str();
        EXPECT_EQ(word >> 8, c.value);
        // An accepted operand must also be silent, so a stray warning fails the case.
        EXPECT_TRUE(lines().empty()) << output.str();
    } else {
        EXPECT_EQ(status, ENCODE_FAILED);
        // A refused operand must leave no partial word, not even the constant 0x41, and must give
        // exactly one message.
        EXPECT_EQ(word, 0u);
        EXPECT_EQ(lines(), std::vector<std::string>{error(c.message)});
    }
}

// The first character lands in the highest bits. C uses one bit each, W two, so [3210] is 11 10 01
// 00, or 0xE4. U and Z use three, which is why their values are written in octal. For M, Z is 0, D
// is 1 and the digits 0 to 3 become 4 to 7, so [Z1D0] is 0, 5, 1, 4, or 0x14C. For N4, N is 1 and
// P is 0; for O4, U, V, Z and 1 count from 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Brackets, KeywordFieldTest,
    ::testing::Values(
        FieldCase{"C", 4, "[DEDE]", 5, nullptr},
        FieldCase{"C", 4, "[eeee]", 15, nullptr},
        FieldCase{"C", 4, "[DEDX]", 0, "Invalid cmb parameter(correct format: [XXXX], X = [E|D]): [DEDX]"},
        FieldCase{"C", 4, "[DED]", 0, "Invalid cmb parameter(correct format: [XXXX], X = [E|D]): [DED]"},
        FieldCase{"W", 8, "[3210]", 0xE4, nullptr},
        FieldCase{"W", 8, "[3214]", 0, "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [3214]"},
        FieldCase{"U", 12, "[7654]", 07654, nullptr},
        FieldCase{"U", 12, "[7658]", 0, "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [7658]"},
        FieldCase{"M", 12, "[Z1D0]", 0x14C, nullptr},
        FieldCase{"M", 12, "[z1d0]", 0x14C, nullptr},
        FieldCase{"M", 12, "[Z1D4]", 0, "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [Z1D4]"},
        FieldCase{"Z", 24, "[01234567]", 001234567, nullptr},
        FieldCase{"Z", 24, "[0123456]",
                  0, "Invalid ISWZ8 parameter(correct format: [XXXXXXXX], X = [0|1|2|3]): [0123456]"},
        FieldCase{"N4", 8, "[NPNP]", 0xA, nullptr},
        FieldCase{"N1", 8, "[N]", 1, nullptr},
        FieldCase{"N8", 8, "[NNNNNNNP]", 0xFE, nullptr},
        FieldCase{"N2", 8, "[NNN]",
                  0, "Invalid VSIGN parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [P|N]): [NNN]"},
        FieldCase{"O4", 8, "[UVZ1]", 0x1B, nullptr},
        FieldCase{"O4", 8, "[UVZ2]",
                  0, "Invalid SWZ operation parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [U|V|Z|1]): [UVZ2]"}));

// The same word can mean different things by kind: none is 14 for T, 0 for P and refused for E.
// Width matters for P: UO is 8 and NEQ is 14, so both fit four bits but not three, while O, at 7,
// just fits. F is case-sensitive, so pi is refused, and it takes only one sign. The closing cases
// show that a ) or ; after the bracket does not spoil the pattern.
INSTANTIATE_TEST_SUITE_P(
    Words, KeywordFieldTest,
    ::testing::Values(
        FieldCase{"As", 1, "S_ACC1", 1, nullptr},
        FieldCase{"As", 1, "s_acc0", 0, nullptr},
        FieldCase{"As", 1, "V_ACC1", 0, "Invalid input parameter V_ACC1"},
        FieldCase{"Av", 1, "V_ACC1", 1, nullptr},
        FieldCase{"T", 5, "B_RFB", 5, nullptr},
        FieldCase{"T", 5, "none", 14, nullptr},
        FieldCase{"T", 5, "P_VERS", 29, nullptr},
        FieldCase{"T", 5, "t31", 31, nullptr},
        FieldCase{"T", 5, "T32", 0, "Invalid TRF parameter: T32"},
        FieldCase{"E", 3, "window_b", 1, nullptr},
        FieldCase{"E", 3, "KESTAV_LOCAL", 4, nullptr},
        FieldCase{"E", 3, "NONE", 0, "Invalid memory segment parameter: NONE"},
        FieldCase{"P", 4, "gte", 3, nullptr},
        FieldCase{"P", 4, "NEQ", 14, nullptr},
        FieldCase{"P", 4, "NA", 6, nullptr},
        FieldCase{"P", 3, "O", 7, nullptr},
        FieldCase{"P", 3, "UO", 0, "Invalid operand(exceeds 7): UO"},
        FieldCase{"P", 3, "neq", 0, "Invalid operand(exceeds 7): neq"},
        FieldCase{"P", 4, "ALWAYS", 0, "Invalid PEU Mask parameter : ALWAYS"},
        FieldCase{"F", 5, "-PI", 22, nullptr},
        FieldCase{"F", 5, "+E", 7, nullptr},
        FieldCase{"F", 5, "255.0", 10, nullptr},
        FieldCase{"F", 5, "pi", 0, "Invalid floating point mapping parameter: pi"},
        FieldCase{"F", 5, "1.5", 0, "Invalid floating point mapping parameter: 1.5"},
        FieldCase{"F", 5, "-0.5", 16, nullptr},
        FieldCase{"F", 5, "+SQT2", 4, nullptr},
        FieldCase{"F", 5, "--PI", 0, "Invalid floating point mapping parameter: --PI"},
        FieldCase{"F", 5, "", 0, "Invalid floating point mapping parameter: "},
        FieldCase{"P", 4, "UO", 8, nullptr},
        FieldCase{"P", 4, "none", 0, nullptr},
        FieldCase{"E", 3, "slice_local_x", 0, "Invalid memory segment parameter: SLICE_LOCAL_X"},
        FieldCase{"T", 5, "", 0, "Invalid TRF parameter: "},
        FieldCase{"As", 1, "", 0, "Invalid input parameter "},
        FieldCase{"C", 4, "[DEDE])", 5, nullptr},
        FieldCase{"Z", 24, "[76543210];", 076543210, nullptr},
        FieldCase{"U", 12, "[765]", 0, "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [765]"}));

using KeywordWarningTest = EncoderFixture;

TEST_F(KeywordWarningTest, SliceLocalWarnsAndEncodesAsKestavLocal) {
    useRows({EncodingEntry("LSU0.TEST", {{"E", 0, 3}, {"D", 0x42, 8}})});
    // The warning does not make the encode fail: the status is still ENCODE_OK, and the field gets
    // 4, the value KESTAV_LOCAL has in the table above.
    EXPECT_EQ(encode("LSU0.TEST SLICE_LOCAL"), ENCODE_OK);
    EXPECT_EQ(word >> 8, 4u);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "corvAsm: WARNING 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead"});
    // The word is upper-cased first, so the lower-case spelling warns too.
    output.str("");
    EXPECT_EQ(encode("LSU0.TEST slice_local"), ENCODE_OK);
    EXPECT_EQ(word >> 8, 4u);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "corvAsm: WARNING 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead"});
}

// The condition pair of a PEU instruction: the number row first, then the
// condition-word row; a condition and its number give the same word.
TEST_F(KeywordWarningTest, ConditionPairTriesTheNumberFirst) {
    // Both rows end in the same constant and differ only in the kind of the 3-bit field, so a word
    // from either row can be compared directly. GTE is no number and must fall through to the
    // second row, where it gives 3.
    useRows({EncodingEntry("PEU.PC1C", {{"X", 0, 1}, {"0x", 0, 3}, {"D", 2949, 12}}),
             EncodingEntry("PEU.PC1C", {{"X", 0, 1}, {"P", 0, 3}, {"D", 2949, 12}})});
    ASSERT_EQ(encode("PEU.PC1C GTE"), ENCODE_OK);
    // The word is copied because the next encode overwrites it.
    uint64_t named = word;
    ASSERT_EQ(encode("PEU.PC1C 3"), ENCODE_OK);
    EXPECT_EQ(word, named);
    // Three bits hold at most 7, so 9 does not fit, and it is no condition word for the second row
    // either.
    EXPECT_EQ(encode("PEU.PC1C 9"), ENCODE_FAILED);
    EXPECT_EQ(encode("PEU.PC1C NEVER"), ENCODE_FAILED);
    // The output is not cleared during this test, so this covers all four encodes. GTE, which the
    // number row could not take, must leave no message once the second row accepts it.
    EXPECT_EQ(lines(), (std::vector<std::string>{error("Invalid operand(exceeds 7): 9"),
                                                 error("Invalid PEU Mask parameter : NEVER")}));
}

TEST(BracketParserTest, FollowersAndBlanks) {
    uint32_t value = 0;
    // Blanks before the bracket are skipped. A + or a backslash may follow the closing bracket,
    // but a letter such as X may not.
    EXPECT_TRUE(parseCmbMask("  [DEDE]", value));
    EXPECT_EQ(value, 5u);
    EXPECT_TRUE(parseCmbMask("[EDDD]+1", value));
    // Only the first letter is E, so only the top of the four bits is set: 1000, or 8.
    EXPECT_EQ(value, 8u);
    EXPECT_TRUE(parseSwizzle4("[0123]\\x", value));
    EXPECT_FALSE(parseCmbMask("[DEDE]X", value));
    EXPECT_FALSE(parseCmbMask("DEDE", value));
    // Both brackets are required, and in the two calls at the end the pattern is one character
    // short of the four or eight its kind needs.
    EXPECT_FALSE(parseCmbMask("[DEDE", value));
    EXPECT_FALSE(parseCmbMask("", value));
    EXPECT_FALSE(parseSignMask("N4", "[NPN]", value));
    EXPECT_FALSE(parseSwizzleOct8("[0123456]", value));
}

TEST(OperandKeywordTest, TablesAndFirstMatches) {
    // 99 is none of the expected indexes, so a lookup that returned true without storing an index
    // would be caught.
    uint32_t index = 99;
    EXPECT_TRUE(conditionCodeIndex("NA", index));
    EXPECT_EQ(index, 6u);
    EXPECT_TRUE(conditionCodeIndex("UO", index));
    EXPECT_EQ(index, 8u);
    // The lookup itself accepts upper case only. The P field takes gte, so the case has to be
    // settled before this call.
    EXPECT_FALSE(conditionCodeIndex("eq", index));
    EXPECT_TRUE(floatConstantIndex("-PI", index));
    EXPECT_EQ(index, 22u);
    EXPECT_TRUE(floatConstantIndex("-0.5", index));
    EXPECT_EQ(index, 16u);
    // Neither an empty text nor a sign with nothing after it names a constant.
    EXPECT_FALSE(floatConstantIndex("", index));
    EXPECT_FALSE(floatConstantIndex("-", index));
    EXPECT_TRUE(isMemorySegmentName("SLICE_LOCAL"));
    EXPECT_FALSE(isMemorySegmentName("NONE"));
    EXPECT_TRUE(isReservedRegisterName("I19"));
    EXPECT_TRUE(isReservedRegisterName("V31"));
    EXPECT_FALSE(isReservedRegisterName("I18"));
    EXPECT_FALSE(isReservedRegisterName("V23"));
}

}  // namespace
