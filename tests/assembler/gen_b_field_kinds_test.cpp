// Every field kind the generation-B rows use, tried on one operand: what it
// accepts and stores, and for what it refuses whether the next row is tried
// (only the mnemonic's last row reports why) or the instruction fails at
// once, with the exact message.

#include "encoder_fixture.h"

namespace {

enum class Refusal { NONE, NEXT_ROW, AT_ONCE };

struct GenBKindCase {
    std::vector<EncodingField> fields;  // before the 8-bit opcode
    const char* operand;
    uint64_t value;        // the fields' bits when accepted
    Refusal refusal;
    std::string message;   // the refusal's message on the last row
};

class GenBFieldKindTest : public EncoderFixture, public ::testing::WithParamInterface<GenBKindCase> {
protected:
    EncodingEntry rowUnderTest() const {
        std::vector<EncodingField> fields = GetParam().fields;
        fields.push_back({"D", 0x82, 8});
        return EncodingEntry("LSU0.TEST", std::move(fields));
    }
};

TEST_P(GenBFieldKindTest, AcceptsOrRefusesAsItsKindSays) {
    const GenBKindCase& c = GetParam();
    const std::string line = std::string("LSU0.TEST ") + c.operand;

    // Alone, the row is the mnemonic's last: a refusal reports its message.
    useRows({rowUnderTest()});
    int32_t status = encode(line);
    if (c.refusal == Refusal::NONE) {
        EXPECT_EQ(status, ENCODE_OK) << output.str();
        EXPECT_EQ(word >> 8, c.value);
        EXPECT_TRUE(lines().empty()) << output.str();
        return;
    }
    EXPECT_EQ(status, ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error(c.message)});

    // With a later row that takes no operand: a next-row refusal is silent and
    // that row then finds an operand too many; an at-once refusal ends the
    // instruction with its own message.
    output.str("");
    useRows({rowUnderTest(), EncodingEntry("LSU0.TEST", {{"D", 0x82, 8}})});
    status = encode(line);
    EXPECT_EQ(status, ENCODE_FAILED);
    const std::string expected =
        c.refusal == Refusal::AT_ONCE ? c.message : std::string("This operation accepts no parameter");
    EXPECT_EQ(lines(), std::vector<std::string>{error(expected)});
}

const char* const INT_PART = "I<regNo>.<subregNo>";

