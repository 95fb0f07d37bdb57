// Instruction objects that a pipe reuses: an instruction given a new text
// must be the one built anew from that text, whatever it held before, and a
// pipe that is reset or takes back a refused slot must fold nothing of it.

#include "encoder_fixture.h"

#include "assembler/asm_pipe.h"
#include "support/flagged_instruction.h"

namespace {

// Runs one AsmInstruction object through several texts and compares it with an object built
// straight from the last text, first as parsed and then as encoded. The pipe tests take slots
// through appendSlot, fill them, then fold them in with addLast or give them back with dropLast,
// and read the pipe's combined fields afterwards. SetUp installs the small row table that the
// encoding cases rely on, so a mnemonic outside it counts as unknown. Later tests check the list
// beneath the pipe and the stored file name.
class InstructionReuseTest : public EncoderFixture {
protected:
    void SetUp() override {
        EncoderFixture::SetUp();
        // IAU.ADD has two rows, one with a register and one with an 8-bit number as its third
        // operand, so the operand form decides the match. IAU.SUB takes two operands, which lets a
        // test tell its row from those of IAU.ADD.
        useRows({EncodingEntry("IAU.ADD", {{"D", 0, 1}, {"IR", 2, 5}, {"IW", 0, 5}, {"IR", 1, 5}}),
                 EncodingEntry("IAU.ADD", {{"D", 1, 1}, {"0x", 2, 8}, {"IW", 0, 5}, {"IR", 1, 5}}),
                 EncodingEntry("IAU.SUB", {{"D", 3, 2}, {"IW", 0, 5}, {"IR", 1, 5}}),
                 EncodingEntry("LSU0.LDIL", {{"0x", 1, 16}, {"IW", 0, 5}}),
                 EncodingEntry("BRU.RPIM", {{"0x", 0, 13}, {"D", 71, 11}}),
                 EncodingEntry("NOP", {{"D", 7, 8}})});
    }

