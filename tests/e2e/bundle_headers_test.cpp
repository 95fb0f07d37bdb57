// Bundle headers chosen for the units of a pipe, and the widening of the
// bundle before a label that "-L" aligns, read from the written object.

#include "bundle_e2e_fixture.h"

#include "support/bundle_reader.h"

namespace {

// The header as a short name: "form 7", "sub-form 10", "SLOT_ALL".
std::string formName(const DecodedBundle& bundle) {
    if (bundle.form == 15) return "SLOT_ALL";
    if (bundle.form == 14) return "sub-form " + std::to_string(bundle.subForm);
    return "form " + std::to_string(bundle.form);
}

class BundleHeaders : public BundleEndToEnd {
protected:
    // The bundles of the code section, decoded independently of the assembler.
    std::vector<DecodedBundle> bundlesOf(const AssembledSource& result) {
        std::vector<DecodedBundle> bundles;
        std::string error;
        EXPECT_TRUE(decodeBundles(result.code, generationAUnitWidths(), bundles, error)) << error;
        return bundles;
    }
};

struct HeaderCase {
    const char* pipe;
    const char* form;
    const char* headerBytes;  // the first bytes of the bundle
    size_t size;
};

TEST_F(BundleHeaders, UnitsOfAPipeChooseTheirHeader) {
    static const HeaderCase cases[] = {
        // Pairs with a pair form get the 8-bit header.
        {"BRU.BRA 0x10 || CMU.CPII I1, I2\nNOP 6", "form 7", "E7", 7},
        // Pairs without one take the lowest four-unit sub-form holding them.
        {"CMU.CPII I1, I2 || LSU1.LDIL I4, 0x1234", "sub-form 0", "0E 88", 8},
        {"IAU.ADD I1, I2, I3 || VAU.ADDCI V1, V2, V3", "sub-form 2", "2E C2", 8},
        // Three units.
        {"CMU.CPII I1, I2 || LSU0.LDIL I4, 0x1234 || VAU.ADDCI V1, V2, V3", "sub-form 0", "0E 2A", 10},
        {"IAU.ADD I1, I2, I3 || SAU.FRAC.F32 I4, I5 || VAU.ADDCI V1, V2, V3", "sub-form 4", "4E E2", 10},
        {"BRU.BRA 0x10 || CMU.CPII I4, I5 || LSU0.LDIL I6, 0x1234\nNOP 6", "SLOT_ALL", "0F 28 30", 12},
        // BRU with SAU has no form short of SLOT_ALL; no alignment, no padding.
        {"BRU.BRA 0x10 || SAU.FRAC.F32 I4, I5\nNOP 6", "SLOT_ALL", "0F 00 32", 9},
    };
    for (const HeaderCase& header : cases) {
        const AssembledSource result = assemble(std::string(header.pipe) + "\n");
        EXPECT_EQ(result.output, "") << header.pipe;
        const std::vector<DecodedBundle> bundles = bundlesOf(result);
        ASSERT_FALSE(bundles.empty()) << header.pipe;
        EXPECT_EQ(formName(bundles[0]), header.form) << header.pipe;
        EXPECT_EQ(bundles[0].size, header.size) << header.pipe;
        const std::string bytes = codeHex(result.code, 0, 3);
        EXPECT_EQ(bytes.substr(0, std::string(header.headerBytes).size()), header.headerBytes) << header.pipe;
    }
}

// BRU 24, SAU 20, VAU 20 and CMU 20 bits over the 24-bit SLOT_ALL header:
// a 14-byte bundle.
constexpr const char* FOURTEEN_BYTE_PIPE =
    "BRU.BRA 0x10 || SAU.FRAC.F32 I4, I5 || VAU.ADDCI V1, V2, V3 || CMU.CPII I1, I2\n";

TEST_F(BundleHeaders, SlotAllBeforeAnAlignedLabelIsPaddedToTheBoundary) {
    AssembledSource result = assemble(std::string(FOURTEEN_BYTE_PIPE) + "target:\nNOP 6\n", {"-L"});
    EXPECT_EQ(result.output, "");
    std::vector<DecodedBundle> bundles = bundlesOf(result);
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(formName(bundles[0]), "SLOT_ALL");
    // Two zero bytes of padding (header bits 4-7), the last bytes of the bundle.
    EXPECT_EQ(result.code[0], 0x2F);
    EXPECT_EQ(bundles[0].size, 16u);
    EXPECT_EQ(codeHex(result.code, 14, 2), "00 00");
    const ReadSymbol* target = result.elf.symbol("target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->value, 16u);
    // The branch's count field (bit 100) holds the one byte of its six slots.
    EXPECT_EQ(result.code[12] >> 4, 1);
    EXPECT_EQ(result.elf.section("S.text")->addralign, 16u);

    // Without "-L" the same bundle keeps its 14 bytes.
    result = assemble(std::string(FOURTEEN_BYTE_PIPE) + "target:\nNOP 6\n");
    EXPECT_EQ(result.code[0], 0x0F);
    EXPECT_EQ(result.code.size(), 15u);
    // And so it does with "-noSlotAllPromo".
    result = assemble(std::string(FOURTEEN_BYTE_PIPE) + "target:\nNOP 6\n", {"-L", "-noSlotAllPromo"});
    EXPECT_EQ(result.code[0], 0x0F);
    EXPECT_EQ(result.code.size(), 15u);
}

TEST_F(BundleHeaders, TwoCycleNopBeforeAnAlignedLabelIsSplitAndWidened) {
    const AssembledSource result = assemble("NOP 2\nlabel:\nNOP\n", {"-L"});
    EXPECT_EQ(result.output, "");
    // One cycle as the byte 00, the last one as a SLOT_ALL NOP of 15 bytes
    // (12 of them padding) ending on the 16-byte boundary.
    EXPECT_EQ(codeHex(result.code), "00 CF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 07");
    const ReadSymbol* label = result.elf.symbol("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value, 16u);
}

TEST_F(BundleHeaders, LoneUnitBeforeAnAlignedLabelTakesAFourUnitHeader) {
    // Eleven one-byte NOPs, then a lone IAU.ADD of four bytes: one byte short
    // of the boundary; the 16-bit header of sub-form 2 makes it five.
    std::string source;
    for (int i = 0; i < 11; ++i) source += "NOP\n";
    const AssembledSource result = assemble(source + "IAU.ADD I1, I2, I3\nlabel:\nNOP\n", {"-L"});
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.code.size(), 17u);
    EXPECT_EQ(codeHex(result.code, 11, 5), "2E C0 40 84 01");
    ASSERT_NE(result.elf.symbol("label"), nullptr);
    EXPECT_EQ(result.elf.symbol("label")->value, 16u);
}

}  // namespace