std::string registerName(const std::string& token, const std::string& format) {
    return "Invalid register name: " + token + "(expected format: " + format + ")";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GenBFieldKindTest,
    ::testing::Values(
        // Immediates.
        GenBKindCase{{{"0x", 0, 5}}, "31", 31, Refusal::NONE, ""},
        GenBKindCase{{{"0x", 0, 5}}, "32", 0, Refusal::AT_ONCE, "Invalid operand(exceeds 31): 32"},
        GenBKindCase{{{"0x", 0, 5}}, "-1", 0, Refusal::AT_ONCE, "Invalid operand(exceeds 31): -1"},
        GenBKindCase{{{"0x", 0, 5}}, "I3", 0, Refusal::NEXT_ROW, "Invalid number <I3>"},
        GenBKindCase{{{"0X", 0, 15}}, "-16384", 0x4000, Refusal::NONE, ""},
        GenBKindCase{{{"0X", 0, 15}}, "0x7FFF", 0x7FFF, Refusal::NONE, ""},
        GenBKindCase{{{"0X", 0, 15}}, "16384", 0, Refusal::AT_ONCE, "Invalid operand(exceeds(-16384)- 16383): 16384"},
        GenBKindCase{{{"0xp", 0, 4}}, "15", 15, Refusal::NONE, ""},
        GenBKindCase{{{"0xp", 0, 4}}, "0", 0, Refusal::AT_ONCE, "Immediate value should be non-zero"},
        GenBKindCase{{{"0xp", 0, 4}}, "16", 0, Refusal::AT_ONCE, "Invalid operand(exceeds 15): 16"},
        GenBKindCase{{{"0xl", 0, 3}}, "128", 7, Refusal::NONE, ""},
        GenBKindCase{{{"0xl", 0, 3}}, "1", 0, Refusal::NONE, ""},
        GenBKindCase{{{"0xl", 0, 3}}, "96", 0, Refusal::AT_ONCE, "Symbol 96 is not a power of two"},
        GenBKindCase{{{"0xl", 0, 3}}, "0", 0, Refusal::AT_ONCE, "Symbol 0 is not a power of two"},
        GenBKindCase{{{"0xl", 0, 3}}, "256", 0, Refusal::AT_ONCE, "Invalid number <256>"},
        GenBKindCase{{{"0xl", 0, 3}}, "-2", 0, Refusal::AT_ONCE, "Invalid number <-2>"},
        GenBKindCase{{{"0xl", 0, 2}}, "16", 0, Refusal::AT_ONCE, "Invalid operand(exceeds 3): 16"},
        GenBKindCase{{{"0xi", 0, 5}}, "32", 31, Refusal::NONE, ""},
        GenBKindCase{{{"0xi", 0, 5}}, "1", 0, Refusal::NONE, ""},
        GenBKindCase{{{"0xi", 0, 5}}, "0", 0, Refusal::AT_ONCE, "Invalid inc operand(should belong to [1;32]): 0"},
        GenBKindCase{{{"0xi", 0, 5}}, "33", 0, Refusal::AT_ONCE, "Invalid operand(exceeds 31): 33"},
        // Whole registers.
        GenBKindCase{{{"IR", 0, 5}}, "I31", 31, Refusal::NONE, ""},
        GenBKindCase{{{"IW", 0, 5}}, "I3.1", 0, Refusal::NEXT_ROW, registerName("I3.1", "I<regNo>")},
        GenBKindCase{{{"VW", 0, 5}}, "v7", 7, Refusal::NONE, ""},
        GenBKindCase{{{"VR", 0, 5}}, "V3.1", 0, Refusal::NEXT_ROW, "No vector element descriptor: V3.1"},
        GenBKindCase{{{"VR", 0, 5}}, "I3", 0, Refusal::NEXT_ROW, registerName("I3", "V<regNo>")},
        // Registers with a selector, and the selector fields.
        GenBKindCase{{{"IRW", 0, 5}}, "I3", 0, Refusal::NEXT_ROW, registerName("I3", INT_PART)},
        GenBKindCase{{{"VRR", 0, 5}}, "V3", 0, Refusal::NEXT_ROW, "No vector element descriptor: V3"},
        GenBKindCase{{{"IE", 0, 2}, {"IRW", 0, 5}}, "I9.3", (3 << 5) | 9, Refusal::NONE, ""},
        GenBKindCase{{{"IE", 0, 0}, {"IRR", 0, 5}}, "I9.0", 9, Refusal::NONE, ""},
        GenBKindCase{{{"IE", 0, 0}, {"IRR", 0, 5}}, "I9.1", 0, Refusal::AT_ONCE,
                 "Invalid subregister value '1' in I9.1 (max value: 0)"},
        GenBKindCase{{{"IE", 0, 1}, {"IRR", 0, 5}}, "I9.2", 0, Refusal::AT_ONCE,
                 "Invalid subregister value '2' in I9.2 (max value: 1)"},
        GenBKindCase{{{"IE", 0, 2}, {"IRW", 0, 5}}, "I9.4", 0, Refusal::NEXT_ROW, registerName("I9.4", INT_PART)},
        // The whole selector is read: "12" is no digit 0 to 3, not element 1.
        GenBKindCase{{{"IE", 0, 2}, {"IRW", 0, 5}}, "I3.12", 0, Refusal::NEXT_ROW, registerName("I3.12", INT_PART)},
        GenBKindCase{{{"IE", 0, 2}, {"IRW", 0, 5}}, "I3.10", 0, Refusal::NEXT_ROW, registerName("I3.10", INT_PART)},
        GenBKindCase{{{"IE", 0, 2}, {"IRW", 0, 5}}, "I3.H", 0, Refusal::NEXT_ROW, registerName("I3.H", INT_PART)},
        GenBKindCase{{{"VE", 0, 2}, {"VRR", 0, 5}}, "V2.3", (3 << 5) | 2, Refusal::NONE, ""},
        GenBKindCase{{{"VE", 0, 4}, {"VRW", 0, 5}}, "V1.15", (15 << 5) | 1, Refusal::NONE, ""},
        GenBKindCase{{{"VE", 0, 2}, {"VRW", 0, 5}}, "V1.4", 0, Refusal::AT_ONCE,
                 "Invalid subregister value '4' in V1.4 (max value: 3)"},
        GenBKindCase{{{"VE", 0, 2}, {"VRW", 0, 5}}, "V1", 0, Refusal::NEXT_ROW, "No vector element descriptor: V1"},
        GenBKindCase{{{"VEI", 0, 1}, {"VRW", 0, 5}}, "V5.0", (1 << 5) | 5, Refusal::NONE, ""},
        GenBKindCase{{{"VEI", 0, 1}, {"VRW", 0, 5}}, "V5.1", 5, Refusal::NONE, ""},
        GenBKindCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.H", (2 << 2) | 1, Refusal::NONE, ""},
        GenBKindCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.1", (2 << 2) | 1, Refusal::NONE, ""},
        GenBKindCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "v2.l", (2 << 2) | 2, Refusal::NONE, ""},
        GenBKindCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.0", (2 << 2) | 2, Refusal::NONE, ""},
        // The whole selector is read: "12" is no half, not the high one.
        GenBKindCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.12", 0, Refusal::AT_ONCE, "Invalid vector half descriptor: V2.12"},
        GenBKindCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.10", 0, Refusal::AT_ONCE, "Invalid vector half descriptor: V2.10"},
        GenBKindCase{{{"VRR", 0, 5}, {"VH", 0, 2}}, "V2.5", 0, Refusal::AT_ONCE, "Invalid vector half descriptor: V2.5"},
        GenBKindCase{{{"VH", 0, 2}, {"VRR", 0, 5}}, "V2", 0, Refusal::NEXT_ROW, "No vector element descriptor: V2"},
        GenBKindCase{{{"IRR", 0, 5}, {"IHL", 0, 2}}, "I3.1", (3 << 2) | 1, Refusal::NONE, ""},
        GenBKindCase{{{"IRR", 0, 5}, {"IH", 0, 1}}, "I3.L", 3 << 1, Refusal::NONE, ""},

        // Memory segments and T registers.
        GenBKindCase{{{"E", 0, 3}}, "window_d", 3, Refusal::NONE, ""},
        GenBKindCase{{{"E", 0, 3}}, "KESTAV_LOCAL", 4, Refusal::NONE, ""},
        GenBKindCase{{{"E", 0, 3}}, "WINDOW_E", 0, Refusal::NEXT_ROW, "Invalid memory segment parameter: WINDOW_E"},
        GenBKindCase{{{"T", 0, 5}}, "V_ACC13", 13, Refusal::NONE, ""},
        GenBKindCase{{{"T", 0, 5}}, "P_GPR", 31, Refusal::NONE, ""},
        GenBKindCase{{{"T", 0, 5}}, "t7", 7, Refusal::NONE, ""},
        GenBKindCase{{{"T", 0, 5}}, "T32", 0, Refusal::NEXT_ROW, "Invalid TRF parameter: T32"},
        // Bracket selectors.
        GenBKindCase{{{"N4", 0, 8}}, "[PNNP]", 0b0110, Refusal::NONE, ""},
        GenBKindCase{{{"N2", 0, 8}}, "[PNN]", 0, Refusal::NEXT_ROW,
                 "Invalid VSIGN parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [P|N]): [PNN]"},
        GenBKindCase{{{"O4", 0, 8}}, "[uvz1]", 0x1B, Refusal::NONE, ""},
        GenBKindCase{{{"O4", 0, 8}}, "[UVZ2]", 0, Refusal::NEXT_ROW,
                 "Invalid SWZ operation parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [U|V|Z|1]): [UVZ2]"},
        GenBKindCase{{{"W", 0, 8}}, "[3210]", 0xE4, Refusal::NONE, ""},
        GenBKindCase{{{"W", 0, 8}}, "[3214]", 0, Refusal::NEXT_ROW,
                 "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [3214]"},
        GenBKindCase{{{"U", 0, 12}}, "[7654]", 07654, Refusal::NONE, ""},
        GenBKindCase{{{"U", 0, 12}}, "[7658]", 0, Refusal::NEXT_ROW,
                 "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [7658]"},
        GenBKindCase{{{"M", 0, 12}}, "[Z1D0]", 0x14C, Refusal::NONE, ""},
        GenBKindCase{{{"M", 0, 12}}, "[Z1D4]", 0, Refusal::NEXT_ROW,
                 "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): [Z1D4]"},
        GenBKindCase{{{"Z", 0, 24}}, "[76543210]", 076543210, Refusal::NONE, ""},
        GenBKindCase{{{"Z", 0, 24}}, "[7654321]", 0, Refusal::NEXT_ROW,
                 "Invalid ISWZ8 parameter(correct format: [XXXXXXXX], X = [0|1|2|3]): [7654321]"}));

