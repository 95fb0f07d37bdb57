// NOP cycles, delay slots and the delay-slot byte count of branches, read as
// the bytes the assembler emits.

#include "bundle_fixture.h"

#include <algorithm>

#include "common/numbers.h"

namespace {

// The cycles a run of NOP bytes stands for: a plain NOP 07 is one cycle, a
// compressed NOP (low nibble 0) is its high nibble + 1.
int nopCycles(const std::vector<uint8_t>& bytes, size_t from) {
    int cycles = 0;
    for (size_t i = from; i < bytes.size(); ++i) {
        if (bytes[i] == 0x07) {
            cycles += 1;
        } else {
            EXPECT_EQ(bytes[i] & 0x0F, 0) << "byte " << i << " is no NOP";
            cycles += (bytes[i] >> 4) + 1;
        }
    }
    return cycles;
}

// A lone BRU.BRA to 0x10: header C7, payload 0x000040, count field in byte 3.
constexpr const char* BRANCH = "BRU.BRA 0x10";
constexpr const char* BRANCH_BYTES = "C7 40 00 00";
// A lone IAU.ADD: four bytes, one cycle.
constexpr const char* FOUR_BYTE_PIPE = "IAU.ADD I1, I2, I3";
constexpr const char* FOUR_BYTE_BUNDLE = "C6 40 84 01";

class BundleEmissionTest : public BundleFixture {};

struct NopCase {
    const char* text;
    const char* bytes;
};

TEST_F(BundleEmissionTest, NopCyclesBecomePlainAndCompressedNops) {
    static const NopCase cases[] = {
        {"NOP", "07"},          {"NOP 0", "07"},       {"NOP 1", "00"},    {"NOP 3", "20"},
        {"NOP 16", "F0"},       {"NOP 20", "F0 30"},   {"NOP 32", "F0 F0"}, {"NOP 33", "F0 F0 00"},
        {"NOP SYNC", ""},       {"nop sync", ""},      {"NOP cycles", "07"},
    };
    for (const NopCase& nop : cases) {
        SetUp();
        statement(nop.text);
        EXPECT_EQ(assembled(), nop.bytes) << nop.text;
        EXPECT_EQ(output.str(), "") << nop.text;
        TearDown();
    }
}

TEST_F(BundleEmissionTest, SyncWaitsForTheRemainingLatency) {
    assembler->remainingLatency = 3;
    statement("NOP SYNC");
    EXPECT_EQ(assembled(), "20");
    EXPECT_EQ(assembler->remainingLatency, 0u);
}

TEST_F(BundleEmissionTest, NoCompressedNopsWritesPlainNopsOnlyInsideDelaySlots) {
    asmOptions().noCompressedNops = true;
    program({BRANCH, "NOP 3", "NOP 3"});
    // Three cycles inside the delay slots, then three more of which the
    // first two are still inside (D = 6: cycles 4 and 5), so plain again.
    EXPECT_EQ(assembled(), "C7 40 00 06 07 07 07 07 07 07");
    SetUp();
    asmOptions().noCompressedNops = true;
    statement("NOP 3");
    EXPECT_EQ(assembled(), "20");
}

TEST_F(BundleEmissionTest, BranchCountsTheBytesOfItsDelaySlots) {
    program({BRANCH, "NOP 6"});
    EXPECT_EQ(assembled(), "C7 40 00 01 50");

    SetUp();
    statement(BRANCH);
    for (int i = 0; i < 7; ++i) statement(FOUR_BYTE_PIPE);
    const std::string bytes = assembled();
    // Six 4-byte bundles fill the six delay slots: 24 = 0x18; the seventh
    // lies after them and is not counted.
    EXPECT_EQ(bytes.substr(0, 11), "C7 40 00 18");
    EXPECT_EQ(bytes.size(), 11u + 7 * 12);
    EXPECT_EQ(output.str(), "");
}

TEST_F(BundleEmissionTest, ByteCountNeverReachesTheObjectAsARelocation) {
    program({BRANCH, "NOP 6"});
    assembled();
    for (const RelocationRecord& record : objectFile().relocations.all()) EXPECT_NE(record.symbol, "bsize");
    EXPECT_EQ(assembler->branchSizeFixup().branchKind, BRANCH_NONE);
}

TEST_F(BundleEmissionTest, CompressedNopCountsAllItsCyclesAndOneByte) {
    program({BRANCH, "NOP 2", "NOP 16"});
    // 2 cycles (1 byte), then 16 cycles in one byte complete the six slots.
    EXPECT_EQ(assembled(), "C7 40 00 02 10 F0");
}

TEST_F(BundleEmissionTest, CountFieldOffTheByteBoundarySpansTwoBytes) {
    // BRU, IAU and CMU take four-unit sub-form 10; below the branch payload
    // lie the header (16 bits), CMU (20) and IAU (24), so the count field
    // starts at bit 60 + 16 = 76: the high nibble of byte 9 and the low
    // nibble of byte 10.
    statement("BRU.BRA 0x10 || IAU.ADD I1, I2, I3 || CMU.CPII I1, I2");
    for (int i = 0; i < 6; ++i) statement(FOUR_BYTE_PIPE);
    assembler->finishPass();
    const unsigned __int128 header = 0xAE | 3 << 12 | 3 << 10 | 2 << 8;
    const unsigned __int128 bundle = header | static_cast<unsigned __int128>(0x224) << 16 |
                                     static_cast<unsigned __int128>(0x018440) << 36 |
                                     static_cast<unsigned __int128>(0x000040) << 60 |
                                     static_cast<unsigned __int128>(24) << 76;
    const std::vector<uint8_t> expected = littleEndian(bundle, 11);
    ASSERT_GE(assembler->code.size(), 11u);
    EXPECT_EQ(hexBytes(std::vector<uint8_t>(assembler->code.begin(), assembler->code.begin() + 11)),
              hexBytes(expected));
    EXPECT_EQ(assembler->code[9], 0x80);
    EXPECT_EQ(assembler->code[10], 0x01);
}

TEST_F(BundleEmissionTest, SectionSwitchInsideTheDelaySlotsCancelsTheCount) {
    statement(BRANCH);
    statement(FOUR_BYTE_PIPE);
    assembler->branchSizeFixup().sectionSwitched = 1;
    for (int i = 0; i < 6; ++i) statement(FOUR_BYTE_PIPE);
    EXPECT_EQ(assembled().substr(0, 11), BRANCH_BYTES);
    EXPECT_EQ(assembler->branchSizeFixup().branchKind, BRANCH_NONE);
}

// A section entered while a count runs (".section" does not drop it as
// ".code" does) leaves the count unwritten; the first branch of the new
// section still gets its own.
TEST_F(BundleEmissionTest, BranchAfterASectionSwitchGetsItsOwnCount) {
    program({BRANCH, "NOP 2"});
    assembler->flushPipe();
    assembler->branchSizeFixup().sectionSwitched = 1;
    program({BRANCH, "NOP 6"});
    EXPECT_EQ(assembled(), "C7 40 00 00 10 C7 40 00 01 50");
    EXPECT_EQ(output.str(), "");
    for (const RelocationRecord& record : objectFile().relocations.all()) EXPECT_NE(record.symbol, "bsize");
}

TEST_F(BundleEmissionTest, SecondBranchInsideTheDelaySlotsGetsNoCount) {
    program({BRANCH, BRANCH, "NOP 5"});
    // The first counts the second (4 bytes) and the 5-cycle NOP (1 byte).
    EXPECT_EQ(assembled(), "C7 40 00 05 C7 40 00 00 40");
}

TEST_F(BundleEmissionTest, CountTooLargeForItsFieldIsAnErrorAtTheBranch) {
    // Eleven delay slots (the most "-forceDelaySlots:" allows) of 28-byte
    // bundles, every unit at its widest: 308 bytes do not fit 8 bits.
    platform.delaySlots = 11;
    statement(BRANCH);
    assembler->flushPipe();
    lineNumber = 50;
    for (int i = 0; i < 11; ++i) {
        holdUnits({{BRU, unitWord(BRU, 3, 1)}, {CMU, unitWord(CMU, 3, 2)}, {IAU, unitWord(IAU, 3, 3)},
                   {LSU0, unitWord(LSU0, 3, 4)}, {LSU1, unitWord(LSU1, 3, 5)}, {PEU, unitWord(PEU, 3, 6)},
                   {SAU, unitWord(SAU, 3, 7)}, {VAU, unitWord(VAU, 3, 8)}});
        emitHeld(0);
    }
    EXPECT_EQ(assembler->code.size(), 4u + 11 * 28);
    EXPECT_EQ(hexBytes(std::vector<uint8_t>(assembler->code.begin(), assembler->code.begin() + 4)), BRANCH_BYTES);
    EXPECT_EQ(printed(), std::vector<std::string>{error(
                             "Delay slots of BRU.BRA hold 308 bytes, more than its 8-bit byte count field can hold")});
    EXPECT_NE(output.str().find("at line 1\n"), std::string::npos);
}

struct FinalSlotCase {
    const char* nop;
    const char* bytes;
};

// With "-noFinalSlotCompression" the last delay slot is a plain NOP and the
// cycles beyond the delay slots follow it; no cycle asked for may be lost.
TEST_F(BundleEmissionTest, NoFinalSlotCompressionKeepsEveryCycle) {
    static const FinalSlotCase cases[] = {
        {"NOP 8", "40 07 10"},
        {"NOP 20", "40 07 D0"},
        {"NOP 40", "40 07 F0 F0 10"},
        {"NOP 5", "40"},
        {"NOP 6", "40 07"},
        {"NOP 3", "20"},
    };
    for (const FinalSlotCase& nopCase : cases) {
        SetUp();
        asmOptions().noFinalSlotCompression = true;
        program({BRANCH, nopCase.nop});
        assembler->finishPass();
        const std::vector<uint8_t>& code = assembler->code;
        EXPECT_EQ(hexBytes(code, 4), nopCase.bytes) << nopCase.nop;
        uint32_t asked = 0;
        parseNumber(std::string(nopCase.nop).substr(4), asked);
        EXPECT_EQ(nopCycles(code, 4), static_cast<int>(asked)) << nopCase.nop;
        TearDown();
    }
}

TEST_F(BundleEmissionTest, DelaySlotCounterEndsAfterTheSlots) {
    statement(BRANCH);
    statement(FOUR_BYTE_PIPE);
    assembler->flushPipe();
    EXPECT_EQ(assembler->delaySlotCounter, 1);
    statement("NOP 4");
    assembler->flushPipe();
    EXPECT_EQ(assembler->delaySlotCounter, 5);
    statement(FOUR_BYTE_PIPE);
    assembler->flushPipe();
    EXPECT_EQ(assembler->delaySlotCounter, -1);
}

TEST_F(BundleEmissionTest, SideEffectsOutlivingTheDelaySlotsAreReported) {
    assembler->remainingLatency = 9;
    statement(BRANCH);
    assembled();
    EXPECT_EQ(printed(), std::vector<std::string>{warning(
                             40, "There are side effects after delay slots, remaining latency cycles: 8")});
    EXPECT_EQ(assembler->remainingLatency, 6u);
}

// --- stalls after a label (the analyzer is on) ----------------------------------

class LabelStallTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        asmOptions().analyzerDisabled = false;
        assembler->afterLabelCounter = 0;
    }
    // A SLOT_ALL bundle: BRU, SAU and VAU payloads of 24 bits: 96 bits.
    void holdTwelveBytes() {
        holdUnits({{BRU, unitWord(BRU, 3, 1)}, {SAU, unitWord(SAU, 3, 2)}, {VAU, unitWord(VAU, 3, 3)}});
    }
    // The same with CMU (28) and PEU (12): 136 bits.
    void holdSeventeenBytes() {
        holdUnits({{BRU, unitWord(BRU, 3, 1)}, {SAU, unitWord(SAU, 3, 2)}, {VAU, unitWord(VAU, 3, 3)},
                   {CMU, unitWord(CMU, 3, 4)}, {PEU, unitWord(PEU, 3, 5)}});
    }
};

