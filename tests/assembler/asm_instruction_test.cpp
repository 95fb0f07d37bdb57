// The instruction record: splitting and classification, and the variant
// matching of encode (order, last-variant messages, operand counts, the
// branch-size fields).

#include "encoder_fixture.h"

#include <optional>

#include "analyzer/code_analyzer.h"
#include "assembler/analyzer_view.h"
#include "common/chip.h"
#include "common/instr_resource_record.h"
#include "support/work_growth.h"

namespace {

// The two generation-A variants of IAU.ADD: three registers, then two
// registers and an 8-bit immediate.
EncodingTable iauAddRows() {
    return {EncodingEntry("IAU.ADD", {{"D", 0, 1}, {"X", 0, 3}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 198, 13}}),
            EncodingEntry("IAU.ADD", {{"D", 1, 1}, {"0x", 2, 8}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 198, 13}})};
}

class InstructionTest : public EncoderFixture {
protected:
    void SetUp() override {
        EncoderFixture::SetUp();
        EncodingTable rows = iauAddRows();
        rows.push_back(EncodingEntry("NOP", {{"D", 7, 8}}));
        rows.push_back(EncodingEntry("BRU.BRA", {{"BS", 1, 8}, {"0X", 0, 16}, {"D", 199, 8}}));
        rows.push_back(EncodingEntry("BRU.RPIM", {{"0x", 0, 13}, {"D", 71, 11}}));
        rows.push_back(EncodingEntry("BRU.NOP", {{"D", 7, 8}}));
        rows.push_back(EncodingEntry("PEU.PVV8", {{"0x", 0, 4}, {"D", 0x45, 8}}));
        rows.push_back(EncodingEntry("LSU1.CP", {{"IR", 1, 5}, {"IW", 0, 5}, {"D", 0x49, 8}}));
        useRows(std::move(rows));
    }
};

TEST_F(InstructionTest, SplitsOperandsAtCommasAndBlanks) {
    EXPECT_EQ(instruction("IAU.ADD I1,I2 , I3").operandList(), (std::vector<std::string>{"I1", "I2", "I3"}));
    EXPECT_EQ(instruction("IAU.ADD I1, I2, I3").operandList(), (std::vector<std::string>{"I1", "I2", "I3"}));
    EXPECT_EQ(instruction("IAU.ADD I1, I2,").operandList(), (std::vector<std::string>{"I1", "I2", ""}));
    EXPECT_EQ(instruction(" IAU.ADD I1, I2, I3  ").operandList(), (std::vector<std::string>{"I1", "I2", "I3"}));
    EXPECT_EQ(instruction("IAU.ADD   I1, I2").operandText(), "I1, I2");
    EXPECT_TRUE(instruction("BRU.NOP").operandList().empty());
}

// What the split must give: operands between runs of commas, blanks and
// tabs; blanks at the end do not count, a comma there leaves an empty last
// operand.
std::vector<std::string> referenceSplit(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    std::vector<std::string> operands;
    if (text.empty()) return operands;
    auto separator = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < text.size() && !separator(text[end])) ++end;
        operands.push_back(text.substr(start, end - start));
        if (end == text.size()) return operands;
        while (end < text.size() && separator(text[end])) ++end;
        start = end;
    }
}

// Texts of every length up to past the scan's limit (64 bytes), in a reused
// instruction whose earlier texts leave other bytes behind them.
TEST_F(InstructionTest, SplitAgreesWithTheByteByByteRuleAtEveryLength) {
    const char alphabet[] = {',', ' ', '\t', 'I', '1', 'v', '.', 'x'};
    uint32_t seed = 12345;
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    AsmInstruction reused = instruction("IAU.ADD I1, I2");
    for (size_t length = 1; length <= 90; ++length) {
        for (int round = 0; round < 40; ++round) {
            std::string operands(length, 'x');
            for (char& c : operands) c = alphabet[next() % sizeof(alphabet)];
            // The text after the mnemonic's spaces: a tab or a comma there
            // leaves an empty first operand.
            static const char firstBytes[] = {'I', 'I', ',', '\t'};
            operands[0] = firstBytes[round % 4];
            reused.assign("IAU.ADD " + operands, "t.s", 7, &platform);
            EXPECT_EQ(reused.operandList(), referenceSplit(operands)) << '"' << operands << '"';
        }
    }
}

struct PlainRegisterCase {
    const char* operand;
    char letter;
    uint8_t number;
};

