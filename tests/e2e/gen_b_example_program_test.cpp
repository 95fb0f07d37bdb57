// The generation-B example program assembles on cv6752 with the code analyzer
// on and without a message, and its code section holds exactly the bundles
// worked out by hand below from the rows of its instructions.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

const std::filesystem::path GEN_B_EXAMPLE =
    std::filesystem::path(CORVASM_SOURCE_DIR) / "examples" / "gen_b_scale_accumulate.s";

// One bundle: its bytes in memory order, least significant byte first.
struct ExpectedBundle {
    const char* source;
    std::vector<uint8_t> bytes;
};

// Unit words (size class in the low byte), the header that the units pick and
// the payloads laid out from the header upwards:
const ExpectedBundle kExpectedBundles[] = {
    // LSU0.LDIL I1, 0x0100 = 0x100:16 1:5 642:11 = 0x1000A82 (class 2, 24-bit
    // payload 0x01000A); LSU1.LDIL I2, 8 = 8:16 2:5 649:11 = 0x81289 (class 2,
    // payload 0x000812): pair form 9, header 0xA9, LSU0 payload above it.
    {"LSU0.LDIL || LSU1.LDIL", {0xA9, 0x0A, 0x00, 0x01, 0x12, 0x08, 0x00}},
    // PEU.PVEN8 255 = 255:8 4037:12 = 0xFFFC5 (class 3, 12 bits); VAU.XOR
    // V3, V3, V3 = 3:5 3:5 3:5 6691:13 = 0x18C7A23 (class 2, 20 bits): pair
    // form 3, header 0xE3.
    {"PEU.PVEN8 || VAU.XOR", {0xE3, 0x7A, 0x8C, 0xF1, 0xFF}},
    // SAU.XOR I3, I3, I3 = 0x18C7A2C alone: its low byte is the header (pair
    // form 12), a 20-bit payload above it, 28 bits in four bytes.
    {"SAU.XOR", {0x2C, 0x7A, 0x8C, 0x01}},
    // LSU0.LDI.128 V1, I1 = 1:1 0:1 0:2 1:1 0:5 1:5 1:5 3458:12 = 0x88021D82
    // (class 2, payload 0x88021D); IAU.SUB I2, I2, 1 takes the immediate row
    // 1:1 1:8 2:5 2:5 454:13 = 0x808841C6 (class 3, payload 0x808841): pair
    // form 10, header 0xEA.
    {"LSU0.LDI.128 || IAU.SUB", {0xEA, 0x1D, 0x02, 0x88, 0x41, 0x88, 0x80}},
    // Five cycles of nothing: one compressed NOP byte.
    {"NOP 5", {0x40}},
    // PEU.PC1I GT takes the condition row 0:1 2:3 2437:12 = 0x2985 (class 2,
    // 8 bits); VAU.MUL.F32 with PI takes the constant row 0:2 1:1 1:1 6:5 4:5
    // 1:5 1075:13 = 0x33102433 (class 3): pair form 3, header 0xB3.
    {"PEU.PC1I || VAU.MUL.F32", {0xB3, 0x24, 0x10, 0x33, 0x29}},
    // PEU.PC1I GT 0x2985; BRU.BRA scale_loop = count:8 target:16 199:8, class
    // 3: pair form 5, header 0xB5, the BRU payload right above it, so its
    // target field starts at bit 8 and holds that field's byte offset, 1 (the
    // linker adds the label). The count byte is the bytes of the six delay
    // cycles that follow: 3 + 4 + 4 + 1 = 12.
    {"PEU.PC1I || BRU.BRA", {0xB5, 0x01, 0x00, 0x0C, 0x29}},
    // VAU.ACCP.F32 V4, V_ACC0 = 1:1 0:2 0:2 0:1 4:5 0:1 2323:12 = 0x808913,
    // class 1, alone: three bytes.
    {"VAU.ACCP.F32", {0x13, 0x89, 0x80}},
    // VAU.ACCPW.F32 V5, V4, V_ACC0 = 0:2 1:1 0:1 0:1 5:5 4:5 0:1 2339:12 =
    // 0x2148923, class 2, alone.
    {"VAU.ACCPW.F32", {0x23, 0x89, 0x14, 0x02}},
    // SAU.SUMX.F32 I5, V5 = 0:2 1:1 0:1 1:1 5:5 5:5 7980:13 = 0x294BF2C,
    // class 2, alone.
    {"SAU.SUMX.F32", {0x2C, 0xBF, 0x94, 0x02}},
    // The last three delay cycles.
    {"NOP 3", {0x20}},
    // PEU.PCCX EQ, 5 takes the condition row 5:6 0:1 1:3 453:10 = 0x145C5
    // (class 3, 12 bits); SAU.SHR.U32 I6, I5, 2 the immediate row 0:2 0:1
    // 1:1 2:5 6:5 5:5 4668:13 = 0x1118B23C (class 3, 24 bits). No pair form
    // holds PEU and SAU: four-unit sub-form 14 (PEU, IAU, SAU, LSU0), header
    // 0xCCEE; payloads SAU, then PEU; 52 bits, the top nibble zero.
    {"PEU.PCCX || SAU.SHR.U32", {0xEE, 0xCC, 0xB2, 0x18, 0x11, 0x45, 0x01}},
    // VAU.SHL.X32 V6, V5, 1 = 0:2 0:1 1:1 1:5 6:5 5:5 4403:13 = 0x1098B133
    // (class 3); LSU1.ST.32 I6, I1 = 0:1 0:1 0:2 0:1 1:3 0:2 1:5 6:5 2441:12 =
    // 0x1026989 (class 2, 24 bits): sub-form 0 (LSU1, LSU0, CMU, VAU), header
    // 0x830E; payloads VAU, then LSU1.
    {"VAU.SHL.X32 || LSU1.ST.32", {0x0E, 0x83, 0xB1, 0x98, 0x10, 0x69, 0x02, 0x01}},
    // BRU.JMP I30 = count:8 30:5 327:11, class 1, alone: header 0x47 and a
    // 16-bit payload whose top byte counts the one byte of the NOP 6 after it.
    {"BRU.JMP", {0x47, 0xF1, 0x01}},
    {"NOP 6", {0x50}},
};