TEST_F(LabelStallTest, UnalignedTargetOf96BitsAtOffset8) {
    fillCode(8);
    holdTwelveBytes();
    emitHeld(8);
    EXPECT_EQ(printed(),
              std::vector<std::string>{warning(10, "Unaligned target instruction might generate a stall (> 128 bits): 160.")});
}

TEST_F(LabelStallTest, BigTargetOf136Bits) {
    holdSeventeenBytes();
    EXPECT_EQ(emitHeld(0).size(), 17u * 3 - 1);
    EXPECT_EQ(printed(),
              std::vector<std::string>{warning(9, "Target instruction might generate a stall (> 128 bits): 136.")});
}

TEST_F(LabelStallTest, AverageOverTheDelaySlotsAndFollowEndsThere) {
    for (int i = 0; i < 6; ++i) {
        holdSeventeenBytes();
        emitHeld(0);
    }
    const std::vector<std::string> lines = printed();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), warning(9, "Target instruction might generate a stall (> 128 bits): 136."));
    // The sixth bundle completes the slots: the average of six 136-bit
    // bundles is 136, reported as unaligned and as average stall.
    EXPECT_EQ(lines.back(), warning(12, "Average instruction block might generate a stall (>128 bits): 136."));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        warning(10, "Unaligned target instruction might generate a stall (> 128 bits): 136.")),
              lines.end());
    EXPECT_EQ(assembler->afterLabelCounter, -1);
    const size_t reported = lines.size();
    holdSeventeenBytes();
    emitHeld(0);
    EXPECT_EQ(printed().size(), reported);
}

