// Header selection, alignment promotion, SLOT_ALL padding, the bit layout of
// the bundle and the placing of its relocation fields.

#include "bundle_fixture.h"

#include <vector>

#include "objfile/relocation_list.h"

namespace {

class BundleLayoutTest : public BundleFixture {
protected:
    uint64_t selected() { return assembler->selectHeader("t.s", lineNumber); }
};

// The header forms as a short text: "form 7", "sub-form 10", "SLOT_ALL".
std::string formName(uint64_t header) {
    const uint64_t form = header & 15;
    if (form == 15) return "SLOT_ALL";
    if (form == 14) return "sub-form " + std::to_string(header >> 4 & 15);
    return "form " + std::to_string(form);
}

struct PairCase {
    uint32_t first;
    uint32_t second;
    const char* header;
};

TEST_F(BundleLayoutTest, EveryPairOfUnitsGetsItsHeader) {
    static const PairCase pairs[] = {
        {BRU, CMU, "form 7"},        {CMU, SAU, "sub-form 3"},   {BRU, IAU, "sub-form 10"},  {CMU, VAU, "form 1"},
        {BRU, LSU0, "sub-form 12"},  {IAU, LSU0, "form 10"},     {BRU, LSU1, "sub-form 12"}, {IAU, LSU1, "sub-form 5"},
        {BRU, PEU, "form 5"},        {IAU, PEU, "form 13"},      {BRU, SAU, "SLOT_ALL"},     {IAU, SAU, "form 12"},
        {BRU, VAU, "SLOT_ALL"},      {IAU, VAU, "sub-form 2"},   {CMU, IAU, "form 6"},       {LSU0, LSU1, "form 9"},
        {CMU, LSU0, "form 4"},       {LSU0, PEU, "form 11"},     {CMU, LSU1, "sub-form 0"},  {LSU0, SAU, "sub-form 3"},
        {CMU, PEU, "form 8"},        {LSU0, VAU, "form 2"},      {LSU1, PEU, "sub-form 7"},  {LSU1, SAU, "sub-form 8"},
        {LSU1, VAU, "sub-form 0"},   {PEU, SAU, "sub-form 14"},  {PEU, VAU, "form 3"},       {SAU, VAU, "sub-form 3"},
    };
    for (const PairCase& pair : pairs) {
        holdUnits({{pair.first, unitWord(pair.first, 1, 0)}, {pair.second, unitWord(pair.second, 1, 0)}});
        EXPECT_EQ(formName(selected()), pair.header) << UnitNames[pair.first] << " " << UnitNames[pair.second];
    }
}

struct UnitSetCase {
    std::vector<uint32_t> units;
    uint32_t slots;
    const char* header;
};

// Three slots take the lowest sub-form holding the units, four slots only a
// sub-form of exactly them; a set no sub-form takes goes to SLOT_ALL.
TEST_F(BundleLayoutTest, LargerUnitSetsGetTheLowestSubFormThatTakesThem) {
    static const UnitSetCase cases[] = {
        {{LSU0, CMU, VAU}, 3, "sub-form 0"},
        {{IAU, SAU, LSU0}, 3, "sub-form 9"},
        {{BRU, PEU, VAU}, 3, "SLOT_ALL"},
        {{SAU}, 3, "sub-form 4"},
        {{VAU}, 3, "sub-form 0"},
        {{PEU, IAU, SAU, LSU0}, 4, "sub-form 14"},
        {{LSU1, LSU0, CMU, IAU}, 4, "sub-form 6"},
        {{BRU, IAU, LSU0, CMU}, 4, "SLOT_ALL"},
        {{LSU0, CMU, VAU}, 4, "SLOT_ALL"},
    };
    for (const UnitSetCase& unitSet : cases) {
        BundleState& bundle = assembler->bundleState();
        bundle.clear();
        for (uint32_t unit : unitSet.units) bundle.setUnitWord(unit, unitWord(unit, 1, 0));
        bundle.slotCount = unitSet.slots;
        EXPECT_EQ(formName(selected()), unitSet.header) << unitSet.units.size() << " units, first " << unitSet.units[0];
    }
}

TEST_F(BundleLayoutTest, ClassFieldsOfEveryFormTakeTheUnitsSizeClasses) {
    // Pair form 5: PEU class in bits 6-7, BRU class in bits 4-5.
    holdUnits({{BRU, unitWord(BRU, 2, 0)}, {PEU, unitWord(PEU, 3, 0)}});
    EXPECT_EQ(selected(), 0xE5u);
    // Sub-form 2 (IAU, LSU0, CMU, VAU): IAU in bits 14-15, VAU in bits 8-9.
    holdUnits({{IAU, unitWord(IAU, 1, 0)}, {VAU, unitWord(VAU, 3, 0)}});
    EXPECT_EQ(selected(), 0x432Eu);
    // SLOT_ALL fields: PEU 22-23, BRU 20-21, IAU 18-19, SAU 16-17, LSU1
    // 14-15, LSU0 12-13, CMU 10-11, VAU 8-9.
    holdUnits({{PEU, unitWord(PEU, 1, 0)}, {BRU, unitWord(BRU, 2, 0)}, {IAU, unitWord(IAU, 3, 0)},
               {SAU, unitWord(SAU, 1, 0)}, {LSU1, unitWord(LSU1, 2, 0)}});
    EXPECT_EQ(selected(), 0x6D800Fu);
}

struct PipeCase {
    const char* pipe;
    const char* header;
    uint64_t headerValue;
};

TEST_F(BundleLayoutTest, PipesOfRealInstructionsSelectTheirHeaders) {
    static const PipeCase cases[] = {
        {"NOP", "form 7", 0x07},
        {"BRU.BRA 0x10 || CMU.CPII I1, I2", "form 7", 0xE7},
        {"CMU.CPII I1, I2 || LSU1.LDIL I2, 0x1234", "sub-form 0", 0x880E},
        {"IAU.ADD I1, I2, I3 || VAU.ADDCI V1, V2, V3", "sub-form 2", 0xC22E},
        {"CMU.CPII I1, I2 || LSU0.LDIL I1, 0x1234 || VAU.ADDCI V1, V2, V3", "sub-form 0", 0x2A0E},
        {"IAU.ADD I1, I2, I3 || SAU.ADDCI I1, I2, I3 || VAU.ADDCI V1, V2, V3", "sub-form 4", 0xE24E},
        {"BRU.BRA 0x10 || CMU.CPII I1, I2 || LSU0.LDIL I1, 0x1234", "SLOT_ALL", 0x30280F},
        {"BRU.BRA 0x10 || SAU.ADDCI I1, I2, I3", "SLOT_ALL", 0x32000F},
    };
    for (const PipeCase& pipeCase : cases) {
        SetUp();
        statement(pipeCase.pipe);
        assembler->finishPass();
        const std::vector<uint8_t>& code = assembler->code;
        ASSERT_FALSE(code.empty()) << pipeCase.pipe;
        uint64_t header = code[0];
        if ((header & 15) == 14) header |= static_cast<uint64_t>(code[1]) << 8;
        if ((header & 15) == 15) header |= static_cast<uint64_t>(code[1]) << 8 | static_cast<uint64_t>(code[2]) << 16;
        EXPECT_EQ(formName(header), pipeCase.header) << pipeCase.pipe;
        EXPECT_EQ(header, pipeCase.headerValue) << pipeCase.pipe;
        EXPECT_EQ(output.str(), "") << pipeCase.pipe;
        TearDown();
    }
}

TEST_F(BundleLayoutTest, PairPayloadsLieAboveTheHeaderUnitBFirst) {
    // BRU (A, 24 bits) and CMU (B, 20 bits) in form 7: 52 bits, 7 bytes.
    statement("BRU.BRA 0x10 || CMU.CPII I1, I2");
    const unsigned __int128 bundle = 0xE7 | 0x224 << 8 | static_cast<unsigned __int128>(0x000040) << 28;
    EXPECT_EQ(assembled(), hexBytes(littleEndian(bundle, 7)));
}

TEST_F(BundleLayoutTest, FourUnitPayloadsRunFromTheLowestClassFieldUp) {
    // Sub-form 0: LSU1 (bits 14-15) on top, then LSU0, CMU, VAU just above the header.
    statement("CMU.CPII I1, I2 || LSU0.LDIL I1, 0x1234 || VAU.ADDCI V1, V2, V3");
    const unsigned __int128 bundle = 0x2A0E | static_cast<unsigned __int128>(0x1844C) << 16 |
                                     static_cast<unsigned __int128>(0x224) << 36 |
                                     static_cast<unsigned __int128>(0x12340A) << 56;
    EXPECT_EQ(assembled(), hexBytes(littleEndian(bundle, 10)));
}

TEST_F(BundleLayoutTest, SlotAllPayloadsRunFromVauUpToPeu) {
    holdUnits({{PEU, unitWord(PEU, 1, 0x5)}, {BRU, unitWord(BRU, 3, 0xABCDEF)}, {VAU, unitWord(VAU, 2, 0x12345)}});
    const unsigned __int128 header = 0x0F | 1 << 22 | 3 << 20 | 2 << 8;
    const unsigned __int128 bundle = header | static_cast<unsigned __int128>(0x12345) << 24 |
                                     static_cast<unsigned __int128>(0xABCDEF) << 44 |
                                     static_cast<unsigned __int128>(0x5) << 68;
    EXPECT_EQ(emitHeld(0), hexBytes(littleEndian(bundle, 9)));
}

TEST_F(BundleLayoutTest, OddDigitCountLeavesALastByteOfOneDigit) {
    // PEU alone, class 1: a 4-bit payload over the 8-bit header.
    statement("PEU.ANDACC");
    EXPECT_EQ(assembled(), "45 02");
}

TEST_F(BundleLayoutTest, PayloadWidthsFollowAPlatformGivenLater) {
    // CMU class 2 is 20 bits wide in generation A and 24 in generation B;
    // the same assembler must not keep the widths of its first platform.
    const uint64_t cmuWord = unitWord(CMU, 2, 0xFFFFFF);
    holdUnits({{CMU, cmuWord}});
    EXPECT_EQ(emitHeld(0), "81 FF FF 0F");
    CV6312Platform generationB;
    assembler->platform = &generationB;
    holdUnits({{CMU, cmuWord}});
    EXPECT_EQ(emitHeld(4), "81 FF FF FF");
    assembler->platform = &platform;
    holdUnits({{CMU, cmuWord}});
    EXPECT_EQ(emitHeld(8), "81 FF FF 0F");
}

TEST_F(BundleLayoutTest, EmptyPeuIauPairIsAOneCycleNopByte) {
    holdUnits({{PEU, 0x0D}});
    EXPECT_EQ(emitHeld(0), "00");
}

// --- alignment before an aligned label ------------------------------------------

struct PromotionCase {
    const char* pipe;
    size_t codeSize;
    uint64_t header;
    size_t bytes;
};

TEST_F(BundleLayoutTest, OneAndTwoUnitPipesWidenToAFourUnitHeader) {
    static const PromotionCase cases[] = {
        // A lone SAU takes sub-form 4 (SAU in bits 12-13), not sub-form 3.
        {"SAU.ADDCI I1, I2, I3", 11, 0x204E, 5},
        // A lone BRU takes sub-form 10 (BRU in bits 12-13).
        {"BRU.BRA 0x10", 11, 0x30AE, 5},
        {"BRU.BRA 0x10 || CMU.CPII I1, I2", 8, 0x32AE, 8},
    };
    for (const PromotionCase& promotion : cases) {
        SetUp();
        fillCode(promotion.codeSize);
        assembler->alignRequest = true;
        statement(promotion.pipe);
        assembler->finishPass();
        const std::vector<uint8_t>& code = assembler->code;
        ASSERT_EQ(code.size(), promotion.codeSize + promotion.bytes) << promotion.pipe;
        EXPECT_EQ(code[promotion.codeSize] | code[promotion.codeSize + 1] << 8, promotion.header) << promotion.pipe;
        EXPECT_FALSE(assembler->alignRequest);
        EXPECT_EQ(objectFile().sectionAlignment, 16u);
        TearDown();
    }
}

// BRU, SAU and VAU at 24 bits and CMU at 16: 88 payload bits and the 24-bit
// SLOT_ALL header make 14 bytes.
class SlotAllPaddingTest : public BundleLayoutTest {
protected:
    void holdFourteenBytes(Assembler* target = nullptr) {
        holdUnits(target, {{BRU, unitWord(BRU, 3, 0x111111)}, {SAU, unitWord(SAU, 3, 0x222222)},
                   {VAU, unitWord(VAU, 3, 0x333333)}, {CMU, unitWord(CMU, 1, 0x4444)}});
    }
    static constexpr uint32_t CLASS_FIELDS = 3 << 20 | 3 << 16 | 1 << 10 | 3 << 8;
};

TEST_F(SlotAllPaddingTest, FourteenBytesArePaddedByTwoToTheBoundary) {
    assembler->alignRequest = true;
    holdFourteenBytes();
    const std::string bytes = emitHeld(0);
    ASSERT_EQ(assembler->code.size(), 16u);
    EXPECT_EQ(assembler->code[0], 0x2F);
    EXPECT_EQ(assembler->code[1] | assembler->code[2] << 8, CLASS_FIELDS >> 8);
    // The padding lies above the payloads: the last bytes in memory.
    EXPECT_EQ(bytes.substr(bytes.size() - 5), "00 00");
    EXPECT_NE(assembler->code[13], 0);
    EXPECT_FALSE(assembler->alignRequest);
    EXPECT_EQ(objectFile().sectionAlignment, 16u);
}

TEST_F(SlotAllPaddingTest, Zenthra2PadsNothingInTheLastTwoBytesOfALine) {
    for (size_t codeSize : {14u, 15u, 30u}) {
        SetUp();
        fillCode(codeSize);
        assembler->alignRequest = true;
        holdFourteenBytes();
        emitHeld(codeSize);
        EXPECT_EQ(assembler->code.size(), codeSize + 14) << codeSize;
        EXPECT_EQ(assembler->code[codeSize], 0x0F) << codeSize;
        EXPECT_FALSE(assembler->alignRequest) << codeSize;
        TearDown();
    }
}

TEST_F(SlotAllPaddingTest, OtherPlatformsPadThere) {
    CV6312Platform generationB;
    Zenthra2Assembler other(objectFile(), &generationB, &symbols);
    other.code.assign(14, 0);
    objectFile().locationCounter = objectFile().codeOffset = 14;
    other.alignRequest = true;
    holdFourteenBytes(&other);
    other.emitCurrentBundle("t.s", 1);
    EXPECT_EQ(other.code.size(), 14u + 18);
    EXPECT_EQ(other.code[14], 0x4F);
}

TEST_F(SlotAllPaddingTest, NoSlotAllPromoKeepsTheBundleUnpadded) {
    assembler->alignRequest = true;
    asmOptions().noSlotAllPromo = true;
    holdFourteenBytes();
    emitHeld(0);
    EXPECT_EQ(assembler->code.size(), 14u);
    EXPECT_EQ(assembler->code[0], 0x0F);
    EXPECT_FALSE(assembler->alignRequest);
}

TEST_F(SlotAllPaddingTest, PaddingBeyondFifteenBytesNeverTouchesTheClassFields) {
    // 18 bytes would be needed; the 4-bit count cannot say so.
    {
        // Gone before the test starts over on a new model.
        CV6312Platform generationB;
        Zenthra2Assembler other(objectFile(), &generationB, &symbols);
        asmOptions().alignment = 32;
        other.alignRequest = true;
        holdFourteenBytes(&other);
        other.emitCurrentBundle("t.s", 1);
        EXPECT_EQ(other.code.size(), 14u);
        EXPECT_EQ(other.code[0], 0x0F);
        EXPECT_EQ(other.code[1] | other.code[2] << 8, CLASS_FIELDS >> 8);
        EXPECT_FALSE(other.alignRequest);
    }

    SetUp();
    asmOptions().alignment = 0;
    assembler->alignRequest = true;
    holdFourteenBytes();
    emitHeld(0);
    EXPECT_EQ(assembler->code.size(), 14u);
    EXPECT_FALSE(assembler->alignRequest);
}

TEST_F(BundleLayoutTest, TwoCycleNopBeforeAnAlignedLabelIsSplit) {
    assembler->alignRequest = true;
    statement("NOP 2");
    // One cycle as the byte 00, the last one widened to a padded SLOT_ALL NOP
    // of 15 bytes that ends on the 16-byte boundary.
    EXPECT_EQ(assembled(), "00 CF 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_FALSE(assembler->alignRequest);

    SetUp();
    fillCode(13);
    assembler->alignRequest = true;
    statement("NOP 2");
    assembler->finishPass();
    // At 13 the two-byte form of the last cycle already ends on the boundary.
    EXPECT_EQ(hexBytes(assembler->code, 13), "00 AE 00");
}

TEST_F(BundleLayoutTest, CompressedNopEndingOnTheBoundaryStaysWhole) {
    fillCode(15);
    assembler->alignRequest = true;
    statement("NOP 4");
    assembler->finishPass();
    EXPECT_EQ(hexBytes(assembler->code, 15), "30");
    EXPECT_FALSE(assembler->alignRequest);
}

// --- relocation fields ------------------------------------------------------------

class RelocationPlacementTest : public BundleLayoutTest {
protected:
    const RelocationRecord& only(uint32_t kind) {
        const RelocationRecord* found = nullptr;
        for (const RelocationRecord& record : objectFile().relocations.all()) {
            if (record.kind == kind) {
                EXPECT_EQ(found, nullptr) << "two records of kind " << kind;
                found = &record;
            }
        }
        EXPECT_NE(found, nullptr) << "no record of kind " << kind;
        static const RelocationRecord none;
        return found ? *found : none;
    }
};

TEST_F(RelocationPlacementTest, BranchTargetFieldAndItsByteOffset) {
    statement("BRU.BRA target");
    // The target field starts at bit 8 + 2: its byte offset 1 is written
    // into the field's low bit (word bit 10).
    EXPECT_EQ(assembled(), "C7 04 00 00");
    const RelocationRecord& target = only(RELOC_BRA_TARGET);
    EXPECT_EQ(target.bitPos, 10u);
    EXPECT_EQ(target.width, 14u);
    EXPECT_EQ(target.offset, 0u);
}

TEST_F(RelocationPlacementTest, BranchBesidePeuInPairForm5) {
    fillCode(4);
    statement("PEU.ANDACC || BRU.BRA target");
    assembler->finishPass();
    const RelocationRecord& target = only(RELOC_BRA_TARGET);
    EXPECT_EQ(target.offset, 4u);
    EXPECT_EQ(target.bitPos, 8u + 2);
    // PEU payload (4 bits) on top of the BRU payload.
    EXPECT_EQ(hexBytes(assembler->code, 4), "75 04 00 00 02");
}

TEST_F(RelocationPlacementTest, LoadImmediatesOfBothLoadStoreUnits) {
    statement("LSU0.LDIL I1, value || LSU1.LDA.32 I2, 0, address");
    assembler->finishPass();
    // Pair form 9 (LSU1, LSU0): LSU0 right above the 8-bit header, LSU1
    // above LSU0's 24 bits.
    const RelocationRecord& low = only(RELOC_LDIL);
    EXPECT_EQ(low.bitPos, 8u + 8);
    EXPECT_EQ(low.width, 16u);
    const RelocationRecord& address = only(RELOC_LDA_STA);
    EXPECT_EQ(address.bitPos, 8u + 24 + 15);
    EXPECT_EQ(address.width, 17u);
}

TEST_F(RelocationPlacementTest, RecordsOfASectionEnteredAgainAreFound) {
    // The section holds 100 bytes already; its code buffer starts empty.
    objectFile().locationCounter = 100;
    objectFile().codeOffset = 100;
    statement("LSU0.LDIL I1, value");
    statement("BRU.BRA target");
    statement("NOP 6");
    assembler->finishPass();
    const RelocationRecord& low = only(RELOC_LDIL);
    EXPECT_EQ(low.offset, 100u);
    EXPECT_EQ(low.bitPos, 8u + 8);
    EXPECT_EQ(low.width, 16u);
    const RelocationRecord& target = only(RELOC_BRA_TARGET);
    EXPECT_EQ(target.offset, 104u);
    EXPECT_EQ(target.bitPos, 10u);
    // The byte count is still written into the branch bundle.
    EXPECT_EQ(hexBytes(assembler->code, 4), "C7 04 00 01 50");
}

}  // namespace
