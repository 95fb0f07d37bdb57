// Immediate fields: ranges of every immediate kind, float literals, the
// LDIL/LDIH halves, symbol operands and the messages of each refusal.

#include "encoder_fixture.h"

#include "assembler/operand_encoders.h"

#include "assembler/symbol_operands.h"
#include "common/numbers.h"
#include "objfile/symbols.h"

namespace {

// One immediate field of the given kind and width above an 8-bit opcode.
EncodingTable immediateRow(const char* kind, int32_t width) {
    return {EncodingEntry("IAU.TEST", {{kind, 0, width}, {"D", 0xC6, 8}})};
}

struct ImmediateCase {
    const char* kind;
    int32_t width;
    const char* operand;
    uint64_t field;  // expected field value when accepted
    const char* message;  // expected error text, or nullptr when accepted
};

class ImmediateTest : public EncoderFixture, public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ImmediateTest, AcceptsOrRefusesAsTheFieldKindSays) {
    const ImmediateCase& c = GetParam();
    useRows(immediateRow(c.kind, c.width));
    int32_t status = encode(std::string("IAU.TEST ") + c.operand);
    if (c.message == nullptr) {
        EXPECT_EQ(status, ENCODE_OK) << output.str();
        EXPECT_EQ(word, (c.field << 8) | 0xC6);
        EXPECT_TRUE(lines().empty()) << output.str();
    } else {
        EXPECT_EQ(status, ENCODE_FAILED);
        EXPECT_EQ(word, 0u);
        EXPECT_EQ(lines(), std::vector<std::string>{error(c.message)});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ImmediateTest,
    ::testing::Values(
        ImmediateCase{"0x", 8, "255", 255, nullptr},
        ImmediateCase{"0x", 8, "300", 0, "Invalid operand(exceeds 255): 300"},
        ImmediateCase{"0x", 8, "-1", 0, "Invalid operand(exceeds 255): -1"},
        ImmediateCase{"0x", 8, "0b101", 5, nullptr},
        ImmediateCase{"0x", 8, "abc", 0, "Invalid number <abc>"},
        ImmediateCase{"0x", 16, "1.5F16", 0x3E00, nullptr},
        ImmediateCase{"0x", 16, "1.5", 0, "Invalid operand(exceeds 65535): 1.5"},
        ImmediateCase{"0x", 29, "1.5", 0, "Invalid operand(exceeds 536870911): 1.5"},
        ImmediateCase{"0x", 30, "1.5", 0x3FC00000, nullptr},
        ImmediateCase{"0X", 16, "-32768", 0x8000, nullptr},
        ImmediateCase{"0X", 16, "32767", 0x7FFF, nullptr},
        ImmediateCase{"0X", 16, "0xFFFF", 0xFFFF, nullptr},
        ImmediateCase{"0X", 16, "65535", 0, "Invalid operand(exceeds(-32768)- 32767): 65535"},
        ImmediateCase{"0X", 16, "-32769", 0, "Invalid operand(exceeds(-32768)- 32767): -32769"},
        ImmediateCase{"0X", 15, "0x8000", 0, "Invalid operand(exceeds(-16384)- 16383): 0x8000"},
        ImmediateCase{"0X", 7, "-1", 0x7F, nullptr},
        ImmediateCase{"0xi", 5, "1", 0, nullptr},
        ImmediateCase{"0xi", 5, "32", 31, nullptr},
        ImmediateCase{"0xi", 5, "0", 0, "Invalid inc operand(should belong to [1;32]): 0"},
        ImmediateCase{"0xi", 5, "33", 0, "Invalid operand(exceeds 31): 33"},
        ImmediateCase{"0xl", 3, "1", 0, nullptr},
        ImmediateCase{"0xl", 3, "16", 4, nullptr},
        ImmediateCase{"0xl", 3, "128", 7, nullptr},
        ImmediateCase{"0xl", 3, "96", 0, "Symbol 96 is not a power of two"},
        ImmediateCase{"0xl", 3, "0", 0, "Symbol 0 is not a power of two"},
        ImmediateCase{"0xl", 3, "256", 0, "Invalid number <256>"},
        ImmediateCase{"0xl", 2, "16", 0, "Invalid operand(exceeds 3): 16"},
        ImmediateCase{"0xp", 4, "0", 0, "Immediate value should be non-zero"},
        ImmediateCase{"0xp", 4, "15", 15, nullptr},
        ImmediateCase{"0xp", 4, "16", 0, "Invalid operand(exceeds 15): 16"}));

// Short decimal numbers are read without the number parser's other forms;
// around the edges of that shortcut the values and refusals stay the same.
INSTANTIATE_TEST_SUITE_P(
    ShortDecimals, ImmediateTest,
    ::testing::Values(ImmediateCase{"0X", 16, "-0", 0, nullptr},
                      ImmediateCase{"0X", 16, "000000009", 9, nullptr},
                      ImmediateCase{"0X", 16, "0000000009", 9, nullptr},
                      ImmediateCase{"0X", 16, "+5", 5, nullptr},
                      ImmediateCase{"0X", 16, "-", 0, "Invalid number <->"},
                      ImmediateCase{"0X", 16, "--1", 0, "Invalid number <--1>"},
                      ImmediateCase{"0X", 32, "-999999999", 0xC4653601, nullptr},
                      ImmediateCase{"0X", 32, "-2147483648", 0x80000000, nullptr},
                      ImmediateCase{"0x", 32, "999999999", 999999999, nullptr},
                      ImmediateCase{"0x", 8, "-5", 0, "Invalid operand(exceeds 255): -5"},
                      ImmediateCase{"0xi", 8, "-1", 0, "Invalid inc operand(should belong to [1;32]): -1"}));

using ImmediateVariantTest = EncoderFixture;

// An out-of-range number fails at once: the wider second variant that would
// take it is never tried.
TEST_F(ImmediateVariantTest, RangeErrorStopsTheSearch) {
    useRows({EncodingEntry("IAU.TEST", {{"0x", 0, 8}, {"D", 1, 8}}),
             EncodingEntry("IAU.TEST", {{"0x", 0, 16}, {"D", 2, 8}})});
    EXPECT_EQ(encode("IAU.TEST 300"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid operand(exceeds 255): 300")});
}

// A text that is no number is refused silently by every variant but the
// last, which names it.
TEST_F(ImmediateVariantTest, OnlyTheLastVariantReportsANonNumber) {
    useRows({EncodingEntry("IAU.TEST", {{"0x", 0, 8}, {"D", 1, 8}}),
             EncodingEntry("IAU.TEST", {{"0X", 0, 16}, {"D", 2, 8}})});
    EXPECT_EQ(encode("IAU.TEST x1"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid number <x1>")});
}

class LoadImmediateTest : public EncoderFixture {
protected:
    void SetUp() override {
        EncoderFixture::SetUp();
        useRows({EncodingEntry("LSU0.LDIL", {{"0x", 1, 16}, {"IW", 0, 5}, {"D", 0x2A82, 16}}),
                 EncodingEntry("LSU0.LDIH", {{"0x", 1, 16}, {"IW", 0, 5}, {"D", 0x2A82, 16}})});
    }
    uint64_t immediateField() const { return word >> 21; }
};

TEST_F(LoadImmediateTest, LdilKeepsTheLowHalfAndLdihTheHighHalf) {
    ASSERT_EQ(encode("LSU0.LDIL I1, 0x12345678"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 0x5678u);
    ASSERT_EQ(encode("LSU0.LDIH I1, 0x12345678"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 0x1234u);
    ASSERT_EQ(encode("LSU0.LDIH I1, 0x1234"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 0x1234u);
    ASSERT_EQ(encode("LSU0.LDIH I1, -1"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 0xFFFFu);
    EXPECT_TRUE(lines().empty()) << output.str();
}

TEST_F(LoadImmediateTest, SymbolBecomesAStagedRelocationOfTheMnemonicsKind) {
    ASSERT_EQ(encode("LSU0.LDIL I1, label"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 0u);
    ASSERT_EQ(objectFile().stagedRelocations.size(), 1u);
    const RelocationRecord& record = objectFile().stagedRelocations[0];
    EXPECT_EQ(record.symbol, "label");
    EXPECT_EQ(record.kind, 1u);
    EXPECT_EQ(record.bitPos, 0u);
    EXPECT_EQ(record.width, 0u);
    EXPECT_EQ(record.line, 7u);
    int32_t symbol = findElfSymbol(objectFile(), "label");
    ASSERT_GE(symbol, 0);
    EXPECT_EQ(record.symbolIndex, static_cast<uint32_t>(symbol));
    EXPECT_EQ(objectFile().elfSymbols[static_cast<size_t>(symbol)].st_value, 0xFFFFFFFFu);
    EXPECT_EQ(last.relocationTags(), std::vector<uint32_t>{3});
}

// A number too large to read is refused, never taken for a symbol name that
// a relocation would silently carry to the linker.
TEST_F(LoadImmediateTest, OverlongNumberIsNoSymbol) {
    for (const char* operand : {"99999999999999999999", "-99999999999999999999", "4294967296"}) {
        output.str("");
        EXPECT_EQ(encode(std::string("LSU0.LDIL I1, ") + operand), ENCODE_FAILED) << operand;
        EXPECT_EQ(lines(), std::vector<std::string>{error(std::string("Invalid number <") + operand + ">")}) << operand;
        EXPECT_TRUE(objectFile().stagedRelocations.empty()) << operand;
        EXPECT_LT(findElfSymbol(objectFile(), operand), 0) << operand;
    }
}

TEST_F(LoadImmediateTest, LocalLabelsTakeTheLocalKinds) {
    ASSERT_EQ(encode("LSU0.LDIH I1, .Lloop"), ENCODE_OK);
    ASSERT_EQ(objectFile().stagedRelocations.size(), 1u);
    EXPECT_EQ(objectFile().stagedRelocations[0].kind, 12u);
    EXPECT_NE(findAsmSymbol(objectFile(), ".Lloop"), 0xFFFFFFFFu);
    EXPECT_LT(findElfSymbol(objectFile(), ".Lloop"), 0);
}

TEST_F(LoadImmediateTest, ConditionWordIsNoSymbol) {
    EXPECT_EQ(encode("LSU0.LDIL I1, EQ"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid register name: EQ(expected format: 0x)")});
    EXPECT_TRUE(objectFile().stagedRelocations.empty());
}

TEST_F(LoadImmediateTest, EmptySymbolIsAnInvalidOperation) {
    EXPECT_EQ(encode("LSU0.LDIL I1,"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid operation \"LSU0.LDIL\"")});
}

// The words of the special registers, memory segments and conditions are
// operands of other fields, never symbols; each names the register-name
// refusal with the field's own format. Only the last variant reports, and
// the deprecated segment word is reported there too.
struct ReservedNameCase {
    const char* operand;
    std::vector<std::string> lines;
};

class ReservedNameTest : public LoadImmediateTest, public ::testing::WithParamInterface<ReservedNameCase> {};

TEST_P(ReservedNameTest, WordOfAnotherFieldIsNoSymbol) {
    const ReservedNameCase& c = GetParam();
    EXPECT_EQ(encode(std::string("LSU0.LDIL I1, ") + c.operand), ENCODE_FAILED);
    EXPECT_EQ(lines(), c.lines);
    EXPECT_TRUE(objectFile().stagedRelocations.empty());
    EXPECT_LT(findElfSymbol(objectFile(), c.operand), 0);
}

const char* const SLICE_LOCAL_WARNING = "corvAsm: WARNING 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead";

INSTANTIATE_TEST_SUITE_P(
    Words, ReservedNameTest,
    ::testing::Values(
        ReservedNameCase{"B_LBEG", {"corvAsm: ERROR: Invalid register name: B_LBEG(expected format: 0x)"}},
        ReservedNameCase{"T5", {"corvAsm: ERROR: Invalid register name: T5(expected format: 0x)"}},
        ReservedNameCase{"NONE", {"corvAsm: ERROR: Invalid register name: NONE(expected format: 0x)"}},
        ReservedNameCase{"WINDOW_A", {"corvAsm: ERROR: Invalid register name: WINDOW_A(expected format: 0x)"}},
        ReservedNameCase{"GTE", {"corvAsm: ERROR: Invalid register name: GTE(expected format: 0x)"}},
        ReservedNameCase{"SLICE_LOCAL",
                         {SLICE_LOCAL_WARNING,
                          "corvAsm: ERROR: Invalid register name: SLICE_LOCAL(expected format: 0x)"}}));

// The words are compared as written: in lower case they are symbols.
TEST_F(LoadImmediateTest, LowerCaseWordIsASymbol) {
    ASSERT_EQ(encode("LSU0.LDIL I1, eq"), ENCODE_OK);
    ASSERT_EQ(objectFile().stagedRelocations.size(), 1u);
    EXPECT_EQ(objectFile().stagedRelocations[0].symbol, "eq");
}

TEST_F(LoadImmediateTest, KnownSymbolKeepsItsIndex) {
    size_t symbolsBefore = objectFile().elfSymbols.size();
    ASSERT_EQ(encode("LSU0.LDIL I1, target"), ENCODE_OK);
    uint32_t first = objectFile().stagedRelocations.at(0).symbolIndex;
    ASSERT_EQ(encode("LSU0.LDIH I1, target"), ENCODE_OK);
    ASSERT_EQ(objectFile().stagedRelocations.size(), 1u);
    EXPECT_EQ(objectFile().stagedRelocations[0].symbolIndex, first);
    EXPECT_EQ(objectFile().stagedRelocations[0].kind, 2u);
    EXPECT_EQ(objectFile().elfSymbols.size(), symbolsBefore + 1);
}

TEST_F(LoadImmediateTest, LdihKeepsA16BitValueAndShiftsALargerOne) {
    ASSERT_EQ(encode("LSU0.LDIH I1, 65535"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 0xFFFFu);
    ASSERT_EQ(encode("LSU0.LDIH I1, 65536"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 1u);
    ASSERT_EQ(encode("LSU0.LDIL I1, -2"), ENCODE_OK);
    EXPECT_EQ(immediateField(), 0xFFFEu);
}

// Each relocating mnemonic stages its own kind, the local kinds for names
// beginning ".L" (and at least one more character), through the real rows.
struct RelocationKindCase {
    const char* text;
    const char* symbol;
    uint32_t kind;
    std::vector<uint32_t> tags;
};

class RelocationKindTest : public EncoderFixture, public ::testing::WithParamInterface<RelocationKindCase> {
protected:
    Zenthra2Platform zenthra2;
};

TEST_P(RelocationKindTest, MnemonicDecidesTheKind) {
    const RelocationKindCase& c = GetParam();
    AsmInstruction encoded(c.text, "t.s", 7, &zenthra2);
    ASSERT_EQ(encoded.encode(fixups), ENCODE_OK) << output.str();
    ASSERT_EQ(objectFile().stagedRelocations.size(), 1u);
    EXPECT_EQ(objectFile().stagedRelocations[0].symbol, c.symbol);
    EXPECT_EQ(objectFile().stagedRelocations[0].kind, c.kind);
    EXPECT_EQ(encoded.relocationTags(), c.tags);
    EXPECT_TRUE(lines().empty()) << output.str();
}

INSTANTIATE_TEST_SUITE_P(
    Zenthra2Rows, RelocationKindTest,
    ::testing::Values(RelocationKindCase{"LSU0.LDIL I1, target", "target", 1, {3}},
                      RelocationKindCase{"LSU1.LDIL I1, .Ltarget", ".Ltarget", 11, {4}},
                      RelocationKindCase{"LSU0.LDIL I1, .L", ".L", 1, {3}},
                      RelocationKindCase{"LSU1.LDIH I1, target", "target", 2, {4}},
                      RelocationKindCase{"LSU0.LDIH I1, .Lt", ".Lt", 12, {3}},
                      RelocationKindCase{"LSU0.LDA.32 I1, WINDOW_A, target", "target", 4, {3}},
                      RelocationKindCase{"LSU1.LDA.8 I1, 2, .Lt", ".Lt", 14, {4}},
                      RelocationKindCase{"LSU0.STA.32 I1, KESTAV_LOCAL, target", "target", 4, {3}},
                      RelocationKindCase{"LSU1.STA.16 I1, 1, .Ldata", ".Ldata", 14, {4}},
                      // The branch-size field before the target adds the fixup's tag.
                      RelocationKindCase{"BRU.BRA target", "target", 3, {0, 0}},
                      RelocationKindCase{"BRU.BRA .Lloop", ".Lloop", 13, {0, 0}}));

TEST(RelocatingMnemonicTest, FirstNameContainedDecides) {
    EXPECT_EQ(relocatingMnemonicOf("LSU0.LDIL"), RelocatingMnemonic::LDIL);
    EXPECT_EQ(relocatingMnemonicOf("LSU1.LDIH"), RelocatingMnemonic::LDIH);
    EXPECT_EQ(relocatingMnemonicOf("LSU0.LDA.64.H"), RelocatingMnemonic::LDA_STA);
    EXPECT_EQ(relocatingMnemonicOf("LSU1.STA.8"), RelocatingMnemonic::LDA_STA);
    EXPECT_EQ(relocatingMnemonicOf("BRU.BRA"), RelocatingMnemonic::BRA);
    EXPECT_EQ(relocatingMnemonicOf("X.BRA.LDIH"), RelocatingMnemonic::LDIH);
    EXPECT_EQ(relocatingMnemonicOf("IAU.ADD"), RelocatingMnemonic::NONE);
    EXPECT_EQ(relocatingMnemonicOf("lsu0.ldil"), RelocatingMnemonic::NONE);
}

// The two rows of an absolute load: the segment as a number, then as a name.
class AbsoluteLoadTest : public EncoderFixture {
protected:
    void SetUp() override {
        EncoderFixture::SetUp();
        useRows({EncodingEntry("LSU0.LDA.32", {{"0x", 2, 17}, {"0x", 1, 3}, {"D", 5, 3}, {"IW", 0, 5}, {"D", 194, 12}}),
                 EncodingEntry("LSU0.LDA.32", {{"0x", 2, 17}, {"E", 1, 3}, {"D", 5, 3}, {"IW", 0, 5}, {"D", 194, 12}})});
    }
};

TEST_F(AbsoluteLoadTest, NumberedAndNamedSegmentsGiveTheWorkedWords) {
    ASSERT_EQ(encode("LSU0.LDA.32 I1, 3, 256"), ENCODE_OK);
    EXPECT_EQ(word, 0x00803A10C2u);
    ASSERT_EQ(encode("LSU0.LDA.32 I5, WINDOW_C, 0x100"), ENCODE_OK);
    uint64_t named = word;
    ASSERT_EQ(encode("LSU0.LDA.32 I5, 2, 0x100"), ENCODE_OK);
    EXPECT_EQ(named, word);
    EXPECT_TRUE(lines().empty()) << output.str();
}

// A name in the narrow segment field is neither a segment nor an address:
// it must not be encoded as segment 0.
TEST_F(AbsoluteLoadTest, UnknownSegmentNameIsRefused) {
    EXPECT_EQ(encode("LSU0.LDA.32 I1, nowhere, 0x100"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid memory segment parameter: NOWHERE")});
}

TEST_F(AbsoluteLoadTest, UnknownSegmentNameIsRefusedByANumericRowAlone) {
    useRows({EncodingEntry("LSU0.LDA.32", {{"0x", 2, 17}, {"0x", 1, 3}, {"D", 5, 3}, {"IW", 0, 5}, {"D", 194, 12}})});
    EXPECT_EQ(encode("LSU0.LDA.32 I1, nowhere, 0x100"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid memory segment parameter: NOWHERE")});
    EXPECT_TRUE(objectFile().stagedRelocations.empty());
}

TEST_F(AbsoluteLoadTest, SliceLocalWarnsOnceAndMeansKestavLocal) {
    ASSERT_EQ(encode("LSU0.LDA.32 I1, SLICE_LOCAL, 0x100"), ENCODE_OK);
    uint64_t slice = word;
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "corvAsm: WARNING 23: SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead"});
    ASSERT_EQ(encode("LSU0.LDA.32 I1, 4, 0x100"), ENCODE_OK);
    EXPECT_EQ(slice, word);
}

// The segment word is read as written by the number row and upper-cased by
// the name row: either way the deprecation is reported once.
TEST_F(AbsoluteLoadTest, LowerCaseSliceLocalWarnsOnce) {
    ASSERT_EQ(encode("LSU0.LDA.32 I1, slice_local, 0x100"), ENCODE_OK);
    EXPECT_EQ(lines(), std::vector<std::string>{SLICE_LOCAL_WARNING});
    EXPECT_TRUE(objectFile().stagedRelocations.empty());
}

// In the address field the segment word is no symbol: the last row names it
// with the register-name refusal, after the deprecation.
TEST_F(AbsoluteLoadTest, SliceLocalAsAddressIsRefusedOnce) {
    EXPECT_EQ(encode("LSU0.LDA.32 I1, 1, SLICE_LOCAL"), ENCODE_FAILED);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           SLICE_LOCAL_WARNING,
                           error("Invalid register name: SLICE_LOCAL(expected format: 0x)")}));
}

// A symbol staged by a variant that is then abandoned leaves nothing behind;
// the variant that matches stages its own record, with one tag.
TEST_F(AbsoluteLoadTest, OnlyTheMatchingVariantsRelocationSurvives) {
    ASSERT_EQ(encode("LSU0.LDA.32 I1, WINDOW_A, target"), ENCODE_OK);
    ASSERT_EQ(objectFile().stagedRelocations.size(), 1u);
    EXPECT_EQ(objectFile().stagedRelocations[0].kind, 4u);
    EXPECT_EQ(objectFile().stagedRelocations[0].symbol, "target");
    EXPECT_EQ(last.relocationTags(), std::vector<uint32_t>{3});
}

TEST_F(AbsoluteLoadTest, FailedInstructionLeavesNoRelocation) {
    EXPECT_EQ(encode("LSU0.LDA.32 V1, WINDOW_A, target"), ENCODE_FAILED);
    EXPECT_TRUE(objectFile().stagedRelocations.empty());
    EXPECT_TRUE(last.relocationTags().empty());
}

}  // namespace

namespace {

// An operand is read once, when its instruction is split, and the immediate
// fields take the number from that reading. For every operand the reading
// must hold exactly what the number reader makes of the text (whether it is
// a number, its value, whether it was written in decimal); and every short
// decimal number the field stores is encoded from it with no message.
class ImmediateShortcutTest : public EncoderFixture {};

TEST_F(ImmediateShortcutTest, AgreesWithTheFullReading) {
    const char* const kinds[] = {"0x", "0X", "0xi", "0xl", "0xp"};
    const int32_t widths[] = {0, 1, 3, 4, 8, 16, 31, 32};
    const char* const operands[] = {"0",         "1",          "-1",          "7",         "8",   "15",  "16",
                                    "128",       "255",        "256",         "-128",      "-129", "32767",
                                    "-32768",    "65535",      "999999999",   "-999999999", "0x10", "1.5",
                                    "0000000001", "1234567890", "-2147483648", "+3",        "-",   "",
                                    "3a",        " 3",         "I3",          "label",     "V3.1", "4+5", "0x10*2",
                                    "1.5F16",    "0b101",      "lab+4"};
    int taken = 0;
    for (const char* kind : kinds) {
        for (int32_t width : widths) {
            const RowField field{fieldKindOf(kind), 0, 0, width};
            for (const char* text : operands) {
                const std::string operand = text;
                AsmInstruction tried = instruction("IAU.TEST " + operand);
                OperandReading reading;
                readOperand(operand, reading);
                uint32_t value = 0;
                bool isDecimal = false;
                // A number is the whole operand or begins an expression
                // ("4+5"); one followed by letters ("3a") is none.
                const bool beginsExpression = operand.size() > 1 && operand.find_first_of("+-*/", 1) != std::string::npos;
                const bool parsed = !operand.empty() && parseNumber(operand, value, isDecimal) &&
                                    (beginsExpression || parseNumber(operand, value, isDecimal, NumberSpan::WHOLE));
                const std::string where = std::string(kind) + " width " + std::to_string(width) + " '" + operand + "'";
                EXPECT_EQ(reading.numberRead(), parsed) << where;
                if (parsed) {
                    EXPECT_EQ(reading.value, value) << where;
                    EXPECT_EQ(reading.writtenInDecimal(), isDecimal) << where;
                }
                output.str("");
                uint64_t fullWord = 0x5;
                EncodingAttempt attempt;
                FieldTrial trial{tried, attempt, field, operand, reading, true, false};
                const FieldResult full = encodeImmediate(trial, fullWord);
                const std::string digits = operand.substr(operand.rfind('-', 0) == 0 ? 1 : 0);
                const bool shortDecimal = !digits.empty() && digits.size() <= 9 &&
                                          digits.find_first_not_of("0123456789") == std::string::npos;
                if (shortDecimal && full == FIELD_ENCODED) {
                    ++taken;
                    EXPECT_EQ(output.str(), "") << where;
                }
            }
        }
    }
    EXPECT_GT(taken, 100);
}

}  // namespace