// The plain-register reading of an operand as the analyzer is handed it: no
// letter for an operand it is given none of.
RegisterToken handedReading(const AsmInstruction& instruction, int32_t position) {
    const AnalyzerView view(instruction);
    const AnalyzedInstruction& handed = view.view();
    if (position < 0 || static_cast<size_t>(position) >= handed.plainRegisterCount) {
        return {};
    }
    return handed.plainRegisters[static_cast<size_t>(position)];
}

TEST_F(InstructionTest, OperandsAreReadAsPlainRegistersOnlyInTheirPlainestForm) {
    static const PlainRegisterCase cases[] = {
        {"I1", 'I', 1},  {"i7", 'I', 7},  {"V31", 'V', 31}, {"v07", 'V', 7}, {"I00", 'I', 0},
        {"I32", 0, 0},   {"I", 0, 0},     {"I123", 0, 0},   {"X1", 0, 0},   {"I1a", 0, 0},
        {"Ia", 0, 0},    {"I1.2", 0, 0},  {"", 0, 0},       {"0x1", 0, 0},  {"\xC9" "1", 0, 0},
    };
    for (const PlainRegisterCase& c : cases) {
        const AsmInstruction built = instruction(std::string("IAU.ADD ") + c.operand + ", I2");
        ASSERT_EQ(built.operandList().size(), 2u) << c.operand;
        EXPECT_EQ(handedReading(built, 0).letter, c.letter) << c.operand;
        EXPECT_EQ(handedReading(built, 0).number, c.number) << c.operand;
        EXPECT_EQ(handedReading(built, 1).letter, 'I') << c.operand;
        EXPECT_EQ(handedReading(built, 2).letter, 0) << c.operand;
        EXPECT_EQ(handedReading(built, -1).letter, 0) << c.operand;
    }
}

TEST_F(InstructionTest, PlainRegistersBeyondTheSlotsAndOfAnEarlierTextAreNotSeen) {
    AsmInstruction reused = instruction("IAU.ADD I0, I1, I2, I3, I4, I5, I6, I7, I8, I9");
    EXPECT_EQ(handedReading(reused, 7).number, 7u);
    EXPECT_EQ(handedReading(reused, 8).letter, 0);
    reused.assign("IAU.ADD I4", "t.s", 8, &platform);
    EXPECT_EQ(handedReading(reused, 0).number, 4u);
    EXPECT_EQ(handedReading(reused, 1).letter, 0);
    reused.assign("iau.frob I1, I2", "t.s", 9, &platform);
    EXPECT_EQ(handedReading(reused, 0).letter, 0);
}

// Operands whose copies take each road of the short copy, and one longer.
TEST_F(InstructionTest, OperandsOfEveryLengthAreCopiedWhole) {
    AsmInstruction reused = instruction("IAU.ADD abcdefghijklmnopqrstuvwxyz, I1");
    for (size_t length = 0; length <= 20; ++length) {
        const std::string operand = std::string("abcdefghijklmnopqrst").substr(0, length);
        reused.assign("IAU.ADD I1, " + operand + ", x", "t.s", 7, &platform);
        const std::vector<std::string> expected =
            length == 0 ? std::vector<std::string>{"I1", "x"} : std::vector<std::string>{"I1", operand, "x"};
        EXPECT_EQ(reused.operandList(), expected) << length;
    }
}

// Operand strings are built one at a time or all together, in any order,
// over the strings a reused instruction held for an earlier text.
struct OperandReadCase {
    const char* earlier;
    std::vector<size_t> earlierReads;  // positions read one at a time; 99 reads the whole list
    const char* text;
    std::vector<size_t> reads;
    std::vector<std::string> expected;
};

