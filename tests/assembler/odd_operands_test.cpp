// Malformed operands against every field kind: each is refused or encoded
// with a diagnostic, never read out of bounds (the sanitizer build checks).

#include "encoder_fixture.h"

namespace {

const char* const FIELD_KINDS[] = {"0x", "0X", "0xi", "0xl", "0xp", "IR", "IW", "VR", "VW", "IRR", "IRW",
                                   "VRR", "VRW", "IE", "VE", "VEI", "IH", "IHL", "VH", "As", "Av", "C",
                                   "N1", "N2", "N4", "N8", "O4", "W", "U", "M", "Z", "T", "E", "P", "F", "BS"};

const char* const ODD_OPERANDS[] = {"", ",", " ", "I", "V", "I.", "V.", "V1.", "I1.", "V99.99", "I-1", "I+3",
                                    "[", "]", "[]", "[D", "[DDDDDDDDDDDDDDDD]", "-", "+", "0x", "0b", "0b2",
                                    ".", "1e99", "-0", "S_ACC", "T", "T99", "\\", "\"", "V1.1234567"};

using OddOperandTest = EncoderFixture;

TEST_F(OddOperandTest, EveryKindRefusesOrEncodesWithoutHarm) {
    for (const char* kind : FIELD_KINDS) {
        for (int32_t width : {0, 1, 5, 24, 40}) {
            // The kind under test fills two overlapping fields, at bits 0 and 1, so a text with a
            // single odd operand also covers a row that names a second field. The widths include
            // the extremes 0 and 40, the latter wider than a 32-bit word.
            useRows({EncodingEntry("LSU0.LDA.X", {{kind, 0, width}, {kind, 1, width}, {"D", 0x42, 8}})});
            for (const char* operand : ODD_OPERANDS) {
                for (const std::string& text : {std::string("LSU0.LDA.X ") + operand,
                                                std::string("LSU0.LDA.X ") + operand + ", " + operand}) {
                    int32_t status = encode(text);
                    EXPECT_TRUE(status == ENCODE_OK || status == ENCODE_FAILED) << kind << " " << text;
                    // Either status is accepted, but a refusal must leave the word at 0, with no
                    // bits of fields encoded before the bad one.
                    if (status == ENCODE_FAILED) {
                        EXPECT_EQ(word, 0u);
                    }
                    // A text may leave a fixup pending; it is cleared so that it does not carry
                    // over into the next encoding.
                    fixups.pending = false;
                }
            }
        }
    }
}

TEST_F(OddOperandTest, LongOperandIsJustRefused) {
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"D", 6, 8}})});
    // A hundred thousand nines overflow every built-in integer type, so the register number has to
    // be refused without being converted blindly.
    std::string longOperand(100000, '9');
    EXPECT_EQ(encode("IAU.TEST I" + longOperand), ENCODE_FAILED);
    EXPECT_EQ(encode("IAU.TEST " + std::string(100000, ',')), ENCODE_FAILED);
}

}  // namespace
