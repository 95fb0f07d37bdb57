// Register fields: whole registers, registers written with a point, and the
// element and half selectors after the point, with the suffix rules and the
// messages of each refusal.

#include "encoder_fixture.h"

namespace {

struct RegisterCase {
    std::vector<EncodingField> fields;  // before the 8-bit opcode
    const char* operand;
    uint64_t fields_value;              // expected value of the fields when accepted
    std::vector<std::string> messages;  // expected lines when refused
};

class RegisterTest : public EncoderFixture, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterTest, EncodesOrRefusesAsTheKindSays) {
    const RegisterCase& c = GetParam();
    std::vector<EncodingField> fields = c.fields;
    fields.push_back({"D", 0x46, 8});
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
    EXPECT_EQ(encode("IAU.TEST I20"), ENCODE_OK);
    EXPECT_EQ(word, (20u << 8) | 0x46);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Reserved I20 is used inside a function")});
}

// The check runs each time the field is tried: an operand read by two
// variants is reported twice.
TEST_F(RegisterOptionTest, ReservedRegisterIsReportedByEveryVariantTried) {
    asmOptions().ccWarnings = true;
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"IR", 1, 5}, {"D", 0x46, 8}}),
             EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"0x", 1, 5}, {"D", 0x47, 8}})});
    EXPECT_EQ(encode("IAU.TEST I31, 3"), ENCODE_OK);
    EXPECT_EQ(word, (31u << 13) | (3u << 8) | 0x47);
    EXPECT_EQ(encode("IAU.TEST V24, 3"), ENCODE_FAILED);
    EXPECT_EQ(lines(), (std::vector<std::string>{error("Reserved I31 is used inside a function"),
                                                 error("Reserved I31 is used inside a function"),
                                                 error("Reserved V24 is used inside a function"),
                                                 error("Reserved V24 is used inside a function"),
                                                 error("Invalid register name: V24(expected format: I<regNo>)")}));
}

TEST_F(RegisterOptionTest, ReservedRegisterIsQuietWithoutTheOption) {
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
    uint64_t fallbackWord;              // from the second variant, which takes an immediate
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

INSTANTIATE_TEST_SUITE_P(
    Operands, EarlierVariantRegisterTest,
    ::testing::Values(EarlierVariantCase{"14", (14u << 8) | 0x47, {}},
                      EarlierVariantCase{"0x1F", (31u << 8) | 0x47, {}},
                      EarlierVariantCase{"7", (7u << 8) | 0x47, {}},
                      EarlierVariantCase{"I7", (7u << 8) | 0x46, {}},
                      EarlierVariantCase{"v7", 0, {"refused"}},
                      EarlierVariantCase{"Q", 0, {"refused"}}));

}  // namespace
