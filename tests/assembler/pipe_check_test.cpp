// The checks on a pipe before and after its instructions are encoded, the
// folding of category bits and port masks, and the placing of unit words.

#include "bundle_fixture.h"

#include "assembler/asm_instruction.h"
#include "assembler/asm_pipe.h"
#include "support/flagged_instruction.h"

namespace {

class PipeCheckTest : public BundleFixture {
protected:
    // The category bits are handed in by the test, so a conflict or mask can be set up on an
    // instruction whatever its mnemonic would give.
    AsmInstruction instruction(const std::string& text, uint32_t line, InstrFlags flags = 0) {
        return flaggedInstruction(platform, text, line, flags);
    }
    // Tests that compare the raw output need the file, line and line break after each message;
    // those that go through printed() compare the message alone.
    static std::string located(const std::string& text, uint32_t line) {
        return text + " in file <t.s> at line " + std::to_string(line) + "\n";
    }
};

TEST_F(PipeCheckTest, NopInsideAPipeIsAnError) {
    statement("NOP || IAU.ADD I1, I2, I3");
    assembled();
    EXPECT_EQ(printed(), std::vector<std::string>{error("Invalid NOP in pipe")});
}

TEST_F(PipeCheckTest, NopAloneIsNoError) {
    statement("NOP");
    EXPECT_EQ(assembled(), "07");
    EXPECT_EQ(output.str(), "");
}

struct TwiceCase {
    const char* pipe;
    const char* message;
    const char* kept;
};

TEST_F(PipeCheckTest, EachUnitTakesOneInstruction) {
    // The kept bytes are those of the right-hand instruction. For IAU.ADD I4, I5, I6 the payload
    // A0 10 03 reads as 0x0310A0, which is 4 << 10 | 5 << 5 | 6 << 15; the left-hand I1, I2, I3
    // would give 40 84 01.
    static const TwiceCase cases[] = {
        {"BRU.BRA 0x10 || BRU.BRA 0x20", "BRU unit is used more than once in the same pipe", "C7 80 00 00"},
        {"CMU.CPII I1, I2 || CMU.CPII I3, I4", "CMU unit is used more than once in the same pipe", "81 44 06 00"},
        {"IAU.ADD I1, I2, I3 || IAU.ADD I4, I5, I6", "IAU unit is used more than once in the same pipe", "C6 A0 10 03"},
        {"LSU0.LDIL I1, 0x1 || LSU0.LDIL I2, 0x2", "LSU0 unit is used more than once in the same pipe", "82 12 02 00"},
        {"LSU1.LDIL I1, 0x1 || LSU1.LDIL I2, 0x2", "LSU1 unit is used more than once in the same pipe", "89 12 02 00"},
        {"PEU.HOLD || PEU.ANDACC", "PEU unit is used more than once in the same pipe", "45 02"},
        {"SAU.ADDCI I1, I2, I3 || SAU.ADDCI I4, I5, I6", "SAU unit is used more than once in the same pipe", "2C AC 10 03"},
        {"VAU.ADDCI V1, V2, V3 || VAU.ADDCI V4, V5, V6", "VAU unit is used more than once in the same pipe", "23 AC 10 03"},
    };
    for (const TwiceCase& twice : cases) {
        // SetUp and TearDown are run by hand around each case because code and diagnostics are
        // compared whole: anything left by the case before would make the next one fail.
        SetUp();
        statement(twice.pipe);
        // The last instruction written enters the pipe first and keeps the unit.
        EXPECT_EQ(assembled(), twice.kept) << twice.pipe;
        EXPECT_EQ(printed(), std::vector<std::string>{error(twice.message)}) << twice.pipe;
        TearDown();
    }
}

TEST_F(PipeCheckTest, InstructionLeftOutKeepsItsRelocationsOut) {
    // Both instructions refer to a symbol, so each could bring a relocation. The one on the right
    // enters first and takes LSU0, hence only "second" may reach the section's records.
    statement("LSU0.LDIL I1, first || LSU0.LDIL I2, second");
    assembled();
    const std::vector<RelocationRecord>& records = objectFile().relocations.all();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].symbol, "second");
    // Nothing may stay staged either: a leftover would belong to the instruction left out, or
    // repeat the record already kept.
    EXPECT_TRUE(objectFile().stagedRelocations.empty());
}