// The follow of a label counts NOP cycles too; a count near the top of its
// range must saturate, not wrap to a value that never ends the follow.
TEST_F(LabelStallTest, FollowEndsEvenAfterAHugeCycleCount) {
    assembler->afterLabelCounter = INT32_MAX - 3;
    statement("NOP 16");
    EXPECT_EQ(assembled(), "F0");
    EXPECT_EQ(assembler->afterLabelCounter, -1);
}

TEST_F(LabelStallTest, NoStallChecksWithTheAnalyzerOff) {
    asmOptions().analyzerDisabled = true;
    holdSeventeenBytes();
    emitHeld(0);
    EXPECT_EQ(output.str(), "");
}

// --- one input file after another -----------------------------------------------

TEST_F(BundleEmissionTest, NothingCarriesOverToTheNextFile) {
    asmOptions().noFinalSlotCompression = true;
    statement(BRANCH);
    // Leaves a compressed NOP held and nothing pending; then a branch whose
    // count is still running when the file ends.
    assembler->flushPipe();
    BundleState& held = assembler->bundleState();
    held.slotCount = 1;
    held.compressedNop = 0x30;
    assembler->branchSizeFixup().branchKind = BRANCH_BRA;
    assembler->branchSizeFixup().countdown = 3;
    assembler->alignRequest = true;

    Zenthra2Assembler next(objectFile(), &platform, &symbols);
    EXPECT_EQ(next.bundleState().slotCount, 0u);
    EXPECT_EQ(next.bundleState().compressedNop, 0u);
    EXPECT_EQ(next.branchSizeFixup().branchKind, BRANCH_NONE);
    EXPECT_EQ(next.branchSizeFixup().countdown, 0);
    EXPECT_FALSE(next.alignRequest);
    EXPECT_EQ(next.labels.size(), 0u);
    EXPECT_EQ(next.delaySlotCounter, -1);
    EXPECT_EQ(next.code.size(), 0u);
}

}  // namespace

