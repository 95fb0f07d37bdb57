// NOP cycles, the delay slots of branches and the delay-slot byte count that a
// branch carries, as the bytes of the written object show them.

#include "bundle_e2e_fixture.h"

namespace {

// A lone BRU.BRA to 0x10: header C7, payload 0x000040, its byte count in byte 3.
constexpr const char* DELAY_BRANCH = "BRU.BRA 0x10\n";
// A lone IAU.ADD: one cycle, four bytes C6 40 84 01.
constexpr const char* DELAY_FOUR_BYTE_PIPE = "IAU.ADD I1, I2, I3\n";

std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

class BundleDelaySlots : public BundleEndToEnd {};

struct DelayNopCase {
    const char* source;
    const char* bytes;
};

TEST_F(BundleDelaySlots, NopCyclesBecomeNopBundles) {
    static const DelayNopCase cases[] = {
        {"NOP\n", "07"},
        {"NOP 1\n", "00"},
        {"NOP 16\n", "F0"},
        {"NOP 20\n", "F0 30"},
        {"NOP 0\n", "07"},
        {"NOP 3\n", "20"},
        {"NOP 16\nNOP 1\nNOP\n", "F0 00 07"},
    };
    for (const DelayNopCase& nop : cases) {
        const AssembledSource result = assemble(nop.source);
        EXPECT_EQ(result.output, "") << nop.source;
        EXPECT_EQ(result.status, 0) << nop.source;
        EXPECT_EQ(codeHex(result.code), nop.bytes) << nop.source;
    }
}

TEST_F(BundleDelaySlots, NoCompressedNopsOnlyInsideDelaySlots) {
    // Three plain NOPs and three four-byte bundles fill the six slots: 15.
    AssembledSource result =
        assemble(std::string(DELAY_BRANCH) + "NOP 3\n" + repeated(DELAY_FOUR_BYTE_PIPE, 3), {"-noCompressedNOPs"});
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(codeHex(result.code, 0, 7), "C7 40 00 0F 07 07 07");

    result = assemble("NOP 3\n", {"-noCompressedNOPs"});
    EXPECT_EQ(codeHex(result.code), "20");
}

TEST_F(BundleDelaySlots, BranchCountsTheBytesOfItsSixDelaySlots) {
    // A NOP of six cycles is one byte.
    AssembledSource result = assemble(std::string(DELAY_BRANCH) + "NOP 6\n");
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(codeHex(result.code), "C7 40 00 01 50");

    // Six four-byte bundles fill the slots: 24; the seventh is not counted.
    result = assemble(std::string(DELAY_BRANCH) + repeated(DELAY_FOUR_BYTE_PIPE, 7));
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.code.size(), 4u + 7 * 4);
    EXPECT_EQ(codeHex(result.code, 0, 4), "C7 40 00 18");
    // The count is the assembler's own business: no relocation names it.
    EXPECT_EQ(result.elf.section(".relaS.text"), nullptr);
}

// A section left inside the delay slots keeps its branch's count as encoded;
// the first branch of the section entered next gets its own count.
TEST_F(BundleDelaySlots, SectionSwitchInsideTheDelaySlots) {
    const AssembledSource result = assemble(".section .text2, \"ax\", @progbits\n" + std::string(DELAY_BRANCH) +
                                            "NOP 2\n.section .text3, \"ax\", @progbits\n" + DELAY_BRANCH + "NOP 6\n");
    EXPECT_EQ(result.output, "");
    const ReadSection* left = result.elf.section("S.text2");
    const ReadSection* entered = result.elf.section("S.text3");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(codeHex(left->data), "C7 40 00 00 10");
    EXPECT_EQ(codeHex(entered->data), "C7 40 00 01 50");
}