class GenBExampleProgram : public ::testing::Test {
protected:
    void SetUp() override {
        result = runAssembler({"-cv:cv6752", "-o:" + object().string(), GEN_B_EXAMPLE.string()}, folder.path());
    }
    std::filesystem::path object() const { return folder / "gen_b_scale_accumulate.o"; }
    TempFolder folder;
    RunResult result;
};

TEST_F(GenBExampleProgram, AssemblesWithoutAMessage) {
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
}

TEST_F(GenBExampleProgram, CodeHoldsTheHandDerivedBundles) {
    ASSERT_EQ(result.status, 0) << result.output;
    const ReadElf elf = readElf(readFileBytes(object()));
    const ReadSection* code = elf.section("S.text");
    ASSERT_NE(code, nullptr);
    size_t at = 0;
    for (const ExpectedBundle& bundle : kExpectedBundles) {
        SCOPED_TRACE(bundle.source);
        ASSERT_LE(at + bundle.bytes.size(), code->data.size());
        EXPECT_EQ(std::vector<uint8_t>(code->data.begin() + at, code->data.begin() + at + bundle.bytes.size()),
                  bundle.bytes);
        at += bundle.bytes.size();
    }
    EXPECT_EQ(at, code->data.size());
    const ReadSymbol* step = elf.symbol("scale_loop");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->value, 16u);
}

// The branch target is left to the linker: one relocation, at the target
// field's byte in the branch bundle, naming the loop label. The delay-slot
// counts are the assembler's own and leave no relocation behind.
TEST_F(GenBExampleProgram, BranchTargetIsTheOnlyRelocation) {
    ASSERT_EQ(result.status, 0) << result.output;
    const ReadElf elf = readElf(readFileBytes(object()));
    const std::vector<ReadRela> relas = elf.relas(".relaS.text");
    ASSERT_EQ(relas.size(), 1u);
    EXPECT_EQ(relas[0].offset, 0x1Eu);
    EXPECT_EQ(relas[0].type, 209u);
    ASSERT_LT(relas[0].symbol, elf.symbols.size());
    EXPECT_EQ(elf.symbols[relas[0].symbol].name, "scale_loop");
}

// Each ".loc" line starts a line-table row at the next bundle.
TEST_F(GenBExampleProgram, LocLinesMarkTheirBundles) {
    ASSERT_EQ(result.status, 0) << result.output;
    RunResult dump = runCommand("readelf -wL " + shellQuote(object().string()), folder.path());
    ASSERT_EQ(dump.status, 0) << dump.errorOutput;
    const struct {
        const char* line;
        const char* address;
    } rows[] = {{"12", " 0 "},     {"13", " 0x7 "},  {"15", " 0x10 "},
                  {"16", " 0x18 "}, {"17", " 0x22 "}, {"19", " 0x2e "}};
    for (const auto& row : rows) {
        const std::string expected = std::string("scale_accumulate.c");
        bool found = false;
        size_t start = 0;
        while (!found && (start = dump.output.find(expected, start)) != std::string::npos) {
            const size_t end = dump.output.find('\n', start);
            const std::string line = dump.output.substr(start, end - start) + " ";
            found = line.find(" " + std::string(row.line) + " ") != std::string::npos &&
                    line.find(row.address) != std::string::npos;
            start = end;
        }
        EXPECT_TRUE(found) << "line " << row.line << " at" << row.address << "\n" << dump.output;
    }
}

}  // namespace