struct ConflictCase {
    InstrFlags first;
    InstrFlags second;
};

TEST_F(PipeCheckTest, ConflictingCategoriesAreReportedAtTheSecondGroup) {
    static const ConflictCase cases[] = {
        {INSTR_CONFLICT_GROUP_A, INSTR_CONFLICT_GROUP_B},
        {INSTR_VAU_ARITHMETIC, INSTR_SAU_ARITHMETIC},
    };
    for (const ConflictCase& conflict : cases) {
        // The pipe is filled directly, without statement(), so the order of the add() calls
        // decides which instruction is named as conflicting and which as its partner: the second
        // group's instruction carries the error, the first is quoted with its line.
        AsmPipe pipe;
        pipe.add(instruction("CMU.CPII I1, I2", 3, conflict.first));
        pipe.add(instruction("LSU0.SWZC8 [01234567]", 3, conflict.second));
        // Only what check() itself prints is to be compared, so the output is emptied after the
        // instructions are built.
        output.str("");
        // The return value is true when a conflict was found; a pipe without one gives false, as
        // the test of one instruction in both groups shows.
        EXPECT_TRUE(pipe.check());
        EXPECT_EQ(output.str(), located(error("Instruction LSU0.SWZC8 is conflicting: \n This instruction cannot be "
                                              "combined with a CMU.CPII instruction at line 3."),
                                        3));
    }
}

TEST_F(PipeCheckTest, BothPairsAreExaminedAndTheSwizzleCheckIsSkipped) {
    AsmPipe pipe;
    pipe.add(instruction("VAU.ADDCI V1, V2, V3", 4, INSTR_VAU_ARITHMETIC | INSTR_CONFLICT_GROUP_A));
    pipe.add(instruction("LSU0.SWZS8 [01234567]", 5, INSTR_CONFLICT_GROUP_B));
    pipe.add(instruction("SAU.ADDCI I1, I2, I3", 6, INSTR_SAU_ARITHMETIC));
    EXPECT_TRUE(pipe.check());
    // The comparison is exact, so it also shows that no "has no effect in pipe" warning for the
    // SWZS8 follows the two conflict errors.
    EXPECT_EQ(output.str(), located(error("Instruction LSU0.SWZS8 is conflicting: \n This instruction cannot be "
                                          "combined with a VAU.ADDCI instruction at line 4."),
                                    5) +
                                located(error("Instruction SAU.ADDCI is conflicting: \n This instruction cannot be "
                                              "combined with a VAU.ADDCI instruction at line 4."),
                                        6));
}

TEST_F(PipeCheckTest, OneInstructionOfBothGroupsDoesNotConflictWithItself) {
    AsmPipe pipe;
    // Folded over the pipe, the category bits show both groups although a single instruction
    // brought them. The second instruction has no flags, so a check that looked at the folded bits
    // alone would report a conflict here.
    pipe.add(instruction("CMU.CPII I1, I2", 3, INSTR_CONFLICT_GROUP_A | INSTR_CONFLICT_GROUP_B));
    pipe.add(instruction("IAU.ADD I1, I2, I3", 3));
    EXPECT_FALSE(pipe.check());
    EXPECT_EQ(output.str(), "");
}