namespace {

// Each field a branch or a placed count can leave behind must bring the
// fixup out of idle, so that reset clears it; the section switch stays.
TEST(BranchSizeFixupTest, ResetClearsWhateverFieldWasLeftBehind) {
    using Setter = void (*)(BranchSizeFixup&);
    static const Setter setters[] = {
        [](BranchSizeFixup& fixup) { fixup.byteOffset = 12; },
        [](BranchSizeFixup& fixup) { fixup.relocationIndex = 3; },
        [](BranchSizeFixup& fixup) { fixup.branchKind = BRANCH_JMP; },
        [](BranchSizeFixup& fixup) { fixup.countdown = -1; },
        [](BranchSizeFixup& fixup) { fixup.bytes = 9; },
        [](BranchSizeFixup& fixup) { fixup.branchLine = 40; },
        [](BranchSizeFixup& fixup) { fixup.branchFile = "t.s"; },
        [](BranchSizeFixup& fixup) {
            fixup.savedRecord.symbol = "bsize";
            fixup.savedRecord.kind = RELOC_JUMP_DELAY_BYTES;
            fixup.savedRecord.bitPos = 14;
        },
    };
    for (size_t index = 0; index < std::size(setters); ++index) {
        BranchSizeFixup fixup;
        fixup.sectionSwitched = 1;
        EXPECT_TRUE(fixup.isIdle()) << index;
        setters[index](fixup);
        EXPECT_FALSE(fixup.isIdle()) << index;
        fixup.reset();
        EXPECT_TRUE(fixup.isIdle()) << index;
        EXPECT_EQ(fixup.savedRecord.symbol, "") << index;
        EXPECT_EQ(fixup.savedRecord.bitPos, 0u) << index;
        EXPECT_EQ(fixup.sectionSwitched, 1) << index;
    }
}

}  // namespace