// The same branch on the default chip and on both generation-B families: the
// count byte holds the bytes of the six delay cycles alike, though the branch
// word differs (a 14-bit target field in generation A, 16 bits in B).
TEST_F(BundleDelaySlots, GenerationBBranchCountsItsDelaySlotsAsTheDefaultChip) {
    struct SlotCase {
        std::string slots;
        const char* count;  // the branch's fourth byte
    };
    const SlotCase slots[] = {
        // One byte for all six cycles.
        {"NOP 6\n", "01"},
        // 4 + 4 + 1 + 4 + 4: the third four-byte pipe after the NOP is past
        // the slots.
        {repeated(DELAY_FOUR_BYTE_PIPE, 2) + "NOP 2\n" + repeated(DELAY_FOUR_BYTE_PIPE, 3), "11"},
        {repeated(DELAY_FOUR_BYTE_PIPE, 7), "18"},
        // A NOP that runs past the last slot counts its one byte.
        {"NOP 3\n" + repeated(DELAY_FOUR_BYTE_PIPE, 2) + "NOP 4\n", "0A"},
    };
    const struct {
        const char* chip;
        const char* branch;  // the first three bytes of the branch bundle
    } chips[] = {{"-cv:cv6392", "C7 40 00"}, {"-cv:cv6712", "C7 10 00"}, {"-cv:cv6752", "C7 10 00"}};
    for (const auto& chip : chips) {
        for (const SlotCase& c : slots) {
            SCOPED_TRACE(std::string(chip.chip) + ": " + c.slots);
            const AssembledSource result = assemble(std::string(DELAY_BRANCH) + c.slots, {chip.chip});
            EXPECT_EQ(result.output, "");
            EXPECT_EQ(codeHex(result.code, 0, 4), std::string(chip.branch) + " " + c.count);
            EXPECT_EQ(result.elf.section(".relaS.text"), nullptr);
        }
    }
}

struct BranchFieldCase {
    const char* source;
    const char* bytes;
};

// Each kind of branch fills its own field in its own bundle alike on every
// chip: SWP and JMP the byte count of their six delay slots (the high byte
// of their 16-bit payload), RPL and RPS the delay-slot bytes of their label
// (from the high nibble of the third byte on). A branch inside a pending branch's slots
// keeps its count at 0 and is counted in the pending one. None of it is left
// to a relocation.
TEST_F(BundleDelaySlots, EachBranchKindFillsItsOwnField) {
    static const BranchFieldCase cases[] = {
        // The NOP of six cycles is one byte.
        {"BRU.SWP I4\nNOP 6\n", "47 22 01 50"},
        {"BRU.JMP I30\nNOP 6\n", "47 F1 01 50"},
        // Four bytes and one for the remaining five cycles.
        {"BRU.SWP I4\nIAU.ADD I1, I2, I3\nNOP 5\n", "47 22 05 C6 40 84 01 40"},
        {"BRU.JMP I30\nIAU.ADD I1, I2, I3\nNOP 5\n", "47 F1 05 C6 40 84 01 40"},
        // The JMP's three bytes and the NOP's one; the JMP's own count stays 0.
        {"BRU.SWP I4\nBRU.JMP I30\nNOP 6\n", "47 22 04 47 F1 00 50"},
        // The label's count, 5 and 9, in the high nibble of the third byte.
        {"BRU.RPL I1, I2, L\nNOP 3\nL:\nNOP\nIAU.ADD I1, I2, I3\nNOP 6\n", "87 8B 50 00 20 07 C6 40 84 01 50"},
        {"BRU.RPS I1, 5, L\nNOP 3\nL:\nNOP\nIAU.ADD I1, I2, I3\nIAU.ADD I1, I2, I3\nNOP 6\n",
         "87 95 90 00 20 07 C6 40 84 01 C6 40 84 01 50"},
        // A branch after the loop counts its own slots.
        {"BRU.RPS I1, 5, L\nNOP 3\nL:\nNOP\nIAU.ADD I1, I2, I3\nIAU.ADD I1, I2, I3\nNOP 6\nBRU.SWP I4\nNOP 6\n",
         "87 95 90 00 20 07 C6 40 84 01 C6 40 84 01 50 47 22 01 50"},
    };
    for (const char* chip : {"-cv:cv6392", "-cv:cv6712", "-cv:cv6752", "-cv:cv6752-nn"}) {
        for (const BranchFieldCase& c : cases) {
            SCOPED_TRACE(std::string(chip) + ": " + c.source);
            const AssembledSource result = assemble(c.source, {chip});
            EXPECT_EQ(result.output, "");
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(codeHex(result.code), c.bytes);
            EXPECT_EQ(result.elf.section(".relaS.text"), nullptr);
        }
    }
}

// A loop's end label is looked up when the file ends, among the labels of
// the file: a name that the file never defines as a label (misspelt) is an
// error at the loop's line, as is a label in data, which no bundle follows,
// and the file keeps no object; a code label defined anywhere, before or
// after the loop, in its section or in another, gives its count. An end the
// line's evaluation refused has that one message.
struct LoopEndCase {
    const char* source;
    const char* error;  // the error line, or empty when the field is filled
    const char* bytes;  // the code of S.text when the field is filled
};