TEST_F(PipeCheckTest, RepeatedPipeWithAPredicateComputeCannotBeChecked) {
    AsmPipe pipe;
    AsmInstruction repeat = instruction("BRU.RPIM 4", 9);
    pipe.add(repeat);
    pipe.add(instruction("IAU.ADD I1, I2, I3", 9, INSTR_PREDICATE_COMPUTE));
    // The count is the encoded field's, set by the flush once it encoded the
    // repeat instruction.
    EXPECT_EQ(pipe.repeatCount, 1u);
    ASSERT_EQ(repeat.encode(*assembler), ENCODE_OK);
    // No flush runs in this test, so the count is copied into the pipe by hand, and only after
    // encoding, since before that repeatCountOf() gives 1.
    pipe.repeatCount = repeatCountOf(repeat);
    EXPECT_EQ(pipe.repeatCount, 4u);
    pipe.check();
    EXPECT_EQ(printed(), std::vector<std::string>{warning(18, "Cannot determine port clashes at line 9")});
}

struct RepeatCase {
    const char* text;
    uint32_t count;
};

// The count is what the encoded field holds, whatever the spelling; an
// instruction the encoder refused, or one not encoded yet, counts 1.
TEST_F(PipeCheckTest, RepeatCountOfTheRepeatInstruction) {
    // Expressions are evaluated before they are stored, so -4+12 counts 8. A written 0 counts 14,
    // because the field's content is what is read and not the text. A missing operand, "many" and
    // 32 stay at 1.
    static const RepeatCase cases[] = {
        {"BRU.RPIM 5", 5},   {"BRU.RPIM 0", 14},     {"BRU.RPIM", 1},       {"BRU.RPIM many", 1},
        {"BRU.RPIM 0x3", 3}, {"BRU.RPIM 3+2", 5},    {"BRU.RPIM 4-1", 3},   {"BRU.RPIM -4+12", 8},
        {"BRU.RPIM 0b101", 5}, {"BRU.RPIM 2*2+1", 5}, {"BRU.RPIM 32", 1},
    };
    for (const RepeatCase& repeat : cases) {
        AsmInstruction encoded = instruction(repeat.text, 1);
        // Asked before encoding, every spelling counts 1, which shows that the value checked below
        // comes from the encoded field. The status of encode() is left open because the table also
        // holds operands that are refused.
        EXPECT_EQ(repeatCountOf(encoded), 1u) << repeat.text;
        encoded.encode(*assembler);
        EXPECT_EQ(repeatCountOf(encoded), repeat.count) << repeat.text;
    }
}

TEST_F(PipeCheckTest, PortMasksOfMaskingInstructionsAreAnded) {
    AsmPipe pipe;
    AsmInstruction enable = instruction("PEU.PVEN8 0x05", 1, INSTR_LANE_ENABLE_MASK);
    // The lane-enable byte counts from its encoding on.
    EXPECT_EQ(enable.portMask(), ALL_PORTS);
    AsmInstruction other = instruction("IAU.ADD I1, I2, I3", 1);
    AsmInstruction pair = instruction("CMU.CPII I1.2, I2", 1, INSTR_LANE_PAIR_MASK);
    // Each lane stands for two adjacent port bits: the .2 of I1.2 selects lane 2, which is bits 4
    // and 5, or 0x0030.
    EXPECT_EQ(pair.portMask(), 0x0030u);
    pipe.add(enable);
    pipe.add(other);
    // Adding the enable before it is encoded narrows nothing: its mask is still ALL_PORTS, which
    // leaves an AND unchanged.
    EXPECT_EQ(pipe.portMaskAnd, ALL_PORTS);
    ASSERT_EQ(enable.encode(*assembler), ENCODE_OK);
    EXPECT_EQ(enable.portMask(), 0x0033u);
    // The mask of 0x05 exists now, lanes 0 and 2 giving 0x0003 | 0x0030 = 0x0033, but the pipe
    // took in the instruction earlier. It has to be folded again once encoded, or the pipe would
    // keep ALL_PORTS.
    pipe.foldPlaced(enable, false);
    EXPECT_EQ(pipe.portMaskAnd, 0x0033u);
    pipe.add(pair);
    // Masks combine by AND, 0x0033 & 0x0030 = 0x0030, while the category bits of the next check
    // combine by OR.
    EXPECT_EQ(pipe.portMaskAnd, 0x0030u);
    EXPECT_EQ(pipe.flagsOr, INSTR_LANE_ENABLE_MASK | INSTR_LANE_PAIR_MASK);
}

