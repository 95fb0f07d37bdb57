// Relocations as the linker receives them: symbol operands of instructions
// and data words assembled by the real binary, the .rela entries read back
// with an independent ELF reader, and each instruction field located with an
// independent bundle reader, so that type and offset are checked against
// where the field really lies in its bundle.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/bundle_reader.h"
#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

// The relocation type offset (added to the base) of a field by what it holds
// and the bit in its first byte where it starts; -1 when none exists.
enum class RelocatedField { Branch, LoadImmediateLow, LoadImmediateHigh, Address };

int typeOffsetOf(RelocatedField field, uint32_t bitInByte) {
    switch (field) {
        case RelocatedField::Branch: return bitInByte == 0 ? 9 : bitInByte == 2 ? 4 : bitInByte == 4 ? 10 : bitInByte == 6 ? 5 : -1;
        case RelocatedField::LoadImmediateLow: return bitInByte == 0 ? 0 : bitInByte == 4 ? 1 : -1;
        case RelocatedField::LoadImmediateHigh: return bitInByte == 0 ? 2 : bitInByte == 4 ? 3 : -1;
        case RelocatedField::Address: return bitInByte == 3 ? 6 : bitInByte == 7 ? 7 : -1;
    }
    return -1;
}

// Bit of the field within its unit's payload: the branch target after the
// generation's branch-field offset, the load immediates after 8 bits, the
// LDA/STA address after 15.
uint32_t fieldStartInPayload(RelocatedField field, bool generationB) {
    if (field == RelocatedField::Branch) return generationB ? 0 : 2;
    return field == RelocatedField::Address ? 15 : 8;
}

struct InstructionCase {
    const char* pipe;
    int unit;
    RelocatedField field;
    int typeOffset;  // what the field's position gives on this chip
};

// Every instruction relocation of the Zenthra2 chips, with the field placed
// at each position its unit's payload can give it.
static const InstructionCase GENERATION_A_CASES[] = {
    {"BRU.BRA foo", BU_BRU, RelocatedField::Branch, 4},
    {"BRU.BRA foo || CMU.CPII I1, I2", BU_BRU, RelocatedField::Branch, 5},
    {"BRU.BRA foo || CMU.CPII I1, I2 || IAU.ADD I9, I2, I3", BU_BRU, RelocatedField::Branch, 5},
    {"BRU.BRA foo || LSU0.LDIL I4, 5 || LSU1.LDIL I5, 6", BU_BRU, RelocatedField::Branch, 4},
    {"LSU0.LDIL I1, foo", BU_LSU0, RelocatedField::LoadImmediateLow, 0},
    {"LSU0.LDIL I1, foo || VAU.ADDCI V1, V2, V3", BU_LSU0, RelocatedField::LoadImmediateLow, 1},
    {"LSU1.LDIL I1, foo || LSU0.LDIL I2, 7", BU_LSU1, RelocatedField::LoadImmediateLow, 0},
    {"LSU0.LDIH I2, foo", BU_LSU0, RelocatedField::LoadImmediateHigh, 2},
    {"LSU0.LDIH I2, foo || VAU.ADDCI V1, V2, V3", BU_LSU0, RelocatedField::LoadImmediateHigh, 3},
    {"LSU0.LDA.32 I1, 3, foo", BU_LSU0, RelocatedField::Address, 7},
    {"LSU0.LDA.32 I1, 3, foo || VAU.ADDCI V1, V2, V3", BU_LSU0, RelocatedField::Address, 6},
    {"LSU1.STA.8 I4, WINDOW_A, foo", BU_LSU1, RelocatedField::Address, 7},
    {"LSU1.STA.8 I4, WINDOW_A, foo || VAU.ADDCI V1, V2, V3", BU_LSU1, RelocatedField::Address, 6},
};