TEST_F(BundleDelaySlots, ALoopEndThatIsNoLabelIsAnError) {
    static const LoopEndCase cases[] = {
        {"BRU.RPL I1, I2, loop_ned\nNOP 3\nloop_end:\nNOP\nNOP 6\n",
         "corvAsm: ERROR: Symbol loop_ned not defined in file <t.s> at line 2\n", ""},
        {"NOP\nBRU.RPS I1, 5, loop_ned\nNOP 3\nloop_end:\nNOP\nNOP 6\n",
         "corvAsm: ERROR: Symbol loop_ned not defined in file <t.s> at line 3\n", ""},
        {"BRU.RPL I1, I2, L\nNOP 6\n.code .other\nL:\nNOP\nIAU.ADD I1, I2, I3\nNOP 6\n", "", "87 8B 50 00 50"},
        {"BRU.RPL I1, I2, L\nNOP 6\n.data\nL:\n.word 1\n",
         "corvAsm: ERROR: Symbol L is not a code label in file <t.s> at line 2\n", ""},
        {".data\nL:\n.word 1\n.code\nBRU.RPS I1, 5, L\nNOP 6\n",
         "corvAsm: ERROR: Symbol L is not a code label in file <t.s> at line 6\n", ""},
        {"BRU.RPL I1, I2, (L)\nNOP 6\nL:\nNOP\n", "corvAsm: ERROR: Invalid operator L in file <t.s> at line 2\n", ""},
        {"BRU.RPL I1, I2, L\nNOP 3\nL:\nNOP\nIAU.ADD I1, I2, I3\nNOP 6\n", "", "87 8B 50 00 20 07 C6 40 84 01 50"},
        {".code .other\nL:\nNOP\nIAU.ADD I1, I2, I3\nNOP 6\n.code .text\nBRU.RPL I1, I2, L\nNOP 6\n", "",
         "87 8B 50 00 50"},
    };
    for (const char* chip : {"-cv:cv6392", "-cv:cv6752"}) {
        for (const LoopEndCase& c : cases) {
            SCOPED_TRACE(std::string(chip) + ": " + c.source);
            const AssembledSource result = assemble(c.source, {chip});
            if (*c.error == '\0') {
                EXPECT_EQ(result.output, "");
                EXPECT_EQ(result.status, 0);
                EXPECT_EQ(codeHex(result.code), c.bytes);
                continue;
            }
            EXPECT_EQ(result.output,
                      std::string(c.error) + "corvAsm: INFO: File <t.s> assembled with 1 error(s), 0 warning(s)\n");
            EXPECT_EQ(result.status, 1);
            EXPECT_FALSE(result.objectWritten);
        }
    }
}

// Generation B has a second SWP row, of two registers, whose byte count
// begins in the high nibble of the third byte of its bundle; generation A
// has only the row of one register.
TEST_F(BundleDelaySlots, TwoRegisterSwapCountsItsSlotsInGenerationB) {
    const std::string source = "BRU.SWP I4, I5\nIAU.ADD I1, I2, I3\nNOP 5\n";
    for (const char* chip : {"-cv:cv6712", "-cv:cv6752", "-cv:cv6752-nn"}) {
        SCOPED_TRACE(chip);
        const AssembledSource result = assemble(source, {chip});
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(codeHex(result.code), "87 14 52 00 C6 40 84 01 40");
    }
    const AssembledSource result = assemble(source, {"-cv:cv6392"});
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Incorrect number of parameters(expected 1) in file <t.s> at line 2\n"
              "corvAsm: INFO: File <t.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(result.objectWritten);
}

struct DelayFinalSlotCase {
    const char* nop;
    const char* bytes;  // after the branch
};