TEST_F(PipeCheckTest, LaneEnableOfARealInstructionNarrowsThePortMask) {
    asmOptions().analyzerDisabled = false;
    // Here the category bits are not handed in by the test but come from classifying the real
    // mnemonic. The instructions receive the analyzer by address, so it is declared before them
    // and outlives them.
    const CodeAnalyzer analyzer(asmOptions().chip, asmOptions().forceLoadDelay);
    AsmPipe pipe;
    AsmInstruction enable("PEU.PVEN8 0x05", "t.s", 1, &platform, &analyzer);
    pipe.add(enable);
    pipe.add(AsmInstruction("IAU.ADD I1, I2, I3", "t.s", 1, &platform, &analyzer));
    ASSERT_EQ(enable.encode(*assembler), ENCODE_OK);
    pipe.foldPlaced(enable, false);
    EXPECT_EQ(pipe.portMaskAnd, 0x0033u);
}

TEST_F(PipeCheckTest, RepeatedPipeIsOneBundleWithOneRelocation) {
    statement("BRU.RPIM 4 || LSU0.LDIL I1, value");
    assembled();
    // BRU (16 bits) and LSU0 (24 bits) in sub-form 12: 7 bytes.
    EXPECT_EQ(assembler->code.size(), 7u);
    // A count of 4 does not unroll the pipe into four copies of the LDIL; the bundle and its
    // relocation are written once.
    EXPECT_EQ(objectFile().relocations.size(), 1u);
    EXPECT_EQ(output.str(), "");
}

// --- swizzles ---------------------------------------------------------------------

struct SwizzleCase {
    const char* pipe;
    const char* warning;  // empty: none
};

TEST_F(PipeCheckTest, SwizzleNeedsAConsumerThatReadsVectorRegisters) {
    // The letter in the swizzle's name picks the unit that has to consume it: C in SWZC8 the CMU,
    // S in SWZS8 the SAU, V in SWZMV4 the VAU. That unit being present is not enough; its
    // instruction must also read vector registers.
    static const SwizzleCase cases[] = {
        {"LSU0.SWZC8 [01234567]", "LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input"},
        {"LSU0.SWZS8 [01234567]", "LSU0.SWZS8 has no effect in pipe. There is no SAU operation with VRF input"},
        {"LSU1.SWZMV4.BYTE [0123] [UVZ1]",
         "LSU1.SWZMV4.BYTE has no effect in pipe. There is no VAU operation with VRF input"},
        // A CMU instruction that reads only integer registers.
        {"LSU0.SWZC8 [01234567] || CMU.CPII I1, I2",
         "LSU0.SWZC8 has no effect in pipe. There is no CMU operation with VRF input"},
        // One that reads the vector register file.
        {"LSU0.SWZC8 [01234567] || CMU.ALIGNVEC V1, V2, V3, 4", ""},
    };
    for (const SwizzleCase& swizzle : cases) {
        SetUp();
        statement(swizzle.pipe);
        assembled();
        std::vector<std::string> expected;
        // An empty warning text leaves the expected list empty, so the last case demands that
        // nothing at all is printed.
        if (*swizzle.warning) expected.push_back(warning(43, swizzle.warning));
        std::vector<std::string> lines = printed();
        EXPECT_EQ(lines, expected) << swizzle.pipe;
        TearDown();
    }
}

TEST_F(PipeCheckTest, UnitLettersOfSwizzles) {
    // These are the unit letters found in swizzle names; the numbers are unit indices, so a change
    // to the order of the units has to be followed here.
    EXPECT_EQ(unitIndexOfLetter('V'), 7u);
    EXPECT_EQ(unitIndexOfLetter('S'), 6u);
    EXPECT_EQ(unitIndexOfLetter('C'), 1u);
    EXPECT_EQ(unitIndexOfLetter('B'), 8u);
}

}  // namespace