TEST_F(InstructionTest, OperandsReadOneAtATimeAgreeWithTheWholeList) {
    const std::vector<OperandReadCase> cases = {
        {"IAU.ADD a, b, c, d", {99}, "IAU.ADD x, y", {1}, {"x", "y"}},
        {"IAU.ADD a, b, c", {2}, "IAU.ADD x, y, z", {0}, {"x", "y", "z"}},
        {"IAU.ADD a, b, c", {0, 1, 2}, "IAU.ADD x", {}, {"x"}},
        {"IAU.ADD a", {0}, "IAU.ADD longer operand, text, here,", {3, 0}, {"longer", "operand", "text", "here", ""}},
        {"IAU.ADD a, b", {99}, "IAU.ADD", {}, {}},
        {"IAU.ADD a, b", {1}, "iau.frob x, y", {}, {}},
    };
    for (const OperandReadCase& c : cases) {
        AsmInstruction reused = instruction(c.earlier);
        for (size_t position : c.earlierReads) {
            if (position == 99) {
                reused.operandList();
            } else {
                reused.operandView(position);
            }
        }
        reused.assign(c.text, "t.s", 3, &platform);
        ASSERT_EQ(reused.operandCount(), c.expected.size()) << c.text;
        for (size_t position = 0; position < c.expected.size(); ++position) {
            EXPECT_EQ(reused.operandView(position), c.expected[position]) << c.text << " " << position;
        }
        std::vector<const char*> handedOut;
        for (size_t position : c.reads) {
            EXPECT_EQ(reused.operandView(position), c.expected[position]) << c.text << " " << position;
            handedOut.push_back(reused.operandView(position).data());
        }
        EXPECT_EQ(reused.operandList(), c.expected) << c.text;
        for (size_t position = 0; position < c.expected.size(); ++position) {
            EXPECT_EQ(reused.operandView(position), c.expected[position]) << c.text << " " << position;
        }
        // A text handed out earlier is the one the instruction still holds.
        for (size_t read = 0; read < c.reads.size(); ++read) {
            EXPECT_EQ(handedOut[read], reused.operandView(c.reads[read]).data()) << c.text;
        }
    }
}

TEST_F(InstructionTest, AnOperandBeyondTheSixtyFourthIsReadThroughTheWholeList) {
    std::string text = "IAU.ADD";
    for (int position = 0; position < 70; ++position) text += " o" + std::to_string(position) + ",";
    AsmInstruction built = instruction(text);
    EXPECT_EQ(built.operandView(68), "o68");
    EXPECT_EQ(built.operandView(3), "o3");
    ASSERT_EQ(built.operandCount(), 71u);
    EXPECT_EQ(built.operandList()[69], "o69");
    EXPECT_EQ(built.operandList()[70], "");
}

// The first word ends at the first space, wherever that lies in the eight
// bytes read at a time; a tab belongs to the word.
TEST_F(InstructionTest, FirstWordEndsAtTheFirstSpaceOfAnyPosition) {
    const std::string letters = "abcdefghijklmnopqrstuvw\tyz";
    for (size_t leading = 0; leading <= 2; ++leading) {
        for (size_t length = 1; length <= letters.size(); ++length) {
            const std::string word = letters.substr(0, length);
            for (const char* rest : {"", " ", "   I1, I2", " x y z w v u t s r"}) {
                const AsmInstruction built = instruction(std::string(leading, ' ') + word + rest);
                EXPECT_EQ(built.mnemonic(), word) << length << '|' << rest;
            }
        }
    }
    const AsmInstruction known = instruction("IAU.ADD\tI1 I2, I3");
    EXPECT_EQ(known.mnemonicKnown(), 0);
    EXPECT_EQ(known.mnemonic(), "IAU.ADD\tI1");
}

TEST_F(InstructionTest, KnownMnemonicIsUpperCasedAndGetsItsUnit) {
    AsmInstruction lower = instruction("iau.add i1, i2, i3");
    EXPECT_EQ(lower.mnemonic(), "IAU.ADD");
    EXPECT_EQ(lower.mnemonicKnown(), 1);
    EXPECT_EQ(lower.unit(), 2u);
    EXPECT_EQ(lower.file(), "t.s");
    EXPECT_EQ(lower.line(), 7u);
    EXPECT_EQ(lower.encode(fixups), ENCODE_OK);
    EXPECT_EQ(lower.encodedWord(), 0x018440C6u);
    EXPECT_EQ(instruction("LSU1.CP I1, I2").unit(), 4u);
    AsmInstruction nop = instruction("NOP");
    EXPECT_EQ(nop.unit(), 0u);
    EXPECT_EQ(nop.categoryFlags() & INSTR_NOP, INSTR_NOP);
}

TEST_F(InstructionTest, UnknownMnemonicKeepsItsSpellingAndFailsSilently) {
    AsmInstruction unknown = instruction("iau.frob I1, I2");
    EXPECT_EQ(unknown.mnemonic(), "iau.frob");
    EXPECT_EQ(unknown.mnemonicKnown(), 0);
    EXPECT_EQ(unknown.unit(), NO_UNIT);
    EXPECT_TRUE(unknown.operandList().empty());
    EXPECT_EQ(unknown.categoryFlags(), 0u);
    EXPECT_EQ(unknown.encode(fixups), ENCODE_FAILED);
    EXPECT_TRUE(lines().empty());
}

struct BranchKindCase {
    const char* mnemonic;
    uint32_t kind;
    uint8_t nop;
};

