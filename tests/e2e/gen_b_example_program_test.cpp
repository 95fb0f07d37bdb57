// The generation-B example program assembles on cv6752 without a message,
// and its code section holds exactly the bundles worked out by hand below
// from the unit words of its instructions.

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
    // SAU.XOR 0x18C7A2C (class 2), VAU.XOR 0x18C7A23 (class 2): four-unit
    // sub-form 3, header 0x823E, then the VAU and the SAU 20-bit payloads.
    {"SAU.XOR || VAU.XOR", {0x3E, 0x82, 0x7A, 0x8C, 0xA1, 0xC7, 0x18}},
    // PEU.PVEN8 255 0xFFFC5 (class 3, 12 bits), VAU.ADD.I32 0x882033 (class
    // 3, 24 bits): pair form 3, header 0xF3.
    {"PEU.PVEN8 || VAU.ADD.I32", {0xF3, 0x20, 0x88, 0x00, 0xFF, 0x0F}},
    // PEU.PC1I GT 0x2985 (class 2, 8 bits), VAU.MUL.F32 PI 0x33104433
    // (class 3): pair form 3, header 0xB3.
    {"PEU.PC1I || VAU.MUL.F32", {0xB3, 0x44, 0x10, 0x33, 0x29}},
    // SAU.ADD.I32 0x108C603C (class 3), VAU.ACCP.F32 0x808913 (class 1,
    // 16 bits): sub-form 3, header 0xC13E.
    {"SAU.ADD.I32 || VAU.ACCP.F32", {0x3E, 0xC1, 0x89, 0x80, 0x60, 0x8C, 0x10}},
    // SAU.SUMX.I32 0x194BF2C (class 2), VAU.ACCPW.F32 0x2148923 (class 2):
    // sub-form 3, header 0x823E.
    {"VAU.ACCPW.F32 || SAU.SUMX.I32", {0x3E, 0x82, 0x89, 0x14, 0xF2, 0x4B, 0x19}},
    // Three cycles of nothing: one compressed NOP byte.
    {"NOP 3", {0x20}},
    // PEU.PCCX 0x145C5, SAU.SHR.U32 0x1118B23C, VAU.SHL.X32 0x1098B133, all
    // class 3: no four-unit form holds PEU, SAU and VAU, so all slots, header
    // 0xC3030F; payloads VAU, SAU, PEU upwards.
    {"PEU.PCCX || SAU.SHR.U32 || VAU.SHL.X32",
     {0x0F, 0x03, 0xC3, 0xB1, 0x98, 0x10, 0xB2, 0x18, 0x11, 0x45, 0x01}},
    // SAU.SIN V6.3 0x39CC42C alone: its low byte is the header (pair form
    // 12), a 20-bit payload above it; the top nibble of the last byte is 0.
    {"SAU.SIN", {0x2C, 0xC4, 0x9C, 0x03}},
    // A lone NOP: the BRU's NOP word as the header, no payload.
    {"NOP", {0x07}},
};

class GenBExampleProgram : public ::testing::Test {
protected:
    void SetUp() override {
        result = runAssembler({"-cv:cv6752", "-a", "-o:" + object().string(), GEN_B_EXAMPLE.string()},
                              folder.path());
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
    const ReadSymbol* step = elf.symbol("scale_step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->value, 13u);
}

// Each ".loc" line starts a line-table row at the next bundle.
TEST_F(GenBExampleProgram, LocLinesMarkTheirBundles) {
    ASSERT_EQ(result.status, 0) << result.output;
    RunResult dump = runCommand("readelf -wL " + shellQuote(object().string()), folder.path());
    ASSERT_EQ(dump.status, 0) << dump.errorOutput;
    const struct {
        const char* line;
        const char* address;
    } rows[] = {{"12", " 0 "}, {"13", " 0x7 "}, {"15", " 0xd "}, {"16", " 0x19 "}, {"18", " 0x21 "}};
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