    static void expectSameInstruction(AsmInstruction& reused, AsmInstruction& fresh, FakeBranchFixups& fixups,
                                      const std::string& text) {
        EXPECT_EQ(reused.mnemonic(), fresh.mnemonic()) << text;
        EXPECT_EQ(reused.mnemonicKnown(), fresh.mnemonicKnown()) << text;
        EXPECT_EQ(reused.unit(), fresh.unit()) << text;
        EXPECT_EQ(reused.operandList(), fresh.operandList()) << text;
        EXPECT_EQ(reused.operandText(), fresh.operandText()) << text;
        EXPECT_EQ(reused.categoryFlags(), fresh.categoryFlags()) << text;
        EXPECT_EQ(reused.portMask(), fresh.portMask()) << text;
        EXPECT_EQ(reused.file(), fresh.file()) << text;
        EXPECT_EQ(reused.line(), fresh.line()) << text;
        // Up to here nothing has encoded the new text, so the word, the matched row and the
        // relocation tags must be blank. A value left from the earlier encode would show here,
        // before the next encode can overwrite it.
        EXPECT_EQ(reused.encodedWord(), 0u) << text;
        EXPECT_EQ(reused.matched(), nullptr) << text;
        EXPECT_TRUE(reused.relocationTags().empty()) << text;
        // Both objects are encoded against the same fixups. The status is compared rather than
        // required to be ENCODE_OK, because the cases include an unknown mnemonic and an empty
        // text.
        EXPECT_EQ(reused.encode(fixups), fresh.encode(fixups)) << text;
        EXPECT_EQ(reused.encodedWord(), fresh.encodedWord()) << text;
        EXPECT_EQ(reused.matched(), fresh.matched()) << text;
        EXPECT_EQ(reused.relocationTags(), fresh.relocationTags()) << text;
    }
};

struct ReuseCase {
    const char* before;
    const char* after;
};

// The pairs change one thing or another between the two texts: a symbol operand gives way to
// registers, a known mnemonic to an unknown one and back, a full text to an empty one, and six
// operands to two, where the list must shrink.
TEST_F(InstructionReuseTest, ReassignedInstructionIsTheOneBuiltAnew) {
    static const ReuseCase cases[] = {
        {"LSU0.LDIL I1, a_symbol_with_a_long_name", "IAU.ADD I1, I2, I3"},
        {"IAU.ADD I1, I2, I3", "IAU.SUB I4, I5"},
        {"IAU.ADD I1, I2, 200", "NOP"},
        {"iau.add i1, i2, i3", "BRU.RPIM 4"},
        {"IAU.ADD I1, I2, I3", "unknown.op I1, I2"},
        {"unknown.op I1, I2", "IAU.ADD I1,I2,7"},
        {"IAU.ADD I1, I2, I3", ""},
        {"IAU.SUB I4, I5, I6, I7, I8, I9", "IAU.SUB I4, I5"},
    };
    for (const ReuseCase& c : cases) {
        AsmInstruction reused(c.before, "before.s", 3, &platform);
        // Encoding first fills the object with results that assign then has to drop. Without it,
        // the blank checks would pass on an object that had never been encoded.
        reused.encode(fixups);
        // The first encode may leave a pending fixup and staged relocations in the fixture. Both
        // are cleared so that they cannot influence the encodes being compared.
        fixups.pending = false;
        objectFile().stagedRelocations.clear();
        // File and line differ from the first ones, before.s and 3, so a location that was not
        // replaced would be noticed.
        reused.assign(c.after, "t.s", 7, &platform);
        AsmInstruction fresh(c.after, "t.s", 7, &platform);
        expectSameInstruction(reused, fresh, fixups, c.after);
        fixups.pending = false;
    }
}

TEST_F(InstructionReuseTest, UnknownMnemonicKeepsTheWordAsWritten) {
    AsmInstruction reused("IAU.ADD I1, I2, I3", "t.s", 7, &platform);
    // The leading blanks are dropped but the lower case stays. The operands are not listed for an
    // unknown mnemonic, so the list must be empty of both the new I1, I2 and the old three.
    reused.assign("  iau.mul I1, I2", "t.s", 7, &platform);
    EXPECT_FALSE(reused.mnemonicKnown());
    EXPECT_EQ(reused.mnemonic(), "iau.mul");
    EXPECT_TRUE(reused.operandList().empty());
    EXPECT_EQ(reused.encode(fixups), ENCODE_FAILED);
}

// An instruction given another mnemonic after it was built is encoded
// with the rows of the new mnemonic, not those found for the old one.
TEST_F(InstructionReuseTest, ChangedMnemonicIsEncodedWithItsOwnRows) {
    AsmInstruction changed("IAU.ADD I4, I5", "t.s", 7, &platform);
    changed.assign("IAU.SUB I4, I5", "t.s", 7, &platform);
    // Success is asserted before the words are compared, since two failed encodes could hold equal
    // words and prove nothing.
    ASSERT_EQ(changed.encode(fixups), ENCODE_OK);
    AsmInstruction direct("IAU.SUB I4, I5", "t.s", 7, &platform);
    ASSERT_EQ(direct.encode(fixups), ENCODE_OK);
    EXPECT_EQ(changed.encodedWord(), direct.encodedWord());
}

TEST_F(InstructionReuseTest, RefusedSlotIsNotFoldedIntoThePipe) {
    AsmPipe pipe;
    AsmInstruction& repeat = pipe.appendSlot();
    assignFlagged(repeat, platform, "BRU.RPIM 4", 7, INSTR_REPEAT_COUNT);
    // The slot was filled but never passed to addLast, so the pipe's flags and count must still
    // have their starting values, 0 and 1.
    pipe.dropLast();
    EXPECT_TRUE(pipe.empty());
    EXPECT_EQ(pipe.repeatCount, 1u);
    EXPECT_EQ(pipe.flagsOr, 0u);

    AsmInstruction& kept = pipe.appendSlot();
    assignFlagged(kept, platform, "IAU.ADD I1.0, I2, I3", 8, INSTR_LANE_PAIR_MASK);
    pipe.addLast();
    ASSERT_EQ(pipe.size(), 1u);
    EXPECT_EQ(pipe.instructions.front().mnemonic(), "IAU.ADD");
    EXPECT_EQ(pipe.instructions.front().line(), 8u);
    // Equality, not a bit test, shows that INSTR_REPEAT_COUNT from the refused slot has not been
    // mixed in.
    EXPECT_EQ(pipe.flagsOr, INSTR_LANE_PAIR_MASK);
    EXPECT_EQ(pipe.portMaskAnd, 0x3u);
}

TEST_F(InstructionReuseTest, ResetPipeStartsFromNothing) {
    AsmPipe pipe;
    // The three texts leave the pipe with several instructions, two kinds of flag and a narrowed
    // port mask, so reset has something to undo in each of them.
    for (const char* text : {"BRU.RPIM 4", "IAU.ADD I1, I2, [DEED]", "IAU.SUB I4, I5"}) {
        AsmInstruction& slot = pipe.appendSlot();
        assignFlagged(slot, platform, text, 7,
                      std::string_view(text).starts_with("BRU.RPIM") ? INSTR_REPEAT_COUNT : INSTR_ELEMENT_MASK_CMB);
        pipe.addLast();
    }
    // These fields are set by hand because adding the instructions above is not meant to fill
    // them, and reset must clear them as well.
    pipe.swizzleUnit = UNIT_VAU;
    pipe.swizzleMnemonic = "LSU0.SWZV8";
    // The flush sets the count once it has encoded the repeat instruction.
    pipe.repeatCount = 4;
    // This proves the mask was narrowed before the reset. In [DEED], D is 0 and E is 1, giving
    // 0110; with four mask bits to a letter that is 0x0FF0.
    ASSERT_EQ(pipe.portMaskAnd, 0x0FF0u);
    pipe.reset();
    EXPECT_TRUE(pipe.empty());
    EXPECT_EQ(pipe.repeatCount, 1u);
    EXPECT_EQ(pipe.flagsOr, 0u);
    // The mask is combined by AND, so the empty pipe must start with all ports set; starting from
    // 0 would keep it at 0 whatever was added.
    EXPECT_EQ(pipe.portMaskAnd, ALL_PORTS);
    EXPECT_EQ(pipe.swizzleUnit, NO_UNIT);
    EXPECT_EQ(pipe.swizzleMnemonic, "");

    AsmInstruction& again = pipe.appendSlot();
    // A plain assign sets no flags, so any flag found below would come from what the slot held
    // before the reset.
    again.assign("IAU.SUB I4, I5", "t.s", 9, &platform);
    pipe.addLast();
    EXPECT_EQ(pipe.size(), 1u);
    EXPECT_EQ(pipe.flagsOr, 0u);
    EXPECT_EQ(pipe.instructions.front().operandList(), (std::vector<std::string>{"I4", "I5"}));
    EXPECT_EQ(pipe.instructions.front().categoryFlags(), 0u);
}

}  // namespace