// A table given at run time has its mnemonics' traits worked out as the
// build's: the branch kind is the first of SWP, JMP, RPS, RPL and BRA that
// the mnemonic contains, and the encoder hands it to the recorder at the
// branch-size field; NOP alone is the NOP.
TEST_F(InstructionTest, MnemonicGivesItsBranchKindAndWhetherItIsTheNop) {
    static const BranchKindCase cases[] = {
        {"BRU.SWP", BRANCH_SWP, 0},  {"BRU.JMP", BRANCH_JMP, 0},  {"BRU.RPS", BRANCH_RPS, 0},
        {"BRU.RPL", BRANCH_RPL, 0},  {"BRU.BRA", BRANCH_BRA, 0},  {"X.BRAJMPSWP", BRANCH_SWP, 0},
        {"X.BRARPLJMP", BRANCH_JMP, 0}, {"X.BRARPLRPS", BRANCH_RPS, 0}, {"X.BRARPL", BRANCH_RPL, 0},
        {"BRU.RPIM", BRANCH_NONE, 0}, {"BRU.BR", BRANCH_NONE, 0},  {"NOP", BRANCH_NONE, 1},
        {"BRU.NOP", BRANCH_NONE, 0}, {"NOP.X", BRANCH_NONE, 0},   {"IAU.ADD", BRANCH_NONE, 0},
    };
    EncodingTable rows;
    for (const BranchKindCase& c : cases) rows.push_back(EncodingEntry(c.mnemonic, {{"BS", 0, 8}, {"D", 7, 8}}));
    useRows(std::move(rows));
    for (const BranchKindCase& c : cases) {
        fixups.pending = false;
        fixups.kinds.clear();
        AsmInstruction built = instruction(c.mnemonic);
        ASSERT_EQ(built.mnemonicKnown(), 1) << c.mnemonic;
        EXPECT_EQ(built.branchKind(), c.kind) << c.mnemonic;
        EXPECT_EQ((built.categoryFlags() & INSTR_NOP) != 0, c.nop != 0) << c.mnemonic;
        built.encode(fixups);
        EXPECT_EQ(fixups.kinds, std::vector<uint32_t>{c.kind}) << c.mnemonic;
    }
    // A mnemonic the table does not hold has neither.
    const AsmInstruction unknown = instruction("BRU.SWPX");
    EXPECT_EQ(unknown.branchKind(), BRANCH_NONE);
    EXPECT_EQ(unknown.categoryFlags(), 0u);
}

TEST_F(InstructionTest, WithoutAnalyzerTheMnemonicGivesTheCategoryBits) {
    asmOptions().analyzerDisabled = true;
    AsmInstruction branch = instruction("BRU.BRA 16");
    EXPECT_EQ(branch.categoryFlags(), INSTR_JUMP);
    EXPECT_EQ(branch.analyzerId(), 0xFFFFFFFFu);
    EXPECT_EQ(instruction("BRU.RPIM 4").categoryFlags(), INSTR_REPEAT_COUNT);
    EXPECT_EQ(instruction("NOP").categoryFlags(), INSTR_NOP);
    EXPECT_EQ(instruction("IAU.ADD I1, I2, I3").categoryFlags(), 0u);
    EXPECT_EQ(instruction("IAU.ADD I1, I2, I3").portMask(), ALL_PORTS);
}

TEST_F(InstructionTest, FirstGenerationChipWarnsAboutMissingInstructions) {
    asmOptions().chip = chipCV6322;
    AsmInstruction unsupported = instruction("PEU.PVV8 3");
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "corvAsm: WARNING 22: Instruction PEU.PVV8 is not supported on cv6322"});
    EXPECT_EQ(unsupported.encode(fixups), ENCODE_OK);
}

TEST_F(InstructionTest, OtherChipsDoNotWarn) {
    instruction("PEU.PVV8 3");
    EXPECT_TRUE(lines().empty());
}

// The first variant fails on operand 2 and the second takes it, silently.
TEST_F(InstructionTest, SecondVariantMatchesWithoutAMessage) {
    EXPECT_EQ(encode("IAU.ADD I1, I2, I3"), ENCODE_OK);
    EXPECT_EQ(word, 0x018440C6u);
    EXPECT_EQ(last.matched(), &platform.findMnemonic("IAU.ADD").rows[0]);
    EXPECT_EQ(encode("IAU.ADD I1, I2, 5"), ENCODE_OK);
    EXPECT_EQ(word, 0x828440C6u);
    EXPECT_EQ(last.matched(), &platform.findMnemonic("IAU.ADD").rows[1]);
    EXPECT_EQ(last.variantCount(), 2u);
    EXPECT_TRUE(lines().empty()) << output.str();
}