// "-noFinalSlotCompression": the last delay slot is a plain NOP, and every
// cycle beyond the slots still follows it.
TEST_F(BundleDelaySlots, NoFinalSlotCompressionKeepsEveryCycle) {
    static const DelayFinalSlotCase cases[] = {
        // Five cycles in one byte (40), the last slot plain (07), then two.
        {"NOP 8\n", "40 07 10"},
        // All twenty cycles: 5 + 1 + 14.
        {"NOP 20\n", "40 07 D0"},
        // 5 + 1 + 16 + 16 + 2.
        {"NOP 40\n", "40 07 F0 F0 10"},
        {"NOP 6\n", "40 07"},
        {"NOP 5\n", "40"},
    };
    for (const DelayFinalSlotCase& nopCase : cases) {
        const AssembledSource result = assemble(std::string(DELAY_BRANCH) + nopCase.nop, {"-noFinalSlotCompression"});
        EXPECT_EQ(result.output, "") << nopCase.nop;
        EXPECT_EQ(codeHex(result.code, 4), nopCase.bytes) << nopCase.nop;
    }
    // The branch counts the two bundles of its six slots.
    const AssembledSource result = assemble(std::string(DELAY_BRANCH) + "NOP 20\n", {"-noFinalSlotCompression"});
    EXPECT_EQ(codeHex(result.code, 0, 4), "C7 40 00 02");
}

// Seven units at their widest but BRU: 25 bytes a bundle, eleven delay slots.
constexpr const char* WIDE_PIPE =
    "PEU.PCCX.EQ 63 || IAU.ADD I1, I2, I3 || CMU.MAX.I16 I4, I5, I6 || LSU0.LDA.32 I7, 3, 256 || "
    "LSU1.LDA.32 I8, 3, 256 || SAU.MACNZ.F32 I9, I10 || VAU.ADD.I32 V1, V2, V3\n";

TEST_F(BundleDelaySlots, ByteCountThatFillsItsFieldIsWritten) {
    // Ten wide bundles (250 bytes) and a lone five-byte LSU0 bundle: 255.
    const AssembledSource result = assemble(
        std::string(DELAY_BRANCH) + repeated(WIDE_PIPE, 10) + "LSU0.LDA.32 I7, 3, 256\n", {"-a", "-forceDelaySlots:11"});
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.code.size(), 4u + 10 * 25 + 5);
    EXPECT_EQ(codeHex(result.code, 0, 4), "C7 40 00 FF");
}