namespace {

// Only the live instructions are visited, counted and indexed; those kept
// for reuse after a clear or a pop stay out of sight.
TEST(PipeInstructionsTest, KeptObjectsAreNotLive) {
    PipeInstructions list;
    for (const char* mnemonic : {"A", "B", "C"}) {
        list.appendSlot().assign(mnemonic, "t.s", 1, nullptr);
    }
    // C leaves the live range here, and the loop and back() must both stop at B.
    list.pop_back();
    std::vector<std::string> seen;
    for (const AsmInstruction& instruction : list) seen.push_back(instruction.mnemonic());
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(list.back().mnemonic(), "B");

    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    AsmInstruction moved;
    moved.assign("D", "t.s", 1, nullptr);
    // The pushed instruction must become element 0 even though the list may still keep cleared
    // objects, and the slot appended next must follow it as element 1.
    list.push_back(std::move(moved));
    list.appendSlot().assign("E", "t.s", 1, nullptr);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mnemonic(), "D");
    EXPECT_EQ(list[1].mnemonic(), "E");
    EXPECT_EQ(list.end() - list.begin(), 2);
}

// The file name of a reused instruction, given as pool entries and as plain
// strings in turn: an entry the object held before must not stand for a
// name given since as a string.
struct FileNameStep {
    const char* name;
    // Chooses the call: true passes the name through assignPooled, false passes it as a plain
    // string to assign.
    bool pooled;
};

TEST_F(InstructionReuseTest, TheFileNameFollowsPooledAndPlainNamesInAnyOrder) {
    // In the second sequence a plain b.s comes between two uses of the pooled a.s. If the object
    // only compared the new entry with the last pooled one, it would take the name as unchanged
    // and keep b.s. The later sequences do the same with empty names.
    const std::vector<std::vector<FileNameStep>> sequences = {
        {{"a.s", true}, {"a.s", true}, {"b.s", true}, {"a.s", true}},
        {{"a.s", true}, {"b.s", false}, {"a.s", true}},
        {{"a.s", false}, {"a.s", true}, {"", true}, {"a.s", true}, {"", false}, {"", true}},
        {{"a.s", true}, {"", true}, {"b.s", false}, {"", true}},
    };
    for (const std::vector<FileNameStep>& steps : sequences) {
        // A new object starts each sequence, so no name carries over from the one before; within a
        // sequence the same object is kept.
        AsmInstruction reused;
        uint32_t line = 0;
        for (const FileNameStep& step : steps) {
            if (step.pooled) {
                // The text stays the same while the line number rises with each step, so only the
                // name and line can differ, and the number printed on failure tells which step it
                // was.
                reused.assignPooled("IAU.SUB I1, I2", PooledString(std::string_view(step.name)), ++line, &platform);
            } else {
                reused.assign("IAU.SUB I1, I2", step.name, ++line, &platform);
            }
            EXPECT_EQ(reused.file(), step.name) << line;
            EXPECT_EQ(reused.line(), line);
        }
    }
}

}  // namespace