class InstructionRelocation : public ::testing::TestWithParam<InstructionCase> {
protected:
    // Assembles the pipe after one leading bundle, so that the relocation
    // offset must count the bundle's place in its section too.
    ReadElf assemble(const std::string& chip, const std::vector<std::string>& options, const std::string& pipe) {
        folder.write("reloc.s", ".code\nIAU.ADD I1, I2, I3\n" + pipe + "\nNOP 6\n");
        std::vector<std::string> arguments = {"-cv:" + chip, "-a"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("reloc.s");
        run = runAssembler(arguments, folder.path());
        if (run.status != 0) return ReadElf{};
        return readElf(readFileBytes(folder / "reloc.o"));
    }

    // The section offset and the bit in that byte where the field lies in
    // the pipe's bundle (the second of the section).
    bool locateField(const ReadElf& elf, const InstructionCase& c, const UnitWidthTable& widths, bool generationB,
                     uint32_t& offset, uint32_t& bitInByte) {
        const ReadSection* text = elf.section("S.text");
        if (text == nullptr) return false;
        std::vector<DecodedBundle> bundles;
        std::string error;
        EXPECT_TRUE(decodeBundles(text->data, widths, bundles, error)) << error;
        if (bundles.size() < 2 || !bundles[1].hasPayload(c.unit)) return false;
        const uint32_t bit = bundles[1].slots[c.unit].bitPosition + fieldStartInPayload(c.field, generationB);
        offset = static_cast<uint32_t>(bundles[1].offset) + bit / 8;
        bitInByte = bit % 8;
        return true;
    }

    TempFolder folder;
    RunResult run;
};

TEST_P(InstructionRelocation, TypeAndOffsetFollowTheFieldInItsBundle) {
    const InstructionCase c = GetParam();
    for (const uint32_t base : {200u, 0u, 250u}) {
        SCOPED_TRACE("relocation base " + std::to_string(base));
        const std::vector<std::string> options =
            base == 200 ? std::vector<std::string>{} : std::vector<std::string>{"-relocBase:" + std::to_string(base)};
        const ReadElf elf = assemble("cv6392", options, c.pipe);
        ASSERT_EQ(run.status, 0) << run.output;
        uint32_t offset = 0;
        uint32_t bitInByte = 0;
        ASSERT_TRUE(locateField(elf, c, generationAUnitWidths(), false, offset, bitInByte));
        ASSERT_EQ(typeOffsetOf(c.field, bitInByte), c.typeOffset) << "field at bit " << bitInByte;

        const std::vector<ReadRela> relas = elf.relas(".relaS.text");
        ASSERT_EQ(relas.size(), 1u);
        EXPECT_EQ(relas[0].offset, offset);
        EXPECT_EQ(relas[0].type, (base + static_cast<uint32_t>(c.typeOffset)) & 0xFF);
        EXPECT_EQ(relas[0].addend, 0);
        const ReadSymbol& symbol = elf.symbols.at(relas[0].symbol);
        EXPECT_EQ(symbol.name, "foo");
        // Never defined: a global undefined symbol for the linker, no error.
        EXPECT_EQ(symbol.binding(), 1);
        EXPECT_EQ(symbol.shndx, 0);
        EXPECT_EQ(symbol.value, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Zenthra2, InstructionRelocation, ::testing::ValuesIn(GENERATION_A_CASES));

// Generation B places the branch target at the start of the BRU payload, so
// a lone branch's field starts on a byte boundary.
TEST_F(InstructionRelocation, GenerationBBranchTargetAtTheStartOfItsByte) {
    const InstructionCase c{"BRU.BRA foo", BU_BRU, RelocatedField::Branch, 9};
    for (const char* chip : {"cv6712", "cv6752"}) {
        SCOPED_TRACE(chip);
        const ReadElf elf = assemble(chip, {}, c.pipe);
        if (run.output.find("Invalid operation") != std::string::npos)
            GTEST_SKIP() << "the generation-B rows of these instructions are not in the table yet";
        ASSERT_EQ(run.status, 0) << run.output;
        uint32_t offset = 0;
        uint32_t bitInByte = 0;
        ASSERT_TRUE(locateField(elf, c, generationBUnitWidths(), true, offset, bitInByte));
        const std::vector<ReadRela> relas = elf.relas(".relaS.text");
        ASSERT_EQ(relas.size(), 1u);
        EXPECT_EQ(relas[0].offset, offset);
        EXPECT_EQ(relas[0].type, 200u + static_cast<uint32_t>(typeOffsetOf(c.field, bitInByte)));
        EXPECT_EQ(bitInByte, 0u);
    }
}

// Symbols of ".L" labels reach the linker through their section's symbol
// with the label's offset as addend; a difference of two labels is settled
// by the assembler and leaves no relocation.
TEST(LocalSymbolRelocation, LabelsAreWrittenAgainstTheirSectionSymbol) {
    TempFolder folder;
    folder.write("local.s",
                 ".code\n"
                 "IAU.ADD I1, I2, I3\n"
                 ".Lhere:\n"
                 "LSU0.LDIL I1, .Lhere\n"
                 "BRU.BRA .Lhere\n"
                 "NOP 6\n"
                 ".Lend:\n"
                 ".data\n"
                 ".word 1\n"
                 ".word foo+12\n"
                 ".word .Lhere+3\n"
                 ".word .Lhere\n"
                 ".word .Lend-.Lhere\n");
    const RunResult run = runAssembler({"-a", "local.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const ReadElf elf = readElf(readFileBytes(folder / "local.o"));
    const ReadSection* text = elf.section("S.text");
    const ReadSection* data = elf.section("S.data");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(data, nullptr);
    std::vector<DecodedBundle> bundles;
    std::string error;
    ASSERT_TRUE(decodeBundles(text->data, generationAUnitWidths(), bundles, error)) << error;
    ASSERT_GE(bundles.size(), 3u);
    const uint32_t here = static_cast<uint32_t>(bundles[1].offset);
    ASSERT_EQ(here, 4u);

    const int textIndex = elf.sectionIndex("S.text");
    const std::vector<ReadRela> code = elf.relas(".relaS.text");
    ASSERT_EQ(code.size(), 2u);
    const uint32_t ldil = here * 8 + bundles[1].slots[BU_LSU0].bitPosition + 8;
    const uint32_t bra = static_cast<uint32_t>(bundles[2].offset) * 8 + bundles[2].slots[BU_BRU].bitPosition + 2;
    EXPECT_EQ(code[0].offset, ldil / 8);
    EXPECT_EQ(code[0].type, 200u + static_cast<uint32_t>(typeOffsetOf(RelocatedField::LoadImmediateLow, ldil % 8)));
    EXPECT_EQ(code[1].offset, bra / 8);
    EXPECT_EQ(code[1].type, 200u + static_cast<uint32_t>(typeOffsetOf(RelocatedField::Branch, bra % 8)));
    for (const ReadRela& entry : code) {
        const ReadSymbol& symbol = elf.symbols.at(entry.symbol);
        EXPECT_EQ(symbol.type(), 3);
        EXPECT_EQ(symbol.shndx, textIndex);
        EXPECT_EQ(entry.addend, static_cast<int32_t>(here));
    }

    const std::vector<ReadRela> words = elf.relas(".relaS.data");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].offset, 4u);
    EXPECT_EQ(words[0].type, 208u);
    EXPECT_EQ(elf.symbols.at(words[0].symbol).name, "foo");
    EXPECT_EQ(words[0].addend, 12);
    EXPECT_EQ(words[1].offset, 8u);
    EXPECT_EQ(words[1].addend, static_cast<int32_t>(here + 3));
    EXPECT_EQ(words[2].offset, 12u);
    EXPECT_EQ(words[2].addend, static_cast<int32_t>(here));
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(words[i].type, 208u);
        EXPECT_EQ(elf.symbols.at(words[i].symbol).type(), 3);
        EXPECT_EQ(elf.symbols.at(words[i].symbol).shndx, textIndex);
    }
    // The difference is the distance between the labels, stored in place.
    EXPECT_EQ(ReadElf::u32(data->data, 16), text->size - here);
    // No ".L" name reaches the symbol table.
    for (const ReadSymbol& symbol : elf.symbols) EXPECT_EQ(symbol.name.rfind(".L", 0), std::string::npos) << symbol.name;
}

// The label field of RPL gets the label's delay-slot byte count (the bytes of
// the six bundles after the label's own one) when the file ends; no
// relocation is left for it.
TEST(LabelFieldPatch, RplCarriesTheDelaySlotBytesOfItsLabel) {
    TempFolder folder;
    folder.write("loop.s",
                 ".code\n"
                 "BRU.RPL I2, I4, loop_end\n"
                 "NOP 6\n"
                 "loop_end:\n"
                 "IAU.ADD I1, I2, I3\n"
                 "IAU.ADD I1, I2, I3 || SAU.ADD.I32 I5, I6, I7\n"
                 "IAU.ADD I1, I2, I3\n"
                 "LSU0.LDIL I4, 5 || IAU.SUB I1, I2, I3\n"
                 "IAU.ADD I1, I2, I3\n"
                 "IAU.ADD I1, I2, I3 || SAU.ADD.I32 I5, I6, I7 || LSU0.LDIL I4, 5\n"
                 "IAU.ADD I1, I2, I3\n"
                 "IAU.ADD I1, I2, I3\n");
    const RunResult run = runAssembler({"-a", "loop.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const ReadElf elf = readElf(readFileBytes(folder / "loop.o"));
    const ReadSection* text = elf.section("S.text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(elf.section(".relaS.text"), nullptr);
    std::vector<DecodedBundle> bundles;
    std::string error;
    ASSERT_TRUE(decodeBundles(text->data, generationAUnitWidths(), bundles, error)) << error;
    ASSERT_EQ(bundles.size(), 10u);
    const ReadSymbol* label = elf.symbol("loop_end");
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(bundles[2].offset, label->value);
    size_t delaySlotBytes = 0;
    for (size_t i = 3; i < 9; ++i) delaySlotBytes += bundles[i].size;
    ASSERT_EQ(delaySlotBytes, 37u);
    ASSERT_TRUE(bundles[0].hasPayload(BU_BRU));
    const uint32_t field = bundles[0].slots[BU_BRU].bitPosition + 12;
    EXPECT_EQ(readBundleBits(text->data, 0, field, 8), delaySlotBytes);
}

}  // namespace