// An integer half is exactly H, L, 0 or 1 too: I3.12 is no half (the high
// one it was once read as). Its refusal names the half, then lets the next
// row be tried; the last row also reports the register name.
class GenBIntegerHalfTest : public EncoderFixture {};

TEST_F(GenBIntegerHalfTest, ALongerSelectorIsNoHalf) {
    const EncodingEntry row("LSU0.TEST", {{"IRR", 0, 5}, {"IHL", 0, 2}, {"D", 0x82, 8}});
    // The half message in full is the register encoder's own test's; here
    // it must name the half kind and the operand.
    auto namesTheHalf = [](const std::string& line) {
        return line.starts_with("corvAsm: ERROR: Invalid IRF half") && line.ends_with("): I3.12");
    };
    useRows({row});
    EXPECT_EQ(encode("LSU0.TEST I3.12"), ENCODE_FAILED);
    std::vector<std::string> printed = lines();
    ASSERT_EQ(printed.size(), 2u) << output.str();
    EXPECT_TRUE(namesTheHalf(printed[0])) << printed[0];
    EXPECT_EQ(printed[1], error("Invalid register name: I3.12(expected format: I<regNo>.<subregNo>)"));
    output.str("");
    useRows({row, EncodingEntry("LSU0.TEST", {{"D", 0x82, 8}})});
    EXPECT_EQ(encode("LSU0.TEST I3.12"), ENCODE_FAILED);
    printed = lines();
    ASSERT_EQ(printed.size(), 2u) << output.str();
    EXPECT_TRUE(namesTheHalf(printed[0])) << printed[0];
    EXPECT_EQ(printed[1], error("This operation accepts no parameter"));
}

}  // namespace