// Only the last variant's field reports why nothing matched.
TEST_F(InstructionTest, LastVariantReportsTheMismatch) {
    EXPECT_EQ(encode("IAU.ADD I1, I2, V3"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid number <V3>")});
    EXPECT_EQ(last.encodedWord(), 0u);
    EXPECT_EQ(last.matched(), nullptr);
}

TEST_F(InstructionTest, OperandCountMessages) {
    EXPECT_EQ(encode("LSU1.CP I1, I2, I3"), ENCODE_FAILED);
    EXPECT_EQ(encode("BRU.NOP 5"), ENCODE_FAILED);
    EXPECT_EQ(encode("IAU.ADD I1, I2, 5, I4"), ENCODE_FAILED);
    EXPECT_EQ(lines(), (std::vector<std::string>{error("Incorrect number of parameters(expected 2)"),
                                                 error("This operation accepts no parameter"),
                                                 error("Incorrect number of parameters(expected 3)")}));
}

TEST_F(InstructionTest, EncodesOnceAndKeepsTheFirstResult) {
    AsmInstruction failing = instruction("LSU1.CP I1, I2, I3");
    EXPECT_EQ(failing.encode(fixups), ENCODE_FAILED);
    EXPECT_EQ(failing.encode(fixups), ENCODE_FAILED);
    EXPECT_EQ(lines().size(), 1u);
}

// When the variants run out, the instruction must not pass as encoded with
// a zero word: the last variant that was tried reports.
TEST_F(InstructionTest, VariantWithoutFieldsNeverAnswersForTheOthers) {
    useRows({EncodingEntry("IAU.TEST", {{"IR", 0, 5}, {"D", 6, 8}}), EncodingEntry("IAU.TEST", {})});
    EXPECT_EQ(encode("IAU.TEST V1"), ENCODE_FAILED);
    EXPECT_EQ(word, 0u);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid register name: V1(expected format: I<regNo>)")});
}

TEST_F(InstructionTest, MnemonicWithOnlyEmptyRowsIsAnInvalidOperation) {
    useRows({EncodingEntry("IAU.TEST", std::vector<EncodingField>{})});
    EXPECT_EQ(encode("IAU.TEST"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid operation \"IAU.TEST\"")});
}

// A word field whose operand is missing reads what the word field before
// it read, so the count check reports the real operand count.
TEST_F(InstructionTest, MissingKeywordOperandReadsThePreviousOne) {
    useRows({EncodingEntry("PEU.TEST", {{"P", 0, 4}, {"P", 1, 4}, {"D", 5, 8}})});
    EXPECT_EQ(encode("PEU.TEST EQ"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Incorrect number of parameters(expected 2)")});
}

class BranchFieldTest : public EncoderFixture {
protected:
    void SetUp() override {
        EncoderFixture::SetUp();
        useRows({EncodingEntry("BRU.SWP", {{"BS", 1, 8}, {"IW", 0, 5}, {"D", 583, 11}}),
                 EncodingEntry("BRU.SWP", {{"BS", 2, 8}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 135, 10}}),
                 EncodingEntry("BRU.RPL", {{"BS", 2, 8}, {"IR", 0, 5}, {"IR", 1, 5}, {"D", 903, 10}})});
    }
};

TEST_F(BranchFieldTest, OneRegisterTakesTheFirstRow) {
    ASSERT_EQ(encode("BRU.SWP I4"), ENCODE_OK);
    EXPECT_EQ(word, (4u << 11) | 583u);
    EXPECT_EQ(fixups.kinds, std::vector<uint32_t>{BRANCH_SWP});
    EXPECT_TRUE(fixups.pending);
    EXPECT_EQ(fixups.disarmCalls, 0);
    EXPECT_EQ(last.relocationTags(), std::vector<uint32_t>{0});
}

// The first row arms the fixup and is then abandoned on the operand count:
// it must leave nothing pending, so that the second row can arm its own.
TEST_F(BranchFieldTest, AbandonedRowDisarmsItsFixup) {
    ASSERT_EQ(encode("BRU.SWP I4, I5"), ENCODE_OK);
    EXPECT_EQ(word, (4u << 15) | (5u << 10) | 135u);
    EXPECT_EQ(fixups.recordCalls, 2);
    EXPECT_EQ(fixups.disarmCalls, 1);
    EXPECT_TRUE(fixups.pending);
    EXPECT_EQ(last.relocationTags(), std::vector<uint32_t>{0});
}

TEST_F(BranchFieldTest, FailedBranchLeavesNoFixupPending) {
    EXPECT_EQ(encode("BRU.SWP V4, I5"), ENCODE_FAILED);
    EXPECT_FALSE(fixups.pending);
    EXPECT_TRUE(last.relocationTags().empty());
}

TEST_F(BranchFieldTest, LoopLabelCountsAsAnOperand) {
    ASSERT_EQ(encode("BRU.RPL I1, I2, loop"), ENCODE_OK);
    EXPECT_EQ(fixups.lastLabel, "loop");
    EXPECT_EQ(fixups.kinds, std::vector<uint32_t>{BRANCH_RPL});
    fixups.pending = false;
    EXPECT_EQ(encode("BRU.RPL I1, I2, loop, I3"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Incorrect number of parameters(expected 3)")});
    EXPECT_FALSE(fixups.pending);
}

// With the analyzer, the category bits are the row's own and the port mask
// is read from the operands its bits name.
class AnalyzerClassificationTest : public EncoderFixture {
protected:
    void SetUp() override {
        EncoderFixture::SetUp();
        asmOptions().analyzerDisabled = false;
    }

    // Classified by the rows of the file's analyzer, as the pass classifies.
    AsmInstruction onZenthra2(const std::string& text) {
        return AsmInstruction(text, "t.s", 7, &zenthra2, &analyzer);
    }
    AsmInstruction classified(const std::string& text) { return AsmInstruction(text, "t.s", 7, &platform, &analyzer); }

    Zenthra2Platform zenthra2;
    const CodeAnalyzer analyzer{chipCV6392, ForceLoadDelay{}};
};

struct PortMaskCase {
    const char* text;
    InstrFlags categoryBit;
    uint32_t portMask;
};

class RealPortMaskTest : public AnalyzerClassificationTest, public ::testing::WithParamInterface<PortMaskCase> {};

TEST_P(RealPortMaskTest, RowBitsChooseTheOperandThatGivesThePortMask) {
    const PortMaskCase& c = GetParam();
    AsmInstruction classified = onZenthra2(c.text);
    const InstrResourceTable& table = analyzer.table();
    ASSERT_NE(classified.analyzerId(), NO_ANALYZER_ROW) << c.text;
    EXPECT_EQ(classified.analyzerId(), table.indexOf(classified.mnemonic()));
    EXPECT_EQ(classified.categoryFlags(), table.flags(static_cast<int32_t>(classified.analyzerId())));
    EXPECT_EQ(classified.categoryFlags() & c.categoryBit, c.categoryBit) << c.text;
    // A lane-enable byte counts once it is encoded: the word holds the value.
    if (c.categoryBit == INSTR_LANE_ENABLE_MASK) {
        EXPECT_EQ(classified.portMask(), ALL_PORTS) << c.text;
    }
    EXPECT_EQ(classified.encode(fixups), ENCODE_OK) << output.str();
    EXPECT_EQ(classified.portMask(), c.portMask) << c.text;
    EXPECT_TRUE(lines().empty()) << output.str();
}

INSTANTIATE_TEST_SUITE_P(
    Zenthra2Rows, RealPortMaskTest,
    ::testing::Values(PortMaskCase{"PEU.PVEN8 0x05", INSTR_LANE_ENABLE_MASK, 0x0033},
                      PortMaskCase{"PEU.PVEN8 0x04+1", INSTR_LANE_ENABLE_MASK, 0x0033},
                      PortMaskCase{"PEU.PVEN8 2*0x40", INSTR_LANE_ENABLE_MASK, 0xC000},
                      PortMaskCase{"PEU.PVEN8 0x80", INSTR_LANE_ENABLE_MASK, 0xC000},
                      PortMaskCase{"PEU.PVEN8 0", INSTR_LANE_ENABLE_MASK, 0x0000},
                      PortMaskCase{"VAU.CMB.WORD V1, V2, [DEED]", INSTR_ELEMENT_MASK_CMB, 0x0FF0},
                      PortMaskCase{"VAU.CMB.BYTE V1, V2, [EEEE]", INSTR_ELEMENT_MASK_CMB, 0xFFFF},
                      PortMaskCase{"vau.cmb.byte v1, v2, [eedd]", INSTR_ELEMENT_MASK_CMB, 0xFF00},
                      PortMaskCase{"CMU.VSZM.WORD V1, V2, [DZ10]", INSTR_ELEMENT_MASK_VSZM, 0x0FFF},
                      PortMaskCase{"CMU.VSZM.BYTE I1, I2, [0DD3]", INSTR_ELEMENT_MASK_VSZM, 0xF00F},
                      PortMaskCase{"CMU.CPIV.X16 V1.3, I2.L", INSTR_LANE_PAIR_MASK, 0x00C0},
                      PortMaskCase{"CMU.CPIV.X16 V1.7, I2.H", INSTR_LANE_PAIR_MASK, 0xC000},
                      PortMaskCase{"CMU.CPIV.X16 V1.0, I2.H", INSTR_LANE_PAIR_MASK, 0x0003},
                      PortMaskCase{"IAU.ADD I1, I2, I3", 0, ALL_PORTS}));

// The analyzer's table gives BRU.BRA its branch bit; the jump bit is only
// the fallback of "-a".
TEST_F(AnalyzerClassificationTest, BranchTakesTheTablesBitsNotTheFallback) {
    AsmInstruction branch = onZenthra2("BRU.BRA 16");
    EXPECT_NE(branch.analyzerId(), NO_ANALYZER_ROW);
    EXPECT_EQ(branch.categoryFlags(), INSTR_BRANCH);
    AsmInstruction repeat = onZenthra2("BRU.RPIM 4");
    EXPECT_EQ(repeat.categoryFlags() & INSTR_REPEAT_COUNT, INSTR_REPEAT_COUNT);
    EXPECT_TRUE(lines().empty()) << output.str();
}

// A mnemonic that the encoder knows and the analyzer does not: warning 35,
// no category bits and every port, but it is still encoded.
TEST_F(AnalyzerClassificationTest, MnemonicMissingFromTheAnalyzerWarns) {
    useRows({EncodingEntry("PEU.FROB", {{"0x", 0, 8}, {"D", 0x45, 12}})});
    AsmInstruction missing = classified("PEU.FROB 0x05");
    EXPECT_EQ(missing.analyzerId(), NO_ANALYZER_ROW);
    EXPECT_EQ(missing.categoryFlags(), 0u);
    EXPECT_EQ(missing.portMask(), ALL_PORTS);
    EXPECT_EQ(missing.encode(fixups), ENCODE_OK);
    EXPECT_EQ(lines(), std::vector<std::string>{"corvAsm: WARNING 35: Implementation limitation: instruction PEU.FROB "
                                                "not configured in analyzer table"});
}

// The unknown mnemonic is not classified at all: no warning 35 for it.
TEST_F(AnalyzerClassificationTest, UnknownMnemonicIsNotLookedUpInTheAnalyzer) {
    AsmInstruction unknown = onZenthra2("PEU.NOSUCH 1");
    EXPECT_EQ(unknown.analyzerId(), NO_ANALYZER_ROW);
    EXPECT_TRUE(lines().empty()) << output.str();
}

TEST_F(AnalyzerClassificationTest, LatencyComesFromTheRowOrIsTheLargest) {
    const InstrResourceTable& table = analyzer.table();
    AsmInstruction known = onZenthra2("IAU.ADD I1, I2, I3");
    ASSERT_TRUE(analyzerLatency(known).has_value());
    EXPECT_EQ(*analyzerLatency(known), static_cast<uint32_t>(table.latency(static_cast<int32_t>(known.analyzerId()))));
    useRows({EncodingEntry("PEU.FROB", {{"D", 0x45, 12}})});
    AsmInstruction missing = classified("PEU.FROB");
    EXPECT_EQ(analyzerLatency(missing), std::optional<uint32_t>(table.maxLatency()));
    asmOptions().analyzerDisabled = true;
    EXPECT_FALSE(analyzerLatency(known).has_value());
}

// Finding a mnemonic and its variants is one look-up in an index of the
// table sorted once: a table a thousand times larger must not make each
// instruction probe more slots (a walk over the slots probes hundreds of
// times as many).
TEST_F(InstructionTest, MnemonicLookUpDoesNotGrowWithTheTable) {
    auto tableOf = [](size_t rowCount) {
        EncodingTable rows;
        rows.reserve(rowCount);
        for (size_t row = 0; row < rowCount; ++row) {
            rows.emplace_back("IAU.M" + std::to_string(1000000 + row), std::vector<EncodingField>{{"IR", 0, 5}, {"D", 6, 8}});
        }
        return rows;
    };
    auto stepsFor = [this, &tableOf](uint32_t rowCount) {
        useRows(tableOf(rowCount));
        const WorkTally tally{WorkKind::IndexProbes};
        for (size_t n = 0; n < 5000; ++n) {
            std::string text = "IAU.M" + std::to_string(1000000 + (n * 7919) % rowCount) + " I1";
            AsmInstruction one = instruction(text);
            EXPECT_EQ(one.encode(fixups), ENCODE_OK);
        }
        return tally.steps();
    };
    EXPECT_TRUE(stepsGrowAtMost(2, 100, 100000, stepsFor));
}

TEST(PortMaskTest, DerivedFromTheOperandsTheCategoryBitsName) {
    using Operands = std::vector<std::string>;
    // A lane-enable byte is read from the encoded word, never from the text.
    EXPECT_EQ(portMaskFor(INSTR_LANE_ENABLE_MASK, Operands{"0x05"}), ALL_PORTS);
    EXPECT_EQ(portsOfEnabledLanes(0x05), 0x0033u);
    EXPECT_EQ(portsOfEnabledLanes(0x1FF), 0xFFFFu);
    EXPECT_EQ(portsOfEnabledLanes(0), 0u);
    EXPECT_EQ(portMaskFor(INSTR_ELEMENT_MASK_VSZM, Operands{"V1", "V2", "[DEED]"}), 0x0FF0u);
    EXPECT_EQ(portMaskFor(INSTR_ELEMENT_MASK_CMB, Operands{"V1", "V2", "[EEEE]"}), 0xFFFFu);
    EXPECT_EQ(portMaskFor(INSTR_ELEMENT_MASK_CMB, Operands{"V1", "V2"}), ALL_PORTS);
    EXPECT_EQ(portMaskFor(INSTR_LANE_PAIR_MASK, Operands{"V1.3"}), 0x00C0u);
    EXPECT_EQ(portMaskFor(INSTR_LANE_PAIR_MASK, Operands{"V1.7"}), 0xC000u);
    EXPECT_EQ(portMaskFor(INSTR_LANE_PAIR_MASK, Operands{"V1.8"}), ALL_PORTS);
    EXPECT_EQ(portMaskFor(INSTR_LANE_PAIR_MASK, Operands{"V1.16"}), ALL_PORTS);
    EXPECT_EQ(portMaskFor(INSTR_LANE_PAIR_MASK, Operands{"V1"}), ALL_PORTS);
    EXPECT_EQ(portMaskFor(0, Operands{"0x05"}), ALL_PORTS);
}

}  // namespace

namespace {

class PackedRowEncodingTest : public EncoderFixture {};

struct RowWordCase {
    const char* text;
    uint64_t word;
};

// Packed rows (constant bits with operand fields placed at their shifts)
// and rows with a 64-bit field (walked field by field) give the same words
// the field-by-field walk defines; a field of an unknown kind takes no bits.
TEST_F(PackedRowEncodingTest, WordsAreThoseOfTheFieldWalk) {
    useRows({EncodingEntry("IAU.PK", {{"D", 1, 1}, {"B", 0, 4}, {"IR", 0, 5}, {"X", 0, 2}, {"0x", 1, 4}}),
             EncodingEntry("IAU.WIDE", {{"D", 9, 3}, {"D", 5, 64}, {"IR", 0, 5}}),
             EncodingEntry("IAU.OUT", {{"IR", 0, 5}, {"D", 0, 60}, {"IR", 1, 5}}),
             EncodingEntry("IAU.NARROW", {{"IR", 0, 3}, {"D", 1, 1}}),
             EncodingEntry("IAU.NARROW", {{"D", 0, 1}, {"0x", 0, 8}})});
    const RowWordCase cases[] = {
        {"IAU.PK I3, 6", (uint64_t{1} << 11) | (3u << 6) | 6u},
        {"IAU.WIDE I3", (uint64_t{5} << 5) | 3u},
        {"IAU.OUT I7, I2", 2u},  // the first register is shifted out by the 65 bits after it
        {"IAU.NARROW I7", (7u << 1) | 1u},
        {"IAU.NARROW 200", 200u},
    };
    for (const RowWordCase& c : cases) {
        AsmInstruction built = instruction(c.text);
        ASSERT_EQ(built.encode(fixups), ENCODE_OK) << c.text;
        EXPECT_EQ(built.encodedWord(), c.word) << c.text;
    }
    // Too large for the three-bit field, and no number for the other row.
    AsmInstruction tooLarge = instruction("IAU.NARROW I8");
    EXPECT_EQ(tooLarge.encode(fixups), ENCODE_FAILED);
}

}  // namespace