TEST_F(BundleDelaySlots, ByteCountBeyondItsFieldIsAnErrorAtTheBranch) {
    // The last bundle grows by a PEU payload to six bytes: 256 cannot be held
    // by eight bits, and a cut count would send the branch astray.
    AssembledSource result = assemble("NOP\n" + std::string(DELAY_BRANCH) + repeated(WIDE_PIPE, 10) +
                                          "LSU0.LDA.32 I7, 3, 256 || PEU.HOLD\n",
                                      {"-a", "-forceDelaySlots:11"});
    EXPECT_EQ(result.output,
              "corvAsm: ERROR: Delay slots of BRU.BRA hold 256 bytes, more than its 8-bit byte count field can hold "
              "in file <t.s> at line 3\n"
              "corvAsm: INFO: File <t.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(result.objectWritten);

    result = assemble(std::string(DELAY_BRANCH) + repeated(WIDE_PIPE, 11), {"-a", "-forceDelaySlots:11"});
    EXPECT_NE(result.output.find("Delay slots of BRU.BRA hold 275 bytes"), std::string::npos) << result.output;
    EXPECT_EQ(result.status, 1);
}

// A loop whose end label is followed by seven-unit pipes of 24 bytes: with
// eleven delay slots the label's slots hold 24 bytes per pipe.
constexpr const char* LOOP_START = "BRU.RPL I1, I2, L || PEU.ANDACC\nL:\nIAU.NOT I1, I2\n";
constexpr const char* FULL_PIPE =
    "PEU.PVEN8 0x05 || BRU.SWIC 3 || IAU.ADD I1, I2, I3 || SAU.SUB.I32 I1, I2, I3 || "
    "LSU1.STA.32 I7, WINDOW_B, 0x10 || LSU0.LDA.32 I6, WINDOW_A, 0x100 || CMU.MAX.I32 I1, I2, I3\n";

// The label field of RPL/RPS holds eight bits, from the high nibble of the
// bundle's third byte into the low nibble of its fourth, where the PEU
// payload begins. A count it cannot hold is an error at the loop, on every
// chip, and leaves the PEU payload (2 in the high nibble) as encoded.
TEST_F(BundleDelaySlots, LoopLabelCountBeyondItsFieldIsAnErrorAtTheLoop) {
    for (const char* chip : {"-cv:cv6392", "-cv:cv6712", "-cv:cv6752", "-cv:cv6752-nn"}) {
        SCOPED_TRACE(chip);
        // Ten pipes: 240 bytes fit; 0xF0 four bits up ORs 00 into the third
        // byte and F into the fourth.
        AssembledSource result =
            assemble(std::string(LOOP_START) + repeated(FULL_PIPE, 10), {chip, "-a", "-forceDelaySlots:11"});
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(codeHex(result.code, 0, 4), "65 8B 00 2F");

        // Eleven pipes: 264 bytes.
        const std::string source = std::string(LOOP_START) + repeated(FULL_PIPE, 11);
        result = assemble(source, {chip, "-a", "-forceDelaySlots:11"});
        EXPECT_EQ(result.output,
                  "corvAsm: ERROR: Delay slots of label L hold 264 bytes, more than its 8-bit byte count field can "
                  "hold in file <t.s> at line 2\n"
                  "corvAsm: INFO: File <t.s> assembled with 1 error(s), 0 warning(s)\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_FALSE(result.objectWritten);

        result = assemble(source, {chip, "-a", "-forceDelaySlots:11", "-keepOutput"});
        EXPECT_EQ(result.status, 1);
        ASSERT_TRUE(result.objectWritten);
        EXPECT_EQ(codeHex(result.code, 0, 4), "65 8B 00 20");
    }
}

// A label makes every earlier result possibly still in flight (the longest
// latency of the generation-A table, 14 cycles): a branch right after it is
// warned about, 13 cycles being left when the branch issues. Labels that a
// compiler makes for line information do not count.
TEST_F(BundleDelaySlots, BranchRightAfterALabelOutlivesItsDelaySlots) {
    AssembledSource result = assemble("start:\nBRU.BRA start\nNOP 6\n");
    EXPECT_EQ(result.output,
              "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file "
              "<t.s> at line 3\n"
              "corvAsm: INFO: File <t.s> assembled successfully with 1 warning(s)\n");
    EXPECT_EQ(result.status, 0);

    result = assemble(".Ltmp7:\nBRU.BRA 0x10\nNOP 6\n");
    EXPECT_EQ(result.output, "");

    // Seven cycles later only 7 remain: within the six slots and the branch.
    result = assemble("start:\nNOP 7\nBRU.BRA start\nNOP 6\n");
    EXPECT_EQ(result.output, "");
}

// A pipe's latency is that of its slowest instruction (a 32-bit division, 13
// cycles), wherever it stands in the pipe, and it is the pipe's own: the
// pipes after it start from what is left of it, not from it again.
TEST_F(BundleDelaySlots, APipesLatencyIsItsSlowestInstructionsAndEndsWithIt) {
    static const struct {
        const char* source;
        const char* output;
    } cases[] = {
        {"SAU.DIV.I32 I1, I2, I3 || IAU.ADD I4, I5, I6\nIAU.ADD I4, I5, I6\nBRU.BRA 0x10\nNOP 6\n",
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 11 in file "
         "<t.s> at line 4\n"
         "corvAsm: INFO: File <t.s> assembled successfully with 1 warning(s)\n"},
        {"IAU.ADD I4, I5, I6 || SAU.DIV.I32 I1, I2, I3\nIAU.ADD I4, I5, I6\nBRU.BRA 0x10\nNOP 6\n",
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 11 in file "
         "<t.s> at line 4\n"
         "corvAsm: INFO: File <t.s> assembled successfully with 1 warning(s)\n"},
        {"SAU.DIV.I32 I1, I2, I3\nNOP 6\nIAU.ADD I4, I5, I6 || CMU.CPII I7, I8\nBRU.BRA 0x10\nNOP 6\n", ""},
        {"SAU.DIV.I32 I1, I2, I3\nNOP 6\nIAU.ADD I4, I5, I6 || CMU.CPII I7, I8\nIAU.ADD I4, I5, I6 || "
         "CMU.CPII I7, I8\nBRU.BRA 0x10\nNOP 6\n",
         ""},
    };
    for (const auto& pipeCase : cases) {
        const AssembledSource result = assemble(pipeCase.source);
        EXPECT_EQ(result.output, pipeCase.output) << pipeCase.source;
        EXPECT_EQ(result.status, 0) << pipeCase.source;
    }
}

TEST_F(BundleDelaySlots, SyncWaitsForTheLatencyLeftAtALabel) {
    // 14 cycles at the label: one compressed NOP D0.
    AssembledSource result = assemble("start:\nNOP SYNC\n");
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(codeHex(result.code), "D0");
    result = assemble("NOP sync\n");
    EXPECT_EQ(codeHex(result.code), "");
}

}  // namespace
